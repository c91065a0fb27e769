#include "base/spss/TXWSPSSValList.h"

#include "classlib/text/StrUtils.h"

namespace xw {

TXWSPSSVal* TXWSPSSValList::ValByValue(double value) const {
    for (int i = 0; i < Count(); ++i)
        if (ValAt(i)->FValue == value) return ValAt(i);
    return nullptr;
}

bool TXWSPSSValList::IsSame(const TXWSPSSValList& other) const {
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i) {
        const TXWSPSSVal* mine = ValAt(i);
        const TXWSPSSVal* partner = other.ValByValue(mine->FValue);
        if (partner == nullptr || !cl::AnsiSameText(mine->FLabel, partner->FLabel)) return false;
    }
    return true;
}

} // namespace xw
