// The value rules that the spin edit and the numeric edit share: the limits
// check, the text form of a value, which texts count as numbers and what they
// are worth, and when typed text is rewritten at once. Plain values only; the
// decimal separator is the caller's (the locale's).
#pragma once

#include "classlib/core/Types.h"

#include <optional>

namespace skinmodel {

enum class TbsValueType { vtInteger, vtFloat };

struct NumberRules {
    TbsValueType ValueType = TbsValueType::vtInteger;
    int Decimal = 2; // decimals shown in float mode
    double MinValue = 0; // equal limits (0 and 0 at first) mean no limits
    double MaxValue = 0;
    char16_t Separator = u'.';

    // An integer is brought into the 32-bit range first, so that the box never
    // shows digits its value does not hold. The minimum is tested first, so an
    // inverted pair yields the maximum.
    double CheckValue(double value) const noexcept;
    // Float: fixed-point with Decimal decimals (15 significant digits);
    // integer: the nearest integer, halves to even.
    cl::ustring Format(double value) const;
    // Digits, at most one leading "-", in float mode at most one separator
    // that is not the first character; empty text and a lone "-" are not.
    bool IsNumText(cl::ustring_view text) const noexcept;
    // The worth of a text IsNumText accepts, an integer beyond 32 bits too
    // (CheckValue brings it into range). Nothing for what still is no number:
    // a float with no digit ("-" and a separator), a value beyond the double
    // range.
    std::optional<double> Parse(cl::ustring_view text) const noexcept;
    // Typed text p, checked to v, is rewritten at once only when no further
    // typing can bring it into range: with limits 10..50, "3" may still become
    // "30", "60" can only grow.
    bool NeedsRewrite(double typed, double checked) const noexcept;
};

} // namespace skinmodel
