/*
 * Drives TbsEffectBmp through small pictures whose results can be worked out by hand. A test
 * usually fills one or two pictures, runs one effect, then reads single pixels through At or
 * compares whole buffers taken with Bytes. Pixels are three bytes in the order blue, green, red,
 * and rows are Stride() bytes apart, so the helpers address memory by stride and not by width.
 * Many effects write into the picture they are called on, which is why loops build a fresh picture
 * or a copy for each case.
 */
#include "skin/core/effects/TbsEffectBmp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace skincore;

namespace {

// Writes only the three channel bytes of each pixel; the bytes that pad a row to its stride keep
// whatever they held.
void Fill(TbsEffectBmp& bitmap, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            std::uint8_t* p = bitmap.Bits() + y * bitmap.Stride() + x * 3;
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
}

// Blue of each pixel carries its column, green its row.
void FillCoordinates(TbsEffectBmp& bitmap, std::uint8_t red = 0) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            std::uint8_t* p = bitmap.Bits() + y * bitmap.Stride() + x * 3;
            // The cast keeps the low eight bits, so coordinates are unique only up to 255, far
            // beyond the pictures used here.
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = red;
        }
}

// Points at the blue byte of the pixel, so [1] is green and [2] is red. Coordinates are not
// checked; the caller must stay inside the picture.
const std::uint8_t* At(const TbsEffectBmp& bitmap, int x, int y) {
    return bitmap.Bits() + y * bitmap.Stride() + x * 3;
}

// Copies Size() bytes, row padding included, so comparing two results also catches a stray write
// into the padding. The braces hold two pointers, which cannot convert to byte values, so the
// vector's range constructor is chosen.
std::vector<std::uint8_t> Bytes(const TbsEffectBmp& bitmap) {
    return {bitmap.Bits(), bitmap.Bits() + bitmap.Size()};
}

} // namespace

TEST(TbsEffectBmpTest, RowsArePaddedToFourBytes) {
    struct Case {
        int width;
        int stride;
    };
    // A row takes three bytes per pixel, rounded up to a multiple of four: width 1 needs 3 and
    // gets 4, width 5 needs 15 and gets 16, width 4 needs exactly 12 and gets no padding.
    for (const Case c : {Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{4, 12}, Case{5, 16}}) {
        TbsEffectBmp bitmap(c.width, 2);
        EXPECT_EQ(bitmap.Stride(), c.stride) << c.width;
        EXPECT_EQ(bitmap.Size(), 2 * c.stride);
    }
    // A width of 0 leaves no pixels whatever the height, so there is no buffer and the size is 0
    // although three rows were asked for.
    TbsEffectBmp empty(0, 3);
    EXPECT_EQ(empty.Bits(), nullptr);
    EXPECT_EQ(empty.Size(), 0);
}

TEST(TbsEffectBmpTest, MorphHalfwayFromBlackToWhiteIs128AndProgressIsClamped) {
    struct Case {
        double kf;
        std::uint8_t expected;
    };
    // Half of 255 is 127.5 and comes out as 128, a quarter is 63.75 and comes out as 64. Progress
    // -1 counts as 0 and 2 counts as 1, so neither runs past the black or the white end.
    for (const Case c : {Case{0.5, 128}, Case{-1, 0}, Case{2, 255}, Case{0.25, 64}}) {
        // Morph overwrites the picture it is called on, so each progress value needs a new black
        // one.
        TbsEffectBmp black(3, 2), white(3, 2);
        Fill(black, 0, 0, 0);
        Fill(white, 255, 255, 255);
        black.Morph(white, c.kf);
        EXPECT_EQ(At(black, 2, 1)[1], c.expected) << c.kf;
    }
}

TEST(TbsEffectBmpTest, TransitionsBetweenDifferentSizesChangeNothing) {
    using Transition = void (TbsEffectBmp::*)(const TbsEffectBmp&, double);
    const Transition transitions[] = {
        &TbsEffectBmp::Morph,      &TbsEffectBmp::MorphGrad,      &TbsEffectBmp::MorphHGrad,
        &TbsEffectBmp::MorphVGrad, &TbsEffectBmp::MorphLeftGrad,  &TbsEffectBmp::MorphRightGrad,
        &TbsEffectBmp::MorphPush,  &TbsEffectBmp::MorphLeftSlide, &TbsEffectBmp::MorphRightSlide};
    // Only the height differs, 3 against 4, so a check of the width alone would not be enough. The
    // other picture is white and the own one holds values up to 3, so a blend at 0.5 would show.
    for (Transition transition : transitions) {
        TbsEffectBmp own(4, 3), other(4, 4);
        FillCoordinates(own);
        Fill(other, 255, 255, 255);
        const auto before = Bytes(own);
        (own.*transition)(other, 0.5);
        EXPECT_EQ(Bytes(own), before);
    }
}

