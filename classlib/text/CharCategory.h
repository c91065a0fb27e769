// The Unicode general category of a code point as far as the program asks:
// the separators, controls and format characters, from a table of the ranges
// Unicode 15 gives them (every other code point is Other), and whether a code
// point is one of the noncharacters, which no interchanged text should carry.
#pragma once

namespace cl {

enum class CharCategory {
    Other,
    SpaceSeparator, // Zs
    LineSeparator, // Zl
    ParagraphSeparator, // Zp
    Control, // Cc
    Format, // Cf
};

CharCategory CategoryOf(char32_t code);
// U+FDD0 to U+FDEF, and the last two code points of every plane (U+FFFE, U+FFFF, U+1FFFE...).
bool IsNoncharacter(char32_t code);

} // namespace cl
