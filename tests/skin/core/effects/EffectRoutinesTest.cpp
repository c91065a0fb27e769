#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/effects/MaskAlpha.h"
#include "skin/core/effects/RectText.h"
#include "skin/core/effects/StackBlur.h"
#include "skin/core/effects/StreamString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace skincore;

TEST(EffectRoutinesTest, ParseRectText) {
    struct Case {
        const char16_t* text;
        cl::TRect expected;
    };
    const Case cases[] = {
        {u"10,20,30,40", {10, 20, 30, 40}},
        {u"10 20 30 40", {10, 20, 30, 40}},
        {u"10, 20, 30, 40", {10, 20, 30, 40}},
        {u" 10,20,30,40", {}}, // a leading blank ends an empty first token
        {u"-5,0,7,8", {-5, 0, 7, 8}},
        {u"10,20,30", {}},
        {u"10,x,30,40", {}},
        {u"", {}},
        {u"1,2,3,99999999999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRectText(c.text), c.expected)
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
}

TEST(EffectRoutinesTest, CutTokenSplitsAtTheFirstSeparator) {
    cl::ustring text = u"left = right";
    cl::ustring token;
    CutToken(text, token);
    EXPECT_EQ(token, u"left");
    EXPECT_EQ(text, u"= right");
    text = u"single";
    CutToken(text, token);
    EXPECT_EQ(token, u"single");
    EXPECT_TRUE(text.empty());
}

TEST(EffectRoutinesTest, StreamStringBytes) {
    cl::MemoryStream stream;
    WriteStreamString(stream, u"Ab");
    EXPECT_EQ(stream.Bytes(), std::string("\x02\x00\x00\x00\x41\x00\x62\x00", 8));
    stream.SetPosition(0);
    cl::ustring text;
    ReadStreamString(stream, text);
    EXPECT_EQ(text, u"Ab");

    cl::MemoryStream empty;
    WriteStreamString(empty, u"");
    EXPECT_EQ(empty.Bytes(), std::string(4, '\0'));
}

TEST(EffectRoutinesTest, StreamStringCountsMustFitTheStream) {
    const std::string cases[] = {
        std::string("\xFF\xFF\xFF\xFF", 4), // negative
        std::string("\x03\x00\x00\x00\x41\x00\x62\x00", 8), // one unit short
        std::string("\x02\x00", 2), // count cut off
    };
    for (const std::string& bytes : cases) {
        cl::MemoryStream stream(bytes);
        cl::ustring text = u"kept";
        EXPECT_THROW(ReadStreamString(stream, text), cl::EReadError);
        EXPECT_EQ(text, u"kept");
    }
}

TEST(EffectRoutinesTest, BlurOfASinglePixelKeepsItsColourAndMakesItOpaque) {
    TbsBitmap bitmap;
    bitmap.SetSize(1, 1);
    bitmap.SetPixel(0, 0, 0x20A0B0C0);
    StackBlurBitmap(bitmap, 1);
    EXPECT_EQ(*bitmap.Bits(), 0xFFA0B0C0u);
    StackBlurBitmap(bitmap, 1000);
    EXPECT_EQ(*bitmap.Bits(), 0xFFA0B0C0u);
}

TEST(EffectRoutinesTest, BlurWeightsTheNeighboursTriangularly) {
    TbsBitmap bitmap;
    bitmap.SetSize(5, 1);
    bitmap.Clear(0xFF000000);
    bitmap.SetPixel(2, 0, 0xFF000064); // blue 100
    StackBlurBitmap(bitmap, 1);
    // Horizontally 100/4, 2*100/4, 100/4; vertically the single row repeats,
    // so (1 + 2 + 1) * v / 4 = v.
    const int expected[] = {0, 25, 50, 25, 0};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(bsBlue(*bitmap.PixelPtr(x, 0)), expected[x]) << x;
    StackBlurBitmap(bitmap, 0);
    EXPECT_EQ(bsBlue(*bitmap.PixelPtr(2, 0)), 50);
}

TEST(EffectRoutinesTest, ARadiusWiderThanThePictureRepeatsTheEdgesAtTheWindowsOwnWeights) {
    // A lone 255 at one end of three pixels, radius 10: the window's weights
    // are 11 at its centre falling by one to 1 at 10 away, their total 121.
    // Every place past the far end reads the edge pixel again, so the first
    // pixel takes the weights 11 + 10 + ... + 1 = 66, the second 10 + ... + 1 =
    // 55, the third 9 + ... + 1 = 45: 255 * 66 / 121 = 139, 115 and 94. Down a
    // single row (or across a single column) the weights sum to 121 and keep
    // the value. A radius cut to the picture's size would divide by 16.
    struct Case {
        int width;
        int height;
    };
    const int expected[] = {139, 115, 94};
    for (const Case c : {Case{3, 1}, Case{1, 3}}) {
        TbsBitmap bitmap;
        bitmap.SetSize(c.width, c.height);
        bitmap.Clear(0xFF000000);
        bitmap.SetPixel(0, 0, 0xFF0000FF);
        StackBlurBitmap(bitmap, 10);
        for (int i = 0; i < 3; ++i) {
            const TbsColor pixel = c.width == 3 ? *bitmap.PixelPtr(i, 0) : *bitmap.PixelPtr(0, i);
            EXPECT_EQ(bsBlue(pixel), expected[i]) << c.width << "x" << c.height << " at " << i;
        }
    }
}

// The window sums taken one by one, straight from their definition (weight
// radius + 1 - |i| at offset i, places past an end reading that end, the
// quotient by (radius + 1)^2), rows first and then columns, for pictures
// narrower, as wide as and wider than the window in either direction.
TEST(EffectRoutinesTest, BlurMatchesTheWindowSumsTakenOneByOne) {
    struct Case {
        int width;
        int height;
        int radius;
    };
    const Case cases[] = {{1, 1, 3}, {2, 1, 1}, {2, 3, 5}, {5, 4, 2}, {7, 2, 3}, {3, 9, 4}, {6, 6, 40}, {12, 5, 5}};
    for (const Case& c : cases) {
        TbsBitmap bitmap;
        bitmap.SetSize(c.width, c.height);
        std::vector<int> blue(static_cast<std::size_t>(c.width * c.height));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const int v = (x * 53 + y * 97 + x * y * 31) % 256;
                blue[static_cast<std::size_t>(y * c.width + x)] = v;
                bitmap.SetPixel(x, y, 0xFF000000u | static_cast<TbsColor>(v));
            }
        const int divisor = (c.radius + 1) * (c.radius + 1);
        const auto window = [&](auto sample, int at, int length) {
            long long sum = 0;
            for (int i = -c.radius; i <= c.radius; ++i)
                sum += static_cast<long long>(c.radius + 1 - std::abs(i)) * sample(std::clamp(at + i, 0, length - 1));
            return static_cast<int>(sum / divisor);
        };
        std::vector<int> rows(blue.size());
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                rows[static_cast<std::size_t>(y * c.width + x)] =
                    window([&](int i) { return blue[static_cast<std::size_t>(y * c.width + i)]; }, x, c.width);
        StackBlurBitmap(bitmap, c.radius);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const int expected =
                    window([&](int i) { return rows[static_cast<std::size_t>(i * c.width + x)]; }, y, c.height);
                ASSERT_EQ(bsBlue(*bitmap.PixelPtr(x, y)), expected)
                    << c.width << "x" << c.height << " radius " << c.radius << " at " << x << "," << y;
            }
    }
}

