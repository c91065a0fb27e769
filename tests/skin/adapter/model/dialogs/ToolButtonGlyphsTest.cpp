// The tool-button pictures in a skin's colours: each one uses only the
// palette's ink, accent and see-through pixels, the arrows point the way of
// their buttons, and no two pictures are alike.
#include "skin/adapter/model/dialogs/ToolButtonGlyphs.h"

#include <gtest/gtest.h>

using namespace skinadapter;

namespace {

constexpr GlyphPalette kPalette{0xFF102030u, 0xFFE0C040u};
constexpr ToolGlyph kAll[]{ToolGlyph::Back, ToolGlyph::Up, ToolGlyph::NewFolder, ToolGlyph::ViewStyle};

std::uint32_t At(const ToolGlyphPixels& p, int x, int y) {
    return p[static_cast<std::size_t>(y * kToolGlyphSize + x)];
}

// The first column (or row) with ink, scanning from the left (or top).
int FirstInk(const ToolGlyphPixels& p, bool columns) {
    for (int a = 0; a < kToolGlyphSize; ++a)
        for (int b = 0; b < kToolGlyphSize; ++b)
            if (At(p, columns ? a : b, columns ? b : a) == kPalette.Ink) return a;
    return -1;
}

} // namespace

TEST(ToolButtonGlyphsTest, PicturesUseThePaletteAndDiffer) {
    for (ToolGlyph g : kAll) {
        const ToolGlyphPixels pixels = DrawToolGlyph(g, kPalette);
        int ink = 0;
        for (std::uint32_t p : pixels) {
            EXPECT_TRUE(p == 0 || p == kPalette.Ink || p == kPalette.Accent);
            ink += p == kPalette.Ink;
        }
        EXPECT_GT(ink, 10) << static_cast<int>(g);
        for (ToolGlyph other : kAll) {
            if (other != g) {
                EXPECT_NE(pixels, DrawToolGlyph(other, kPalette));
            }
        }
    }
    EXPECT_NE(DrawToolGlyph(ToolGlyph::NewFolder, kPalette),
              DrawToolGlyph(ToolGlyph::NewFolder, {0xFF000000u, 0xFF00FF00u}));
}

TEST(ToolButtonGlyphsTest, ArrowsPointTheirWay) {
    const ToolGlyphPixels back = DrawToolGlyph(ToolGlyph::Back, kPalette);
    const int tipColumn = FirstInk(back, true);
    EXPECT_EQ(At(back, tipColumn, 7), kPalette.Ink) << "the back arrow's tip is its leftmost ink, mid-height";
    const ToolGlyphPixels up = DrawToolGlyph(ToolGlyph::Up, kPalette);
    const int tipRow = FirstInk(up, false);
    EXPECT_EQ(At(up, 7, tipRow), kPalette.Ink) << "the up arrow's tip is its topmost ink, mid-width";
    EXPECT_LT(tipRow, 3);
}
