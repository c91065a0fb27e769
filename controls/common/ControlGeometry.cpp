/*
 * Computes positions from rectangles and sizes alone. A label's two axes are placed independently
 * of each other, and grip dots are centred as one block.
 */
#include "controls/common/ControlGeometry.h"

namespace nx {

namespace {

int PlaceHorizontally(const cl::TRect& a, int w, const TLabelPlacement& p) {
    const int m = p.MarginHorizontal;
    switch (p.Horizontal) {
    case hpLeft:
        // With the associate's left edge at 100, a width of 40 and a margin of 2, the label starts
        // at 102 inside or 58 outside.
        return p.InnerHorizontal ? a.Left + m : a.Left - w - m;
    case hpCenter:
        // When centred, the margin is a plain shift to the right.
        return a.Left + a.Width() / 2 - w / 2 + m;
    case hpRight:
        return p.InnerHorizontal ? a.Left + a.Width() - w - m : a.Left + a.Width() + m;
    }
    return a.Left;
}

int PlaceVertically(const cl::TRect& a, int h, const TLabelPlacement& p) {
    const int m = p.MarginVertical;
    switch (p.Vertical) {
    case vpTop:
        return p.InnerVertical ? a.Top + m : a.Top - h - m;
    case vpMiddle:
        return a.Top + a.Height() / 2 - h / 2 + m;
    // The margin is added inside at the bottom too, as the labels always did.
    case vpBottom:
        return p.InnerVertical ? a.Top + a.Height() - h + m : a.Top + a.Height() + m;
    }
    return a.Top;
}

} // namespace

cl::TPoint LabelPosition(const cl::TRect& associate, cl::TSize label, const TLabelPlacement& placement) {
    return {PlaceHorizontally(associate, label.cx, placement), PlaceVertically(associate, label.cy, placement)};
}

cl::TPoint GripDotsOrigin(const cl::TRect& rect, int count, bool vertical) {
    // Dots repeat every 4 pixels and the last gap is dropped, so 3 dots take 11. A column centred
    // on 50 starts at 45.
    const int length = 4 * count - 1;
    const int midX = rect.Left + (rect.Right - rect.Left) / 2;
    const int midY = rect.Top + (rect.Bottom - rect.Top) / 2;
    if (vertical) return {midX - 1, midY - length / 2};
    return {midX - length / 2, midY - 1};
}

} // namespace nx
