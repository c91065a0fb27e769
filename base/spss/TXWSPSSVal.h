// One value label: a coded value and its text. Owned by its value-label list.
#pragma once

#include "base/TXWObject.h"
#include "classlib/core/Types.h"

namespace xw {

class TXWSPSSVal : public TXWObject {
public:
    TXWSPSSVal() = default;
    TXWSPSSVal(double value, cl::ustring label) : FValue(value), FLabel(std::move(label)) {}
    TXWSPSSVal(const TXWSPSSVal& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSVal>(this); }

    double FValue = 0;
    cl::ustring FLabel;
    // The value of a string variable's label as text, trailing blanks dropped:
    // the file keeps it in the 8 bytes FValue is read from.
    cl::ustring FValueText;
    // The same value's bytes as the file holds them, trailing blanks dropped.
    cl::astring FValueBytes;
};

} // namespace xw
