// A missing range: every value from the low to the high end, both included.
#pragma once

#include "base/spss/TXWSPSSMis.h"

namespace xw {

class TXWSPSSMisRange : public TXWSPSSMis {
public:
    TXWSPSSMisRange(double value1, double value2) : FValue1(value1), FValue2(value2) {}
    TXWSPSSMisRange(const TXWSPSSMisRange& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSMisRange>(this); }

    bool IsMis(double value) const override { return FValue1 <= value && value <= FValue2; }

    double FValue1;
    double FValue2;
};

} // namespace xw
