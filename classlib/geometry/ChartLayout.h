// Where a paged horizontal bar chart puts things: the plot area inside the
// margins and the left axis's label area, the page's rows (the first at the
// top), each row's bar, label area and tick, and the page count. Pure
// arithmetic, so it is tested without a window. Holds a copy of its input.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"

#include <span>
#include <vector>

namespace cl {

struct ChartMargins {
    int Left = 5;
    int Top = 5;
    int Right = 7;
    int Bottom = 7;
};

struct ChartLayoutParams {
    int Width = 0; // the client area
    int Height = 0;
    ChartMargins Margins;
    int LabelsSize = 70; // width of the left axis's label area
    int TickLength = 3;
    int MaximumOffset = 15; // room after the longest bar, for its mark
    int BarWidthPercent = 70; // bar thickness in a row
    int PointsPerPage = 0; // 0: every point on one page
    int Page = 1; // 1-based; taken into 1 .. the page count
    // True: a short last page spreads its bars over the plot height.
    bool ScaleLastPage = false;
};

class ChartLayout {
public:
    ChartLayout(const ChartLayoutParams& params, std::span<const double> values);

    // Pages for count points at perPage a page (0 per page: one page); at
    // least 1, so that an empty chart is on "page 1 of 1".
    static int PageCount(int count, int perPage) noexcept;

    int Page() const noexcept { return page_; }
    int NumPages() const noexcept { return numPages_; }
    // The index of the page's first point and how many the page shows.
    int FirstIndex() const noexcept { return first_; }
    int VisibleCount() const noexcept { return visible_; }
    // Rows of the page: the points per page even on a short last page, so
    // that bars keep their thickness (unless ScaleLastPage).
    int RowCount() const noexcept { return rows_; }

    // The area of the bars; its left edge is the left axis.
    TRect PlotRect() const noexcept { return plot_; }
    int AxisX() const noexcept { return plot_.Left; }
    // The largest value of the page, which a full-length bar shows (0 when
    // no value of the page is above 0).
    double ScaleMaximum() const noexcept { return scaleMaximum_; }

    // Row 0 is the page's first point, at the top.
    TRect RowRect(int row) const noexcept;
    int RowCentre(int row) const noexcept;
    // The bar of the page's row; empty for a value of 0 or below.
    TRect BarRect(int row) const noexcept;
    // Where the row's label goes, right-aligned against the ticks.
    TRect LabelRect(int row) const noexcept;

private:
    ChartLayoutParams params_;
    std::vector<double> pageValues_;
    int page_ = 1;
    int numPages_ = 1;
    int first_ = 0;
    int visible_ = 0;
    int rows_ = 1;
    TRect plot_;
    double scaleMaximum_ = 0;
};

// The colour at step position of 0 .. span between from and to (both plain
// RGB colours); span 0 gives from.
TColor BlendColor(TColor from, TColor to, int position, int span) noexcept;

} // namespace cl
