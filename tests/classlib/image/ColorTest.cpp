/*
 * Checks colour values, which hold red in the lowest byte, and their conversion to pixels, which
 * hold blue there. A system colour carries an index that is looked up on conversion; the
 * SystemColors fixture swaps in a computed lookup, so the results do not depend on the desktop's
 * scheme.
 */
#include "classlib/image/Color.h"

#include <gtest/gtest.h>

class SystemColors : public ::testing::Test {
protected:
    void SetUp() override {
        // The multiples give three different channels, so a swap is visible: index 15 becomes 15,
        // 30, 45.
        cl::SetSystemColorSource([](int index) { return cl::MakeColor(index, 2 * index, 3 * index); });
    }
    // Takes the source out again, as the last test needs the platform's answer.
    void TearDown() override { cl::SetSystemColorSource({}); }
};

TEST(Color, ValuesFollowTheLibraryEncoding) {
    EXPECT_EQ(cl::clNone, 536870911);
    EXPECT_EQ(cl::clBtnFace, static_cast<cl::TColor>(0xFF00000Fu));
    EXPECT_EQ(cl::clRed, 0x0000FF);
    EXPECT_EQ(cl::clNavy, 0x800000);
    EXPECT_EQ(cl::clSkyBlue, 0xF0CAA6);
    EXPECT_EQ(cl::MakeColor(1, 2, 3), 0x030201);
    EXPECT_EQ(cl::ColorRed(0x030201), 1);
    EXPECT_EQ(cl::ColorGreen(0x030201), 2);
    EXPECT_EQ(cl::ColorBlue(0x030201), 3);
    EXPECT_TRUE(cl::IsSystemColor(cl::clInfoBk));
    EXPECT_FALSE(cl::IsSystemColor(cl::clNone));
    EXPECT_FALSE(cl::IsSystemColor(cl::clWhite));
}

TEST_F(SystemColors, ResolvesOnlySystemColours) {
    struct Case {
        cl::TColor color;
        cl::TColor rgb;
    } const cases[] = {
        {cl::clBtnFace, cl::MakeColor(15, 30, 45)},
        {cl::clWindowText, cl::MakeColor(8, 16, 24)},
        {cl::clHighlight, cl::MakeColor(13, 26, 39)},
        {cl::clRed, cl::clRed},
        {cl::clNone, cl::clNone},
        {cl::clDefault, cl::clDefault},
    };
    for (const Case& c : cases) EXPECT_EQ(cl::ColorToRGB(c.color), c.rgb) << c.color;
}

TEST_F(SystemColors, PixelsCarryAlphaAndSwapTheChannels) {
    EXPECT_EQ(cl::ColorToPixel(cl::clRed), 0xFFFF0000u);
    EXPECT_EQ(cl::ColorToPixel(cl::clBlue, 0x80), 0x800000FFu);
    // Index 15 yields 0F, 1E, 2D, and alpha defaults to FF.
    EXPECT_EQ(cl::ColorToPixel(cl::clBtnFace), 0xFF0F1E2Du);
    EXPECT_EQ(cl::PixelToColor(0x12345678u), cl::MakeColor(0x34, 0x56, 0x78));
}

TEST(Color, PlatformSchemeAnswersWithoutASource) {
    EXPECT_EQ(cl::ColorToRGB(cl::clWindow), cl::PlatformSystemColor(5));
    EXPECT_FALSE(cl::IsSystemColor(cl::ColorToRGB(cl::clBtnShadow)));
}
