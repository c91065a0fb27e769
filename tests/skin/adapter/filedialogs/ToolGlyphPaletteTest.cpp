// The tool-button pictures in the program's four skins: the ink is each
// skin's button caption colour; the pictures go to one sheet, a row per skin,
// four times enlarged.
#include "skin/adapter/filedialogs/ToolGlyphPalette.h"

#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

using namespace skinadapter;

TEST(ToolGlyphPaletteTest, PicturesInTheFourSkins) {
    constexpr int kScale = 4;
    // Four screen pixels per glyph pixel, plus 8 so that each picture keeps a margin of 4 on every
    // side.
    constexpr int kCell = kToolGlyphSize * kScale + 8;
    constexpr ToolGlyph kGlyphs[]{ToolGlyph::Back, ToolGlyph::Up, ToolGlyph::NewFolder, ToolGlyph::ViewStyle};
    const int width = kCell * 4;
    const int height = kCell * testing_support::kProgramSkins;
    std::vector<uint32_t> sheet(static_cast<std::size_t>(width) * height, 0xF0F0F0u);
    for (int s = 0; s < testing_support::kProgramSkins; ++s) {
        const skincore::TbsSkinData& skin = testing_support::ProgramSkin(s);
        const GlyphPalette palette = ToolGlyphPalette(&skin);
        const int index = skin.GetControlIndex(u"button");
        ASSERT_GE(index, 0);
        // The list hands out elements by their base type; the cast gives null for an element of
        // another kind, and the check after it stops the test before the colour is read.
        const auto* button = dynamic_cast<const skincore::TbsDataSkinButtonControl*>(skin.CtrlList[index]);
        ASSERT_NE(button, nullptr);
        const auto c = static_cast<std::uint32_t>(button->FontColor);
        // FontColor keeps red in its lowest byte while the ink keeps it above green and blue, so
        // the outer bytes trade places: 0x112233 becomes 0x332211. The ink's top byte is masked
        // off before comparing.
        EXPECT_EQ(palette.Ink & 0xFFFFFFu, ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)) << s;
        for (int g = 0; g < 4; ++g) {
            const ToolGlyphPixels pixels = DrawToolGlyph(kGlyphs[g], palette);
            for (int y = 0; y < kToolGlyphSize * kScale; ++y)
                for (int x = 0; x < kToolGlyphSize * kScale; ++x) {
                    // Integer division repeats each glyph pixel: x from 0 to 3 reads column 0, x
                    // from 4 to 7 column 1.
                    const std::uint32_t p =
                        pixels[static_cast<std::size_t>((y / kScale) * kToolGlyphSize + x / kScale)];
                    // A pixel of value zero is left out and the light grey of the sheet stays;
                    // others are written without their top byte.
                    if (p != 0)
                        sheet[static_cast<std::size_t>((s * kCell + 4 + y) * width + g * kCell + 4 + x)] =
                            p & 0xFFFFFFu;
                }
        }
    }
    EXPECT_TRUE(testing_support::ScreenCapture::FromPixels(width, height, sheet)
                    .SavePng(testing_support::ScreenshotPath("skin_adapter", "tool_button_glyphs.png")));
}

// No skin, or a skin with nothing loaded: black ink and the warm accent.
TEST(ToolGlyphPaletteTest, WithoutAButtonElementTheInkIsBlackAndTheAccentWarm) {
    skincore::TbsSkinData empty;
    // The casts give both entries one type, which the braced list needs to deduce its element
    // type.
    for (const skincore::TbsSkinData* skin :
         {static_cast<const skincore::TbsSkinData*>(nullptr), static_cast<const skincore::TbsSkinData*>(&empty)}) {
        const GlyphPalette palette = ToolGlyphPalette(skin);
        EXPECT_EQ(palette.Ink, 0xFF000000u);
        EXPECT_EQ(palette.Accent, 0xFFE0C040u);
    }
}
