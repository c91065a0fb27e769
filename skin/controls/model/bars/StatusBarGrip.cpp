/*
 * Splits a status bar panel into a remaining client area and a grip at its right end, then answers
 * the grip's lines and hits from that rectangle.
 */
#include "skin/controls/model/bars/StatusBarGrip.h"

namespace skinmodel {

StatusBarGrip PlaceStatusBarGrip(const cl::TRect& panelClient, const cl::TRect& gripperRect) noexcept {
    StatusBarGrip grip;
    cl::TRect r = panelClient;
    if (gripperRect.IsEmpty()) {
        // A client of 200 by 20 keeps 180, and the grip covers 182 .. 200 across and 0 .. 18 down.
        r.Right -= r.Height();
        grip.Grip = cl::Rect(r.Right + 2, r.Top, r.Right + r.Height(), r.Bottom - 2);
    } else {
        r.Right -= gripperRect.Width();
        grip.Grip = cl::Rect(r.Right, r.Bottom - gripperRect.Height(), r.Right + gripperRect.Width(), r.Bottom);
    }
    grip.Client = r;
    return grip;
}

std::vector<GripLine> StatusBarGrip::Lines() const {
    std::vector<GripLine> lines;
    const cl::TRect& g = Grip;
    // The light line lies one pixel further in, so the bound leaves room for it: a grip 18 wide
    // gets five pairs.
    for (int b = 3; g.Left + b + 2 <= g.Right; b += 3) {
        lines.push_back({{g.Left + b, g.Bottom}, {g.Right, g.Top + b}, false});
        lines.push_back({{g.Left + b + 1, g.Bottom}, {g.Right, g.Top + b + 1}, true});
    }
    return lines;
}

bool StatusBarGrip::Hit(cl::TPoint p) const noexcept {
    return p.X >= Grip.Left && p.X <= Grip.Right && p.Y >= Grip.Top && p.Y <= Grip.Bottom;
}

} // namespace skinmodel