TEST(TbsEffectBmpTest, TransitionsOnAPictureOnePixelWideStayInTheRow) {
    using Transition = void (TbsEffectBmp::*)(const TbsEffectBmp&, double);
    const Transition transitions[] = {&TbsEffectBmp::MorphHGrad,     &TbsEffectBmp::MorphVGrad,
                                      &TbsEffectBmp::MorphLeftGrad,  &TbsEffectBmp::MorphRightGrad,
                                      &TbsEffectBmp::MorphPush,      &TbsEffectBmp::MorphLeftSlide,
                                      &TbsEffectBmp::MorphRightSlide};
    // Progress 0, 0.5 and 1 take each transition through both ends and the middle. Any mix of 0
    // and 9 lies within 0 to 9, so a larger value must have come from somewhere other than the two
    // pictures' pixels.
    for (Transition transition : transitions)
        for (double kf : {0.0, 0.5, 1.0}) {
            TbsEffectBmp own(1, 3), other(1, 3);
            Fill(own, 0, 0, 0);
            Fill(other, 9, 9, 9);
            (own.*transition)(other, kf);
            for (int y = 0; y < 3; ++y) EXPECT_LE(At(own, 0, y)[0], 9);
        }
}

TEST(TbsEffectBmpTest, LeftGradientAtZeroStillBlendsTheFirstTwoColumns) {
    TbsEffectBmp own(4, 1), other(4, 1);
    Fill(own, 200, 200, 200);
    Fill(other, 0, 0, 0);
    // The own picture is 200 and the new one 0, so a value read back tells directly how much of
    // each is in the column.
    own.MorphLeftGrad(other, 0);
    EXPECT_EQ(At(own, 0, 0)[0], 0); // t = 0: all of the new picture
    EXPECT_EQ(At(own, 1, 0)[0], 200); // t = 1: the own picture
    EXPECT_EQ(At(own, 2, 0)[0], 200);
}

TEST(TbsEffectBmpTest, PushAndSlides) {
    TbsEffectBmp own(5, 1), other(5, 1);
    // Red names the picture and blue the source column, so one pixel tells both where it came from
    // and how far it moved.
    FillCoordinates(own, 1);
    FillCoordinates(other, 2);
    struct Case {
        void (TbsEffectBmp::*transition)(const TbsEffectBmp&, double);
        // (red, blue) per column: red 1 = own picture, 2 = the new one.
        int expected[5][2];
    };
    // With an offset of 2, the push ends with own columns 0 and 1 and fills the rest with the new
    // picture's last three columns. The slides leave the own columns where they are and cover two
    // of them: the left one with the new picture's columns 3 and 4, the right one with its columns
    // 0 and 1.
    const Case cases[] = {
        {&TbsEffectBmp::MorphPush, {{2, 2}, {2, 3}, {2, 4}, {1, 0}, {1, 1}}},
        {&TbsEffectBmp::MorphLeftSlide, {{2, 3}, {2, 4}, {1, 2}, {1, 3}, {1, 4}}},
        {&TbsEffectBmp::MorphRightSlide, {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}}},
    };
    for (const Case& c : cases) {
        // Each transition changes the picture in place, so it works on a copy and own stays intact
        // for the next case.
        auto copy = TbsEffectBmp::CreateCopy(own);
        ((*copy).*c.transition)(other, 0.3); // round(1.5) = 2
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(At(*copy, x, 0)[2], c.expected[x][0]) << x;
            EXPECT_EQ(At(*copy, x, 0)[0], c.expected[x][1]) << x;
        }
    }
}

TEST(TbsEffectBmpTest, ChannelEffects) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, which lets effects with
        // different parameters share one table.
        void (*apply)(TbsEffectBmp&);
        std::uint8_t expected[3];
    };
    // The start is blue 0, green 100, red 154. Brightness moves each channel halfway to 255,
    // giving 127.5, 177.5 and 204.5, where the expected halves go to the even neighbour. Darkness
    // keeps 0.7 of each, so 154 gives 107.8 and then 108. Grey is weighted, since a plain mean
    // would be about 85. An amount or ratio of 0 must change nothing.
    const Case cases[] = {
        {"brightness 0.5", [](TbsEffectBmp& b) { b.ChangeBrightness(0.5); }, {128, 178, 204}},
        {"darkness 0.3", [](TbsEffectBmp& b) { b.ChangeDarkness(0.3); }, {0, 70, 108}},
        {"invert", [](TbsEffectBmp& b) { b.Invert(); }, {255, 155, 101}},
        {"grey", [](TbsEffectBmp& b) { b.GrayScale(); }, {105, 105, 105}},
        {"noise 0", [](TbsEffectBmp& b) { b.AddMonoNoise(0); }, {0, 100, 154}},
        {"colour noise 0", [](TbsEffectBmp& b) { b.AddColorNoise(0); }, {0, 100, 154}},
        {"split blur 0", [](TbsEffectBmp& b) { b.SplitBlur(0); }, {0, 100, 154}},
        {"wave with ratio 0", [](TbsEffectBmp& b) { b.Wave(3, 3, 0); }, {0, 100, 154}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TbsEffectBmp bitmap(2, 2);
        Fill(bitmap, 0, 100, 154);
        c.apply(bitmap);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(At(bitmap, 1, 1)[i], c.expected[i]) << i;
    }
}

