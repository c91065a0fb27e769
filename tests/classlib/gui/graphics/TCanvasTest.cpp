// The canvas draws into off-screen bitmaps; every check probes pixels.
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/CanvasState.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include <gtest/gtest.h>

#include <array>
#include <type_traits>

using cl::TBitmap;
using cl::TCanvas;
using cl::TColor;

// A white 24-bit bitmap with a black pen and a white brush.
class CanvasTest : public ::testing::Test {
protected:
    // Each test starts from known pixels. The right and bottom of a Rect are exclusive, so 40 and
    // 30 reach the last column 39 and the last row 29. The brush stays white afterwards, and a
    // test that needs another fill sets its own colour first.
    CanvasTest() : bitmap(40, 30, cl::pf24bit) {
        canvas().Brush().SetColor(cl::clWhite);
        canvas().FillRect(cl::Rect(0, 0, 40, 30));
    }
    TCanvas& canvas() { return bitmap.Canvas(); }
    // Asks the bitmap for its pixels anew at each probe, so the answer includes everything drawn
    // up to that call.
    TColor At(int x, int y) { return cl::PixelToColor(bitmap.ToPixelBuffer().Pixel(x, y)); }
    // Pixels that differ from white inside r, and outside it.
    std::array<int, 2> InkInsideAndOutside(const cl::TRect& r) {
        const cl::PixelBuffer pixels = bitmap.ToPixelBuffer();
        // Slot 0 counts the pixels inside r and slot 1 those outside. The comparison masks off the
        // top byte, so only red, green and blue decide whether a pixel is white.
        std::array<int, 2> counts{};
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x)
                if ((pixels.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++counts[r.Contains({x, y}) ? 0 : 1];
        return counts;
    }

    // gtest builds a new fixture object for each TEST_F, so no test sees pixels or canvas settings
    // left by another.
    TBitmap bitmap;
};

TEST_F(CanvasTest, FillRectCoversTheRectangleWithoutItsRightAndBottom) {
    canvas().Brush().SetColor(cl::clRed);
    canvas().FillRect(cl::Rect(2, 3, 6, 8));
    // The filled area is x 2 to 5 and y 3 to 7. So (5, 7) is its last pixel, while (6, 7) and (5,
    // 8) are the first ones past the right and the bottom.
    EXPECT_EQ(At(2, 3), cl::clRed);
    EXPECT_EQ(At(5, 7), cl::clRed);
    EXPECT_EQ(At(6, 7), cl::clWhite);
    EXPECT_EQ(At(5, 8), cl::clWhite);
    EXPECT_EQ(At(1, 3), cl::clWhite);
}

TEST_F(CanvasTest, RectangleHasAPenBorderAndABrushInside) {
    canvas().Pen().SetColor(cl::clBlue);
    canvas().Brush().SetColor(cl::clLime);
    canvas().Rectangle(5, 5, 15, 12);
    // The shape covers x 5 to 14 and y 5 to 11. Its border corners are therefore (5, 5) and (14,
    // 11), and (15, 8) is the first pixel to the right of it.
    EXPECT_EQ(At(5, 5), cl::clBlue);
    EXPECT_EQ(At(14, 11), cl::clBlue);
    EXPECT_EQ(At(10, 5), cl::clBlue);
    EXPECT_EQ(At(10, 8), cl::clLime);
    EXPECT_EQ(At(15, 8), cl::clWhite);

    // The second rectangle lies clear of the first, so its inside still holds the white of the
    // fixture and any fill would show. The pen is still blue from the step above.
    canvas().Brush().SetStyle(cl::bsClear);
    canvas().Rectangle(20, 5, 30, 12);
    EXPECT_EQ(At(20, 8), cl::clBlue);
    EXPECT_EQ(At(25, 8), cl::clWhite); // a clear brush leaves the inside alone
}

TEST_F(CanvasTest, FrameRectDrawsOnlyTheEdgeInTheBrushColour) {
    canvas().Brush().SetColor(cl::clMaroon);
    canvas().FrameRect(cl::Rect(1, 1, 9, 9));
    // The frame runs through x and y 1 to 8, so these two probes are opposite corners of it.
    EXPECT_EQ(At(1, 1), cl::clMaroon);
    EXPECT_EQ(At(8, 8), cl::clMaroon);
    EXPECT_EQ(At(4, 4), cl::clWhite);
}

TEST_F(CanvasTest, LinesFollowThePenAndMoveThePenPosition) {
    canvas().Pen().SetColor(cl::clRed);
    canvas().MoveTo(2, 10);
    canvas().LineTo(12, 10);
    EXPECT_EQ(At(2, 10), cl::clRed);
    EXPECT_EQ(At(11, 10), cl::clRed);
    EXPECT_EQ(At(12, 10), cl::clWhite); // the end point is not drawn
    // The position moves to the end point even though that pixel stays undrawn, so a further
    // LineTo would start there and leave no gap.
    EXPECT_EQ(canvas().PenPos(), cl::Point(12, 10));

    canvas().Pen().SetColor(cl::clGreen);
    canvas().Pen().SetWidth(3);
    canvas().MoveTo(20, 2);
    canvas().LineTo(20, 20);
    // A pen 3 wide is centred on the line, so around x = 20 it covers 19 to 21. The probe at 23
    // keeps one pixel of distance.
    EXPECT_EQ(At(19, 10), cl::clGreen);
    EXPECT_EQ(At(21, 10), cl::clGreen);
    EXPECT_EQ(At(23, 10), cl::clWhite);

    // The path goes right along y = 2 and then down along x = 38. The probes (34, 2) and (38, 5)
    // lie in the middle of the two segments, away from the end point.
    const std::array<cl::TPoint, 3> points{{{30, 2}, {38, 2}, {38, 8}}};
    canvas().Pen().SetWidth(1);
    canvas().Polyline(points);
    EXPECT_EQ(At(34, 2), cl::clGreen);
    EXPECT_EQ(At(38, 5), cl::clGreen);
}

TEST_F(CanvasTest, EllipsePolygonAndRoundRectFillTheirInsides) {
    canvas().Brush().SetColor(cl::clNavy);
    canvas().Ellipse(cl::Rect(0, 0, 10, 10));
    EXPECT_EQ(At(5, 5), cl::clNavy);
    EXPECT_EQ(At(0, 0), cl::clWhite); // the corner lies outside the ellipse

    const std::array<cl::TPoint, 3> triangle{{{12, 0}, {30, 0}, {12, 18}}};
    canvas().Brush().SetColor(cl::clTeal);
    canvas().Polygon(triangle);
    // The slanted side of the triangle is the line x + y = 30. (15, 3) adds up to 18 and lies
    // inside; (28, 16) adds up to 44 and lies outside.
    EXPECT_EQ(At(15, 3), cl::clTeal);
    EXPECT_EQ(At(28, 16), cl::clWhite);

    canvas().Brush().SetColor(cl::clOlive);
    canvas().RoundRect(cl::Rect(20, 18, 40, 30), 8, 8);
    // (30, 24) is the centre of the rectangle. Its corner (20, 18) was not reached by the ellipse
    // or the triangle either, so white there means that the rounding left it out.
    EXPECT_EQ(At(30, 24), cl::clOlive);
    EXPECT_EQ(At(20, 18), cl::clWhite); // rounded off
}

TEST_F(CanvasTest, PixelsReadAndWrite) {
    canvas().SetPixel(3, 4, cl::clPurple);
    // The pixel is read back by two routes, through the canvas and through the bitmap's buffer,
    // and both must agree.
    EXPECT_EQ(canvas().Pixel(3, 4), cl::clPurple);
    EXPECT_EQ(At(3, 4), cl::clPurple);
    // (100, 100) lies outside the 40 x 30 surface. The answer is clNone, which a caller can tell
    // from a real colour.
    EXPECT_EQ(canvas().Pixel(100, 100), cl::clNone);
}

TEST_F(CanvasTest, TextLandsInsideItsExtentAtThePosition) {
    canvas().Font().SetColor(cl::clBlack);
    // The text is measured with the same font that draws it, and the extent then serves as the box
    // that must hold all the ink.
    const cl::TSize extent = canvas().TextExtent(u"Hello");
    ASSERT_GT(extent.cx, 5);
    ASSERT_GT(extent.cy, 5);
    canvas().TextOut(4, 6, u"Hello");
    // The brush is still white, so the background of the text cell does not count as ink and only
    // the glyphs do.
    const auto ink = InkInsideAndOutside(cl::Bounds(4, 6, extent.cx, extent.cy));
    EXPECT_GT(ink[0], 10);
    EXPECT_EQ(ink[1], 0);
    // TextOut leaves the pen position at the right end of the text, on the same y, so that a
    // following TextOut can go on from there.
    EXPECT_EQ(canvas().PenPos(), cl::Point(4 + extent.cx, 6));
}

TEST_F(CanvasTest, TextBackgroundFollowsTheBrush) {
    canvas().Brush().SetColor(cl::clYellow);
    canvas().TextOut(2, 2, u"ii");
    EXPECT_EQ(At(2, 2), cl::clYellow); // opaque cell background

    canvas().Brush().SetStyle(cl::bsClear);
    canvas().TextOut(20, 2, u"ii");
    // (20, 2) is the top left corner of the second text's cell. With the clear brush it keeps the
    // white that was there before.
    EXPECT_EQ(At(20, 2), cl::clWhite);
}

TEST_F(CanvasTest, TextRectClipsToTheRectangle) {
    // The clip is only 7 pixels wide, x 5 to 11. Eight W's are far wider than that, so without
    // clipping they would leave ink to the right of it.
    const cl::TRect clip = cl::Rect(5, 5, 12, 30);
    canvas().TextRect(clip, 5, 5, u"WWWWWWWW");
    const auto ink = InkInsideAndOutside(clip);
    EXPECT_GT(ink[0], 0);
    EXPECT_EQ(ink[1], 0);
}

TEST_F(CanvasTest, AFontChangeReachesTheNextDrawing) {
    // Measuring first puts a font to use before the change. The second measurement would repeat
    // the old height if the canvas went on using the old font.
    const int small = canvas().TextHeight(u"X");
    canvas().Font().SetHeight(-24);
    EXPECT_GT(canvas().TextHeight(u"X"), small);
    canvas().Font().SetStyle({cl::fsBold});
    canvas().Font().SetColor(cl::clRed);
    canvas().TextOut(0, 0, u"I");
    const cl::PixelBuffer pixels = bitmap.ToPixelBuffer();
    // One pixel of full red anywhere is enough. Smoothed glyph edges can hold blended colours, so
    // no fixed position is probed.
    bool red = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) red = red || (pixels.Pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    EXPECT_TRUE(red);
}

TEST_F(CanvasTest, CopyRectScalesWithTheNearestPixel) {
    TBitmap source(2, 2, cl::pf24bit);
    source.Canvas().SetPixel(0, 0, cl::clRed);
    source.Canvas().SetPixel(1, 0, cl::clLime);
    source.Canvas().SetPixel(0, 1, cl::clBlue);
    source.Canvas().SetPixel(1, 1, cl::clBlack);
    // 2 x 2 pixels grow to 8 x 8, so each source pixel becomes a 4 x 4 block. Target x 13 maps to
    // (13 - 10) * 2 / 8 = 0 and x 14 to 1, which puts the hard colour change between 13 and 14.
    canvas().CopyRect(cl::Rect(10, 10, 18, 18), source.Canvas(), cl::Rect(0, 0, 2, 2));
    EXPECT_EQ(At(10, 10), cl::clRed);
    EXPECT_EQ(At(13, 13), cl::clRed);
    EXPECT_EQ(At(14, 10), cl::clLime);
    EXPECT_EQ(At(17, 13), cl::clLime);
    EXPECT_EQ(At(10, 14), cl::clBlue);
    EXPECT_EQ(At(17, 17), cl::clBlack);
    EXPECT_EQ(At(18, 18), cl::clWhite);
}

TEST_F(CanvasTest, StretchDrawScalesAGraphicWithoutBlending) {
    TBitmap source(2, 1, cl::pf24bit);
    source.Canvas().SetPixel(0, 0, cl::clRed);
    source.Canvas().SetPixel(1, 0, cl::clBlue);
    canvas().StretchDraw(cl::Rect(0, 0, 6, 3), source);
    // Each source pixel becomes 3 wide and 3 high. Red is probed in the bottom row and blue in the
    // top row, so the height must be stretched as well.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(At(x, 2), cl::clRed) << x;
    for (int x = 3; x < 6; ++x) EXPECT_EQ(At(x, 0), cl::clBlue) << x;
    // Draw keeps the graphic's own size of 2 x 1, so x = 12 is already outside it.
    canvas().Draw(10, 10, source);
    EXPECT_EQ(At(10, 10), cl::clRed);
    EXPECT_EQ(At(11, 10), cl::clBlue);
    EXPECT_EQ(At(12, 10), cl::clWhite);
}

TEST_F(CanvasTest, DrawFocusRectInvertsTheEdge) {
    canvas().DrawFocusRect(cl::Rect(2, 2, 10, 10));
    // The edge of this 8 x 8 square has 28 pixels. A dotted pattern changes about half of them, so
    // more than 8 is a cautious lower limit.
    EXPECT_GT(InkInsideAndOutside(cl::Rect(2, 2, 10, 10))[0], 8); // a dotted edge
    EXPECT_EQ(InkInsideAndOutside(cl::Rect(3, 3, 9, 9))[0], 0);
    EXPECT_EQ(InkInsideAndOutside(cl::Rect(2, 2, 10, 10))[1], 0);
    canvas().DrawFocusRect(cl::Rect(2, 2, 10, 10)); // a second call takes it away
    EXPECT_EQ(InkInsideAndOutside(cl::Rect(0, 0, 40, 30))[0], 0);
}

TEST(Canvas, WithoutADCItRefusesToDraw) {
    TCanvas canvas;
    EXPECT_FALSE(canvas.HandleAllocated());
    // No DC was ever set, so the canvas has nothing to draw into and raises an exception rather
    // than dropping the call silently.
    EXPECT_THROW(canvas.FillRect(cl::Rect(0, 0, 1, 1)), cl::EInvalidOperation);
}

TEST(Canvas, ABorrowedDCGetsItsOwnObjectsBack) {
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    // The DC's first objects are noted before the canvas touches it, as the checks after the block
    // compare against them.
    const HGDIOBJ font = ::GetCurrentObject(dc.Get(), OBJ_FONT);
    const HGDIOBJ brush = ::GetCurrentObject(dc.Get(), OBJ_BRUSH);
    const HGDIOBJ pen = ::GetCurrentObject(dc.Get(), OBJ_PEN);
    {
        TCanvas canvas;
        canvas.SetHandle(dc.Get());
        // Rectangle needs the pen and the brush and TextExtent needs the font, so after both calls
        // all three canvas objects have had a reason to enter the DC.
        canvas.Rectangle(0, 0, 1, 1);
        canvas.TextExtent(u"x");
        EXPECT_NE(::GetCurrentObject(dc.Get(), OBJ_FONT), font);
        canvas.Pen().SetWidth(4); // the old pen leaves the DC before it is freed
        EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_PEN), pen);
        // Drawing again brings the new, wider pen into the DC, so the end of the canvas has a pen
        // to take out as well.
        canvas.LineTo(1, 1);
    }
    EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_FONT), font);
    EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_BRUSH), brush);
    EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_PEN), pen);
}

