/*
 * Checks how a stored division and a picture become a skin image of another size, by reading
 * single pixels of the result. Picture() paints each element pixel with its own coordinates,
 * Compose() passes cut, resized division and picture to ComposeSkinImage, and the tests compare
 * target pixels with At(x, y) of the source pixel expected there. Targets start filled with
 * kUndrawn, so a place nothing was drawn on can be told from a copied one. Further tests cover the
 * variant without a right side, the stretched image, the two kinds of strip and the scaled copy
 * beneath.
 */
#include "skin/core/compose/SkinComposition.h"

#include "classlib/image/PixelBuffer.h"
#include "skin/core/compose/PixelCopy.h"

#include "tests/skin/core/compose/HostileDivisions.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using namespace skincore;

namespace {

// A 30 x 24 picture whose element lies at (3, 2, 23, 18); every element pixel
// names its own element coordinates, so each target pixel tells where it came from.
constexpr cl::TRect kSkinRect{3, 2, 23, 18};
constexpr int kW0 = 20;
constexpr int kH0 = 16;
// The alpha byte 0x11 sets this apart from the results of At() and from the white margin, which
// are all opaque.
constexpr std::uint32_t kUndrawn = 0x11223344;

// Packs x into bits 8 to 15 and y into bits 0 to 7, so At(15, 12) is 0xFF000F0C. Both must stay in
// 0 to 255, or y would spill into x.
constexpr std::uint32_t At(int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(x << 8 | y);
}

cl::PixelBuffer Picture() {
    // The white margin decodes to coordinates (255, 255), which lie outside a 20 x 16 element, so
    // a copy that strays over the edge is noticed.
    cl::PixelBuffer picture(30, 24, 0xFFFFFFFF);
    for (int y = 0; y < kH0; ++y) {
        for (int x = 0; x < kW0; ++x) picture.SetPixel(kSkinRect.Left + x, kSkinRect.Top + y, At(x, y));
    }
    return picture;
}

// The side pieces between the corners repeat every 10 columns and 8 rows, and the client is 12 x
// 10. The client starts at (4, 3), one pixel inside the corner that ends at (5, 4), so the pieces
// overlap there.
const TbsSkinDivision kStored{{5, 4}, {15, 4}, {5, 12}, {15, 12}, {4, 3, 16, 13}};

// How the cut stretches: all four sides or none, and the client.
struct Stretching {
    bool sides;
    bool stretchEffect;
    TbsStretchType type;
};

Stretching Style(bool sides, bool stretchEffect, TbsStretchType type) {
    return {sides, stretchEffect, type};
}

// The geometry comes from the stored division and only the stretch settings are replaced. One flag
// serves all four sides, so a mix of tiled and stretched sides cannot be made through here.
TbsNinePieceCut CutOf(const TbsSkinDivision& stored, const Stretching& style) {
    TbsNinePieceCut cut = TbsNinePieceCut::Of(stored);
    cut.LeftStretch = cut.TopStretch = cut.RightStretch = cut.BottomStretch = style.sides;
    cut.StretchEffect = style.stretchEffect;
    cut.StretchType = style.type;
    return cut;
}

// The cut says where the pieces lie in the picture and the resized division where they land, so
// both are derived from the same stored division. The target is made with the same aw and ah.
cl::PixelBuffer Compose(const TbsSkinDivision& stored, int aw, int ah, const Stretching& style) {
    const cl::PixelBuffer picture = Picture();
    cl::PixelBuffer target(aw, ah, kUndrawn);
    ComposeSkinImage(ViewOf(target), ViewOf(picture), kSkinRect, CutOf(stored, style),
                     ResizedDivision(stored, kW0, kH0, aw, ah));
    return target;
}

TEST(SkinComposition, TargetOfTheStoredSizeIsTheElementPixelForPixel) {
    // At the stored size each tile fits exactly once and each stretch has the ratio 1, so all four
    // styles must give identical pixels.
    const Stretching styles[] = {Style(false, false, bsstFull), Style(true, true, bsstFull),
                                 Style(false, true, bsstHorz), Style(true, true, bsstVert)};
    for (const Stretching& style : styles) {
        const cl::PixelBuffer target = Compose(kStored, kW0, kH0, style);
        for (int y = 0; y < kH0; ++y) {
            for (int x = 0; x < kW0; ++x) ASSERT_EQ(target.Pixel(x, y), At(x, y)) << x << "," << y;
        }
    }
}

TEST(SkinComposition, TiledSidesAndClientRepeatFromTheirFirstPixelAndCutTheLastTile) {
    // One pixel wider and taller than an exact multiple of the side steps (10, 8).
    const cl::PixelBuffer target = Compose(kStored, kW0 + 10 + 1, kH0 + 8 + 1, Style(false, false, bsstFull));
    // The resized corners begin at x = 26 and y = 21, and the client spans (4, 3) to (27, 22).
    // Probe (16, 21) lies 18 rows below the client's top and shows row 3 + 18 % 10 = 11. Probe
    // (26, 3) lies in both the top-right corner and the client; At(14, 3) rather than At(15, 3)
    // means that the client wins there.
    const struct {
        int x, y;
        std::uint32_t expected;
    } probes[] = {
        {5, 0, At(5, 0)},     {14, 0, At(14, 0)},  {15, 0, At(5, 0)},  {25, 0, At(5, 0)}, // top: last tile 1 px
        {26, 0, At(15, 0)},   {30, 2, At(19, 2)}, // top-right corner
        {0, 12, At(0, 4)},    {0, 20, At(0, 4)},   {0, 21, At(0, 12)}, // left side, cut tile
        {4, 3, At(4, 3)},     {16, 3, At(4, 3)},   {26, 3, At(14, 3)}, {16, 21, At(4, 11)}, // client tiles
        {28, 3, At(17, 3)},   {27, 14, At(16, 6)}, // right side
        {30, 24, At(19, 15)}, // bottom-right
    };
    for (const auto& probe : probes) {
        EXPECT_EQ(target.Pixel(probe.x, probe.y), probe.expected) << probe.x << "," << probe.y;
    }
}

TEST(SkinComposition, OnePixelSidePiecesTileAcrossTheWholeSpan) {
    const TbsSkinDivision stored{{5, 4}, {6, 4}, {5, 12}, {6, 12}, {4, 3, 16, 13}};
    const cl::PixelBuffer target = Compose(stored, 60, kH0, Style(false, false, bsstFull));
    // The right corner is 20 - 6 = 14 wide and starts at 60 - 14 = 46, so columns 5 to 45 all
    // repeat the single source column 5.
    for (int x = 5; x < 60 - (kW0 - 6); ++x) ASSERT_EQ(target.Pixel(x, 1), At(5, 1)) << x;
    EXPECT_EQ(target.Pixel(59, 1), At(19, 1));
}

TEST(SkinComposition, StretchedClientBandsRepeatAcrossAndAreClippedToTheClient) {
    // Client 12 x 10 stored; new client 12 + 25 wide: bands at ncl, +12, +24, +36 (clipped).
    const int aw = kW0 + 25;
    // The client's right edge moves from 16 to 41. Three bands fill columns 4 to 39, the fourth
    // keeps only column 40, and column 41 already belongs to the right side.
    const cl::PixelBuffer target = Compose(kStored, aw, kH0, Style(false, true, bsstHorz));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(target.Pixel(4 + 12 * k, 3), At(4, 3)) << k;
        EXPECT_EQ(target.Pixel(4 + 12 * k + 11, 12), At(15, 12)) << k;
    }
    EXPECT_EQ(target.Pixel(4 + 36, 5), At(4, 5));
    EXPECT_EQ(target.Pixel(aw - 4, 5), At(16, 5)); // right side, not a band
}

