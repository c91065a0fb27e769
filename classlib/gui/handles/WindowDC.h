// A DC for a whole window, non-client area included (GetWindowDC), given back
// when it goes. Move-only.
#pragma once

#include "classlib/gui/handles/LentDC.h"

namespace cl {

class WindowDC : public LentDC {
public:
    explicit WindowDC(HWND window) : LentDC(window, ::GetWindowDC(window)) {}

    // Without raising: test the result before drawing.
    static WindowDC TryGet(HWND window) noexcept { return WindowDC(window, ::GetWindowDC(window), NoThrow{}); }

private:
    WindowDC(HWND window, HDC dc, NoThrow tag) noexcept : LentDC(window, dc, tag) {}
};

} // namespace cl
