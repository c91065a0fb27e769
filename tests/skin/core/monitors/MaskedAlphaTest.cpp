/*
 * Blends a 3 x 1 picture with a narrower 2 x 1 mask to check that the mean of a mask pixel becomes
 * the alpha and caps each colour byte, which keeps the result valid as premultiplied colour.
 */
#include "skin/core/monitors/MaskedAlpha.h"

#include "classlib/image/PixelBuffer.h"
#include "skin/core/bitmaps/TbsBitmap.h"

#include <gtest/gtest.h>

using namespace skincore;

namespace {

TEST(MaskedAlpha, AlphaComesFromTheMaskAndColoursStayBelowIt) {
    cl::PixelBuffer picture(3, 1, 0xFFC08040);
    cl::PixelBuffer mask(2, 1);
    mask.SetPixel(0, 0, 0xFFFFFFFF);
    mask.SetPixel(1, 0, 0xFF606060); // mean 96
    TbsBitmap target;
    MakeMaskedAlphaBitmap(ViewOf(picture), ViewOf(mask), target);
    ASSERT_EQ(target.Width(), 3);
    EXPECT_EQ(*target.PixelPtr(0, 0), 0xFFC08040u);
    EXPECT_EQ(*target.PixelPtr(1, 0), 0x60606040u); // red and green lowered to 96, blue 64 kept
    EXPECT_EQ(*target.PixelPtr(2, 0), 0xFFC08040u); // beyond the mask: untouched
}

} // namespace
