// A discrete missing value: exactly this value is missing.
#pragma once

#include "base/spss/StringValueBytes.h"
#include "base/spss/TXWSPSSMis.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace xw {

class TXWSPSSMisValue : public TXWSPSSMis {
public:
    explicit TXWSPSSMisValue(double value) : FValue(value) {}
    TXWSPSSMisValue(const TXWSPSSMisValue& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSMisValue>(this); }

    bool IsMis(double value) const override { return value == FValue; }
    // A string variable's missing value is the 8 bytes FValue is read from.
    bool IsMisBytes(cl::astring_view field, int width) const override {
        char bytes[sizeof FValue];
        std::uint64_t bits = 0;
        std::memcpy(&bits, &FValue, sizeof bits);
        for (std::size_t b = 0; b < sizeof bytes; ++b) bytes[b] = static_cast<char>(bits >> (8 * b));
        return StringValueInField(cl::astring_view(bytes, sizeof bytes), width) == StringValueInField(field, width);
    }

    double FValue;
};

} // namespace xw
