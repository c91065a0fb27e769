/*
 * Compares the screen positions of the window's corner and its client origin.
 */
#include "classlib/gui/window/ClientOffset.h"

#include "classlib/gui/window/TWinControl.h"

namespace cl {

TPoint ClientOffsetInWindow(TControl& control) {
    if (!control.IsWindowed()) return {};
    const HWND handle = static_cast<TWinControl&>(control).Handle();
    RECT window{};
    ::GetWindowRect(handle, &window);
    POINT origin{0, 0};
    ::ClientToScreen(handle, &origin);
    // A window at left 100 whose client area starts at 108 gives X = 8.
    return {origin.x - window.left, origin.y - window.top};
}

} // namespace cl