TEST(SkinComposition, VerticalBandsStretchAcrossAndRepeatDownwards) {
    // Ten more rows make the client 20 tall, which is two whole bands starting at rows 3 and 13.
    // Row 22 ends the second band and shows element row 12.
    const cl::PixelBuffer target = Compose(kStored, kW0, kH0 + 10, Style(false, true, bsstVert));
    EXPECT_EQ(target.Pixel(4, 3), At(4, 3));
    EXPECT_EQ(target.Pixel(4, 13), At(4, 3));
    EXPECT_EQ(target.Pixel(15, 22), At(15, 12));
}

TEST(SkinComposition, CollapsedDivisionSizesTheTargetButDrawsNothing) {
    // The bottom-right point sits on the bottom-left one, so the bottom piece has no width. That
    // one collapsed piece stops all drawing, corners and client included.
    const TbsSkinDivision flat{{5, 4}, {15, 4}, {5, 12}, {5, 12}, {4, 3, 16, 13}};
    const cl::PixelBuffer target = Compose(flat, 40, 30, Style(false, false, bsstFull));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) ASSERT_EQ(target.Pixel(x, y), kUndrawn);
    }
}

TEST(SkinComposition, NoRightVariantRunsTopBottomAndClientToTheRightEdge) {
    const cl::PixelBuffer picture = Picture();
    const int aw = 33;
    cl::PixelBuffer target(aw, kH0, kUndrawn);
    // The division is the ordinary resized one, whose right corner would start at column 28; this
    // variant tiles on past it to column 32.
    ComposeSkinImageNoRight(ViewOf(target), ViewOf(picture), kSkinRect, CutOf(kStored, Style(false, false, bsstFull)),
                            ResizedDivision(kStored, kW0, kH0, aw, kH0));
    EXPECT_EQ(target.Pixel(aw - 1, 0), At(12, 0)); // top tiles 5, 15, 25 (cut): column 32 is 5 + 7
    EXPECT_EQ(target.Pixel(aw - 1, 5), At(8, 5)); // client tiles from 4 by 12: 4, 16, 28 -> 4 + 4
    EXPECT_EQ(target.Pixel(aw - 1, kH0 - 1), At(12, 15));
    EXPECT_EQ(target.Pixel(0, 0), At(0, 0));
}

