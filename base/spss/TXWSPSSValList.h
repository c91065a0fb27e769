// The labels of one value-label record, in file order. Owns its labels; one list
// serves every variable the record applies to, and those variables only refer to it.
#pragma once

#include "base/TXWObjectList.h"
#include "base/spss/TXWSPSSVal.h"

namespace xw {

class TXWSPSSValList : public TXWObjectList {
public:
    TXWSPSSValList() : TXWObjectList(true) {}
    TXWSPSSValList(const TXWSPSSValList& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSValList>(this); }

    TXWSPSSVal* ValAt(int index) const { return static_cast<TXWSPSSVal*>(CheckedAt(index)); }
    // The first label with exactly this value, or nullptr.
    TXWSPSSVal* ValByValue(double value) const;
    // The first label whose FValueText is text without its trailing blanks, or
    // nullptr.
    TXWSPSSVal* ValByText(cl::ustring_view text) const;
    // The first label whose value's bytes, as a field of width bytes holds
    // them (StringValueInField), are field's; nullptr when none is.
    TXWSPSSVal* ValByBytes(cl::astring_view field, int width) const;
    // The value in the form the exports write: the text of a string value, else
    // the number in the general floating-point form.
    cl::ustring ValueShown(const TXWSPSSVal& val) const;
    // Same count, and every label here has a partner of the same value whose text
    // is equal ignoring case; order does not matter.
    bool IsSame(const TXWSPSSValList& other) const;

    // The list labels the values of string variables.
    bool FOfStrings = false;
};

} // namespace xw