TEST(TbsEffectBmpTest, NoiseStaysWithinItsAmount) {
    TbsEffectBmp bitmap(20, 20);
    Fill(bitmap, 100, 100, 100);
    bitmap.AddMonoNoise(50);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const std::uint8_t* p = At(bitmap, x, y);
            // An amount of 50 spreads over 50 values around 100, from 25 below to 24 above, which
            // is why the upper bound is 124 and not 125.
            EXPECT_GE(p[0], 75);
            EXPECT_LE(p[0], 124);
            // Mono noise adds the same value to all three channels, so a grey pixel stays grey.
            EXPECT_EQ(p[0], p[1]);
            EXPECT_EQ(p[1], p[2]);
        }
}

// Colour noise draws one value per channel: every channel stays within the
// amount, and the three channels of a pixel part company.
TEST(TbsEffectBmpTest, ColourNoiseMovesEachChannelOnItsOwn) {
    TbsEffectBmp bitmap(20, 20);
    Fill(bitmap, 100, 100, 100);
    bitmap.AddColorNoise(50);
    int parted = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const std::uint8_t* p = At(bitmap, x, y);
            for (int c = 0; c < 3; ++c) {
                EXPECT_GE(p[c], 75);
                EXPECT_LE(p[c], 124);
            }
            // If the three draws are independent over 50 values, they coincide in about 1 pixel of
            // 2500, so nearly all of the 400 pixels should be counted and 300 leaves a wide
            // margin.
            if (p[0] != p[1] || p[1] != p[2]) ++parted;
        }
    // One value for all three would leave every pixel grey.
    EXPECT_GT(parted, 300);
}

TEST(TbsEffectBmpTest, SplitBlurAveragesTheFourDiagonalSamples) {
    TbsEffectBmp bitmap(3, 3);
    Fill(bitmap, 0, 0, 0);
    // Pixel (2, 2) is the lower-right sample of (1, 1), which is blurred first
    // of the pixels that read it.
    std::uint8_t* p = bitmap.Bits() + 2 * bitmap.Stride() + 2 * 3;
    p[0] = 200;
    bitmap.SplitBlur(1);
    // The blur works in place and reaches (0, 0) before (1, 1), so the 50 written later cannot
    // leak into this pixel.
    EXPECT_EQ(At(bitmap, 0, 0)[0], 0);
    // Three samples are 0 and one is 200, so the mean is 200 / 4 = 50.
    EXPECT_EQ(At(bitmap, 1, 1)[0], 50);
}

TEST(TbsEffectBmpTest, MaskFillColourWithFactorOnePaintsTheColourWhereTheMaskIsNotWhite) {
    TbsEffectBmp bitmap(2, 1), mask(2, 1);
    Fill(bitmap, 1, 2, 3);
    Fill(mask, 255, 255, 255);
    // Turns only the first mask pixel black; the second stays white and so protects its pixel.
    std::memset(mask.Bits(), 0, 3);
    bitmap.MaskFillColor(mask, cl::clRed, 1);
    EXPECT_EQ(At(bitmap, 0, 0)[2], 255);
    EXPECT_EQ(At(bitmap, 0, 0)[0], 0);
    EXPECT_EQ(At(bitmap, 1, 0)[2], 3);

    TbsEffectBmp narrow(1, 1);
    const auto before = Bytes(bitmap);
    // A mask of another size must leave the picture alone. Blue differs from the red already
    // painted, so a fill would show.
    bitmap.MaskFillColor(narrow, cl::clBlue, 1);
    EXPECT_EQ(Bytes(bitmap), before);
}

TEST(TbsEffectBmpTest, RotationsAndFlip) {
    TbsEffectBmp source(3, 2);
    FillCoordinates(source);
    // The rotations swap width and height, so their targets are 2 by 3, while the flip keeps 3 by
    // 2.
    TbsEffectBmp counter(2, 3), clockwise(2, 3), flipped(3, 2);
    source.Rotate90_1(counter);
    source.Rotate90_2(clockwise);
    source.FlipVert(flipped);
    // Source pixel (2, 0), the top-right corner.
    EXPECT_EQ(At(counter, 0, 0)[0], 2); // counter-clockwise: to the top-left
    EXPECT_EQ(At(clockwise, 1, 2)[0], 2); // clockwise: to the bottom-right
    EXPECT_EQ(At(flipped, 2, 1)[0], 2);
    // Green still holds source row 0 although the pixel now lies in row 1, so the flip exchanged
    // rows and kept columns.
    EXPECT_EQ(At(flipped, 2, 1)[1], 0);
}

