// Keyboard shortcuts of menu items and actions: a virtual-key code in the low
// byte with the Shift, Ctrl and Alt flags above it.
#pragma once

#include "classlib/gui/window/Messages.h"

namespace cl {

using TShortCut = WORD;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

TShortCut ShortCut(WORD key, TShiftState shift) noexcept;
// The shortcut of a key message's key and the keyboard state now.
TShortCut ShortCutFromKeyMessage(WORD key, bool altDown) noexcept;

} // namespace cl
