/*
 * Decides which scroll bars the children call for and what range each covers. ComputeMdiScrollBars
 * folds the child rectangles into one bounding extent, compares it with the area, lets one bar's
 * thickness bring in the other, and hands each needed direction to RangeOf. With Suppressed set or
 * no children, both ranges stay at their hidden defaults.
 */
#include "skin/forms/frame/bars/MdiScrollExtents.h"

#include <algorithm>

namespace skinframe {

namespace {

struct ChildExtent {
    int MinLeft = 100000;
    int MaxRight = -100000;
    int MinTop = 100000;
    int MaxBottom = -100000;
};

ChildExtent ExtentOf(const std::vector<cl::TRect>& children) {
    ChildExtent e;
    for (const cl::TRect& r : children) {
        e.MinLeft = std::min(e.MinLeft, r.Left);
        e.MaxRight = std::max(e.MaxRight, r.Right);
        e.MinTop = std::min(e.MinTop, r.Top);
        e.MaxBottom = std::max(e.MaxBottom, r.Bottom);
    }
    return e;
}

// The range spans the children and the area together, with low shifted to 0. With low -30, high
// 250 and areaLength 200, Position is 30 and Max is 250 + 30 - 1 = 279.
MdiScrollRange RangeOf(int low, int high, int areaLength, int page) {
    MdiScrollRange range;
    range.Visible = true;
    range.Position = low <= 0 ? -low : 0;
    range.Max = std::max(high, areaLength) + range.Position - 1;
    range.Page = page;
    return range;
}

} // namespace

MdiScrollBars ComputeMdiScrollBars(const MdiScrollInput& input) {
    MdiScrollBars bars;
    if (input.Suppressed || input.Children.empty()) return bars;
    const ChildExtent e = ExtentOf(input.Children);
    const int width = input.Area.cx;
    const int height = input.Area.cy;
    bool needH = e.MinLeft < 0 || width < e.MaxRight;
    bool needV = e.MinTop < 0 || height < e.MaxBottom;
    // One bar takes room from the other direction and may make it needed too.
    if (needV && !needH)
        needH = e.MinLeft < 0 || width - input.VerticalBarWidth < e.MaxRight;
    else if (needH && !needV)
        needV = e.MinTop < 0 || height - input.HorizontalBarHeight < e.MaxBottom;
    if (needH) bars.Horizontal = RangeOf(e.MinLeft, e.MaxRight, width, width - (needV ? input.VerticalBarWidth : 0));
    if (needV) bars.Vertical = RangeOf(e.MinTop, e.MaxBottom, height, height - (needH ? input.HorizontalBarHeight : 0));
    return bars;
}

} // namespace skinframe
