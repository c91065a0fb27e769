// Mouse input for controls over a platform window class: the class library's
// mouse handling raises our mouse events but does not pass the message on,
// so these wrappers let the platform class act on it first (select, press,
// place the caret) and then raise the events.
#pragma once

#include "classlib/win/WinControl.h"

namespace cl {

// Buttons and moves; the wheel has its own road.
inline bool IsPlatformMouseMessage(UINT msg) noexcept {
    return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST && msg != WM_MOUSEWHEEL && msg != WM_MOUSEHWHEEL;
}

// The platform class's answer stands as the message's result.
inline void PlatformMouseFirst(TWinControl& control, TMessage& m) {
    if (control.HandleAllocated()) control.DefaultHandler(m);
    const LRESULT result = m.Result;
    control.TWinControl::WndProc(m);
    m.Result = result;
}

} // namespace cl
