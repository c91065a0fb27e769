// The small buttons at the right end of the ribbon's tab row, as numbers:
// where the image buttons and the MDI buttons stand, how much room they take
// from the tabs, and which one a press and a release fire. The ribbon draws
// them and opens their menus.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinforms {

struct RibbonButtonState {
    bool Visible = true;
    bool Enabled = true;
    bool Active = false; // under the pointer
    bool Down = false; // pressed
    cl::TRect Rect;
};

struct RibbonButtonsRow {
    int RightOffset = 5; // kept free at the right of the tab row
};

// Image buttons (when there are any and an image list) stand in order from
// the left and end 2 pixels from the right edge; the MDI buttons (close,
// restore, minimize) stand right to left before them. Hidden image buttons
// keep their old rectangles.
RibbonButtonsRow LayOutRibbonButtons(int ribbonWidth, int tabsHeight, int imageWidth, bool hasImageList,
                                     std::vector<RibbonButtonState>& buttons, cl::TSize mdiButtonSize,
                                     std::vector<RibbonButtonState>& mdiButtons);

// Hover, press and release of one collection of buttons; a click fires only
// when the press and the release happen on the same button, and a button with
// an open menu stays down.
class RibbonButtonPress {
public:
    explicit RibbonButtonPress(bool onlyUsable) : onlyUsable_(onlyUsable) {}
    // The hovered button for a point, with Active following; true when anything changed.
    bool Track(std::vector<RibbonButtonState>& buttons, cl::TPoint point);
    int Hovered() const noexcept { return hovered_; }
    // A left press: the hovered button goes down and holds the press.
    void Press(std::vector<RibbonButtonState>& buttons);
    // Any press resets the held button.
    void Reset() noexcept { captured_ = -1; }
    // A left release at the last tracked point: the index of the button to
    // fire, -1 for none. keepDown is the button whose menu is open.
    int Release(std::vector<RibbonButtonState>& buttons, int keepDown);

private:
    bool onlyUsable_;
    int hovered_ = -1;
    int captured_ = -1;
};

} // namespace skinforms
