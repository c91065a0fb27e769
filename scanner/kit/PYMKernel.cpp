/*
 * Builds 8-bit character sets and converts GUIDs to and from their braced text form. Both GUID
 * directions go through small hexadecimal helpers that work on a fixed number of digits.
 */
#include "scanner/kit/PYMKernel.h"

namespace scan {

namespace {

// Returns -1 for a character that is no hexadecimal digit, which ReadHex takes as failure.
int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// Reads `digits` hexadecimal digits at `at`; false when any is no digit.
bool ReadHex(cl::ustring_view text, std::size_t at, int digits, std::uint32_t& value) {
    // The caller must make sure that all the digits lie inside the text. On failure the value may
    // hold the digits read so far.
    value = 0;
    for (int i = 0; i < digits; ++i) {
        const int digit = HexDigitValue(text[at + static_cast<std::size_t>(i)]);
        if (digit < 0) return false;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

void AppendHex(cl::ustring& text, std::uint32_t value, int digits) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    // Goes from the highest digit down, keeping leading zeros: 0x1F with 4 digits gives "001F".
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text.push_back(kDigits[(value >> shift) & 0xF]);
}

} // namespace

TPYMCharSet CharSetOf(cl::astring_view chars) {
    TPYMCharSet set;
    // Where char is signed, a byte above 127 would be negative and become a huge index without
    // this cast.
    for (char c : chars) set.set(static_cast<unsigned char>(c));
    return set;
}

TPYMCharSet CharRange(unsigned char first, unsigned char last) {
    TPYMCharSet set;
    // The counter is wider than a byte, so a range ending at 255 can finish instead of wrapping to
    // 0. A first above last gives an empty set.
    for (unsigned c = first; c <= last; ++c) set.set(c);
    return set;
}

bool TryStringToGUID(cl::ustring_view text, TGUID& guid) {
    // {8-4-4-4-12}: 38 characters with the braces.
    if (text.size() != 38 || text[0] != u'{' || text[37] != u'}' || text[9] != u'-' || text[14] != u'-' ||
        text[19] != u'-' || text[24] != u'-')
        return false;
    // Filled separately, so the caller's guid stays unchanged when a later digit turns out wrong.
    TGUID result;
    std::uint32_t part = 0;
    if (!ReadHex(text, 1, 8, part)) return false;
    result.D1 = part;
    if (!ReadHex(text, 10, 4, part)) return false;
    result.D2 = static_cast<std::uint16_t>(part);
    if (!ReadHex(text, 15, 4, part)) return false;
    result.D3 = static_cast<std::uint16_t>(part);
    // Text positions of the last eight bytes; the step from 22 to 25 passes over the hyphen at 24.
    static constexpr std::size_t kByteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!ReadHex(text, kByteAt[i], 2, part)) return false;
        result.D4[i] = static_cast<std::uint8_t>(part);
    }
    guid = result;
    return true;
}

cl::ustring GUIDToString(const TGUID& guid) {
    cl::ustring text = u"{";
    AppendHex(text, guid.D1, 8);
    text.push_back(u'-');
    AppendHex(text, guid.D2, 4);
    text.push_back(u'-');
    AppendHex(text, guid.D3, 4);
    text.push_back(u'-');
    for (int i = 0; i < 8; ++i) {
        if (i == 2) text.push_back(u'-');
        AppendHex(text, guid.D4[i], 2);
    }
    text.push_back(u'}');
    return text;
}

} // namespace scan