TEST(EffectRoutinesTest, EveryRadiusDividesLikeThePlainDivision) {
    // Radius 15 uses the division table, 16 to 254 the reciprocal, 255 and up
    // a plain division; each must give the plain quotient of the window sum.
    for (int radius : {1, 15, 16, 40, 254, 255, 300}) {
        TbsBitmap bitmap;
        bitmap.SetSize(2 * radius + 3, 1);
        bitmap.Clear(0xFF000000);
        bitmap.SetPixel(radius + 1, 0, 0xFF0000FF);
        StackBlurBitmap(bitmap, radius);
        // Along the row a lone pixel of 255 becomes 255 * weight div (radius +
        // 1)^2, weight radius + 1 at its place and radius beside it; down the
        // one repeated row the weights sum to the divisor, which keeps it.
        const int divisor = (radius + 1) * (radius + 1);
        EXPECT_EQ(bsBlue(*bitmap.PixelPtr(radius + 1, 0)), 255 * (radius + 1) / divisor) << radius;
        EXPECT_EQ(bsBlue(*bitmap.PixelPtr(radius + 2, 0)), 255 * radius / divisor) << radius;
    }
}

TEST(EffectRoutinesTest, AlphaFromMask) {
    struct Case {
        TbsColor mask;
        int alpha;
    };
    const Case cases[] = {{0xFFFFFFFF, 255}, {0x00808081, 128}, {0xFF000000, 0}, {0xFF010101, 1}};
    for (const Case& c : cases) {
        TbsBitmap bitmap, mask;
        bitmap.SetSize(1, 1);
        mask.SetSize(1, 1);
        bitmap.SetPixel(0, 0, 0x11223344);
        mask.SetPixel(0, 0, c.mask);
        SetAlphaFromMask(bitmap, mask);
        EXPECT_EQ(*bitmap.Bits(), (static_cast<TbsColor>(c.alpha) << 24) | 0x223344u) << std::hex << c.mask;
    }
}

TEST(EffectRoutinesTest, AlphaFromASmallerMaskTouchesOnlyTheOverlap) {
    TbsBitmap bitmap, mask;
    bitmap.SetSize(3, 3);
    bitmap.Clear(0xFF000000);
    mask.SetSize(2, 1);
    mask.Clear(0);
    SetAlphaFromMask(bitmap, mask);
    EXPECT_EQ(*bitmap.PixelPtr(1, 0), 0u);
    EXPECT_EQ(*bitmap.PixelPtr(2, 0), 0xFF000000u);
    EXPECT_EQ(*bitmap.PixelPtr(0, 1), 0xFF000000u);
}

TEST(EffectRoutinesTest, PremultipliedAlphaFromMask) {
    TbsBitmap bitmap, mask;
    bitmap.SetSize(1, 1);
    mask.SetSize(1, 1);
    bitmap.SetPixel(0, 0, 0xFFFF8000);
    mask.SetPixel(0, 0, 0xFF808080);
    SetPremultipliedAlphaFromMask(bitmap, mask);
    EXPECT_EQ(*bitmap.Bits(), 0x80804000u);
}
