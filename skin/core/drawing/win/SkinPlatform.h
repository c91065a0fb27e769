// The two routines of the skin layer that go through optional user32 entry
// points bound by the skin utilities' platform binding (SkinUtils()); each falls
// back as its comment says when its entry point is missing.
#pragma once

#include <windows.h>

#include <cstdint>

namespace skincore {

// The window's constant alpha; nothing without SetLayeredWindowAttributes.
void SetLayeredAlpha(HWND window, std::uint8_t alpha);
// Without GetScrollBarInfo the bar reads as invisible and 0 is answered.
BOOL SafeGetScrollBarInfo(HWND window, LONG objectId, SCROLLBARINFO& info);

} // namespace skincore
