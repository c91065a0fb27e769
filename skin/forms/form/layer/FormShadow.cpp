/*
 * Turns the drop shadow bit of a window class's style on or off and reads it back, leaving the
 * other style bits alone.
 */
#include "skin/forms/form/layer/FormShadow.h"

namespace skinforms {

bool SetDropShadow(HWND window, bool shadow) noexcept {
    if (!window) return false;
    const ULONG_PTR style = ::GetClassLongPtrW(window, GCL_STYLE);
    const ULONG_PTR wanted = shadow ? style | CS_DROPSHADOW : style & ~static_cast<ULONG_PTR>(CS_DROPSHADOW);
    if (wanted == style) return true;
    ::SetLastError(0);
    const ULONG_PTR before = ::SetClassLongPtrW(window, GCL_STYLE, static_cast<LONG_PTR>(wanted));
    // A former style of 0 is valid, so the last error, cleared beforehand, tells it from a
    // failure.
    return before != 0 || ::GetLastError() == 0;
}

bool HasDropShadow(HWND window) noexcept {
    return window && (::GetClassLongPtrW(window, GCL_STYLE) & CS_DROPSHADOW) != 0;
}

} // namespace skinforms
