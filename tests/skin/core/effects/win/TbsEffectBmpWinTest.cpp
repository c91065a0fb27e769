/*
 * Checks the GDI side of TbsEffectBmp: reading pixels out of a bitmap handle and drawing them to a
 * device context. Colours are chosen so that a swapped channel or a flipped row gives a different
 * value. TbsBitmap supplies the source in one test and the drawing target in the other.
 */
#include "skin/core/effects/TbsEffectBmp.h"

#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/core/bitmaps/TbsBitmap.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace skincore;

TEST(TbsEffectBmpWinTest, CopiesABitmapThatIsSelectedIntoAnotherDC) {
    TbsBitmap source;
    source.SetSize(4, 3);
    source.Clear(0xFF102030);
    source.SetPixel(3, 0, 0xFFA0B0C0);
    // The skin bitmap's DIB stays selected into its own DC while it is read.
    auto effect = TbsEffectBmp::CreateFromhWnd(source.Handle());
    ASSERT_EQ(effect->Width(), 4);
    ASSERT_EQ(effect->Height(), 3);
    // Column 3 of the first row, at three bytes per pixel. Finding the top-right colour here shows
    // that row 0 is the top row.
    const std::uint8_t* topRight = effect->Bits() + 3 * 3;
    EXPECT_EQ(topRight[0], 0xC0);
    EXPECT_EQ(topRight[1], 0xB0);
    EXPECT_EQ(topRight[2], 0xA0);
    // GDI lets a bitmap be selected into only one DC at a time, so reading it must not take it
    // away from its owner.
    EXPECT_EQ(::GetCurrentObject(source.DC(), OBJ_BITMAP), source.Handle());
}

TEST(TbsEffectBmpWinTest, DrawStretchAndDrawRectComeOutUpright) {
    TbsEffectBmp effect(3, 2);
    std::uint8_t* bits = effect.Bits();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            std::uint8_t* p = bits + y * effect.Stride() + x * 3;
            p[0] = static_cast<std::uint8_t>(10 * x);
            // Starting green at 100 sets even pixel (0, 0) apart from the black target, and the
            // row number tells upright from flipped.
            p[1] = static_cast<std::uint8_t>(100 + y);
            p[2] = 0;
        }
    TbsBitmap target;
    target.SetSize(8, 8);
    target.Clear(0xFF000000);
    // The three drawings cover separate areas of the 8 by 8 target, so one cannot hide an error in
    // another.
    effect.Draw(target.DC(), 1, 1);
    effect.Stretch(target.DC(), 0, 4, 6, 4);
    effect.DrawRect(target.DC(), 6, 0, 1, 1, 2, 1);
    // GDI may batch drawing calls, so this stands between the drawing and the direct pixel reads;
    // its result is not used.
    target.Bits();
    EXPECT_EQ(*target.PixelPtr(1, 1) & kRgbMask, 0x006400u); // (0, 0): blue 0, green 100
    EXPECT_EQ(*target.PixelPtr(3, 2) & kRgbMask, 0x006514u); // (2, 1)
    EXPECT_EQ(*target.PixelPtr(0, 4) & kRgbMask, 0x006400u); // stretched twice: (0, 0)
    EXPECT_EQ(*target.PixelPtr(5, 7) & kRgbMask, 0x006514u); // and (2, 1)
    EXPECT_EQ(*target.PixelPtr(6, 0) & kRgbMask, 0x00650Au); // the part starts at (1, 1)
    EXPECT_EQ(*target.PixelPtr(7, 0) & kRgbMask, 0x006514u);
}
