/*
 * Works out the paging, scale and plot area once, in the constructor, and derives row, bar and
 * label rectangles from them on each call. Rows are counted within the page, so row 0 is the point
 * at first_. Bars are scaled to the largest value of their own page, so the same value can differ
 * in length between pages.
 */
#include "classlib/geometry/ChartLayout.h"

#include <algorithm>
#include <cmath>

namespace cl {

int ChartLayout::PageCount(int count, int perPage) noexcept {
    if (count <= 0 || perPage <= 0) return 1;
    // Rounds up: 25 points at 10 a page give (25 + 9) / 10 = 3 pages.
    return (count + perPage - 1) / perPage;
}

ChartLayout::ChartLayout(const ChartLayoutParams& params, std::span<const double> values) : params_(params) {
    const int count = static_cast<int>(values.size());
    const int perPage = params.PointsPerPage > 0 ? params.PointsPerPage : std::max(count, 1);
    numPages_ = PageCount(count, params.PointsPerPage);
    page_ = std::clamp(params.Page, 1, numPages_);
    first_ = std::min((page_ - 1) * perPage, count);
    visible_ = std::min(perPage, count - first_);
    // At least 1 in both cases, because RowRect divides by it.
    rows_ = params.ScaleLastPage ? std::max(visible_, 1) : perPage;
    pageValues_.assign(values.begin() + first_, values.begin() + first_ + visible_);
    // The maximum starts at 0, so a page of negative values leaves it there and BarRect draws
    // nothing.
    for (double v : pageValues_) scaleMaximum_ = std::max(scaleMaximum_, v);

    const ChartMargins& m = params.Margins;
    plot_.Left = m.Left + params.LabelsSize + params.TickLength;
    plot_.Top = m.Top;
    // A window smaller than its margins gives an empty plot, not an inverted one.
    plot_.Right = std::max(plot_.Left, params.Width - m.Right);
    plot_.Bottom = std::max(plot_.Top, params.Height - m.Bottom);
}

TRect ChartLayout::RowRect(int row) const noexcept {
    const int height = plot_.Height();
    // Each edge is computed from the full height, so rows meet without gaps and rounding does not
    // add up: height 100 in 3 rows gives edges 0, 33, 66 and 100. The product is 64-bit so that it
    // cannot overflow.
    const int top = plot_.Top + static_cast<int>(static_cast<long long>(height) * row / rows_);
    const int bottom = plot_.Top + static_cast<int>(static_cast<long long>(height) * (row + 1) / rows_);
    return Rect(plot_.Left, top, plot_.Right, bottom);
}

int ChartLayout::RowCentre(int row) const noexcept {
    const TRect r = RowRect(row);
    return (r.Top + r.Bottom) / 2;
}

TRect ChartLayout::BarRect(int row) const noexcept {
    if (row < 0 || row >= visible_) return {};
    const double value = pageValues_[static_cast<size_t>(row)];
    // The negated comparisons turn away NaN as well as values of 0 or below.
    if (!(value > 0) || !(scaleMaximum_ > 0)) return {};
    const TRect r = RowRect(row);
    const int thickness = std::max(1, r.Height() * params_.BarWidthPercent / 100);
    const int top = r.Top + (r.Height() - thickness) / 2;
    const int room = std::max(0, plot_.Width() - params_.MaximumOffset);
    // With 200 pixels of room and a maximum of 10, a value of 5 gives 100 pixels.
    const int length = static_cast<int>(std::lround(room * std::min(value / scaleMaximum_, 1.0)));
    return Rect(plot_.Left, top, plot_.Left + length, top + thickness);
}

TRect ChartLayout::LabelRect(int row) const noexcept {
    const TRect r = RowRect(row);
    const int left = params_.Margins.Left;
    return Rect(left, r.Top, left + params_.LabelsSize, r.Bottom);
}

TColor BlendColor(TColor from, TColor to, int position, int span) noexcept {
    if (span <= 0) return from;
    position = std::clamp(position, 0, span);
    auto mix = [&](int a, int b) { return a + (b - a) * position / span; };
    return MakeColor(mix(ColorRed(from), ColorRed(to)), mix(ColorGreen(from), ColorGreen(to)),
                     mix(ColorBlue(from), ColorBlue(to)));
}

} // namespace cl
