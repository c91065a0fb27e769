// TBarChart: the chart of horizontal bars: one bar series, a left axis of
// (possibly multi-line) point labels that the program may rewrite through
// OnGetAxisLabel, a value axis without labels, value marks after the bars,
// pages of MaxPointsPerPage bars with a page-number text, a vertical gradient
// background and a border. It owns its axes, series and page tool. PageUp /
// PageDown, the wheel and a click on the page text turn the pages.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/geometry/ChartLayout.h"
#include "classlib/gui/chart/TBarSeries.h"
#include "classlib/gui/chart/TChartAxis.h"
#include "classlib/gui/chart/TPageNumberTool.h"
#include "classlib/gui/window/TCustomControl.h"

#include <functional>
#include <memory>

namespace cl {

using TAxisLabelEvent =
    cl::EventHandler<void(TChartAxis* sender, TBarSeries* series, int valueIndex, ustring& labelText)>;

class TBarChart : public TCustomControl {
    CL_CLASS(TBarChart, TCustomControl)
public:
    // What separates the lines of a multi-line label.
    static constexpr char16_t LineSeparator = u'\r';

    explicit TBarChart(TComponent* owner = nullptr);
    ~TBarChart() override;

    TBarSeries& Series1() noexcept { return *series_; }
    TChartAxis& LeftAxis() noexcept { return *leftAxis_; }
    TChartAxis& BottomAxis() noexcept { return *bottomAxis_; }
    TPageNumberTool& PageTool() noexcept { return *pageTool_; }

    // --- paging
    // Bars a page shows; 0 shows every bar on one page.
    int MaxPointsPerPage() const noexcept { return maxPointsPerPage_; }
    void SetMaxPointsPerPage(int value);
    // 1-based; set values are taken into 1 .. NumPages.
    int Page() const noexcept { return page_; }
    void SetPage(int page);
    int NumPages() const;
    void NextPage();
    void PreviousPage();
    // False: a short last page keeps the bar thickness of a full one.
    bool ScaleLastPage() const noexcept { return scaleLastPage_; }
    void SetScaleLastPage(bool value);

    // --- surface
    TColor GradientStartColor() const noexcept { return gradientStart_; }
    TColor GradientEndColor() const noexcept { return gradientEnd_; }
    void SetGradient(TColor start, TColor end);
    bool GradientVisible() const noexcept { return gradientVisible_; }
    void SetGradientVisible(bool value);
    TColor BorderColor() const noexcept { return borderColor_; }
    void SetBorderColor(TColor color);
    bool BorderVisible() const noexcept { return borderVisible_; }
    void SetBorderVisible(bool value);
    const ChartMargins& MarginsInPixels() const noexcept { return margins_; }
    void SetMarginsInPixels(const ChartMargins& margins);

    // The widest line of text (lines split at LineSeparator) in the left
    // axis's label font.
    int MultiLineTextWidth(ustring_view text);
    // The label drawn for the point at valueIndex: its own label as
    // OnGetAxisLabel leaves it.
    ustring AxisLabel(int valueIndex);
    // Where things are on the current page at the current size. The room
    // after the longest bar is the bottom axis's MaximumOffset, or more when
    // the page's widest mark needs it.
    ChartLayout Layout();
    // The page text's rectangle in client coordinates.
    TRect PageToolRect();

    TAxisLabelEvent OnGetAxisLabel{u"OnGetAxisLabel"};
    TNotifyEvent OnPageChange{u"OnPageChange"};

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void Changed();
    void PaintBackground(TCanvas& canvas);
    void PaintBorder(TCanvas& canvas);
    void PaintAxes(TCanvas& canvas, const ChartLayout& layout);
    void PaintLabels(TCanvas& canvas, const ChartLayout& layout);
    void PaintBars(TCanvas& canvas, const ChartLayout& layout);
    void PaintPageTool(TCanvas& canvas, const ChartLayout& layout);

    std::unique_ptr<TBarSeries> series_;
    std::unique_ptr<TChartAxis> leftAxis_;
    std::unique_ptr<TChartAxis> bottomAxis_;
    std::unique_ptr<TPageNumberTool> pageTool_;
    int maxPointsPerPage_ = 0;
    int page_ = 1;
    bool scaleLastPage_ = false;
    TColor gradientStart_ = MakeColor(228, 228, 228);
    TColor gradientEnd_ = clWhite;
    bool gradientVisible_ = true;
    TColor borderColor_ = MakeColor(128, 128, 255);
    bool borderVisible_ = true;
    ChartMargins margins_;
};

} // namespace cl
