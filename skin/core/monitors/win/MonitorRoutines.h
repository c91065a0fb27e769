// How per-pixel-alpha windows reach the screen: the transfer of a skin bitmap
// to a layered window, and thin wrappers of desktop composition. Every
// platform function comes from the skin utilities' binding and may be missing;
// each routine then does nothing. (Monitor areas: classlib's MonitorArea.)
#pragma once

#include <windows.h>

#include <cstdint>

namespace cl {
class TWinControl;
}

namespace skincore {

class TbsBitmap;

// The bitmap, with the constant alpha over its own, onto the layered window
// at the control's Left and Top (screen coordinates: top-level windows only).
void UpdateLayeredWindowBitmap(TbsBitmap& bitmap, std::uint8_t alpha, cl::TWinControl& control);

// The window's minimize and restore animations on (enabled) or off.
void EnableWindowTransitions(HWND window, bool enabled);
// Blur behind the window on or off, limited to region when one is given.
void SetBlurBehind(HWND window, bool enable, HRGN region);

} // namespace skincore
