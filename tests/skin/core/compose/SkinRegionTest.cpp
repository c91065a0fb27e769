/*
 * Checks how the black pixels of a mask become rectangles, and how these are laid out as region
 * data. MaskRuns gives one rectangle per horizontal run of black, and BitmapToRegionData writes
 * them behind a header that Int32At reads back field by field. SkinRegionRects joins mask bands
 * and client for an element at a new size. Its tests ask Covers about single points instead of
 * comparing lists, so they hold however the area is split.
 */
#include "skin/core/compose/SkinRegion.h"

#include "classlib/image/PixelBuffer.h"

#include <gtest/gtest.h>

using namespace skincore;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Reads four bytes, lowest first. The top byte is made unsigned before its shift, because 128 or
// more would otherwise be shifted into the sign bit of an int. The caller must keep offset + 3
// within the data.
std::int32_t Int32At(const std::vector<std::uint8_t>& data, std::size_t offset) {
    return static_cast<std::int32_t>(data[offset] | data[offset + 1] << 8 | data[offset + 2] << 16 |
                                     static_cast<std::uint32_t>(data[offset + 3]) << 24);
}

bool Covers(const std::vector<cl::TRect>& rects, int x, int y) {
    for (const cl::TRect& r : rects) {
        if (r.Contains({x, y})) return true;
    }
    return false;
}

TEST(SkinRegion, AllBlackMaskGivesOneRunPerRowOfTheFullWidth) {
    const cl::PixelBuffer mask(7, 5, kBlack);
    std::vector<std::uint8_t> data;
    // A header of 32 bytes, then 16 for each rectangle: five rows give 112 bytes.
    ASSERT_EQ(BitmapToRegionData(ViewOf(mask), 10, 20, data), 32u + 16u * 5u);
    // The fields follow the Windows RGNDATAHEADER: header size, type 1 for rectangles, rectangle
    // count, a size field left at 0, and the bounding rectangle from offset 16.
    EXPECT_EQ(Int32At(data, 0), 32);
    EXPECT_EQ(Int32At(data, 4), 1);
    EXPECT_EQ(Int32At(data, 8), 5);
    EXPECT_EQ(Int32At(data, 12), 0);
    EXPECT_EQ((cl::TRect{Int32At(data, 16), Int32At(data, 20), Int32At(data, 24), Int32At(data, 28)}),
              (cl::TRect{10, 20, 17, 25}));
    for (int row = 0; row < 5; ++row) {
        const std::size_t at = 32 + 16 * static_cast<std::size_t>(row);
        EXPECT_EQ((cl::TRect{Int32At(data, at), Int32At(data, at + 4), Int32At(data, at + 8), Int32At(data, at + 12)}),
                  (cl::TRect{10, 20 + row, 17, 21 + row}));
    }
}

TEST(SkinRegion, RunsEndAtTheRowWidthAndIgnoreAlpha) {
    cl::PixelBuffer mask(6, 2, kWhite);
    // Black with alpha 0 joins the opaque black beside it in one run. That run reaches the last
    // column, so the end of the row has to close it; the right edge is exclusive, hence 6.
    mask.SetPixel(4, 0, 0x00000000);
    mask.SetPixel(5, 0, kBlack);
    mask.SetPixel(0, 1, kBlack);
    mask.SetPixel(2, 1, 0xFF000001); // not pure black: outside
    const std::vector<cl::TRect> runs = MaskRuns(ViewOf(mask), 0, 0);
    EXPECT_EQ(runs, (std::vector<cl::TRect>{{4, 0, 6, 1}, {0, 1, 1, 2}}));
}

TEST(SkinRegion, MaskWithoutBlackGivesAnEmptyListAndEmptyMaskNoData) {
    const cl::PixelBuffer white(4, 4, kWhite);
    std::vector<std::uint8_t> data;
    EXPECT_EQ(BitmapToRegionData(ViewOf(white), 0, 0, data), 32u);
    EXPECT_EQ(Int32At(data, 8), 0);
    // The vector still holds the 32 bytes of the call above, so finding it empty shows that the
    // call clears it.
    EXPECT_EQ(BitmapToRegionData(ViewOf(cl::PixelBuffer()), 0, 0, data), 0u);
    EXPECT_TRUE(data.empty());
}

