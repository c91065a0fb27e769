/*
 * Checks the conversion of class library colours to ARGB values, for literal colours and for
 * system colours looked up through a replaceable source. That source is shared state, so the
 * fixture clears it after each test.
 */
#include "gdiplus/values/GPColors.h"

#include <gtest/gtest.h>

using namespace gdip;

namespace {

class GPColorsTest : public ::testing::Test {
protected:
    void TearDown() override { cl::SetSystemColorSource({}); }
};

TEST_F(GPColorsTest, LiteralColoursKeepTheirChannelsUnderTheGivenAlpha) {
    struct Case {
        std::uint8_t alpha;
        cl::TColor color;
        TGPColor expected;
    } cases[] = {
        {120, cl::clRed, 0x78FF0000u},
        {255, cl::clBlue, 0xFF0000FFu},
        {0, cl::clLime, 0x0000FF00u},
        {200, cl::MakeColor(0x12, 0x34, 0x56), 0xC8123456u},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeArgbFromColor(c.alpha, c.color), c.expected) << std::hex << c.color;
}

TEST_F(GPColorsTest, SystemColoursAreResolvedThroughTheCurrentTable) {
    // The source gets the low byte of a system colour as its index. Every index but that of the
    // window text gives white, which is what the button face resolves to below.
    cl::SetSystemColorSource(
        [](int index) { return index == (cl::clWindowText & 0xFF) ? cl::MakeColor(0x10, 0x20, 0x30) : cl::clWhite; });
    EXPECT_EQ(MakeArgbFromColor(255, cl::clWindowText), 0xFF102030u);
    EXPECT_EQ(OpaqueArgbFromColor(cl::clWindowText), 0xFF102030u);
    EXPECT_EQ(OpaqueArgbFromColor(cl::clBtnFace), 0xFFFFFFFFu);
}

TEST_F(GPColorsTest, MakeArgbPlacesAlphaRedGreenBlueFromTheTop) {
    EXPECT_EQ(MakeArgb(0x01, 0x02, 0x03, 0x04), 0x01020304u);
    EXPECT_EQ(OpaqueArgbFromColor(cl::clBlack), 0xFF000000u);
}

} // namespace
