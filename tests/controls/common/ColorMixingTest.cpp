/*
 * Checks colour arithmetic against values worked out by hand: a brightness level, two ways of
 * mixing colours and the blending of single bytes. Each function rounds in its own way, so the
 * tables are chosen to tell shifting, rounding to even and truncation apart. Colours are
 * 0x00BBGGRR, and system colours must be resolved to such values before any mixing.
 */
#include "controls/common/ColorMixing.h"

#include "classlib/core/Exception.h"

#include <gtest/gtest.h>

using namespace nx;

// System colours with fixed values for the length of one test.
class FixedSystemColors : public ::testing::Test {
protected:
    void SetUp() override {
        // Index 15 is the one clBtnFace asks for. Other indexes give white, so a wrong lookup
        // shows.
        cl::SetSystemColorSource([](int index) { return index == 15 ? cl::TColor{0x102030} : cl::clWhite; });
    }
    // Takes the fixed source away again, so it cannot colour later tests.
    void TearDown() override { cl::SetSystemColorSource({}); }
};

TEST(ColorMixing, ColorLevel) {
    struct Case {
        cl::TColor color;
        int level;
    };
    const Case cases[] = {
        {cl::clWhite, 255}, {cl::clBlack, 0}, {cl::clRed, 76}, {cl::clLime, 150}, {cl::clBlue, 27}, {cl::clGray, 128},
    };
    for (const Case& c : cases) EXPECT_EQ(TMaskProvider::GetColorLevel(c.color), c.level) << std::hex << c.color;
}

TEST(ColorMixing, MixColorsShiftsByEight) {
    struct Case {
        cl::TColor c1, c2;
        int weight;
        cl::TColor expected;
    };
    // Each channel is (c1 * weight + c2 * (255 - weight)) >> 8. Dividing by 256 makes full weight
    // lose a little: 255 * 255 >> 8 is 254, so white comes out as 0xFEFEFE.
    const Case cases[] = {
        {cl::clWhite, cl::clBlack, 255, 0xFEFEFE},
        {cl::clWhite, cl::clBlack, 0, cl::clBlack},
        {cl::clBlack, cl::clWhite, 0, 0xFEFEFE},
        {0x0000FF, 0xFF0000, 128, 0x7E007F}, // red 32640 >> 8, blue 32385 >> 8
        {0x123456, 0x123456, 100, 0x113355},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMaskProvider::MixColors(c.c1, c.c2, c.weight), c.expected) << std::hex << c.c1 << " " << c.c2;
}

TEST(ColorMixing, MixColorsRejectsWeightsAbove255) {
    EXPECT_THROW(TMaskProvider::MixColors(cl::clWhite, cl::clBlack, 256), cl::EAssertionFailed);
}

TEST_F(FixedSystemColors, SystemColoursAreResolvedFirst) {
    EXPECT_EQ(TMaskProvider::MixColors(cl::clBtnFace, cl::clBlack, 255), TMaskProvider::MixColors(0x102030, 0, 255));
    EXPECT_EQ(BlendColors(cl::clBtnFace, cl::clWindow, 0.0), cl::TColor{0x102030});
    int r = 0, g = 0, b = 0;
    TMaskProvider::GetRGB(cl::clBtnFace, r, g, b);
    // Red is the lowest byte of 0x102030.
    EXPECT_EQ(r, 0x30);
    EXPECT_EQ(g, 0x20);
    EXPECT_EQ(b, 0x10);
}

TEST(ColorMixing, BlendColorsRoundsHalvesToEven) {
    struct Case {
        cl::TColor from, to;
        double ratio;
        cl::TColor expected;
    };
    // In the last case blue is 255 - 28 * 0.25 = 248 (0xF8) and green 255 - 16 * 0.25 = 251
    // (0xFB).
    const Case cases[] = {
        {0x102030, 0xFFFFFF, 0.0, 0x102030},  {0x000000, 0xFFFFFF, 1.0, 0xFFFFFF},
        {0x000000, 0x000001, 0.5, 0x000000}, // 0.5 goes to 0
        {0x000000, 0x000003, 0.5, 0x000002}, // 1.5 goes to 2
        {0x000000, 0x000005, 0.5, 0x000002}, // 2.5 goes to 2
        {0xFFFFFF, 0xE3EFFF, 0.25, 0xF8FBFF},
    };
    for (const Case& c : cases) EXPECT_EQ(BlendColors(c.from, c.to, c.ratio), c.expected) << c.ratio;
}

TEST(ColorMixing, BlendByte) {
    struct Case {
        int src, dst, alpha, expected;
    };
    const Case cases[] = {
        {200, 50, 0, 50}, // transparent: the background stays
        {200, 50, 255, 200}, // opaque: the pixel replaces it
        {255, 255, 128, 255}, {100, 0, 128, 50}, // 50.2
        {0, 255, 128, 127}, // (1 - 128 / 255) * 255
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlendByte(static_cast<std::uint8_t>(c.src), static_cast<std::uint8_t>(c.dst),
                            static_cast<std::uint8_t>(c.alpha)),
                  c.expected)
            << c.src << " " << c.dst << " " << c.alpha;
}