TEST_F(CanvasTest, ASavedStateComesBackWithoutTheCanvasObjects) {
    // A state stands for one pending restore. A copy would restore twice, so it can only be handed
    // on by a move.
    static_assert(!std::is_copy_constructible_v<cl::CanvasState> &&
                  std::is_nothrow_move_constructible_v<cl::CanvasState>);
    const HDC dc = canvas().Handle();
    canvas().TextExtent(u"x"); // the canvas font is in the DC now
    {
        // The saved state must not contain the canvas font. A restore would otherwise bring that
        // font back into the DC, and the SetHeight at the end would have to free a font that is
        // still selected.
        cl::CanvasState state(canvas());
        ::SetViewportOrgEx(dc, 10, 10, nullptr);
        ::IntersectClipRect(dc, 0, 0, 5, 5); // device pixels 10 .. 14
        canvas().Brush().SetColor(cl::clRed);
        // The fill asks for 40 x 30, but with the shifted origin and the clip only the block from
        // (10, 10) to (14, 14) turns red.
        canvas().FillRect(cl::Rect(0, 0, 40, 30));
        // The move hands over the restore. Both objects end with this block, yet the DC goes back
        // only once.
        cl::CanvasState moved(std::move(state));
    }
    EXPECT_EQ(At(12, 12), cl::clRed);
    EXPECT_EQ(At(16, 16), cl::clWhite); // clipped while the state was changed
    // If the origin were still (10, 10), this fill would start at device pixel (40, 30), beyond
    // the last one at (39, 29). The brush is still red, since the state restores the DC and not
    // the canvas's brush description.
    canvas().FillRect(cl::Rect(30, 20, 40, 30)); // origin and clip are back
    EXPECT_EQ(At(39, 29), cl::clRed);
    canvas().Font().SetHeight(-20); // the old font leaves the DC and can go
    EXPECT_GT(canvas().TextHeight(u"X"), 15);
}

TEST(Canvas, LockIsReentrantAndCounted) {
    TCanvas canvas;
    canvas.Lock();
    // The same thread already holds the lock, so TryLock succeeds and raises the count to 2. Each
    // successful TryLock needs its own Unlock, just as Lock does.
    EXPECT_TRUE(canvas.TryLock());
    EXPECT_EQ(canvas.LockCount(), 2);
    canvas.Unlock();
    canvas.Unlock();
    EXPECT_EQ(canvas.LockCount(), 0);
}

TEST(Canvas, ClipRectIsTheSurface) {
    TBitmap bitmap(17, 9);
    // Width and height differ, so a mix-up of the two would show.
    EXPECT_EQ(bitmap.Canvas().ClipRect(), cl::Rect(0, 0, 17, 9));
}
