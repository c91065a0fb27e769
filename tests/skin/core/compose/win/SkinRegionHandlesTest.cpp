/*
 * Checks the Windows region handles made from masks against the pixels and rectangles they stand
 * for. The same mask goes in as a pixel view and as a platform bitmap, and both must give equal
 * regions. Single points are asked with PtInRegion, whose right and bottom edges are exclusive.
 * Input without pixels, a null bitmap and a size too small for the corners must give an empty
 * handle.
 */
#include "skin/core/compose/win/SkinRegionHandles.h"

#include "classlib/image/PixelBuffer.h"
#include "skin/core/compose/SkinRegion.h"
#include "skin/core/compose/win/TbsFBitmap.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace skincore;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

TEST(SkinRegionHandles, RegionOfAMaskCoversExactlyItsBlackPixels) {
    // A checkerboard of 300 x 100: 15,000 runs in one region-from-data call.
    cl::PixelBuffer mask(300, 100, kWhite);
    for (int y = 0; y < 100; ++y) {
        for (int x = (y % 2); x < 300; x += 2) mask.SetPixel(x, y, kBlack);
    }
    const cl::UniqueRegion region = BitmapToRegion(ViewOf(mask));
    ASSERT_TRUE(region);
    // Steps of 7 visit even and odd rows in turn, so both phases of the pattern are tested.
    for (int y = 0; y < 100; y += 7) {
        for (int x = 0; x < 300; ++x) ASSERT_EQ(::PtInRegion(region.Get(), x, y) != 0, (x + y) % 2 == 0) << x;
    }
    RECT box{};
    EXPECT_EQ(::GetRgnBox(region.Get(), &box), COMPLEXREGION);
    EXPECT_EQ(box.right, 300);
    EXPECT_FALSE(BitmapToRegion(ViewOf(cl::PixelBuffer())));
}

TEST(SkinRegionHandles, PlatformBitmapMaskGivesTheSameRegionThroughItsTwentyFourBitCopy) {
    cl::PixelBuffer mask(37, 9, kBlack); // a width whose 24-bit rows need fill bytes
    for (int x = 0; x < 37; x += 3) mask.SetPixel(x, x % 9, kWhite);
    // Almost black: a red value of 1 must survive the 24-bit copy and keep this pixel outside the
    // region.
    mask.SetPixel(36, 8, 0xFF010000);
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = 37;
    // A negative height makes the rows run top down, as in the pixel buffer, so one memcpy can
    // fill the bitmap.
    header.bmiHeader.biHeight = -9;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const cl::UniqueBitmap bitmap(::CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(bitmap);
    std::memcpy(bits, mask.Data(), 37 * 9 * 4);
    const TbsFBitmap copy(bitmap.Get());
    EXPECT_EQ(copy.Width(), 37);
    // Rows of 37 * 3 = 111 bytes are padded to the next multiple of four, 112.
    EXPECT_EQ(copy.RowInc(), 37 * 3 + 1);
    EXPECT_EQ(copy.Size(), copy.RowInc() * 9);
    const cl::UniqueRegion fromHandle = BitmapToRegion(bitmap.Get());
    const cl::UniqueRegion fromPixels = BitmapToRegion(ViewOf(mask));
    ASSERT_TRUE(fromHandle);
    EXPECT_TRUE(::EqualRgn(fromHandle.Get(), fromPixels.Get()));
    EXPECT_FALSE(::PtInRegion(fromHandle.Get(), 36, 8));
    // The cast gives the null pointer a handle type, which picks the overload for platform
    // bitmaps.
    EXPECT_FALSE(BitmapToRegion(static_cast<HBITMAP>(nullptr)));
}

TEST(SkinRegionHandles, ElementRegionMatchesTheRectangleList) {
    const TbsSkinDivision stored{{3, 3}, {9, 3}, {3, 7}, {9, 7}, {3, 3, 9, 7}};
    cl::PixelBuffer mask(12, 10, kBlack);
    // Two opposite corners are cut, so the resized region must lack exactly the far ends (0, 0)
    // and (1015, 703), while (1, 0) beside the first stays in.
    mask.SetPixel(0, 0, kWhite);
    mask.SetPixel(11, 9, kWhite);
    const TbsSkinDivision fresh = ResizedDivision(stored, 12, 10, 1016, 704);
    const cl::UniqueRegion region = CreateSkinRegion(stored, fresh, ViewOf(mask), 1016, 704);
    ASSERT_TRUE(region);
    EXPECT_FALSE(::PtInRegion(region.Get(), 0, 0));
    EXPECT_FALSE(::PtInRegion(region.Get(), 1015, 703));
    EXPECT_TRUE(::PtInRegion(region.Get(), 1, 0));
    EXPECT_TRUE(::PtInRegion(region.Get(), 500, 350));
    EXPECT_FALSE(::PtInRegion(region.Get(), 1016, 350));
    // Width 4 puts the right corner points at 9 - 8 = 1, left of the left ones at 3.
    TbsSkinDivision tiny = ResizedDivision(stored, 12, 10, 4, 10);
    EXPECT_FALSE(CreateSkinRegion(stored, tiny, ViewOf(mask), 4, 10));
}

} // namespace
