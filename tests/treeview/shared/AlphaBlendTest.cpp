// Alpha blending on 32-bit DIB sections against a plain per-byte reference.
#include "tests/treeview/shared/SharedTestSupport.h"
#include "treeview/shared/VTAlphaBlend.h"

#include "classlib/core/Exception.h"
#include "classlib/image/Color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace tv;

namespace {

using treetest::Dib32;

// The blend as a person would write it: weighted mean, then the bias.
int ReferenceByte(int s, int d, int alpha, int bias) {
    // The weights add up to 256, not 255. Alpha 0 therefore returns d exactly, while alpha 255
    // still leaves 1/256 of the destination: s = 255 over d = 0 gives 65025 >> 8 = 254.
    const int mixed = (s * alpha + d * (256 - alpha)) >> 8;
    // The bias is added after the shift and only then clamped, so a mixed value of 200 with bias
    // 127 ends at 255, and 20 with bias -50 ends at 0.
    return std::clamp(mixed + bias, 0, 255);
}

// A pixel depends only on its coordinates and the seed, so the tests can work out the old value
// again after a blend has overwritten it. The unsigned shifts spread the small sum over all four
// bytes, the alpha byte included, and different seeds keep source and destination apart.
std::uint32_t Pattern(int x, int y, int seed) {
    std::uint32_t v = static_cast<std::uint32_t>(x * 73 + y * 151 + seed * 977);
    v ^= v << 13;
    v ^= v >> 17;
    v ^= v << 5;
    return v;
}

// The mode decides only which alpha is used; bmConstantAlpha keeps the constant as passed.
// Afterwards all four bytes go through the same ReferenceByte.
std::uint32_t ReferencePixel(std::uint32_t source, std::uint32_t destination, TVTBlendMode mode, int constant,
                             int bias) {
    int alpha = constant;
    const int sourceAlpha = static_cast<int>(source >> 24);
    if (mode == bmPerPixelAlpha) alpha = sourceAlpha;
    // Integer division drops the fraction: a source alpha of 128 with constant 77 gives 9856 / 256
    // = 38.
    if (mode == bmMasterAlpha) alpha = sourceAlpha * constant / 256;
    std::uint32_t result = 0;
    // The loop runs up to shift 24, so the alpha byte is blended and biased like a colour.
    for (int shift = 0; shift < 32; shift += 8) {
        const int s = static_cast<int>((source >> shift) & 0xFF);
        const int d = static_cast<int>((destination >> shift) & 0xFF);
        result |= static_cast<std::uint32_t>(ReferenceByte(s, d, alpha, bias)) << shift;
    }
    return result;
}

// The reference ignores the constant for bmPerPixelAlpha, which is why those rows carry 0.
struct BlendCase {
    TVTBlendMode mode;
    int constant;
    int bias;
};

TEST(AlphaBlendTest, EveryModeMatchesThePerByteReference) {
    const BlendCase cases[] = {
        {bmConstantAlpha, 0, 0},    {bmConstantAlpha, 1, 0},     {bmConstantAlpha, 128, 0},   {bmConstantAlpha, 255, 0},
        {bmConstantAlpha, 200, 40}, {bmConstantAlpha, 90, -128}, {bmConstantAlpha, 160, 127}, {bmPerPixelAlpha, 0, 0},
        {bmPerPixelAlpha, 0, -50},  {bmPerPixelAlpha, 0, 127},   {bmMasterAlpha, 255, 0},     {bmMasterAlpha, 128, 0},
        {bmMasterAlpha, 0, 0},      {bmMasterAlpha, 77, 60},     {bmMasterAlpha, 255, -128},
    };
    for (bool topDown : {true, false}) {
        for (const BlendCase& c : cases) {
            // The blend writes in place, so each case starts from fresh bitmaps. Source and
            // destination have opposite row orders in both passes, and different sizes, so mixing
            // up their row strides or directions would show.
            Dib32 source(24, 12, topDown);
            Dib32 destination(30, 16, !topDown);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 24; ++x) source.At(x, y) = Pattern(x, y, 1);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 30; ++x) destination.At(x, y) = Pattern(x, y, 2);
            // The rectangle is 16 by 8 pixels and lands on x 5 to 20 and y 4 to 11, inside both
            // bitmaps, so clipping plays no part here.
            const cl::TRect r = cl::Rect(3, 2, 19, 10);
            const cl::TPoint target{5, 4};
            AlphaBlendRect(source.Dc(), destination.Dc(), r, target, c.mode, c.constant, c.bias);
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 30; ++x) {
                    const bool inside = x >= 5 && x < 5 + 16 && y >= 4 && y < 4 + 8;
                    // Moves a destination pixel back to its source pixel: (5, 4) reads (3, 2) and
                    // (20, 11) reads (18, 9). Pixels outside the target must still hold their own
                    // pattern.
                    const std::uint32_t expected = inside ? ReferencePixel(Pattern(x - 5 + 3, y - 4 + 2, 1),
                                                                           Pattern(x, y, 2), c.mode, c.constant, c.bias)
                                                          : Pattern(x, y, 2);
                    ASSERT_EQ(expected, destination.At(x, y))
                        << "mode " << static_cast<int>(c.mode) << " alpha " << c.constant << " bias " << c.bias
                        << " at " << x << "," << y << (topDown ? " top-down source" : " bottom-up source");
                }
            }
        }
    }
}