TEST(SkinComposition, StretchImageKeepsTheTargetSizeAndScalesTheSides) {
    const cl::PixelBuffer picture = Picture();
    cl::PixelBuffer target(kW0 + 12, kH0, kUndrawn);
    // The margins of 4 columns stay while the client grows from 12 to 24, so each client column is
    // shown twice. Target column 27 is the client's last and shows 4 + 23 * 12 / 24 = 15, rounded
    // down.
    ComposeStretchImage(ViewOf(target), ViewOf(picture), kSkinRect, kStored.ClRect, true);
    EXPECT_EQ(target.Pixel(0, 0), At(0, 0));
    EXPECT_EQ(target.Pixel(kW0 + 11, kH0 - 1), At(19, 15));
    EXPECT_EQ(target.Pixel(4, 3), At(4, 3));
    EXPECT_EQ(target.Pixel(27, 12), At(15, 12));
}

TEST(SkinComposition, HorizontalStripsPlaceEndsAndMiddle) {
    const cl::PixelBuffer picture = Picture();
    // Ends of 4 and 5 leave a middle of 11 columns, taken from column 4 on. At width 40 the right
    // end starts at 35, so column 36 shows 15 + 1. Without that end the middle runs on, and column
    // 39 shows 4 + 35 % 11 = 6. The middle alone starts at column 0, so column 14 shows 4 + 14 %
    // 11 = 7.
    const struct {
        int aw;
        StripPart part;
        int x;
        std::uint32_t expected;
    } cases[] = {
        {40, StripPart::Whole, 0, At(0, 0)},          {40, StripPart::Whole, 39, At(19, 0)},
        {40, StripPart::Whole, 4 + 11, At(4, 0)},     {40, StripPart::Whole, 4 + 13, At(6, 0)},
        {6, StripPart::Whole, 0, At(0, 0)},           {6, StripPart::Whole, 1, At(15, 0)}, // right end over left
        {40, StripPart::LeftAndMiddle, 39, At(6, 0)}, {40, StripPart::MiddleOnly, 0, At(4, 0)},
        {40, StripPart::MiddleOnly, 14, At(7, 0)},    {40, StripPart::Whole, 36, At(16, 0)},
    };
    for (const auto& c : cases) {
        cl::PixelBuffer target(c.aw, kH0, kUndrawn);
        ComposeHStrip(ViewOf(target), ViewOf(picture), kSkinRect, 4, 5, false, c.part);
        EXPECT_EQ(target.Pixel(c.x, 0), c.expected) << c.aw << " " << c.x;
    }
}

