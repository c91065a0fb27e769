/*
 * Reads four numbers by cutting one token after another off a shrinking copy of the text. Failure
 * travels as an empty optional from ParseDecimal to ParseRectText, which then gives up the whole
 * rectangle.
 */
#include "skin/core/effects/RectText.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace skincore {

namespace {
bool IsSeparator(char16_t c) {
    return c == u' ' || c == u'(' || c == u')' || c == u',' || c == u':' || c == u';' || c == u'=';
}

cl::ustring Trimmed(const cl::ustring& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] <= u' ') ++first;
    while (last > first && text[last - 1] <= u' ') --last;
    return text.substr(first, last - first);
}

std::optional<std::int32_t> ParseDecimal(const cl::ustring& text) {
    if (text.empty()) return std::nullopt;
    std::size_t i = 0;
    const bool negative = text[0] == u'-';
    if (text[0] == u'-' || text[0] == u'+') i = 1;
    // A sign without digits is no number.
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        value = value * 10 + (text[i] - u'0');
        // Checked after each digit, so the 64-bit value cannot overflow. The one above the maximum
        // lets 2147483648 pass, which is valid with a minus sign; the range check below rejects it
        // without one.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
} // namespace

void CutToken(cl::ustring& text, cl::ustring& token) {
    std::size_t at = 0;
    while (at < text.size() && !IsSeparator(text[at])) ++at;
    if (at == text.size()) {
        token = Trimmed(text);
        text.clear();
        return;
    }
    token = Trimmed(text.substr(0, at));
    // Only one separator goes. If another follows, the next token is empty, and ParseDecimal
    // rejects it.
    text = Trimmed(text.substr(at + 1));
}

cl::TRect ParseRectText(const cl::ustring& text) {
    cl::ustring rest = text;
    std::int32_t sides[4];
    for (std::int32_t& side : sides) {
        cl::ustring token;
        CutToken(rest, token);
        const auto value = ParseDecimal(token);
        if (!value) return {};
        side = *value;
    }
    // Text after the fourth number is ignored, and the sides are not put in order.
    return {sides[0], sides[1], sides[2], sides[3]};
}

} // namespace skincore
