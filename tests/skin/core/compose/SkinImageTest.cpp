/*
 * Checks the functions that compose skin pictures into a TbsBitmap: whole images, the four border
 * bands, the same bands of a mask, and strips. Picture() codes each element pixel with its
 * coordinates, so a probe can name the source pixel it expects. The tests also pin the size each
 * output gets, and that a band of empty size leaves its bitmap untouched. The last test sends
 * points and element rectangles from the far ends of the integers through the same calls and
 * checks where the pixels came from.
 */
#include "skin/core/compose/SkinImage.h"

#include "classlib/image/PixelBuffer.h"
#include "skin/core/compose/SkinRegion.h"

#include "tests/skin/core/compose/HostileDivisions.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using namespace skincore;

namespace {

// A 20 x 16 element at (2, 1) of its picture; each pixel names its element coordinates.
constexpr cl::TRect kSkinRect{2, 1, 22, 17};
// Column in bits 8 to 15, row in bits 0 to 7: At(19, 15) is 0xFF00130F. Either value above 255
// would corrupt the code.
constexpr std::uint32_t At(int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(x << 8 | y);
}
// The client's margins set the band sizes, 4 columns at the sides and 3 rows at top and bottom;
// the corner points set the tile steps, 10 columns and 8 rows.
const TbsSkinDivision kStored{{5, 4}, {15, 4}, {5, 12}, {15, 12}, {4, 3, 16, 13}};

cl::PixelBuffer Picture() {
    cl::PixelBuffer picture(24, 18, 0xFFFFFFFF);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) picture.SetPixel(kSkinRect.Left + x, kSkinRect.Top + y, At(x, y));
    }
    return picture;
}

TEST(SkinImage, ComposesIntoASkinBitmapOfTheNewSize) {
    const cl::PixelBuffer picture = Picture();
    TbsBitmap target;
    // The new size goes in twice, inside the resized division and as the last two arguments, and
    // the two are kept equal here.
    CreateSkinImage(TbsNinePieceCut::Of(kStored), ResizedDivision(kStored, 20, 16, 50, 40), target, ViewOf(picture),
                    kSkinRect, 50, 40);
    ASSERT_EQ(target.Width(), 50);
    ASSERT_EQ(target.Height(), 40);
    EXPECT_EQ(*target.PixelPtr(0, 0), At(0, 0));
    EXPECT_EQ(*target.PixelPtr(49, 39), At(19, 15));
    // The stored division doubles as the new one, so each pixel must map to itself. The bitmap
    // still holds the 50 x 40 image of the first call.
    CreateSkinImage2(TbsNinePieceCut::Of(kStored), kStored, target, ViewOf(picture), kSkinRect, 20, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) ASSERT_EQ(*target.PixelPtr(x, y), At(x, y));
    }
}

