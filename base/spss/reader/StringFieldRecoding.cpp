/*
 * Works on blank-padded text fields: trailing blanks are cut, the rest is recoded, and the result
 * counts only if it fits the field's width. RecodeStringField leaves that test to
 * SpellsStringField and touches the field only after it has succeeded.
 */
#include "base/spss/reader/StringFieldRecoding.h"

#include <cstdint>
#include <cstring>

namespace xw {

bool HasBytesBeyondAscii(const char* bytes, std::size_t length) {
    constexpr std::uint64_t kTopBits = 0x8080808080808080;
    std::uint64_t high = 0;
    std::size_t i = 0;
    // Whole words first, then the last length % 8 bytes singly: 19 bytes take two words and three
    // bytes.
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        high |= word & kTopBits;
    }
    for (; i < length; ++i) high |= static_cast<unsigned char>(bytes[i]) & 0x80;
    return high != 0;
}

std::string StringFieldValue(const char* field, std::size_t width) {
    while (width > 0 && field[width - 1] == ' ') --width;
    return std::string(field, width);
}

bool SpellsStringField(const char* field, std::size_t width, const cl::CodePageRecoder& recoder, std::string& spelled) {
    std::size_t length = width;
    while (length > 0 && field[length - 1] == ' ') --length;
    return recoder.Recode(cl::astring_view(field, length), spelled) && spelled.size() <= width;
}

bool RecodeStringField(char* field, std::size_t width, const cl::CodePageRecoder& recoder, std::string& spelled) {
    if (!SpellsStringField(field, width, recoder, spelled)) return false;
    std::memcpy(field, spelled.data(), spelled.size());
    // Blanks cover what is left of the old value: 5 bytes spelled in a field of 8 get 3 blanks.
    std::memset(field + spelled.size(), ' ', width - spelled.size());
    return true;
}

} // namespace xw
