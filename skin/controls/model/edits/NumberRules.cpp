/*
 * Holds stateless rules over the limits, mode and separator. Typed text passes IsNumText, then
 * Parse, then CheckValue, and NeedsRewrite compares the last two results to decide whether the
 * text must give way to Format's.
 */
#include "skin/controls/model/edits/NumberRules.h"

#include "classlib/text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace skinmodel {

namespace {

// An integer box gives its value to 32-bit fields.
constexpr double kLowestInteger = -2147483648.0;
constexpr double kHighestInteger = 2147483647.0;

} // namespace

double NumberRules::CheckValue(double value) const noexcept {
    if (ValueType == TbsValueType::vtInteger) value = std::clamp(value, kLowestInteger, kHighestInteger);
    if (MaxValue == MinValue) return value;
    if (value < MinValue) return MinValue;
    if (value > MaxValue) return MaxValue;
    return value;
}

cl::ustring NumberRules::Format(double value) const {
    if (ValueType == TbsValueType::vtFloat) {
        cl::FormatSettings settings;
        settings.DecimalSeparator = Separator;
        return cl::FloatToStrF(value, cl::FloatFormat::Fixed, 15, Decimal, settings);
    }
    // Adding zero turns a rounded -0 into 0, which has no minus sign.
    const double rounded = cl::RoundHalfEven(value) + 0.0;
    return cl::FloatToStrF(rounded, cl::FloatFormat::Fixed, 18, 0, cl::FormatSettings{});
}

bool NumberRules::IsNumText(cl::ustring_view text) const noexcept {
    if (text.empty() || text == u"-") return false;
    int separators = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') continue;
        if (c == u'-' && i == 0) continue;
        // The count rises only for a separator past the first character, so "1.5" passes and
        // "1.5.2" fails at its second one.
        if (ValueType == TbsValueType::vtFloat && c == Separator && i > 0 && ++separators == 1) continue;
        return false;
    }
    return true;
}

std::optional<double> NumberRules::Parse(cl::ustring_view text) const noexcept {
    cl::FormatSettings settings;
    settings.DecimalSeparator = Separator;
    double value = 0;
    if (!cl::TryStrToFloat(text, value, settings) || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool NumberRules::NeedsRewrite(double typed, double checked) const noexcept {
    // With limits 10..50, a typed 60 is checked to 50 and rewritten, while 3 is checked to 10,
    // which is higher, and stays.
    if ((checked >= 0 || typed >= 0) && checked < typed) return true;
    // The mirror case below zero: with limits -50..-10, -60 is checked to -50, and more digits
    // would only take it further down.
    if (checked < 0 && typed < 0 && checked > typed) return true;
    if (MinValue > 0 && typed < 0) return true;
    return MaxValue < 0 && typed > 0;
}

} // namespace skinmodel
