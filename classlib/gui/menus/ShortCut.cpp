#include "classlib/gui/menus/ShortCut.h"

namespace cl {

TShortCut ShortCut(WORD key, TShiftState shift) noexcept {
    TShortCut result = static_cast<TShortCut>(key & 0xFF);
    if (shift.Contains(ssShift)) result |= scShift;
    if (shift.Contains(ssCtrl)) result |= scCtrl;
    if (shift.Contains(ssAlt)) result |= scAlt;
    return result;
}

TShortCut ShortCutFromKeyMessage(WORD key, bool altDown) noexcept {
    TShiftState shift;
    if (::GetKeyState(VK_SHIFT) < 0) shift.Include(ssShift);
    if (::GetKeyState(VK_CONTROL) < 0) shift.Include(ssCtrl);
    if (altDown) shift.Include(ssAlt);
    return ShortCut(key, shift);
}

} // namespace cl
