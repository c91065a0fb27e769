#include "classlib/image/Jpeg.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Fixture(const std::string& name) {
    const std::string bytes =
        testing_support::ReadFileBytes(testing_support::SourcePath("tests/classlib/image/fixtures/" + name));
    return {bytes.begin(), bytes.end()};
}

// Lossy coding: each channel within a small distance of the colour painted.
void ExpectNear(std::uint32_t pixel, std::uint32_t expected) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((pixel >> shift) & 0xFF);
        const int b = static_cast<int>((expected >> shift) & 0xFF);
        EXPECT_LE(std::abs(a - b), 6) << std::hex << pixel << " vs " << expected;
    }
    EXPECT_EQ(pixel >> 24, 0xFFu);
}

} // namespace

// quadrants.jpg: 16 x 16, red, green / blue, white quadrants, 4:4:4 sampling.
TEST(Jpeg, DecodesColourQuadrants) {
    const auto data = Fixture("quadrants.jpg");
    ASSERT_FALSE(data.empty());
    const cl::Jpeg image = cl::Jpeg::Decode(data);
    const cl::PixelBuffer& p = image.Pixels();
    ASSERT_EQ(p.Width(), 16);
    ASSERT_EQ(p.Height(), 16);
    EXPECT_FALSE(image.Truncated());
    ExpectNear(p.Pixel(2, 2), 0xFFFF0000u);
    ExpectNear(p.Pixel(13, 2), 0xFF00FF00u);
    ExpectNear(p.Pixel(2, 13), 0xFF0000FFu);
    ExpectNear(p.Pixel(13, 13), 0xFFFFFFFFu);
}

// The same picture, greyscale and progressive: the luminance of each colour.
TEST(Jpeg, DecodesGreyscaleProgressive) {
    const cl::Jpeg image = cl::Jpeg::Decode(Fixture("quadrants-grey-progressive.jpg"));
    const cl::PixelBuffer& p = image.Pixels();
    ASSERT_EQ(p.Width(), 16);
    ExpectNear(p.Pixel(2, 2), 0xFF4C4C4Cu); // red: 76
    ExpectNear(p.Pixel(13, 2), 0xFF969696u); // green: 150
    ExpectNear(p.Pixel(2, 13), 0xFF1D1D1Du); // blue: 29
    ExpectNear(p.Pixel(13, 13), 0xFFFFFFFFu);
}

// The same picture as inverted CMYK with the prepress marker, as image tools write it.
TEST(Jpeg, DecodesAdobeCmyk) {
    const cl::Jpeg image = cl::Jpeg::Decode(Fixture("quadrants-cmyk.jpg"));
    const cl::PixelBuffer& p = image.Pixels();
    ASSERT_EQ(p.Width(), 16);
    ExpectNear(p.Pixel(2, 2), 0xFFFF0000u);
    ExpectNear(p.Pixel(13, 2), 0xFF00FF00u);
    ExpectNear(p.Pixel(2, 13), 0xFF0000FFu);
    ExpectNear(p.Pixel(13, 13), 0xFFFFFFFFu);
}

TEST(Jpeg, TruncatedDataEndsTheDecodeCleanly) {
    const auto data = Fixture("quadrants.jpg");
    // Cut halfway through the entropy-coded data after the scan header (FF DA).
    std::size_t scan = 0;
    for (std::size_t i = 0; i + 1 < data.size(); ++i)
        if (data[i] == 0xFF && data[i + 1] == 0xDA) scan = i;
    ASSERT_NE(scan, 0u);
    const std::size_t keep = scan + 14 + (data.size() - scan - 14) / 2;
    const std::vector<std::uint8_t> cut(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(keep));
    const cl::Jpeg image = cl::Jpeg::Decode(cut);
    EXPECT_TRUE(image.Truncated());
    EXPECT_EQ(image.Pixels().Width(), 16);
    EXPECT_EQ(image.Pixels().Height(), 16);
    // The rows that were in the data are decoded.
    ExpectNear(image.Pixels().Pixel(2, 2), 0xFFFF0000u);
}

TEST(Jpeg, RejectsWhatIsNotAJpegImage) {
    const auto data = Fixture("quadrants.jpg");
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {0xFF},
        {'B', 'M', 0, 0},
        std::vector<std::uint8_t>(data.begin(), data.begin() + 20), // header cut short
        {0xFF, 0xD8, 0xFF, 0xD9}, // start and end, no frame
    };
    for (const auto& bytes : cases) EXPECT_THROW(cl::Jpeg::Decode(bytes), cl::EInvalidJpeg) << bytes.size();
}

TEST(Jpeg, RefusesASizeTheDataCannotHold) {
    auto data = Fixture("quadrants.jpg");
    // The frame header (SOF0, FF C0): height and width follow the length and precision.
    std::size_t sof = 0;
    for (std::size_t i = 0; i + 1 < data.size(); ++i)
        if (data[i] == 0xFF && data[i + 1] == 0xC0) {
            sof = i;
            break;
        }
    ASSERT_NE(sof, 0u);
    for (std::size_t at : {sof + 5, sof + 7}) {
        data[at] = 0x7F;
        data[at + 1] = 0x00;
    }
    EXPECT_THROW(cl::Jpeg::Decode(data), cl::EOutOfResources);
}
