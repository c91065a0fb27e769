// Number texts of the fixed-ASCII copy: fixed-point with a given number of
// decimals, rounded in decimal with halves away from zero on the value's first 18
// significant digits, exponent form when the integer part has more than 18 digits.
#pragma once

#include <cstddef>
#include <string>

namespace xw {

// Large enough for any text FormatFixedNumber writes (decimals are a byte).
constexpr size_t kFixedNumberTextMax = 300;

// Writes the text into out (at least kFixedNumberTextMax bytes) and returns its
// length. A value that rounds to zero has no minus sign.
size_t FormatFixedNumber(double value, int decimals, char decimalSeparator, char* out);

std::string FixedNumberText(double value, int decimals, char decimalSeparator);

// Fills a field of the given width: a width-1 field holding 0 to 9 gets the digit
// (halves to even); otherwise the text right-aligned, or asterisks when too long.
void WriteNumberField(double value, int width, int decimals, char decimalSeparator, char* field);

} // namespace xw
