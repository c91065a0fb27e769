/*
 * Derives both rectangles from one edge of the page, the one facing the tabs, and takes the other
 * edges from the control's bounds, with 0, 0 as its corner.
 */
#include "skin/adapter/model/faces/TabPageFrame.h"

namespace skinadapter {

cl::TRect TabPageFrameRect(TabSide side, const cl::TRect& page, cl::TSize control) noexcept {
    switch (side) {
    case TabSide::Bottom:
        return cl::Rect(0, 0, control.cx, page.Bottom + 2);
    case TabSide::Left:
        return cl::Rect(page.Left - 2, 0, control.cx, control.cy);
    case TabSide::Right:
        return cl::Rect(0, 0, page.Right + 2, control.cy);
    case TabSide::Top:
        break;
    }
    // The top case reaches this line too: a page top of 24 starts the frame at 20, overlapping the
    // strip by 4.
    return cl::Rect(0, page.Top - 4, control.cx, control.cy);
}

cl::TRect TabStripRect(TabSide side, const cl::TRect& page, cl::TSize control) noexcept {
    switch (side) {
    case TabSide::Bottom:
        return cl::Rect(0, page.Bottom, control.cx, control.cy);
    case TabSide::Left:
        return cl::Rect(0, 0, page.Left, control.cy);
    case TabSide::Right:
        return cl::Rect(page.Right, 0, control.cx, control.cy);
    case TabSide::Top:
        break;
    }
    return cl::Rect(0, 0, control.cx, page.Top);
}

} // namespace skinadapter
