/*
 * Checks the table of pixel routines: blending, keyed copies, fills, stretching and unscaled
 * rectangle copies. The blend is held against a plain per-byte rule written out here, and the
 * vector form of the line blend against the scalar one, byte for byte. Stretching is tested first
 * through the column mapping and then through the copies that use it, with one rounding for
 * bitmaps and another for DIB memory.
 */
#include "skin/core/pixels/PixelRoutines.h"

#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/pixels/PixelLines.h"
#include "skin/core/pixels/Stretching.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skincore;

namespace {
const TbsPixelRoutines& R() {
    return PixelRoutines();
}

// Per-byte reference of the blend rule.
TbsColor ReferenceBlend(TbsColor front, TbsColor back) {
    const TbsColor a = front >> 24;
    // Both ends need their own case because the weights a and 256 - a never give the front alone:
    // at alpha 255 a front byte of 255 over 0 would come out as 255 * 255 >> 8 = 254.
    if (a == 0) return back;
    if (a == 255) return front;
    TbsColor result = 0;
    // The alpha byte goes through the same formula as the colours. The weights add up to 256, so a
    // result cannot exceed 255.
    for (int shift = 0; shift < 32; shift += 8) {
        const TbsColor f = (front >> shift) & 0xFF;
        const TbsColor b = (back >> shift) & 0xFF;
        result |= (((f * a + b * (256 - a)) >> 8) & 0xFF) << shift;
    }
    return result;
}
} // namespace

TEST(PixelRoutinesTest, BlendOfHalfRedOverBlue) {
    // With a = 128 the alpha is (128 * 128 + 255 * 128) >> 8 = 191 = 0xBF, and red and blue are
    // each 255 * 128 >> 8 = 127 = 0x7F.
    EXPECT_EQ(R().BlendPixel(0x80FF0000, 0xFF0000FF), 0xBF7F007Fu);
}

TEST(PixelRoutinesTest, BlendMatchesThePerByteRuleOverEveryAlphaAndByte) {
    // Steps of 5 and 3 both divide 255, so the smallest and largest bytes are always among those
    // tried.
    for (TbsColor a = 0; a < 256; ++a)
        for (TbsColor f = 0; f < 256; f += 5)
            for (TbsColor b = 0; b < 256; b += 3) {
                const TbsColor front = (a << 24) | (f << 16) | ((255 - f) << 8) | b;
                const TbsColor back = (b << 24) | (b << 16) | (f << 8) | (255 - b);
                ASSERT_EQ(R().BlendPixel(front, back), ReferenceBlend(front, back)) << std::hex << front << " " << back;
            }
}

TEST(PixelRoutinesTest, BlendLineKeepsAlphaZeroRunsAndCopiesOpaqueRuns) {
    // The colour bytes are full although the alpha is 0, so a routine that added them without
    // looking at the alpha would change the target.
    const std::vector<TbsColor> transparent(4, 0x00FFFFFF);
    const std::vector<TbsColor> opaque(4, 0xFF123456);
    std::vector<TbsColor> target(4, 0x80654321);
    R().BlendLine(transparent.data(), target.data(), 4);
    EXPECT_EQ(target, std::vector<TbsColor>(4, 0x80654321));
    R().BlendLine(opaque.data(), target.data(), 4);
    EXPECT_EQ(target, opaque);
}

TEST(PixelRoutinesTest, TransparentLineSkipsOnlyTheKeyColour) {
    struct Case {
        TbsColor source;
        TbsColor expected;
    };
    const Case cases[] = {
        {0xFF7F007F, 0x11111111}, // the key whatever its alpha
        {0x007F007F, 0x11111111},
        {0x007F0080, 0xFF7F0080}, // one channel off the key: copied, opaque
        {0x40000000, 0xFF000000},
    };
    for (const Case& c : cases) {
        // A recognisable start value tells a skipped pixel from one that was written.
        TbsColor target = 0x11111111;
        R().TransparentLine(&c.source, &target, 1);
        EXPECT_EQ(target, c.expected) << std::hex << c.source;
    }
}

