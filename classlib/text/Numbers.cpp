#include "classlib/text/Numbers.h"

#include "classlib/core/Exception.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace cl {

namespace {

// A finite, non-negative value as significant decimal digits: the value is
// 0.d1d2d3... * 10^pointPos, so pointPos digits stand before the decimal point.
struct DecimalDigits {
    std::string digits; // no leading zeros; empty for zero
    int pointPos = 0;
};

DecimalDigits ToSignificantDigits(double magnitude, int precision) {
    DecimalDigits result;
    if (magnitude == 0) return result;
    char buffer[64];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(r.ptr - buffer));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') result.digits += c;
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    result.pointPos = exponent + 1;
    return result;
}

void StripTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

// Rounds half away from zero so that `decimals` digits remain after the point.
void RoundToDecimals(DecimalDigits& d, int decimals) {
    const long keep = static_cast<long>(d.pointPos) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        } else {
            ++d.digits[i - 1];
        }
    }
    StripTrailingZeros(d.digits);
    if (d.digits.empty()) d.pointPos = 0;
}

ustring Widen(std::string_view ascii) {
    return ustring(ascii.begin(), ascii.end());
}

std::optional<ustring> SpecialValueText(double value) {
    if (std::isnan(value)) return ustring(u"NAN");
    if (std::isinf(value)) return ustring(value < 0 ? u"-INF" : u"INF");
    return std::nullopt;
}

// The digits before the point, "0" when there are none.
std::string IntegerDigits(const DecimalDigits& d) {
    if (d.pointPos <= 0) return "0";
    std::string out = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), d.pointPos));
    out.resize(static_cast<std::size_t>(d.pointPos), '0');
    return out;
}

// `count` digits after the point, zero-padded.
std::string FractionDigits(const DecimalDigits& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const long index = static_cast<long>(d.pointPos) + i;
        out +=
            index >= 0 && index < static_cast<long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
    }
    return out;
}

ustring GeneralText(double value, int precision, char16_t decimalSeparator) {
    if (auto special = SpecialValueText(value)) return *special;
    DecimalDigits d = ToSignificantDigits(std::fabs(value), std::clamp(precision, 1, 18));
    StripTrailingZeros(d.digits);
    if (d.digits.empty()) return u"0";
    ustring out = value < 0 ? u"-" : u"";
    if (d.pointPos > precision || d.pointPos < -4) {
        out += static_cast<char16_t>(d.digits[0]);
        if (d.digits.size() > 1) {
            out += decimalSeparator;
            out += Widen(std::string_view(d.digits).substr(1));
        }
        out += u'E';
        out += IntToStr(d.pointPos - 1);
        return out;
    }
    const int fraction = std::max(0, static_cast<int>(d.digits.size()) - d.pointPos);
    out += Widen(IntegerDigits(d));
    if (fraction > 0) {
        out += decimalSeparator;
        out += Widen(FractionDigits(d, fraction));
    }
    return out;
}

ustring FixedText(double value, int precision, int digits, char16_t decimalSeparator) {
    if (auto special = SpecialValueText(value)) return *special;
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    DecimalDigits d = ToSignificantDigits(std::fabs(value), precision);
    if (d.pointPos > precision) return GeneralText(value, precision, decimalSeparator);
    RoundToDecimals(d, digits);
    ustring out = value < 0 && !d.digits.empty() ? u"-" : u"";
    out += Widen(IntegerDigits(d));
    if (digits > 0) {
        out += decimalSeparator;
        out += Widen(FractionDigits(d, digits));
    }
    return out;
}

