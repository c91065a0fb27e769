// A left press or double click on an unfocused control that takes the focus
// moves the focus to it before anything else. A handler of that move may
// refuse it (an edit whose OnExit takes the focus back while its text is
// wrong); the press then goes no further: no click, no toggle, no step.
#pragma once

#include "classlib/gui/window/TWinControl.h"

#include <windows.h>

namespace skincontrols {

// True when message is such a press and the focus did not come: the control
// drops the message.
inline bool PressFocusRefused(cl::TWinControl& control, UINT message) {
    const bool press = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    if (!press || control.Focused() || !control.HandleAllocated()) return false;
    ::SetFocus(control.Handle());
    return !control.Focused();
}

} // namespace skincontrols