TEST(PixelRoutinesTest, LineAndRectangleSlots) {
    std::vector<TbsColor> pixels(12, 0x01020304);
    // The rectangle's right and bottom are inclusive: {1, 1, 2, 2} fills columns 1 to 2 of rows 1
    // to 2, four pixels. In the same way {0, 0, 0, 2} below is column 0 over all three rows.
    R().FillRectLongword(pixels.data(), 4, 3, 0xAA, {1, 1, 2, 2});
    R().SetAlphaRect(pixels.data(), 4, 3, 0x7F, {0, 0, 0, 2});
    const std::vector<TbsColor> expected = {
        0x7F020304, 0x01020304, 0x01020304, 0x01020304, //
        0x7F020304, 0x000000AA, 0x000000AA, 0x01020304, //
        0x7F020304, 0x000000AA, 0x000000AA, 0x01020304,
    };
    EXPECT_EQ(pixels, expected);
    // The key is compared without its alpha, so 0x7F020304 and 0x01020304 both match 0xFF020304
    // and lose theirs.
    R().ClearKeyAlpha(pixels.data(), 4, 0xFF020304);
    EXPECT_EQ(pixels[0], 0x00020304u);
    EXPECT_EQ(pixels[1], 0x00020304u);
    std::vector<TbsColor> run = {1, 2, 3, 4, 5};
    // Source and target overlap by three pixels. A plain forward copy would spread the first value
    // and give 1, 1, 1, 1, 1.
    R().MoveLongword(run.data(), run.data() + 1, 4);
    EXPECT_EQ(run, (std::vector<TbsColor>{1, 1, 2, 3, 4}));
}

// The first and last columns map onto each other, so the scale is (3 - 1) / (5 - 1) = 0.5 and the
// exact positions are 0, 0.5, 1, 1.5 and 2. The two mappings differ only at 1.5.
TEST(PixelRoutinesTest, StretchColumnMapsOfThreeOntoFive) {
    struct Case {
        StretchMapping mapping;
        int expected[5];
    };
    const Case cases[] = {
        {StretchMapping::Round, {0, 0, 1, 2, 2}}, // into DIB memory: 0.5 and 1.5 to even
        {StretchMapping::Truncate, {0, 0, 1, 1, 2}}, // into a bitmap
    };
    for (const Case& c : cases)
        for (int t = 0; t < 5; ++t) EXPECT_EQ(MapSourceIndex(t, 0, 5, 0, 3, c.mapping), c.expected[t]) << t;
}

// The scale between end columns divides by the target width less one, which is 0 here, so this
// width needs a rule of its own.
TEST(PixelRoutinesTest, ATargetOnePixelWideTakesTheMiddleSourceColumn) {
    EXPECT_EQ(MapSourceIndex(7, 7, 1, 2, 7, StretchMapping::Round), 4);
    EXPECT_EQ(MapSourceIndex(7, 7, 1, 2, 7, StretchMapping::Truncate), 4);
}

TEST(PixelRoutinesTest, StretchCopyIntoABitmapAndIntoDibMemory) {
    TbsBitmap source;
    source.SetSize(3, 1);
    // Each source pixel holds its column number in the low byte, so the target shows which column
    // was picked.
    for (int x = 0; x < 3; ++x) source.SetPixel(x, 0, 0xFF000000u | x);
    TbsBitmap target;
    target.SetSize(5, 2);
    target.Clear(0);
    R().StretchCopy(target, cl::Rect(0, 0, 5, 2), cl::Rect(0, 0, 5, 2), cl::Rect(0, 0, 3, 1), source);
    const TbsColor bitmapRow[] = {0, 0, 1, 1, 2};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(*target.PixelPtr(x, y), 0xFF000000u | bitmapRow[x]);

    std::vector<TbsColor> dib(5 * 2, 0); // bottom-up: target row 0 is the last memory row
    R().StretchToDIB(dib.data(), cl::Rect(0, 0, 5, 1), cl::Rect(0, 0, 5, 2), cl::Rect(0, 0, 3, 1), source, 2, 5);
    const TbsColor dibRow[] = {0, 0, 1, 2, 2};
    for (int x = 0; x < 5; ++x) {
        // Only the top target row is inside the one-row rectangle, and it lies at offset 5 in
        // memory. The first five entries belong to row 1 and must stay 0.
        EXPECT_EQ(dib[5 + x], 0xFF000000u | dibRow[x]);
        EXPECT_EQ(dib[x], 0u);
    }
}

