/*
 * Turns doubles into plain decimal text, and into right-aligned fields of a fixed width.
 * FormatFixedNumber sends NaN and infinities, whole numbers and very large values down their own
 * paths; the rest are cut into 18 significant decimal digits and rounded on those characters, not
 * in binary arithmetic. Its text has no terminating NUL, so callers must go by the length it
 * returns.
 */
#include "base/spss/FixedNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr int kSignificant = 18;

// Takes whole numbers below 1e17 and writes the decimals as plain zeros: 12 with 2 decimals gives
// 12.00. Minus zero loses its sign.
size_t FormatInteger(double magnitude, bool negative, int decimals, char separator, char* out) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long long>(magnitude)).ptr;
    size_t n = 0;
    if (negative && magnitude != 0) out[n++] = '-';
    const size_t count = static_cast<size_t>(end - digits);
    std::memcpy(out + n, digits, count);
    n += count;
    if (decimals > 0) {
        out[n++] = separator;
        std::memset(out + n, '0', static_cast<size_t>(decimals));
        n += static_cast<size_t>(decimals);
    }
    return n;
}

// The first 18 significant digits of a positive finite value and the power of ten
// of the first one.
void SignificantDigits(double magnitude, char digits[kSignificant], int& exponent) {
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kSignificant - 1).ptr;
    digits[0] = text[0];
    std::memcpy(digits + 1, text + 2, kSignificant - 1);
    const char* e = std::find(text, end, 'e');
    // from_chars refuses a leading plus but reads a minus, so only the plus is stepped over.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
}

// Shows all 18 digits whatever number of decimals was asked for: 1e20 gives
// 1.00000000000000000E+20.
size_t FormatExponent(const char digits[kSignificant], int exponent, bool negative, char separator, char* out) {
    size_t n = 0;
    if (negative) out[n++] = '-';
    out[n++] = digits[0];
    out[n++] = separator;
    std::memcpy(out + n, digits + 1, kSignificant - 1);
    n += kSignificant - 1;
    out[n++] = 'E';
    out[n++] = exponent < 0 ? '-' : '+';
    char expText[8];
    auto end = std::to_chars(expText, expText + sizeof expText, std::abs(exponent)).ptr;
    if (end - expText < 2) out[n++] = '0';
    std::memcpy(out + n, expText, static_cast<size_t>(end - expText));
    return n + static_cast<size_t>(end - expText);
}

} // namespace

size_t FormatFixedNumber(double value, int decimals, char separator, char* out) {
    decimals = std::clamp(decimals, 0, 255);
    if (!std::isfinite(value)) {
        const char* text = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
        const size_t length = std::strlen(text);
        std::memcpy(out, text, length);
        return length;
    }
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == std::floor(magnitude) && magnitude < 1e17)
        return FormatInteger(magnitude, negative, decimals, separator, out);

    char sig[kSignificant];
    int exponent = 0;
    SignificantDigits(magnitude, sig, exponent);
    if (exponent >= kSignificant) return FormatExponent(sig, exponent, negative, separator, out);

    // Digit positions from 10^top down to 10^-decimals, plus one for a carry.
    const int top = std::max(exponent, 0);
    const int length = top + 1 + decimals;
    char kept[kFixedNumberTextMax];
    kept[0] = '0';
    for (int i = 0; i < length; ++i) {
        // Positions outside the 18 digits become zeros: for 0.05 with 1 decimal, exponent is -2
        // and the indexes are -2 and -1, so kept starts as 000.
        const int index = exponent - (top - i);
        kept[i + 1] = index >= 0 && index < kSignificant ? sig[index] : '0';
    }
    const int firstDropped = exponent + decimals + 1;
    // The first dropped digit decides, 5 and up rounding away from zero. For 0.05 with 1 decimal
    // it is sig[0], a 5, giving 0.1. A negative index means the value is under a tenth of the last
    // place, which stays as it is.
    if (firstDropped >= 0 && firstDropped < kSignificant && sig[firstDropped] >= '5') {
        // The spare zero in kept[0] stops the carry: 9.96 with 1 decimal goes from 099 to 100 and
        // prints 10.0.
        int i = length;
        while (kept[i] == '9') kept[i--] = '0';
        ++kept[i];
    }
    const char* digits = kept[0] == '0' ? kept + 1 : kept;
    const int integerDigits = kept[0] == '0' ? top + 1 : top + 2;
    // -0.001 with 2 decimals prints 0.00, without a minus.
    const bool allZero = std::all_of(digits, static_cast<const char*>(kept + length + 1), [](char c) { return c == '0'; });

    size_t n = 0;
    if (negative && !allZero) out[n++] = '-';
    std::memcpy(out + n, digits, static_cast<size_t>(integerDigits));
    n += static_cast<size_t>(integerDigits);
    if (decimals > 0) {
        out[n++] = separator;
        std::memcpy(out + n, digits + integerDigits, static_cast<size_t>(decimals));
        n += static_cast<size_t>(decimals);
    }
    return n;
}

std::string FixedNumberText(double value, int decimals, char separator) {
    char text[kFixedNumberTextMax];
    return std::string(text, FormatFixedNumber(value, decimals, separator, text));
}

void WriteNumberField(double value, int width, int decimals, char separator, char* field) {
    if (width <= 0) return;
    // One digit fills the field, so decimals is ignored: 4.4 gives 4 even with 1 decimal.
    if (width == 1 && value >= 0 && value <= 9) {
        field[0] = static_cast<char>('0' + static_cast<int>(std::nearbyint(value)));
        return;
    }
    char text[kFixedNumberTextMax];
    const size_t length = FormatFixedNumber(value, decimals, separator, text);
    const size_t size = static_cast<size_t>(width);
    // Text that does not fit is not cut, as that would show another number; asterisks fill the
    // field instead.
    if (length > size) {
        std::memset(field, '*', size);
        return;
    }
    std::memset(field, ' ', size - length);
    std::memcpy(field + size - length, text, length);
}