// The parts of a FormatFloat mask.
struct FloatMask {
    ustring prefix;
    ustring suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

FloatMask ParseFloatMask(ustring_view mask) {
    FloatMask m;
    bool inFraction = false;
    bool seenPlaceholder = false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char16_t c = mask[i];
        ustring literal;
        if (c == u'"' || c == u'\'') {
            const std::size_t end = mask.find(c, i + 1);
            const std::size_t stop = end == ustring_view::npos ? mask.size() : end;
            literal = ustring(mask.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (c == u'0' || c == u'#') {
            seenPlaceholder = true;
            if (inFraction) {
                ++m.maxDecimals;
                if (c == u'0') m.minDecimals = m.maxDecimals;
            } else if (c == u'0') {
                ++m.minIntegerDigits;
            }
            continue;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
            seenPlaceholder = true;
            continue;
        } else if (c == u',') {
            m.grouping = true;
            continue;
        } else {
            literal = ustring(1, c);
        }
        // Literal text goes before the number when it stands before the first
        // placeholder and after it otherwise.
        (seenPlaceholder ? m.suffix : m.prefix) += literal;
    }
    return m;
}

ustring GroupThousands(const std::string& integerDigits, char16_t separator) {
    ustring out;
    const std::size_t n = integerDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += static_cast<char16_t>(integerDigits[i]);
    }
    return out;
}

bool IsNumberBlank(char16_t c) {
    return c <= 32;
}

ustring_view TrimBlanks(ustring_view text) {
    while (!text.empty() && IsNumberBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int HexValue(char16_t c) {
    if (IsDecimalDigit(c)) return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Sign, then decimal digits or "$" and hex digits. Decimal text must fit in
// [-limit-1, limit]; hex text must fit in `hexBits` bits and wraps to signed.
bool ParseInteger(ustring_view text, std::uint64_t limit, int hexBits, std::int64_t& value) {
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    const bool hex = !text.empty() && text.front() == u'$';
    if (hex) text.remove_prefix(1);
    if (text.empty()) return false;
    const std::uint64_t maxMagnitude =
        hex ? (hexBits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << hexBits) - 1) : limit + (negative ? 1 : 0);
    const unsigned base = hex ? 16 : 10;
    std::uint64_t magnitude = 0;
    for (char16_t c : text) {
        const int digit = hex ? HexValue(c) : (IsDecimalDigit(c) ? c - u'0' : -1);
        if (digit < 0) return false;
        if (magnitude > (maxMagnitude - static_cast<unsigned>(digit)) / base) return false;
        magnitude = magnitude * base + static_cast<unsigned>(digit);
    }
    if (hex && hexBits == 32) {
        const auto wrapped = static_cast<std::uint32_t>(negative ? 0u - magnitude : magnitude);
        value = static_cast<std::int32_t>(wrapped);
    } else if (negative) {
        value = static_cast<std::int64_t>(0 - magnitude);
    } else {
        value = static_cast<std::int64_t>(magnitude);
    }
    return true;
}

[[noreturn]] void RaiseNotInteger(ustring_view text) {
    throw EConvertError(u"'" + ustring(text) + u"' is not a valid integer value");
}

// Appends the digits at the front of `text` to `out`; returns how many.
std::size_t TakeDigits(ustring_view& text, std::string& out) {
    std::size_t n = 0;
    while (n < text.size() && IsDecimalDigit(text[n])) out += static_cast<char>(text[n++]);
    text.remove_prefix(n);
    return n;
}

// A number whose text lies beyond the range of double: tiny ones become zero,
// huge ones fail.
bool IsTinyNumber(const std::string& ascii) {
    const std::size_t e = ascii.find('e');
    const std::string mantissa = ascii.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        const auto r = std::from_chars(ascii.data() + e + 1, ascii.data() + ascii.size(), exponent);
        if (r.ec == std::errc::result_out_of_range)
            exponent =
                ascii[e + 1] == '-' ? std::numeric_limits<long>::min() / 2 : std::numeric_limits<long>::max() / 2;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero == std::string::npos) return true;
    const long scale =
        firstNonZero < point ? static_cast<long>(point - firstNonZero) : -static_cast<long>(firstNonZero - point) + 1;
    return scale + exponent <= 0;
}

} // namespace

ustring FloatToStr(double value) {
    return FloatToStr(value, CurrentFormatSettings());
}

ustring FloatToStr(double value, const FormatSettings& settings) {
    return GeneralText(value, 15, settings.DecimalSeparator);
}

ustring FloatToStrF(double value, FloatFormat format, int precision, int digits) {
    return FloatToStrF(value, format, precision, digits, CurrentFormatSettings());
}

ustring FloatToStrF(double value, FloatFormat format, int precision, int digits, const FormatSettings& settings) {
    if (format == FloatFormat::General)
        return GeneralText(value, std::clamp(precision, 1, 18), settings.DecimalSeparator);
    return FixedText(value, precision, digits, settings.DecimalSeparator);
}

ustring FormatFloat(ustring_view mask, double value) {
    return FormatFloat(mask, value, CurrentFormatSettings());
}

ustring FormatFloat(ustring_view mask, double value, const FormatSettings& settings) {
    if (auto special = SpecialValueText(value)) return *special;
    const FloatMask m = ParseFloatMask(mask);
    DecimalDigits d = ToSignificantDigits(std::fabs(value), 15);
    RoundToDecimals(d, m.maxDecimals);
    std::string integer = d.pointPos > 0 ? IntegerDigits(d) : "";
    if (static_cast<int>(integer.size()) < m.minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(m.minIntegerDigits) - integer.size(), '0');
    std::string fraction = FractionDigits(d, m.maxDecimals);
    while (static_cast<int>(fraction.size()) > m.minDecimals && fraction.back() == '0') fraction.pop_back();

    ustring out = value < 0 && !d.digits.empty() ? u"-" : u"";
    out += m.prefix;
    out += m.grouping ? GroupThousands(integer, settings.ThousandSeparator) : Widen(integer);
    if (!fraction.empty()) {
        out += settings.DecimalSeparator;
        out += Widen(fraction);
    }
    out += m.suffix;
    return out;
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    std::int64_t quotient = product / c;
    const std::int64_t remainder = product % c;
    // |remainder| * 2 cannot overflow: |remainder| < |c| <= 2^31.
    const std::int64_t twiceRest = 2 * (remainder < 0 ? -remainder : remainder);
    const std::int64_t absDivisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    if (twiceRest >= absDivisor) quotient += (product < 0) == (c < 0) ? 1 : -1;
    if (quotient < std::numeric_limits<int>::min() || quotient > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(quotient);
}

bool TryStrToInt(ustring_view text, int& value) {
    std::int64_t wide = 0;
    if (!ParseInteger(text, std::numeric_limits<std::int32_t>::max(), 32, wide)) return false;
    value = static_cast<int>(wide);
    return true;
}

int StrToInt(ustring_view text) {
    int value = 0;
    if (!TryStrToInt(text, value)) RaiseNotInteger(text);
    return value;
}

bool TryStrToInt64(ustring_view text, std::int64_t& value) {
    return ParseInteger(text, std::numeric_limits<std::int64_t>::max(), 64, value);
}

std::int64_t StrToInt64(ustring_view text) {
    std::int64_t value = 0;
    if (!TryStrToInt64(text, value)) RaiseNotInteger(text);
    return value;
}

bool TryStrToFloat(ustring_view text, double& value) {
    return TryStrToFloat(text, value, CurrentFormatSettings());
}

bool TryStrToFloat(ustring_view text, double& value, const FormatSettings& settings) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    std::string ascii;
    std::size_t mantissaDigits = TakeDigits(text, ascii);
    if (!text.empty() && text.front() == settings.DecimalSeparator) {
        text.remove_prefix(1);
        ascii += '.';
        mantissaDigits += TakeDigits(text, ascii);
    }
    if (mantissaDigits == 0) return false;
    if (!text.empty() && (text.front() == u'E' || text.front() == u'e')) {
        text.remove_prefix(1);
        ascii += 'e';
        if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
            if (text.front() == u'-') ascii += '-';
            text.remove_prefix(1);
        }
        if (TakeDigits(text, ascii) == 0) return false;
    }
    if (!text.empty()) return false;

    double parsed = 0;
    const char* last = ascii.data() + ascii.size();
    const auto r = std::from_chars(ascii.data(), last, parsed, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        if (!IsTinyNumber(ascii)) return false;
        parsed = 0;
    } else if (r.ec != std::errc() || r.ptr != last) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

double StrToFloat(ustring_view text) {
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw EConvertError(u"'" + ustring(text) + u"' is not a valid floating point value");
    return value;
}

} // namespace cl
