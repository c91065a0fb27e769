// The platform's drop shadow under a form: a style of the form's window
// class, so it goes for every window of that class. A compositor draws it;
// without one the style is kept and nothing shows.
#pragma once

#include <windows.h>

namespace skinforms {

// Sets or clears the shadow style of window's class; false when the
// platform refused the change.
bool SetDropShadow(HWND window, bool shadow) noexcept;
bool HasDropShadow(HWND window) noexcept;

} // namespace skinforms
