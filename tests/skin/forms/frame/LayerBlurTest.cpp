#include "skin/forms/frame/layer/LayerBlur.h"

#include "classlib/image/PixelBuffer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skinframe;

namespace {

constexpr std::uint32_t kBlurMaskWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlurMaskBlack = 0xFF000000u;

// A 100 x 60 frame picture cut at 20 pixels from the sides, the form at
// (10, 16)-(90, 50); the blur lies between 4 and 8 pixels out of the picture's
// edges. The mask is white but for one black pixel in each corner piece.
LayerFrameData LayerBlurFrame() {
    LayerFrameData d;
    d.PictureSize = {100, 60};
    d.Cut.LTPoint = {20, 16};
    d.Cut.RTPoint = {80, 16};
    d.Cut.LBPoint = {20, 50};
    d.Cut.RBPoint = {80, 50};
    d.Cut.ClRect = cl::Rect(10, 16, 90, 50);
    d.IntersectBlurMaskRect = cl::Rect(4, 4, 96, 56);
    d.ExcludeBlurMaskRect = cl::Rect(8, 8, 92, 52);
    d.BlurMaskPictureIndex = 0;
    return d;
}

cl::PixelBuffer LayerBlurCornerMask() {
    cl::PixelBuffer mask(100, 60, kBlurMaskWhite);
    mask.SetPixel(3, 5, kBlurMaskBlack); // top left
    mask.SetPixel(95, 2, kBlurMaskBlack); // top right
    mask.SetPixel(1, 58, kBlurMaskBlack); // bottom left
    mask.SetPixel(98, 55, kBlurMaskBlack); // bottom right
    return mask;
}

} // namespace

TEST(LayerBlur, EachStripBlursItsBandAndTheMasksBlackCorners) {
    const LayerFrameData d = LayerBlurFrame();
    const cl::PixelBuffer mask = LayerBlurCornerMask();
    // A strip 220 pixels wider than the picture; sides 200 rows high.
    const LayerBlurRegions r = LayerBlurRegionRects(d, mask, 220, 200, 200);
    EXPECT_EQ(r.Top, (std::vector<cl::TRect>{cl::Rect(20, 4, 300, 8), cl::Rect(3, 5, 4, 6), cl::Rect(315, 2, 316, 3)}));
    // The bottom strip starts at the picture's row 50: its band lies 2 to 6 rows in.
    EXPECT_EQ(r.Bottom,
              (std::vector<cl::TRect>{cl::Rect(20, 2, 300, 6), cl::Rect(1, 8, 2, 9), cl::Rect(318, 5, 319, 6)}));
    EXPECT_EQ(r.Left, (std::vector<cl::TRect>{cl::Rect(4, 0, 8, 200)}));
    EXPECT_EQ(r.Right, (std::vector<cl::TRect>{cl::Rect(2, 0, 6, 200)}));
}

TEST(LayerBlur, SidesWithoutRowsAndEmptyBandsGiveNothing) {
    LayerFrameData d = LayerBlurFrame();
    d.IntersectBlurMaskRect = {};
    d.ExcludeBlurMaskRect = {};
    const LayerBlurRegions r = LayerBlurRegionRects(d, cl::PixelBuffer(100, 60, kBlurMaskWhite), 0, 0, 0);
    EXPECT_TRUE(r.Top.empty());
    EXPECT_TRUE(r.Bottom.empty());
    EXPECT_TRUE(r.Left.empty());
    EXPECT_TRUE(r.Right.empty());
}

// Runs along the rows of the piece, placed where the piece goes.
TEST(LayerBlur, BlackRunsOfAPiece) {
    cl::PixelBuffer mask(8, 4, kBlurMaskWhite);
    for (int x = 2; x < 6; ++x) mask.SetPixel(x, 1, kBlurMaskBlack);
    mask.SetPixel(7, 1, kBlurMaskBlack);
    mask.SetPixel(3, 3, 0x00000000u); // black with no alpha is black too
    EXPECT_EQ(BlackRuns(mask, cl::Rect(2, 1, 8, 4), 10, 20),
              (std::vector<cl::TRect>{cl::Rect(10, 20, 14, 21), cl::Rect(15, 20, 16, 21), cl::Rect(11, 22, 12, 23)}));
    EXPECT_TRUE(BlackRuns(mask, cl::Rect(0, 0, 8, 1), 0, 0).empty());
}
