#include "base/spss/reader/FixedNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace xw {

namespace {

constexpr int kSignificant = 18;

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// std::nearbyint for 0 <= value < 1e15, in the default rounding mode: adding and
// taking away 2^52 leaves the value rounded to an integer, halves to even. The
// library call saves and restores the floating-point state, which costs far more
// on some Windows runtimes.
double RoundSmall(double value) {
    constexpr double kTwoTo52 = 4503599627370496.0;
    // Without fast-math (the build forbids it) the compiler keeps both steps.
    const double shifted = value + kTwoTo52;
    return shifted - kTwoTo52;
}

size_t FormatInteger(double magnitude, bool negative, int decimals, char separator, char* out) {
    size_t n = 0;
    if (negative && magnitude != 0) out[n++] = '-';
    const auto integer = static_cast<unsigned long long>(magnitude);
    if (integer < 10) {
        out[n++] = static_cast<char>('0' + integer);
    } else {
        n = static_cast<size_t>(std::to_chars(out + n, out + kFixedNumberTextMax, integer).ptr - out);
    }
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
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
}

// When the value is exactly the double nearest to an integer n scaled down by
// 10^decimals, n's digits are the shortest text that reads back as the value; for
// values this small its 18-digit form cannot round differently, so those digits
// are the answer. Most data with decimals take this way.
bool FormatScaled(double magnitude, bool negative, int decimals, char separator, char* out, size_t& length) {
    if (decimals > 15) return false;
    const double scaled = magnitude * kPowersOfTen[decimals];
    if (!(scaled < 1e15)) return false;
    const double rounded = RoundSmall(scaled);
    if (rounded / kPowersOfTen[decimals] != magnitude) return false;
    char digits[40];
    size_t count = static_cast<size_t>(
        std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long long>(rounded)).ptr - digits);
    const size_t fraction = static_cast<size_t>(decimals);
    if (count <= fraction) {
        // Leading zeros, so that one integer digit stands before the separator.
        const size_t zeros = fraction + 1 - count;
        std::memmove(digits + zeros, digits, count);
        std::memset(digits, '0', zeros);
        count += zeros;
    }
    const size_t integerDigits = count - fraction;
    size_t n = 0;
    if (negative) out[n++] = '-';
    std::memcpy(out + n, digits, integerDigits);
    n += integerDigits;
    out[n++] = separator;
    std::memcpy(out + n, digits + integerDigits, fraction);
    n += fraction;
    length = n;
    return true;
}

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

// The field of a value with decimals that is exactly an integer scaled down, as
// FormatFixedNumber writes it (through FormatScaled, or FormatInteger for a
// whole value, which reads the same), written in place from the right; false
// for any other value, left to the general way.
bool WriteScaledField(double value, size_t size, int decimals, char separator, char* field) {
    if (decimals < 1 || decimals > 15) return false;
    const double magnitude = std::fabs(value);
    const double scaled = magnitude * kPowersOfTen[decimals];
    if (!(scaled < 1e15)) return false;
    const double rounded = RoundSmall(scaled);
    if (rounded / kPowersOfTen[decimals] != magnitude) return false;
    auto digits = static_cast<unsigned long long>(rounded);
    size_t at = size;
    const auto put = [&](char c) {
        if (at == 0) return false;
        field[--at] = c;
        return true;
    };
    bool fits = true;
    for (int i = 0; i < decimals && fits; ++i, digits /= 10) fits = put(static_cast<char>('0' + digits % 10));
    fits = fits && put(separator);
    do {
        fits = fits && put(static_cast<char>('0' + digits % 10));
        digits /= 10;
    } while (digits != 0 && fits);
    // Zero, also negative zero, has no sign.
    if (value < 0) fits = fits && put('-');
    if (!fits) {
        std::memset(field, '*', size);
        return true;
    }
    std::memset(field, ' ', at);
    return true;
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
    size_t scaled = 0;
    if (FormatScaled(magnitude, negative, decimals, separator, out, scaled)) return scaled;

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
        const int index = exponent - (top - i);
        kept[i + 1] = index >= 0 && index < kSignificant ? sig[index] : '0';
    }
    const int firstDropped = exponent + decimals + 1;
    if (firstDropped >= 0 && firstDropped < kSignificant && sig[firstDropped] >= '5') {
        int i = length;
        while (kept[i] == '9') kept[i--] = '0';
        ++kept[i];
    }
    const char* digits = kept[0] == '0' ? kept + 1 : kept;
    const int integerDigits = kept[0] == '0' ? top + 1 : top + 2;
    const char* digitsEnd = kept + length + 1;
    const bool allZero = std::all_of(digits, digitsEnd, [](char c) { return c == '0'; });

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
    if (width == 1 && value >= 0 && value <= 9) {
        field[0] = static_cast<char>('0' + static_cast<int>(std::nearbyint(value)));
        return;
    }
    const size_t size = static_cast<size_t>(width);
    // Whole numbers without decimals, the bulk of survey data, are written in place.
    if (decimals == 0 && value >= 0 && value < 1e9 && static_cast<uint32_t>(value) == value) {
        uint32_t integer = static_cast<uint32_t>(value);
        size_t at = size;
        do {
            if (at == 0) {
                std::memset(field, '*', size);
                return;
            }
            field[--at] = static_cast<char>('0' + integer % 10);
            integer /= 10;
        } while (integer != 0);
        while (at > 0) field[--at] = ' ';
        return;
    }
    if (WriteScaledField(value, size, decimals, separator, field)) return;
    char text[kFixedNumberTextMax];
    const size_t length = FormatFixedNumber(value, decimals, separator, text);
    if (length > size) {
        std::memset(field, '*', size);
        return;
    }
    std::memset(field, ' ', size - length);
    std::memcpy(field + size - length, text, length);
}

} // namespace xw
