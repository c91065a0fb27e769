// A window keeps the focus when a handler hides or disables it or one of its
// containers, and the keys (and the cancel mode of a press elsewhere on the
// form, sent to the form's active control) would still reach a control nobody
// sees or may use. The skinned windowed controls drop a key message, and raise
// nothing for a cancel mode, while this says no.
#pragma once

#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TWinControl.h"

#include <windows.h>

namespace skincontrols {

// The control and every container below its form shown and enabled. The
// form itself may be hidden: a test or a caller may type into a form not yet
// shown.
inline bool InReachOnItsForm(const cl::TControl& control) noexcept {
    for (const cl::TControl* c = &control; c != nullptr && c->Parent() != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

inline bool KeysReach(const cl::TControl& control, UINT message) noexcept {
    if (message < WM_KEYFIRST || message > WM_KEYLAST) return true;
    return InReachOnItsForm(control);
}

} // namespace skincontrols
