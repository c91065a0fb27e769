// The image-list colour and the stretched device-independent copy of a bitmap.
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/shared/SharedTestSupport.h"
#include "treeview/shared/VTDrawHelpers.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using namespace tv;

namespace {

TEST(DrawHelpersTest, ImageListColoursKeepNoneAndDefaultAndResolveSystemColours) {
    EXPECT_EQ(CLR_NONE, ColorToImageListColor(cl::clNone));
    EXPECT_EQ(CLR_DEFAULT, ColorToImageListColor(cl::clDefault));
    // An explicit colour value passes through unchanged.
    EXPECT_EQ(static_cast<COLORREF>(0x00336699), ColorToImageListColor(0x00336699));
    // clWindow only stands for a system colour, so it has to come back as the colour the system
    // uses now.
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), ColorToImageListColor(cl::clWindow));
}

TEST(DrawHelpersTest, StretchBitmapToCanvasScalesThePictureIntoTheRectangle) {
    wintest::App();
    cl::TBitmap picture(2, 2, cl::pf24bit);
    picture.Canvas().SetPixel(0, 0, cl::clRed);
    picture.Canvas().SetPixel(1, 0, cl::clLime);
    picture.Canvas().SetPixel(0, 1, cl::clBlue);
    picture.Canvas().SetPixel(1, 1, cl::clBlack);
    cl::TBitmap target(40, 40, cl::pf32bit);
    target.Canvas().Brush().SetColor(cl::clWhite);
    target.Canvas().FillRect(cl::Rect(0, 0, 40, 40));
    // Each of the four pixels grows to a 10 by 10 block; the lime one at (1, 0) covers x 20 to 29
    // and y 10 to 19. The samples below lie inside the blocks, away from the seams, and (5, 5) and
    // (35, 35) prove that the area outside the rectangle stays white.
    StretchBitmapToCanvas(target.Canvas(), cl::Rect(10, 10, 30, 30), picture);
    EXPECT_EQ(cl::clWhite, target.Canvas().Pixel(5, 5));
    EXPECT_EQ(cl::clRed, target.Canvas().Pixel(12, 12));
    EXPECT_EQ(cl::clLime, target.Canvas().Pixel(27, 12));
    EXPECT_EQ(cl::clBlue, target.Canvas().Pixel(12, 27));
    EXPECT_EQ(cl::clBlack, target.Canvas().Pixel(27, 27));
    EXPECT_EQ(cl::clWhite, target.Canvas().Pixel(35, 35));
    // Copied into a Dib32 because its Capture turns the pixels into a picture that can be saved.
    treetest::Dib32 shot(40, 40);
    ::BitBlt(shot.Dc(), 0, 0, 40, 40, target.Canvas().Handle(), 0, 0, SRCCOPY);
    EXPECT_TRUE(shot.Capture().SavePng(testing_support::ScreenshotPath("treeview/shared/stretched-bitmap.png")));
}

} // namespace
