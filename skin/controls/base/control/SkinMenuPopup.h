// What a menu button opens: a popup menu shown beside a screen rectangle for
// the control that opened it. The skinned menu engine answers it; tests give
// a double. Implementations hold no reference to the control after closing.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/geometry/Geometry.h"

#include <functional>
#include <vector>

namespace cl {
class TControl;
}

namespace skincontrols {

// One command of a menu built on the spot (an edit's context menu); an empty
// caption is a separator.
struct SkinMenuItem {
    cl::ustring Caption;
    bool Enabled = true;
    std::function<void()> Action;
};

class SkinMenuPopup {
public:
    virtual ~SkinMenuPopup() = default;
    // Shows the menu beside screenRect (above it with popupUp) and returns
    // while it is open; when it closes, control receives WM_CLOSESKINMENU
    // through its Perform. False when no menu opened (its handler refused,
    // nothing in it shows): then nothing tells control of a close.
    virtual bool PopupFromRect2(cl::TControl& control, const cl::TRect& screenRect, bool popupUp) = 0;
    // Shows items at a screen point for control; after running a command the
    // engine sends WM_SKINMENUCOMMANDDONE to control. A popup that builds no
    // menus of its own shows nothing.
    virtual void Popup2(cl::TControl& /*control*/, cl::TPoint /*screenPoint*/, std::vector<SkinMenuItem> /*items*/) {}

    // Ends when the menu is freed, so that a control holding it (through a
    // WatchedMenuPopup) never opens it afterwards.
    const cl::LifeMark& MenuLife() const noexcept { return life_; }

private:
    cl::LifeMark life_;
};

} // namespace skincontrols
