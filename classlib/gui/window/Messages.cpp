/*
 * Builds shift states from message bits, asking the keyboard for keys the message does not carry.
 */
#include "classlib/gui/window/Messages.h"

namespace cl {

namespace {
bool KeyDown(int key) {
    // GetKeyState sets the top bit of its short result while the key is down, which makes the
    // value negative.
    return ::GetKeyState(key) < 0;
}
} // namespace

TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState s;
    if (keys & MK_SHIFT) s.Include(ssShift);
    if (keys & MK_CONTROL) s.Include(ssCtrl);
    if (keys & MK_LBUTTON) s.Include(ssLeft);
    if (keys & MK_RBUTTON) s.Include(ssRight);
    if (keys & MK_MBUTTON) s.Include(ssMiddle);
    if (KeyDown(VK_MENU)) s.Include(ssAlt);
    return s;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
    constexpr LPARAM AltContextBit = LPARAM{1} << 29;
    TShiftState s;
    if (KeyDown(VK_SHIFT)) s.Include(ssShift);
    if (KeyDown(VK_CONTROL)) s.Include(ssCtrl);
    if (keyData & AltContextBit) s.Include(ssAlt);
    return s;
}

} // namespace cl
