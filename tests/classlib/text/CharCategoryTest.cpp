/*
 * Checks the category lookup and the noncharacter test against tables of code points with their
 * expected answers. Both tests walk their table, collect the names of the code points answered
 * wrongly and compare that list with an empty one, so a single failure shows all the wrong ones
 * together.
 */
#include "classlib/text/CharCategory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Pads to at least four hex digits, so 0x41 gives U+0041 and 0x10FFFF gives U+10FFFF. Even eight
// digits fit the buffer.
std::string CodePointName(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

// Each range's ends and the code points beside them, and letters.
TEST(CharCategory, TheSeparatorsControlsAndFormatCharactersOfUnicode) {
    using enum cl::CharCategory;
    // The rows sit on both sides of an edge: 0x2064 and 0x2066 are Format but 0x2065 is Other, so
    // one range drawn across all three fails. The high rows catch a code cut to 16 bits: 0xE0020
    // would become 0x0020, a space separator instead of Format.
    const struct {
        char32_t code;
        cl::CharCategory category;
    } cases[] = {
        {0x0000, Control},        {0x000A, Control},        {0x001F, Control},
        {0x0020, SpaceSeparator}, {0x0021, Other},          {u'A', Other},
        {0x007E, Other},          {0x007F, Control},        {0x0085, Control}, // next line
        {0x009F, Control},        {0x00A0, SpaceSeparator}, {0x00AC, Other},
        {0x00AD, Format}, // soft hyphen
        {0x00AE, Other},          {0x0105, Other}, // ą
        {0x05FF, Other},          {0x0600, Format},         {0x0605, Format},
        {0x0606, Other},          {0x061C, Format},         {0x06DD, Format},
        {0x070F, Format},         {0x0890, Format},         {0x0891, Format},
        {0x08E2, Format},         {0x1680, SpaceSeparator}, {0x180E, Format},
        {0x1FFF, Other},          {0x2000, SpaceSeparator}, {0x200A, SpaceSeparator},
        {0x200B, Format}, // zero-width space
        {0x200F, Format},         {0x2010, Other}, // hyphen
        {0x2027, Other},          {0x2028, LineSeparator},  {0x2029, ParagraphSeparator},
        {0x202A, Format},         {0x202E, Format},         {0x202F, SpaceSeparator},
        {0x2030, Other},          {0x205F, SpaceSeparator}, {0x2060, Format},
        {0x2064, Format},         {0x2065, Other}, // unassigned
        {0x2066, Format},         {0x206F, Format},         {0x2070, Other},
        {0x3000, SpaceSeparator}, // ideographic space
        {0x3001, Other},          {0xFEFF, Format}, // byte order mark
        {0xFFF8, Other},          {0xFFF9, Format},         {0xFFFB, Format},
        {0xFFFC, Other},          {0xFFFF, Other}, // a noncharacter, of no category here
        {0x110BD, Format},        {0x110CD, Format},        {0x13430, Format},
        {0x1343F, Format},        {0x1BCA0, Format},        {0x1BCA3, Format},
        {0x1D173, Format},        {0x1D17A, Format},        {0x1F600, Other},
        {0xE0001, Format},        {0xE0002, Other},         {0xE0020, Format},
        {0xE007F, Format},        {0xE0080, Other},         {0x10FFFF, Other},
    };
    std::vector<std::string> wrong;
    for (const auto& c : cases)
        if (cl::CategoryOf(c.code) != c.category) wrong.push_back(CodePointName(c.code));
    EXPECT_EQ(wrong, std::vector<std::string>());
}

// Noncharacters are 0xFDD0 to 0xFDEF and the last two code points of each plane, such as 0x1FFFE
// and 0x1FFFF. The value 0x110000 lies past the end of Unicode and has to answer false.
TEST(CharCategory, Noncharacters) {
    const struct {
        char32_t code;
        bool noncharacter;
    } cases[] = {
        {0xFDCF, false},  {0xFDD0, true},   {0xFDEF, true},    {0xFDF0, false}, {0xFFFD, false}, {0xFFFE, true},
        {0xFFFF, true},   {0x10000, false}, {0x1FFFE, true},   {0x1FFFF, true}, {0x2FFFE, true}, {0x10FFFD, false},
        {0x10FFFE, true}, {0x10FFFF, true}, {0x110000, false}, {u'A', false},   {0x0000, false},
    };
    std::vector<std::string> wrong;
    for (const auto& c : cases)
        if (cl::IsNoncharacter(c.code) != c.noncharacter) wrong.push_back(CodePointName(c.code));
    EXPECT_EQ(wrong, std::vector<std::string>());
}

} // namespace