TEST(SkinRegion, MoreRunsThanAnyFixedListHoldsAreAllKept) {
    // A checkerboard of 300 x 100: 15,000 one-pixel runs.
    cl::PixelBuffer mask(300, 100, kWhite);
    for (int y = 0; y < 100; ++y) {
        for (int x = (y % 2); x < 300; x += 2) mask.SetPixel(x, y, kBlack);
    }
    std::vector<std::uint8_t> data;
    ASSERT_EQ(BitmapToRegionData(ViewOf(mask), 0, 0, data), 32u + 16u * 15000u);
    EXPECT_EQ(Int32At(data, 8), 15000);
    // Odd rows start at column 1, so the last run of row 99 is the single pixel at column 299.
    const std::size_t last = 32 + 16 * 14999;
    EXPECT_EQ(
        (cl::TRect{Int32At(data, last), Int32At(data, last + 4), Int32At(data, last + 8), Int32At(data, last + 12)}),
        (cl::TRect{299, 99, 300, 100}));
}

// A 12 x 10 element: client (3, 3, 9, 7), the mask's corner pixels outside.
const TbsSkinDivision kStored{{3, 3}, {9, 3}, {3, 7}, {9, 7}, {3, 3, 9, 7}};

cl::PixelBuffer RoundedMask() {
    cl::PixelBuffer mask(12, 10, kBlack);
    for (const cl::TPoint corner : {cl::TPoint{0, 0}, cl::TPoint{11, 0}, cl::TPoint{0, 9}, cl::TPoint{11, 9}}) {
        mask.SetPixel(corner.X, corner.Y, kWhite);
    }
    return mask;
}

TEST(SkinRegion, ElementRegionAtANewSizeKeepsTheMaskCornersOut) {
    const cl::PixelBuffer mask = RoundedMask();
    const int aw = 40;
    const int ah = 30;
    // The 3 x 3 corners move without scaling, to x = 37 and y = 27, so one white mask pixel stays
    // one pixel. Testing each point also reveals gaps between the bands and the client.
    const auto rects = SkinRegionRects(kStored, ResizedDivision(kStored, 12, 10, aw, ah), ViewOf(mask), aw);
    ASSERT_TRUE(rects.has_value());
    for (int y = 0; y < ah; ++y) {
        for (int x = 0; x < aw; ++x) {
            const bool corner = (x == 0 || x == aw - 1) && (y == 0 || y == ah - 1);
            ASSERT_EQ(Covers(*rects, x, y), !corner) << x << "," << y;
        }
    }
    EXPECT_FALSE(Covers(*rects, aw, 5));
}

TEST(SkinRegion, EmptyTopBandLeavesTheOtherBandsAndTheClient) {
    // With the client's top at row 0 the left band starts there too and covers (0, 0) by itself.
    const TbsSkinDivision noTop{{3, 0}, {9, 0}, {3, 7}, {9, 7}, {3, 0, 9, 7}};
    const cl::PixelBuffer mask(12, 10, kBlack);
    const auto rects = SkinRegionRects(noTop, ResizedDivision(noTop, 12, 10, 20, 20), ViewOf(mask), 20);
    ASSERT_TRUE(rects.has_value());
    EXPECT_TRUE(Covers(*rects, 0, 0));
    EXPECT_TRUE(Covers(*rects, 19, 19));
    EXPECT_TRUE(Covers(*rects, 5, 5));
}

TEST(SkinRegion, NoRegionWhenTheSizeIsBelowTheCornersOrTheClientIsEmpty) {
    const cl::PixelBuffer mask = RoundedMask();
    // Width 4 moves the right corner points from 9 to 1, left of the left corners at 3, so the
    // corners would cross.
    TbsSkinDivision small = ResizedDivision(kStored, 12, 10, 4, 10);
    EXPECT_FALSE(SkinRegionRects(kStored, small, ViewOf(mask), 4).has_value());
    TbsSkinDivision emptyClient = kStored;
    // Left and right edge coincide; the border bands alone do not make a region either.
    emptyClient.ClRect = {3, 3, 3, 7};
    EXPECT_FALSE(SkinRegionRects(kStored, emptyClient, ViewOf(mask), 12).has_value());
}

} // namespace
