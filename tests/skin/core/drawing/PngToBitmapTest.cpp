/*
 * Checks how a decoded PNG is copied into a skin bitmap. Pictures are encoded in memory from known
 * samples, decoded again and converted, and single pixels are then compared as 0xAARRGGBB values.
 * The target starts with a state of its own, so the tests show what gets replaced and what stays.
 */
#include "skin/core/drawing/PngToBitmap.h"

#include "classlib/image/Png.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "tests/classlib/image/PngTestEncoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace skincore;

namespace {

cl::Png Rgba(std::uint32_t width, std::uint32_t height, const std::vector<std::uint16_t>& samples) {
    // Eight bits per sample and colour type 6 mean four samples per pixel, in the order red,
    // green, blue, alpha.
    const png_test::PngShape shape{width, height, 8, 6, false, png_test::kMixedFilters, {}, {}};
    return cl::Png::Decode(png_test::AsBytes(png_test::EncodePng(shape, samples)));
}

struct AlphaCase {
    const char* name;
    std::uint16_t firstAlpha;
    std::uint16_t secondAlpha;
    bool alphaBlend;
};

// Blending is needed only for partial alpha: a picture whose alpha values are all 0 or 255 leaves
// it off.
const AlphaCase kAlphaCases[] = {
    {"opaque", 255, 255, false},
    {"opaque and clear", 255, 0, false},
    {"half transparent", 255, 0x80, true},
};

TEST(PngToBitmap, TakesSizePixelsAndAlpha) {
    for (const AlphaCase& c : kAlphaCases) {
        SCOPED_TRACE(c.name);
        const cl::Png picture = Rgba(2, 1, {0x10, 0x20, 0x30, c.firstAlpha, 0xF0, 0xE0, 0xD0, c.secondAlpha});
        TbsBitmap target;
        // Size and blend flag start out different from the expected result, so the test fails if
        // the conversion leaves either untouched.
        target.SetSize(5, 7);
        target.SetAlphaBlend(!c.alphaBlend);
        PngToBitmap(target, picture);
        ASSERT_EQ(target.Width(), 2);
        ASSERT_EQ(target.Height(), 1);
        EXPECT_EQ(*target.PixelPtr(0, 0), (std::uint32_t{c.firstAlpha} << 24) | 0x102030u);
        // Colour is stored as it is, not multiplied by alpha: 0x80 gives 0x80F0E0D0, and a clear
        // pixel still keeps 0x00F0E0D0.
        EXPECT_EQ(*target.PixelPtr(1, 0), (std::uint32_t{c.secondAlpha} << 24) | 0xF0E0D0u);
        EXPECT_EQ(target.AlphaBlend(), c.alphaBlend);
    }
}

TEST(PngToBitmap, KeepsRowOrder) {
    std::vector<std::uint16_t> samples;
    for (std::uint16_t y = 0; y < 3; ++y)
        for (std::uint16_t x = 0; x < 4; ++x)
            samples.insert(samples.end(), {std::uint16_t(x * 60), std::uint16_t(y * 100), 7, 255});
    TbsBitmap target;
    PngToBitmap(target, Rgba(4, 3, samples));
    EXPECT_EQ(*target.PixelPtr(3, 0), 0xFFB40007u);
    EXPECT_EQ(*target.PixelPtr(0, 2), 0xFF00C807u);
}

TEST(PngToBitmap, AnEmptyPictureChangesNothing) {
    TbsBitmap target;
    target.SetSize(3, 2);
    target.Clear(0xFF112233u);
    PngToBitmap(target, cl::Png());
    EXPECT_EQ(target.Width(), 3);
    EXPECT_EQ(*target.PixelPtr(2, 1), 0xFF112233u);
}

} // namespace