TEST(TbsEffectBmpTest, GeometryIntoATooSmallTargetStaysInsideIt) {
    TbsEffectBmp source(4, 3);
    FillCoordinates(source);
    // One pixel is too small for each of the geometry results of a 4 by 3 source, so the calls
    // have to limit their writes to the target.
    TbsEffectBmp small(1, 1);
    Fill(small, 7, 7, 7);
    source.Rotate90_1(small);
    source.Rotate90_2(small);
    source.FlipVert(small);
    source.Resize(small);
    source.Mosaic(-1);
    EXPECT_EQ(small.Width(), 1);
}

TEST(TbsEffectBmpTest, ResizeEnlargesByBlocks) {
    TbsEffectBmp source(2, 1);
    FillCoordinates(source);
    TbsEffectBmp large(5, 3);
    source.Resize(large);
    // The scale is 5 / 2 = 2.5. The second block starts at column 2 and overwrites the last column
    // of the first, so column 2 reads 1.
    const int expected[] = {0, 0, 1, 1, 1}; // blocks 3 wide at columns 0 and 2
    for (int x = 0; x < 5; ++x) EXPECT_EQ(At(large, x, 2)[0], expected[x]) << x;
}

TEST(TbsEffectBmpTest, MorphRectAndCopyRectStayInsideBothPictures) {
    TbsEffectBmp own(3, 3), other(2, 2);
    Fill(own, 0, 0, 0);
    Fill(other, 200, 200, 200);
    // The rectangle starts at -2 and maps to other's (0, 0), so own (0, 0) falls on (2, 2), past a
    // 2 by 2 picture.
    own.MorphRect(other, 1, cl::Rect(-2, -2, 10, 10), 0, 0);
    own.CopyRect(other, cl::Rect(1, 1, 9, 9), 1, 1);
    EXPECT_EQ(At(own, 0, 0)[0], 0); // the morph maps it to other's (2, 2): outside
    EXPECT_EQ(At(own, 1, 1)[0], 200); // the copy maps it to other's (1, 1)
    EXPECT_EQ(At(own, 2, 2)[0], 0); // and this one to (2, 2): outside
}

TEST(TbsEffectBmpTest, SplitBlurMatchesTheMaskedBlurUnderAMaskThatExcludesNothing) {
    // Two walks over the same in-place four-sample mean: row-wise with column
    // tables, and pixel by pixel behind the mask test.
    for (int amount : {1, 2, 5}) {
        TbsEffectBmp plain(13, 9), masked(13, 9), mask(13, 9);
        // The factor 37 is odd, so the bytes run through all 256 values before repeating. The row
        // padding is filled alike in both pictures, because Bytes compares it as well.
        for (int i = 0; i < plain.Size(); ++i)
            plain.Bits()[i] = masked.Bits()[i] = static_cast<std::uint8_t>(i * 37 + 11);
        Fill(mask, 0, 0, 0);
        plain.SplitBlur(amount);
        masked.MaskBlur(mask, amount);
        EXPECT_EQ(Bytes(plain), Bytes(masked)) << amount;
    }
}

// Antialiasing blurs only the pixels at the mask's edge: those the mask keeps
// whose four samples include one the mask excludes (white).
TEST(TbsEffectBmpTest, MaskAntialiasingBlursOnlyAtTheMasksEdge) {
    TbsEffectBmp bitmap(5, 1), mask(5, 1);
    const std::uint8_t blues[] = {0, 40, 200, 120, 160};
    for (int x = 0; x < 5; ++x) bitmap.Bits()[x * 3] = blues[x];
    Fill(mask, 0, 0, 0);
    std::memset(mask.Bits(), 255, 3); // column 0 excluded
    const auto before = Bytes(bitmap);
    // An amount of 0 and a mask of another width must both leave every byte as it was, so the same
    // snapshot serves for both checks.
    bitmap.MaskAntialiasing(mask, 0);
    EXPECT_EQ(Bytes(bitmap), before);
    TbsEffectBmp narrow(4, 1);
    bitmap.MaskAntialiasing(narrow, 1);
    EXPECT_EQ(Bytes(bitmap), before);

    bitmap.MaskAntialiasing(mask, 1);
    // Column 1 samples columns 0 and 2: (0 + 200 + 0 + 200) / 4. Column 4
    // samples columns 3 and 1, column 2 columns 1 and 3: no edge there.
    const std::uint8_t expected[] = {0, 100, 200, 120, 160};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(At(bitmap, x, 0)[0], expected[x]) << x;
}
