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

    double FValue;
};

} // namespace xw
