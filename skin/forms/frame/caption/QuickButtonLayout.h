// Where the quick buttons of a skinned caption lie: a row at the caption title
// object's left end, one image-list cell and a four-pixel margin each, eight
// pixels apart, centred on the caption's height; and which of them the mouse
// is over. Plain values; the form keeps its buttons' rectangles in step.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinframe {

struct QuickButtonSlot {
    bool Visible = true;
    bool Enabled = true;
};

struct QuickButtonRow {
    cl::TRect CaptionRect; // the caption title object, window coordinates
    cl::TSize Image; // the quick image list's cell
    int DividerWidth = 0; // a divider drawn before the buttons; 0 for none
};

// One rectangle per slot, in window coordinates; an invisible slot takes no
// room and gets an empty rectangle.
std::vector<cl::TRect> LayoutQuickButtons(const QuickButtonRow& row, const std::vector<QuickButtonSlot>& slots);

// The first visible, enabled slot whose rectangle holds the point; -1 for none.
int QuickButtonAt(const std::vector<cl::TRect>& rects, const std::vector<QuickButtonSlot>& slots,
                  cl::TPoint point) noexcept;

// The width at the caption's left that belongs to the buttons rather than to
// the caption: every button counts, shown or not.
int QuickButtonsWidth(int count, cl::TSize image) noexcept;

} // namespace skinframe
