// A discrete missing value: exactly this value is missing.
#pragma once

#include "base/spss/TXWSPSSMis.h"

namespace xw {

class TXWSPSSMisValue : public TXWSPSSMis {
public:
    explicit TXWSPSSMisValue(double value) : FValue(value) {}
    TXWSPSSMisValue(const TXWSPSSMisValue& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSMisValue>(this); }

    bool IsMis(double value) const override { return value == FValue; }
    bool IsMisText(cl::ustring_view text) const override { return text == FValueText; }

    double FValue;
    // A string variable's missing value: the 8 bytes of FValue as the file's
    // encoding spells them, without trailing blanks.
    cl::ustring FValueText;
};

} // namespace xw