// A source rectangle that sticks out by even one column is not clipped to the part that exists;
// the whole call leaves the target alone.
TEST(PixelRoutinesTest, SourceBeyondTheBitmapDrawsNothing) {
    TbsBitmap source;
    source.SetSize(2, 2);
    source.Clear(0xFFFFFFFF);
    TbsBitmap target;
    target.SetSize(4, 4);
    target.Clear(0);
    R().StretchCopy(target, cl::Rect(0, 0, 4, 4), cl::Rect(0, 0, 4, 4), cl::Rect(0, 0, 3, 2), source);
    R().StretchCopy(target, cl::Rect(0, 0, 4, 4), cl::Rect(0, 0, 4, 4), cl::Rect(-1, 0, 2, 2), source);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(*target.PixelPtr(x, y), 0u);
}

TEST(PixelRoutinesTest, UnscaledRectanglesOutsideEitherBitmapAreRefused) {
    TbsBitmap a, b;
    a.SetSize(2, 2);
    b.SetSize(2, 2);
    // Unlike the stretching copies, these throw. Here the rectangle is 3 wide on 2 columns; next,
    // a 2 wide copy starting at source column 1 would read column 2; last, the source has no
    // pixels.
    EXPECT_THROW(R().BitmapCopyRect(a, cl::Rect(0, 0, 3, 1), b, 0, 0), cl::EAssertionFailed);
    EXPECT_THROW(R().BitmapCopyRect(a, cl::Rect(0, 0, 2, 2), b, 1, 0), cl::EAssertionFailed);
    TbsBitmap empty;
    EXPECT_THROW(R().BitmapBlendRect(a, cl::Rect(0, 0, 1, 1), empty, 0, 0), cl::EAssertionFailed);
}

TEST(PixelRoutinesTest, VectorBlendGivesTheScalarBytesForEveryAlphaFrontAndBackByte) {
    // Every (alpha, front byte, back byte) triple, in every byte lane, with
    // line lengths that leave a scalar tail.
    std::vector<TbsColor> front(259);
    // 259 is 256 + 3: all back bytes occur, and groups of four pixels leave three over for the
    // tail.
    std::vector<TbsColor> back(259);
    std::vector<TbsColor> scalar(259);
    std::vector<TbsColor> vector(259);
    for (TbsColor a = 0; a < 256; ++a)
        for (TbsColor f = 0; f < 256; ++f) {
            for (TbsColor b = 0; b < 259; ++b) {
                const TbsColor d = b & 0xFF;
                // Adding 85 or multiplying by 3 modulo 256 only reorders the bytes, so each colour
                // lane still meets every front value while the lanes differ from one another. A
                // mix-up of lanes would therefore show.
                front[b] = (a << 24) | (f << 16) | (((f + 85) & 0xFF) << 8) | ((f * 3) & 0xFF);
                back[b] = (d << 24) | (d << 16) | (((d + 170) & 0xFF) << 8) | (255 - d);
            }
            // Blending overwrites its target, so both runs need a fresh copy of the same
            // background.
            scalar = back;
            vector = back;
            pixel_lines::BlendLine(front.data(), scalar.data(), 259);
            pixel_lines::BlendLineVector(front.data(), vector.data(), 259);
            ASSERT_EQ(vector, scalar) << "alpha " << a << " front " << f;
        }
}

#if defined(__i386__) || defined(__x86_64__)
TEST(PixelRoutinesTest, EveryProcessorThatRunsTheseBuildsReportsMmx) {
    // Both builds require SSE2, which came long after MMX.
    EXPECT_TRUE(HasMMX());
    EXPECT_TRUE(pixel_lines::VectorBlendAvailable());
}
#endif
