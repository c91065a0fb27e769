/*
 * Composes a small drawn window frame at two larger sizes, cuts it with its window region and
 * checks a captured picture of the result. FramePicture() and FrameMask() supply the element and
 * its outline, and both go through the same resized division, so image and region match. Pixels
 * outside the region are painted grey before skinshot::Shoot gets the bitmap. Four probes then
 * cover the cut corner, the ornament, the far edge and the client.
 */
#include "classlib/image/PixelBuffer.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/SkinRegion.h"
#include "tests/skin/core/support/SkinShot.h"

#include <gtest/gtest.h>

#include <string>

using namespace skincore;

namespace {

// A 120 x 90 form element drawn in code: a rounded dark border, a caption band
// with a vertical gradient and a title-bar ornament at the left, a light client.
constexpr int kW0 = 120;
constexpr int kH0 = 90;
// Corners are 30 wide, 26 tall at the top and 20 at the bottom. The client's top margin is the
// whole caption of 26 rows, the other margins are 4.
const TbsSkinDivision kFrame{{30, 26}, {90, 26}, {30, 70}, {90, 70}, {4, 26, 116, 86}};

// The channels are not clamped: a value above 255 would spill into its neighbour. The gradient
// below stays in range, with blue ending at 90 + 25 * 4 = 190.
std::uint32_t Rgb(int r, int g, int b) {
    return 0xFF000000u | static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

cl::PixelBuffer FramePicture() {
    cl::PixelBuffer picture(kW0, kH0, Rgb(240, 242, 245));
    for (int y = 0; y < kH0; ++y) {
        for (int x = 0; x < kW0; ++x) {
            const bool edge = x == 0 || y == 0 || x == kW0 - 1 || y == kH0 - 1;
            if (y < 26) {
                const int shade = 40 + y * 3;
                picture.SetPixel(x, y, Rgb(shade / 2, shade, 90 + y * 4));
            } else if (x < 4 || x >= kW0 - 4 || y >= kH0 - 4) {
                picture.SetPixel(x, y, Rgb(30, 60, 110));
            }
            // Comes after the fills so that the outline replaces caption and border colours.
            if (edge) picture.SetPixel(x, y, Rgb(15, 25, 45));
        }
    }
    // The ornament lies wholly inside the top-left corner piece, so it is neither repeated nor
    // moved when the frame grows.
    for (int y = 8; y < 18; ++y) {
        for (int x = 8; x < 18; ++x) picture.SetPixel(x, y, Rgb(250, 190, 60));
    }
    return picture;
}

cl::PixelBuffer FrameMask() {
    cl::PixelBuffer mask(kW0, kH0, 0xFF000000);
    // White steps of 3, 2 and 1 pixels cut both upper corners; the lower ones stay square.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3 - i; ++j) {
            mask.SetPixel(j, i, 0xFFFFFFFF);
            mask.SetPixel(kW0 - 1 - j, i, 0xFFFFFFFF);
        }
    }
    return mask;
}

TEST(SkinFrameShot, FrameComposedAtTheMainWindowAndADialogSize) {
    const cl::PixelBuffer picture = FramePicture();
    const cl::PixelBuffer mask = FrameMask();
    const struct {
        int w, h;
        const char* name;
    } sizes[] = {{1016, 704, "frame_1016x704"}, {420, 260, "frame_dialog_420x260"}};
    for (const auto& size : sizes) {
        const TbsSkinDivision fresh = ResizedDivision(kFrame, kW0, kH0, size.w, size.h);
        TbsBitmap frame;
        CreateSkinImage(TbsNinePieceCut::Of(kFrame), fresh, frame, ViewOf(picture), {0, 0, kW0, kH0}, size.w, size.h);
        // What the window region leaves out shows as the desktop would: plain grey.
        const auto rects = SkinRegionRects(kFrame, fresh, ViewOf(mask), size.w);
        // The list is dereferenced below, so the test has to stop here if there is no region.
        ASSERT_TRUE(rects.has_value());
        for (int y = 0; y < size.h; ++y) {
            for (int x = 0; x < size.w; ++x) {
                bool inside = false;
                for (const cl::TRect& r : *rects) inside = inside || r.Contains({x, y});
                if (!inside) *frame.PixelPtr(x, y) = 0xFF808080;
            }
            if (y > 4) break; // only the top rows carry the rounded corners
        }
        const testing_support::ScreenCapture shot = skinshot::Shoot(frame, size.name);
        EXPECT_EQ(shot.Pixel(0, 0), 0x808080u);
        EXPECT_EQ(shot.Pixel(12, 12), 0xFABE3Cu); // the ornament keeps its place
        // The outline colour survives at the far corner because the mask leaves the lower corners
        // whole.
        EXPECT_EQ(shot.Pixel(size.w - 1, size.h - 1), 0x0F192Du);
        EXPECT_EQ(shot.Pixel(size.w / 2, size.h / 2), 0xF0F2F5u);
    }
}

} // namespace
