#include "skin/forms/menus/model/MenuCloseMessages.h"

namespace skinforms {

bool IsMenuCloseMessage(unsigned message) noexcept {
    switch (message) {
    case 0x0003: // move
    case 0x0005: // size
    case 0x0006: // activate
    case 0x0008: // kill focus
    case 0x001F: // cancel mode
    case 0x0021: // mouse activate
    case 0x00A1: // non-client left, right and middle button down
    case 0x00A4:
    case 0x00A7:
    case 0x0201: // left, right and middle button down
    case 0x0204:
    case 0x0207:
    case 0x0210: // parent notify
        return true;
    default:
        return false;
    }
}

} // namespace skinforms