TEST(SkinComposition, VerticalStripTilesItsMiddle) {
    const cl::PixelBuffer picture = Picture();
    cl::PixelBuffer target(kW0, 30, kUndrawn);
    // Ends of 3 and 4 rows leave a middle of 9, so its second tile starts at row 12 with element
    // row 3.
    ComposeVStrip(ViewOf(target), ViewOf(picture), kSkinRect, 3, 4, false);
    EXPECT_EQ(target.Pixel(2, 0), At(2, 0));
    EXPECT_EQ(target.Pixel(2, 3 + 9), At(2, 3));
    EXPECT_EQ(target.Pixel(2, 29), At(2, 15));
}

// Points of a hostile skin anywhere in the integers: nothing overflows, and what
// is drawn comes from the element, never from the picture around it.
TEST(SkinComposition, PointsOutsideTheElementAreHeldToIt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Undrawn places pass; any other pixel must be opaque and decode to a position inside the
    // element.
    const auto fromTheElement = [](const cl::PixelBuffer& target) {
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width(); ++x) {
                const std::uint32_t pixel = target.Pixel(x, y);
                const int ex = static_cast<int>(pixel >> 8 & 0xFF), ey = static_cast<int>(pixel & 0xFF);
                if (pixel != kUndrawn && (pixel >> 24 != 0xFF || ex >= kW0 || ey >= kH0)) return false;
            }
        return true;
    };
    const cl::PixelBuffer picture = Picture();
    for (const TbsSkinDivision& stored : skin_test::HostileDivisions()) {
        for (const Stretching& style : {Style(false, false, bsstFull), Style(true, true, bsstHorz)}) {
            for (const auto& [aw, ah] : {std::pair{kW0, kH0}, std::pair{50, 40}, std::pair{7, 5}}) {
                EXPECT_TRUE(fromTheElement(Compose(stored, aw, ah, style)));
                cl::PixelBuffer target(aw, ah, kUndrawn);
                ComposeSkinImageNoRight(ViewOf(target), ViewOf(picture), kSkinRect, CutOf(stored, style),
                                        ResizedDivision(stored, kW0, kH0, aw, ah));
                EXPECT_TRUE(fromTheElement(target));
                // A new buffer, so that pixels of the previous call are not taken for pixels of
                // this one.
                target = cl::PixelBuffer(aw, ah, kUndrawn);
                ComposeStretchImage(ViewOf(target), ViewOf(picture), kSkinRect, stored.ClRect, true);
                EXPECT_TRUE(fromTheElement(target));
            }
        }
    }
    for (const int end : {kMax, kMin}) {
        cl::PixelBuffer target(40, kH0, kUndrawn);
        ComposeHStrip(ViewOf(target), ViewOf(picture), kSkinRect, end, end, false, StripPart::Whole);
        ComposeHStrip(ViewOf(target), ViewOf(picture), kSkinRect, 3, end, true, StripPart::LeftAndMiddle);
        EXPECT_TRUE(fromTheElement(target));
        target = cl::PixelBuffer(kW0, 40, kUndrawn);
        ComposeVStrip(ViewOf(target), ViewOf(picture), kSkinRect, end, end, false);
        EXPECT_TRUE(fromTheElement(target));
    }
}

TEST(PixelCopy, ScalesToTheNearestPixelAndClipsToBothBitmaps) {
    cl::PixelBuffer source(3, 1);
    for (int x = 0; x < 3; ++x) source.SetPixel(x, 0, At(x, 0));
    cl::PixelBuffer target(6, 1, kUndrawn);
    CopyPixels(ViewOf(target), {0, 0, 6, 1}, ViewOf(source), {0, 0, 3, 1});
    const std::uint32_t expected[] = {At(0, 0), At(0, 0), At(1, 0), At(1, 0), At(2, 0), At(2, 0)};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(target.Pixel(x, 0), expected[x]) << x;
    cl::PixelBuffer small(2, 2, kUndrawn);
    // This copy overhangs the target on all sides and the source at left and right. The one pixel
    // compared below is written again by the next copy, so here only the clipping is exercised.
    CopyPixels(ViewOf(small), {-5, -5, 10, 10}, ViewOf(source), {-2, 0, 8, 1});
    // Both rectangles are 4 wide, so the ratio is 1: target column 1 reads source column 2, and
    // the other three columns lie beyond both bitmaps.
    CopyPixels(ViewOf(small), {1, 0, 5, 1}, ViewOf(source), {2, 0, 6, 1});
    EXPECT_EQ(small.Pixel(1, 0), At(2, 0));
}

} // namespace
