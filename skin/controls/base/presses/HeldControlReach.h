// A control that acts while the mouse holds it (a repeating arrow) acts only
// while a person could still reach it: the control and every window it lies in
// shown and enabled, and the focus where it was when the press began. Hiding
// or disabling a container or the form, moving the focus by code or
// activating another window tells the held control nothing of its own (no
// capture loss, no change of its own visibility or state), so it asks this
// before each step and after each call-out.
#pragma once

#include "classlib/gui/window/TWinControl.h"

#include <windows.h>

namespace skincontrols {

class HeldControlReach {
public:
    // The press began: the focus it began with is the one it keeps.
    void Pressed() noexcept { focus_ = ::GetFocus(); }

    bool Reachable(cl::TWinControl& control) const {
        if (!control.HandleAllocated() || ::GetFocus() != focus_) return false;
        const HWND window = control.Handle();
        if (::IsWindowVisible(window) == FALSE) return false;
        for (HWND w = window; w != nullptr; w = ::GetAncestor(w, GA_PARENT)) {
            if (::IsWindowEnabled(w) == FALSE) return false;
            if ((::GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) == 0) break;
        }
        return true;
    }

private:
    HWND focus_ = nullptr;
};

} // namespace skincontrols
