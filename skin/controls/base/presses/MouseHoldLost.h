// The rule a control that runs something while the mouse holds it (a repeat
// of a held arrow) lets go by: the hold is lost when another window takes the
// mouse, other code releases it (a modal form or a message coming up from an
// event of the control), or cancel mode arrives, and the release may then
// never reach the control. The class library ends the control's left press
// on each of these; asked after the control's inherited handling of the
// message, this says whether the press the control held is gone.
#pragma once

#include "classlib/gui/window/TControl.h"

#include <windows.h>

namespace skincontrols {

inline bool MouseHoldLost(const cl::TControl& control, UINT message) noexcept {
    return (message == WM_CAPTURECHANGED || message == WM_CANCELMODE) &&
           !control.ControlState().Contains(cl::csLButtonDown);
}

} // namespace skincontrols