TEST(SkinImage, BorderImagesTakeTheirBandsAndCornersAtTheNewSize) {
    const cl::PixelBuffer picture = Picture();
    TbsBitmap left, top, right, bottom;
    // The outputs go in as left, top, right, bottom, whereas CreateSkinMaskImages takes top, left,
    // right, bottom. All have the same type, so the compiler does not notice a swap.
    CreateSkinBorderImages(TbsNinePieceCut::Of(kStored), ResizedDivision(kStored, 20, 16, 40, 30), left, top, right,
                           bottom, ViewOf(picture), kSkinRect, 40, 30);
    // Top and bottom bands span the full width; the side bands fill only the rows between them, 30
    // - 3 - 3 = 24.
    ASSERT_EQ((cl::TSize{top.Width(), top.Height()}), (cl::TSize{40, 3}));
    ASSERT_EQ((cl::TSize{bottom.Width(), bottom.Height()}), (cl::TSize{40, 3}));
    ASSERT_EQ((cl::TSize{left.Width(), left.Height()}), (cl::TSize{4, 24}));
    ASSERT_EQ((cl::TSize{right.Width(), right.Height()}), (cl::TSize{4, 24}));
    // Bands tile from their own first pixel, with the corners laid over the ends. Column 20 of the
    // top band shows 5 + 20 % 10 = 5, where tiles starting at the corner's edge would give 10. Row
    // 9 of the left band shows 4 + 9 % 8 = 5, but its row 0 is under the corner and shows element
    // row 3.
    const struct {
        TbsBitmap& image;
        int x, y;
        std::uint32_t expected;
    } probes[] = {
        {top, 0, 0, At(0, 0)},     {top, 39, 2, At(19, 2)},     {top, 20, 1, At(5, 1)}, // tiled from x = 0
        {bottom, 0, 0, At(0, 13)}, {bottom, 39, 2, At(19, 15)}, {left, 0, 0, At(0, 3)},   {left, 3, 1, At(3, 5)},
        {left, 0, 9, At(0, 5)},    {left, 0, 23, At(0, 12)},    {right, 0, 0, At(16, 3)}, {right, 3, 23, At(19, 12)},
    };
    for (const auto& p : probes) EXPECT_EQ(*p.image.PixelPtr(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST(SkinImage, BandsOfEmptySizeLeaveTheirBitmapsAsTheyWere) {
    const cl::PixelBuffer picture = Picture();
    // Client and upper corner points all start at row 0, which leaves the top band no height.
    const TbsSkinDivision noTop{{5, 0}, {15, 0}, {5, 12}, {15, 12}, {4, 0, 16, 13}};
    TbsBitmap left, top, right, bottom;
    // A band that was made would be 40 wide, so the old size and the old fill together show that
    // the bitmap was not touched.
    top.SetSize(3, 3);
    top.Clear(0x12345678);
    CreateSkinBorderImages(TbsNinePieceCut::Of(noTop), ResizedDivision(noTop, 20, 16, 40, 30), left, top, right, bottom,
                           ViewOf(picture), kSkinRect, 40, 30);
    EXPECT_EQ(top.Width(), 3);
    EXPECT_EQ(*top.PixelPtr(1, 1), 0x12345678u);
    // The empty top band does not end the call: the left band is still made.
    EXPECT_FALSE(left.Empty());
}

TEST(SkinImage, MaskImagesTileTheMaskBandsAtTheNewSize) {
    cl::PixelBuffer mask(20, 16, 0xFF000000);
    // One white pixel in each of two opposite corners. Corners keep their size, so each marker
    // must appear once, at the outer end of its band, with black right beside it.
    mask.SetPixel(0, 0, 0xFFFFFFFF);
    mask.SetPixel(19, 15, 0xFFFFFFFF);
    TbsBitmap left, top, right, bottom;
    CreateSkinMaskImages(kStored, ResizedDivision(kStored, 20, 16, 40, 30), ViewOf(mask), top, left, right, bottom, 40,
                         30);
    ASSERT_EQ((cl::TSize{top.Width(), top.Height()}), (cl::TSize{40, 3}));
    ASSERT_EQ((cl::TSize{left.Width(), left.Height()}), (cl::TSize{4, 24}));
    ASSERT_EQ((cl::TSize{bottom.Width(), bottom.Height()}), (cl::TSize{40, 3}));
    EXPECT_EQ(*top.PixelPtr(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(*top.PixelPtr(1, 0), 0xFF000000u);
    EXPECT_EQ(*bottom.PixelPtr(39, 2), 0xFFFFFFFFu);
    EXPECT_EQ(*bottom.PixelPtr(38, 2), 0xFF000000u);
}

TEST(SkinImage, StripsTakeTheElementsHeightAndTheNewWidth) {
    const cl::PixelBuffer picture = Picture();
    TbsBitmap strip;
    // The height argument 99 has no effect, as the strip takes the element's 16 rows. The vertical
    // strip below ignores its width argument in the same way.
    CreateHSkinImage(4, 5, strip, ViewOf(picture), kSkinRect, 33, 99, true);
    ASSERT_EQ((cl::TSize{strip.Width(), strip.Height()}), (cl::TSize{33, 16}));
    EXPECT_EQ(*strip.PixelPtr(32, 7), At(19, 7));
    CreateVSkinImage(3, 4, strip, ViewOf(picture), kSkinRect, 99, 40, false);
    ASSERT_EQ((cl::TSize{strip.Width(), strip.Height()}), (cl::TSize{20, 40}));
    EXPECT_EQ(*strip.PixelPtr(5, 39), At(5, 15));
}

} // namespace

// The border and mask bands of a hostile skin, whose points lie anywhere in the
// integers: nothing overflows, and every pixel drawn comes from the element or
// its mask, never from the picture around them.
TEST(SkinImage, BandsOfPointsOutsideTheElementAreHeldToIt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // No gaps are allowed: each pixel must be opaque and decode to a place in the element. A band
    // without size passes, because the loops do not run.
    const auto fromTheElement = [](const TbsBitmap& band) {
        for (int y = 0; y < band.Height(); ++y)
            for (int x = 0; x < band.Width(); ++x) {
                const std::uint32_t pixel = *band.PixelPtr(x, y);
                if (pixel >> 24 != 0xFF || (pixel >> 8 & 0xFF) >= 20 || (pixel & 0xFF) >= 16) return false;
            }
        return true;
    };
    // The mask used below is black throughout, so 0x00FFFFFF cannot be a copied pixel; it is
    // accepted as a value the call itself may leave in a band.
    const auto fromTheMask = [](const TbsBitmap& band) {
        for (int y = 0; y < band.Height(); ++y)
            for (int x = 0; x < band.Width(); ++x) {
                const std::uint32_t pixel = *band.PixelPtr(x, y);
                if (pixel != 0xFF000000u && pixel != 0x00FFFFFFu) return false;
            }
        return true;
    };
    const cl::PixelBuffer picture = Picture();
    const cl::PixelBuffer mask(20, 16, 0xFF000000);
    for (const TbsSkinDivision& stored : skin_test::HostileDivisions()) {
        for (const auto& [aw, ah] : {std::pair{20, 16}, std::pair{40, 30}, std::pair{7, 5}}) {
            SCOPED_TRACE(testing::Message() << aw << "x" << ah);
            const TbsSkinDivision fresh = ResizedDivision(stored, 20, 16, aw, ah);
            // New bitmaps for each case, since an empty band would otherwise keep the pixels of
            // the case before.
            TbsBitmap left, top, right, bottom;
            CreateSkinBorderImages(TbsNinePieceCut::Of(stored), fresh, left, top, right, bottom, ViewOf(picture),
                                   kSkinRect, aw, ah);
            for (const TbsBitmap* band : {&left, &top, &right, &bottom}) EXPECT_TRUE(fromTheElement(*band));
            TbsBitmap maskTop, maskLeft, maskRight, maskBottom;
            CreateSkinMaskImages(stored, fresh, ViewOf(mask), maskTop, maskLeft, maskRight, maskBottom, aw, ah);
            for (const TbsBitmap* band : {&maskLeft, &maskTop, &maskRight, &maskBottom})
                EXPECT_TRUE(fromTheMask(*band));
            // The window region reads the same bands.
            (void)SkinRegionRects(stored, fresh, ViewOf(mask), aw);
        }
    }
    // An element rectangle reaching anywhere: its strips are no taller (wider)
    // than the picture.
    TbsBitmap strip;
    // The height kMax - kMin does not fit in an int. The strip is held to the picture's 18 rows
    // here, and to its 24 columns in the next call.
    CreateHSkinImage(4, 5, strip, ViewOf(picture), {2, kMin, 22, kMax}, 33, 99, true);
    EXPECT_EQ(strip.Height(), 18);
    CreateVSkinImage(3, 4, strip, ViewOf(picture), {kMin, 1, kMax, 17}, 99, 40, false);
    EXPECT_EQ(strip.Width(), 24);
}