TEST(AlphaBlendTest, ColourWashBlendsTheDestinationInPlaceTowardsTheColour) {
    for (int constant : {0, 64, 128, 255}) {
        Dib32 destination(10, 6, false);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x) destination.At(x, y) = Pattern(x, y, 3);
        const cl::TColor color = 0x00336699; // blue 0x33, green 0x66, red 0x99
        // Without a source the rectangle counts in destination pixels and the bias argument
        // carries the colour. The target point lies far outside the 10 by 6 bitmap, so using it
        // would leave the rectangle unwashed.
        AlphaBlendRect(nullptr, destination.Dc(), cl::Rect(2, 1, 8, 5), {100, 100}, bmConstantAlphaAndColor, constant,
                       static_cast<int>(color));
        // Follows the bytes of a DIB pixel from the low end, blue first. The last entry is 0, so
        // the wash also pulls the alpha byte down: 200 at constant 128 becomes 100.
        const int wash[4] = {0x33, 0x66, 0x99, 0};
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 10; ++x) {
                const std::uint32_t before = Pattern(x, y, 3);
                std::uint32_t expected = before;
                if (x >= 2 && x < 8 && y >= 1 && y < 5) {
                    expected = 0;
                    for (int b = 0; b < 4; ++b) {
                        const int d = static_cast<int>((before >> (8 * b)) & 0xFF);
                        // For constant 64, a blue byte of 100 becomes (51 * 64 + 192 * 100) >> 8 =
                        // 87.
                        expected |= static_cast<std::uint32_t>((wash[b] * constant + (256 - constant) * d) >> 8)
                                    << (8 * b);
                    }
                }
                ASSERT_EQ(expected, destination.At(x, y)) << "alpha " << constant << " at " << x << "," << y;
            }
        }
    }
}

// The calls share one destination, so each check relies on the calls before it having left the
// fill alone.
TEST(AlphaBlendTest, EdgeCasesKeepOrTakeThePixelsAsPromised) {
    Dib32 source(8, 8);
    Dib32 destination(8, 8);
    source.Fill(0xFF20A0F0);
    destination.Fill(0x80102030);
    // An empty rectangle touches nothing.
    AlphaBlendRect(source.Dc(), destination.Dc(), cl::Rect(4, 4, 4, 8), {0, 0}, bmConstantAlpha, 255, 0);
    // Right and bottom lie before left and top here; such a turned-round rectangle counts as empty
    // too.
    AlphaBlendRect(source.Dc(), destination.Dc(), cl::Rect(6, 6, 2, 2), {0, 0}, bmConstantAlpha, 255, 0);
    EXPECT_EQ(0x80102030u, destination.At(0, 0));
    // Alpha 0 without bias keeps the destination.
    AlphaBlendRect(source.Dc(), destination.Dc(), cl::Rect(0, 0, 8, 8), {0, 0}, bmConstantAlpha, 0, 0);
    EXPECT_EQ(0x80102030u, destination.At(3, 3));
    // Alpha 255 takes the source up to the rounding of the shift.
    AlphaBlendRect(source.Dc(), destination.Dc(), cl::Rect(0, 0, 8, 8), {0, 0}, bmConstantAlpha, 255, 0);
    // A source byte of 0xFF over 0x80 gives (255 * 255 + 128) >> 8 = 254, hence the tolerance of
    // one.
    const std::uint32_t taken = destination.At(3, 3);
    for (int b = 0; b < 4; ++b)
        EXPECT_NEAR(static_cast<int>((0xFF20A0F0u >> (8 * b)) & 0xFF), static_cast<int>((taken >> (8 * b)) & 0xFF), 1);
}

