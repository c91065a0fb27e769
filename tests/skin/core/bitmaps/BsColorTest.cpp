/*
 * Tests the colour arithmetic first on single values and then through the bitmap routines that
 * apply it to pixels. Hue and saturation are fractions in HslColor but steps on a scale of 255 in
 * the change routines, so results are multiplied by 255 and rounded before comparing. Saturation
 * stops at the ends of that scale, while hue runs round it.
 */
#include "skin/core/bitmaps/BsColor.h"

#include "skin/core/bitmaps/TbsBitmap.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace skincore;

TEST(BsColorTest, RoundHalfEven) {
    struct Case {
        double value;
        int expected;
    };
    // Exact halves go to the even neighbour, so 127.5 rises to 128 but 254.5 falls to 254. Values
    // just off a half, such as 2.4999 and 2.5001, round to the nearest.
    const Case cases[] = {{0.5, 0},       {1.5, 2},    {2.5, 2},    {127.5, 128}, {-0.5, 0}, {-1.5, -2},
                          {-127.5, -128}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3},   {0, 0},    {254.5, 254}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(BsColorTest, ConversionsAndClamping) {
    // The input has red in its low byte, the result has blue there and is opaque.
    EXPECT_EQ(ColorToBsColor(0x00332211), 0xFF112233u);
    // Red -5 is held at 0 and green 300 at 255.
    EXPECT_EQ(MakeBsColor(-5, 300, 128, 0x40), 0x4000FF80u);
    // 240, 16 and 5 less 10 give 230, 6 and a blue held at 0. The result is opaque although the
    // input's alpha is 0.
    EXPECT_EQ(ChangeColorBrightness(0x00F01005, -10), 0xFFE60600u);
}

TEST(BsColorTest, HslRoundTripOfPrimaryAndGreyColours) {
    for (TbsColor c : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF808080u, 0xFFB61616u, 0xFF000000u, 0xFFFFFFFFu}) {
        const HslColor hsl = BsColorToHSL(c);
        // The arguments go lightness, saturation, hue; swapping them would still compile.
        EXPECT_EQ(HSLToBsColor(hsl.L, hsl.S, hsl.H), c) << std::hex << c;
    }
}

TEST(BsColorTest, SaturationIsClampedAndHueWraps) {
    const TbsColor saturated200 = 0xFFB61616; // 182, 22, 22: saturation 200/255
    // (182 - 22) / (182 + 22) is 0.784, or 200 of 255. The changes below would reach 300 and -50
    // without the clamping.
    ASSERT_EQ(RoundHalfEven(BsColorToHSL(saturated200).S * 255), 200);
    EXPECT_EQ(RoundHalfEven(BsColorToHSL(ChangeColorSat(saturated200, 100)).S * 255), 255);
    EXPECT_EQ(RoundHalfEven(BsColorToHSL(ChangeColorSat(saturated200, -250)).S * 255), 0);

    const TbsColor blue = 0xFF0000FF; // hue 2/3: 170
    EXPECT_EQ(RoundHalfEven(BsColorToHSL(ChangeColorHue(blue, 100)).H * 255), 15); // 270 - 255
}

TEST(BsColorTest, BitmapSaturationChangeClampsToo) {
    TbsBitmap bitmap;
    bitmap.SetSize(1, 1);
    bitmap.SetPixel(0, 0, 0x80B61616);
    bitmap.ChangeBitmapSat(100);
    const TbsColor result = *bitmap.Bits();
    EXPECT_EQ(bsAlpha(result), 0x80);
    EXPECT_EQ(RoundHalfEven(BsColorToHSL(result).S * 255), 255);
}

// The bitmap's hue routines run the colour routines on every pixel that shows
// and keep each pixel's alpha; a pixel with alpha 0 is left as it is. Setting
// the hue always runs, moving it by 0 does nothing.
TEST(BsColorTest, BitmapHueIsSetOrMovedOnEveryPixelThatShows) {
    struct Case {
        const char* what;
        void (*apply)(TbsBitmap&);
        TbsColor colour;
        int hue;
    };
    // On the scale of 255, a third is 85 and blue lies at 170. Setting the hue to 0 must turn
    // green into red, not count as no change.
    const Case cases[] = {
        {"set to a third", [](TbsBitmap& b) { b.SetBitmapHue(85); }, 0xFF0000, 85},
        {"set to 0", [](TbsBitmap& b) { b.SetBitmapHue(0); }, 0x00FF00, 0},
        {"moved past the top", [](TbsBitmap& b) { b.ChangeBitmapHue(100); }, 0x0000FF, 15},
        {"moved by 0", [](TbsBitmap& b) { b.ChangeBitmapHue(0); }, 0x0000FF, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TbsBitmap bitmap;
        bitmap.SetSize(2, 1);
        // Both pixels have the same colour and differ only in alpha, so the second shows that
        // alpha 0 alone exempts a pixel.
        bitmap.SetPixel(0, 0, 0x80000000u | c.colour);
        bitmap.SetPixel(1, 0, c.colour);
        c.apply(bitmap);
        const TbsColor shown = *bitmap.PixelPtr(0, 0);
        EXPECT_EQ(bsAlpha(shown), 0x80);
        EXPECT_EQ(RoundHalfEven(BsColorToHSL(shown).H * 255), c.hue);
        EXPECT_EQ(*bitmap.PixelPtr(1, 0), c.colour);
    }
}
