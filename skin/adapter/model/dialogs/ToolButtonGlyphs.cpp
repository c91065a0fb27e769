/*
 * Holds the pictures as rows of text and turns one into pixels on request. DrawToolGlyph picks the
 * rows through RowsOf and maps each character to a palette colour, so one picture serves any
 * colour scheme. Nothing is cached, and the result is returned by value.
 */
#include "skin/adapter/model/dialogs/ToolButtonGlyphs.h"

namespace skinadapter {

namespace {

// Rows of 16 characters: '#' ink, '+' accent, anything else see-through.
using GlyphRows = const char* const[kToolGlyphSize];

// Four strings stand on each source line, so row 5, counted from 0, is the second string of the
// second line. Every picture needs sixteen characters in each of its sixteen rows to fill the
// square.
constexpr GlyphRows kBackRows{
    "................", "................", "................", "......#.........",
    ".....##.........", "....###.........", "...############.", "..#############.",
    "..#############.", "...############.", "....###.........", ".....##.........",
    "......#.........", "................", "................", "................",
};
constexpr GlyphRows kUpRows{
    "................", ".......##.......", "......####......", ".....######.....",
    "....########....", "...##########...", "......####......", "......####......",
    "......####......", "......####......", "......####......", "......####......",
    "......####......", "......####......", "................", "................",
};
constexpr GlyphRows kNewFolderRows{
    "...........+....", "..........+++...", "...........+....", ".####...........",
    "#++++#..........", "#+++++######....", "#++++++++++#....", "#++++++++++#....",
    "#++++++++++#....", "#++++++++++#....", "#++++++++++#....", "#++++++++++#....",
    "############....", "................", "................", "................",
};
constexpr GlyphRows kViewStyleRows{
    "................", ".####..........",  ".#++#.########..", ".####..........",
    "................", ".####..........",  ".#++#.########..", ".####..........",
    "................", ".####..........",  ".#++#.########..", ".####..........",
    "................", "................", "................", "................",
};

// Returning a reference to the array keeps its length in the type; the tables are static, so it
// stays valid.
const GlyphRows& RowsOf(ToolGlyph glyph) noexcept {
    switch (glyph) {
    case ToolGlyph::Back:
        return kBackRows;
    case ToolGlyph::Up:
        return kUpRows;
    case ToolGlyph::NewFolder:
        return kNewFolderRows;
    case ToolGlyph::ViewStyle:
        return kViewStyleRows;
    }
    // Reached only by a value outside the enum, which then shows the back arrow.
    return kBackRows;
}

} // namespace

ToolGlyphPixels DrawToolGlyph(ToolGlyph glyph, const GlyphPalette& palette) noexcept {
    ToolGlyphPixels pixels{};
    const GlyphRows& rows = RowsOf(glyph);
    for (int y = 0; y < kToolGlyphSize; ++y) {
        const char* row = rows[y];
        // The test for the terminator keeps a row shorter than sixteen characters from being read
        // past its end; the rest of that row stays 0 from the initialisation.
        for (int x = 0; x < kToolGlyphSize && row[x] != 0; ++x) {
            const char c = row[x];
            pixels[static_cast<std::size_t>(y * kToolGlyphSize + x)] =
                c == '#' ? palette.Ink : (c == '+' ? palette.Accent : 0u);
        }
    }
    return pixels;
}

} // namespace skinadapter