TEST(AlphaBlendTest, RectanglesReachingPastEitherBitmapAreClippedToIt) {
    Dib32 source(6, 6);
    Dib32 destination(6, 6);
    source.Fill(0xFFFFFFFF);
    destination.Fill(0x00000000);
    // Reaches past the source's right and bottom and the destination's left
    // and top; only the overlap is written, nothing outside either buffer.
    AlphaBlendRect(source.Dc(), destination.Dc(), cl::Rect(2, 2, 40, 40), {-1, -1}, bmConstantAlpha, 255, 0);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Source columns 2 to 5 exist, and the target of -1 pushes column 2 off the left edge,
            // so columns 3 to 5 land on 0 to 2; rows behave alike. White over black at alpha 255
            // gives 254, hence the limit 0xFE.
            const bool written = x <= 2 && y <= 2;
            EXPECT_EQ(written, (destination.At(x, y) & 0xFF) >= 0xFE) << x << "," << y;
        }
    }
    // After clipping at the source's edge the rest would land at 35, beyond the six-pixel
    // destination, so nothing may be written.
    AlphaBlendRect(source.Dc(), destination.Dc(), cl::Rect(-5, -5, 2, 2), {30, 30}, bmConstantAlpha, 255, 0);
    EXPECT_EQ(0u, destination.At(5, 5) & 0xFF);
}

TEST(AlphaBlendTest, ADeviceContextWithoutA32BitDibIsAnAssertionFailure) {
    Dib32 destination(4, 4);
    // A new memory DC holds GDI's default one-pixel monochrome bitmap, not a DIB section.
    cl::UniqueMemoryDC empty(::CreateCompatibleDC(nullptr));
    EXPECT_THROW(AlphaBlendRect(empty.Get(), destination.Dc(), cl::Rect(0, 0, 2, 2), {0, 0}, bmConstantAlpha, 128, 0),
                 cl::EAssertionFailed);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 4;
    info.bmiHeader.biPlanes = 1;
    // This one is a real DIB section, but with three bytes to a pixel, so only the check of the
    // colour depth can turn it down.
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    cl::UniqueBitmap rgb(::CreateDIBSection(empty.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Declared after the bitmap so that it ends first: GDI does not delete a bitmap that is still
    // selected into a DC.
    const cl::ObjectSelection selected(empty.Get(), rgb.Get());
    EXPECT_THROW(AlphaBlendRect(empty.Get(), destination.Dc(), cl::Rect(0, 0, 2, 2), {0, 0}, bmConstantAlpha, 128, 0),
                 cl::EAssertionFailed);
}

TEST(AlphaBlendTest, PictureOfTheFourModes) {
    Dib32 sheet(4 * 72, 72);
    Dib32 overlay(72, 72);
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < 4 * 72; ++x) sheet.At(x, y) = ((x / 9 + y / 9) % 2) ? 0xFFFFFFFF : 0xFF3050A0;
        // The overlay's alpha climbs from 0 in column 0 to 255 in column 71, which makes the
        // per-pixel and master squares fade in from left to right.
        for (int x = 0; x < 72; ++x) overlay.At(x, y) = (static_cast<std::uint32_t>(x * 255 / 71) << 24) | 0x00E08020;
    }
    AlphaBlendRect(overlay.Dc(), sheet.Dc(), cl::Rect(0, 0, 72, 72), {0, 0}, bmConstantAlpha, 128, 0);
    AlphaBlendRect(overlay.Dc(), sheet.Dc(), cl::Rect(0, 0, 72, 72), {72, 0}, bmPerPixelAlpha, 0, 0);
    AlphaBlendRect(overlay.Dc(), sheet.Dc(), cl::Rect(0, 0, 72, 72), {144, 0}, bmMasterAlpha, 160, 30);
    // The fourth square starts at 3 * 72 = 216; the wash leaves eight pixels of plain checker
    // above, below and to its right for comparison.
    AlphaBlendRect(nullptr, sheet.Dc(), cl::Rect(216, 8, 280, 64), {0, 0}, bmConstantAlphaAndColor, 100, 0x0000C0FF);
    // Left of the per-pixel square keeps the checker, its right shows the overlay.
    EXPECT_EQ(sheet.At(72, 0) & 0xFFFFFF, 0x3050A0u);
    // Column 143 is overlay column 71 with alpha 255, over a white checker field: (0xE0 * 255 +
    // 255) >> 8 = 0xE0.
    EXPECT_NEAR(static_cast<int>((sheet.At(143, 0) >> 16) & 0xFF), 0xE0, 2);
    EXPECT_TRUE(sheet.Capture().SavePng(testing_support::ScreenshotPath("treeview/shared/alpha-blend-modes.png")));
}

} // namespace
