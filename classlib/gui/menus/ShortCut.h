// Keyboard shortcuts of menu items and actions: a virtual-key code in the low
// byte with the Shift, Ctrl and Alt flags above it.
#pragma once

#include "classlib/gui/window/Messages.h"

#include <string>
#include <string_view>

namespace cl {

using TShortCut = WORD;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

TShortCut ShortCut(WORD key, TShiftState shift) noexcept;
// The shortcut of a key message's key and the keyboard state now.
TShortCut ShortCutFromKeyMessage(WORD key, bool altDown) noexcept;

// The text a menu shows for a shortcut: the modifiers "Shift+", "Ctrl+" and
// "Alt+" in that order, then the key's name ("F4", "Del", "A"); empty for
// scNone and for a key without a name. The names are fixed English words,
// not the keyboard layout's, so menus read the same on every machine.
std::u16string ShortCutToText(TShortCut shortCut);
// The reverse: modifiers in any order and case, then one key name; scNone for
// text that names no key.
TShortCut TextToShortCut(std::u16string_view text) noexcept;

} // namespace cl
