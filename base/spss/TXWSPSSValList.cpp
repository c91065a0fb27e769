/*
 * Finds labels by linear search, keyed by number, decoded text or raw bytes, and compares whole
 * lists through the number search.
 */
#include "base/spss/TXWSPSSValList.h"

#include "base/spss/StringValueBytes.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"

namespace xw {

// The comparison is exact, without tolerance, and a NaN finds nothing.
TXWSPSSVal* TXWSPSSValList::ValByValue(double value) const {
    for (int i = 0; i < Count(); ++i)
        if (ValAt(i)->FValue == value) return ValAt(i);
    return nullptr;
}

TXWSPSSVal* TXWSPSSValList::ValByText(cl::ustring_view text) const {
    // Text "AB  " is searched as "AB"; text of blanks only gives npos and is searched as empty.
    const size_t end = text.find_last_not_of(u' ');
    text = end == cl::ustring_view::npos ? cl::ustring_view() : text.substr(0, end + 1);
    for (int i = 0; i < Count(); ++i)
        if (ValAt(i)->FValueText == text) return ValAt(i);
    return nullptr;
}

// Field and stored bytes both go through StringValueInField with the same width, so that they are
// compared in the same form.
TXWSPSSVal* TXWSPSSValList::ValByBytes(cl::astring_view field, int width) const {
    const cl::astring_view value = StringValueInField(field, width);
    for (int i = 0; i < Count(); ++i)
        if (StringValueInField(ValAt(i)->FValueBytes, width) == value) return ValAt(i);
    return nullptr;
}

cl::ustring TXWSPSSValList::ValueShown(const TXWSPSSVal& val) const {
    return FOfStrings ? val.FValueText : cl::FloatToStr(val.FValue);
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
