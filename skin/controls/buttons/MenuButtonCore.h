// The part the menu push button and the menu tool button share: the popup
// menu they open (not owned), track mode and the element's track part at the
// current size, the opening of their menus, the face the resize and tool
// button elements get drawn here (main and track part, marker, content) and
// the face with its track part pressed while a menu is open. Each menu
// button holds one beside its button core; what only one does (the keys and
// focus of the windowed one; the new style, the strip at the bottom and the
// idle look over the parent of the windowless one) stays with that button.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/TControl.h"
#include "skin/controls/base/control/WatchedMenuPopup.h"

#include <functional>

namespace skincore {
class TbsBitmap;
}

namespace skincontrols {

class SkinButtonCore;
class SkinElementBinding;
class SkinMenuPopup;

class MenuButtonCore {
public:
    // control, binding and button: the menu button's own, not owned.
    MenuButtonCore(cl::TControl& control, SkinElementBinding& binding, SkinButtonCore& button) noexcept
        : control_(control), binding_(binding), button_(button) {}

    // nullptr once the menu given has been freed.
    SkinMenuPopup* Popup() const noexcept { return popup_.Get(); }
    void SetPopup(SkinMenuPopup* value) { popup_ = value; }
    bool TrackButtonMode() const noexcept { return trackButtonMode_; }
    // Repaints only the default look: an element's picture shows no parts.
    void SetTrackButtonMode(bool value);
    // After the button's own reading: the track part of a menu button element.
    void ReadSkin();
    // The element's track part at the control's size (the right strip for
    // the resize and tool button elements and without an element).
    cl::TRect TrackRect() const;
    // A press at p opens a menu: there is one, and the whole button opens it
    // or p lies in track.
    bool CanMenuTrack(cl::TPoint p, const cl::TRect& track) const;
    // The popup menu, then the images menu, each told through onShow first;
    // false when no menu opened: onShow's handler freed, released, hid or
    // disabled the button, or each menu refused.
    bool TrackMenu(const cl::TNotifyEvent& onShow);

    // The face of the resize and tool button elements: composed part by part,
    // the marker drawn by marker in the track strip of the client, the
    // content beside it.
    void DrawOwnFace(skincore::TbsBitmap& target, bool tracked, bool down, bool mouseIn,
                     const std::function<void(const cl::TRect& area)>& marker);
    // While a menu is open in track mode: the hot face with the pressed
    // picture's track part over it; false (nothing drawn) otherwise or where
    // the element has no such parts.
    bool DrawTrackedFace(skincore::TbsBitmap& target, bool tracked);

private:
    cl::TControl& control_;
    SkinElementBinding& binding_;
    SkinButtonCore& button_;
    WatchedMenuPopup popup_;
    bool trackButtonMode_ = false;
    cl::TRect trackButtonRect_;
};

} // namespace skincontrols
