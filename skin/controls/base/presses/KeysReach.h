// A window keeps the focus when a handler hides or disables it or one of its
// containers, and the keys would still reach a control nobody sees or may
// use. The skinned windowed controls drop a key message while this says no.
#pragma once

#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TWinControl.h"

#include <windows.h>

namespace skincontrols {

inline bool KeysReach(const cl::TControl& control, UINT message) noexcept {
    if (message < WM_KEYFIRST || message > WM_KEYLAST) return true;
    // The form itself may be hidden: a test or a caller may type into a form
    // not yet shown.
    for (const cl::TControl* c = &control; c != nullptr && c->Parent() != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

} // namespace skincontrols
