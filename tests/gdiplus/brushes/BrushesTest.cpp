/*
 * Checks the brush and pen wrappers against a running GDI+, mostly by setting a property and
 * reading it back. The tests cover both the status a call returns and the one the object keeps,
 * and they pin down which bad arguments are refused. Colours are 0xAARRGGBB values. Only the
 * preset blend test draws and looks at pixels; the others need no surface.
 */
#include "gdiplus/brushes/TGPBrush.h"
#include "gdiplus/brushes/TGPHatchBrush.h"
#include "gdiplus/brushes/TGPLinearGradientBrush.h"
#include "gdiplus/brushes/TGPPathGradientBrush.h"
#include "gdiplus/brushes/TGPPen.h"
#include "gdiplus/brushes/TGPSolidBrush.h"
#include "gdiplus/brushes/TGPTextureBrush.h"
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/images/TGPBitmap.h"
#include "gdiplus/shapes/TGPGraphicsPath.h"
#include "tests/gdiplus/GdipTestSupport.h"

#include <vector>

using namespace gdip;

namespace {

using BrushesTest = gdiptest::GdipTest;

// The base class can be created on its own but creates no GDI+ brush, so its status says so from
// the start.
TEST_F(BrushesTest, ABareBrushHasNoHandleAndStatusNotImplemented) {
    TGPBrush brush;
    EXPECT_EQ(brush.NativeBrush(), nullptr);
    EXPECT_EQ(brush.GetLastStatus(), gp::NotImplemented);
}

// A path gradient takes at most one surround colour per path point. The triangle has three, so a
// single colour is accepted and four are not.
TEST_F(BrushesTest, MoreSurroundColoursThanPointsAreRefusedWithoutTouchingTheBrush) {
    TGPGraphicsPath path;
    const TGPPointF points[] = {{0, 0}, {40, 0}, {20, 30}};
    path.AddPolygon(points, 3);
    TGPPathGradientBrush brush(&path);
    ASSERT_EQ(brush.GetLastStatus(), gp::Ok);
    ASSERT_EQ(brush.GetPointCount(), 3);
    const TGPColor one[] = {0xFF112233};
    // The count is passed by reference, as the call can write back how many colours it took; that
    // is why it is a variable and is checked afterwards.
    int count = 1;
    ASSERT_EQ(brush.SetSurroundColors(one, count), gp::Ok);
    EXPECT_EQ(count, 1);

    const TGPColor four[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    // In turn: more colours than the three points, no colours, a negative count, and a count that
    // would fit but comes without an array.
    struct Case {
        const TGPColor* colors;
        int count;
    } refused[] = {{four, 4}, {four, 0}, {four, -1}, {nullptr, 2}};
    for (const Case& c : refused) {
        int asked = c.count;
        EXPECT_EQ(brush.SetSurroundColors(c.colors, asked), gp::InvalidParameter) << c.count;
        // A refused call leaves the caller's count as it was.
        EXPECT_EQ(asked, c.count);
        // The refusal is also kept in the object, not only returned.
        EXPECT_EQ(brush.GetLastStatus(), gp::InvalidParameter);
    }
    std::vector<TGPColor> read(3, 0);
    int readCount = 3;
    ASSERT_EQ(brush.GetSurroundColors(read.data(), readCount), gp::Ok);
    // The colour set before the refused calls is still there, so none of them got through to the
    // brush.
    EXPECT_EQ(read[0], 0xFF112233u);
}

// The count tells the call how much room the buffer has. Three colours are set, so room for two is
// too little and room for three is just enough.
TEST_F(BrushesTest, ReadingSurroundColoursIntoTooSmallABufferIsInsufficientBuffer) {
    TGPGraphicsPath path;
    const TGPPointF points[] = {{0, 0}, {40, 0}, {20, 30}};
    path.AddPolygon(points, 3);
    TGPPathGradientBrush brush(&path);
    const TGPColor three[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    int count = 3;
    ASSERT_EQ(brush.SetSurroundColors(three, count), gp::Ok);
    std::vector<TGPColor> read(3, 0);
    int small = 2;
    EXPECT_EQ(brush.GetSurroundColors(read.data(), small), gp::InsufficientBuffer);
    // The count is sufficient here, so the missing buffer alone causes the refusal, and with a
    // different status from that of a short buffer.
    int none = 3;
    EXPECT_EQ(brush.GetSurroundColors(nullptr, none), gp::InvalidParameter);
    int enough = 3;
    EXPECT_EQ(brush.GetSurroundColors(read.data(), enough), gp::Ok);
    EXPECT_EQ(enough, 3);
    EXPECT_EQ(read, (std::vector<TGPColor>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));
}

// A count of zero or less, or a missing colour array, is refused for both kinds of gradient before
// a valid blend of three is accepted. The positions run from 0 to 1, as GDI+ demands of a blend.
TEST_F(BrushesTest, InterpolationColoursNeedAtLeastOneColour) {
    TGPLinearGradientBrush linear(MakeRect(0, 0, 10, 10), 0xFF000000, 0xFFFFFFFF, gp::LinearGradientModeHorizontal);
    const TGPColor colors[] = {0xFF000000, 0xFF808080, 0xFFFFFFFF};
    const float positions[] = {0, 0.5f, 1};
    EXPECT_EQ(linear.SetInterpolationColors(colors, positions, 0), gp::InvalidParameter);
    EXPECT_EQ(linear.SetInterpolationColors(colors, positions, 3), gp::Ok);
    // The brush must still accept other settings after the refused call and the blend.
    EXPECT_EQ(linear.SetGammaCorrection(true), gp::Ok);

    TGPGraphicsPath path;
    path.AddEllipse(0, 0, 20, 20);
    TGPPathGradientBrush radial(&path);
    EXPECT_EQ(radial.SetInterpolationColors(nullptr, positions, 3), gp::InvalidParameter);
    EXPECT_EQ(radial.SetInterpolationColors(colors, positions, -2), gp::InvalidParameter);
    EXPECT_EQ(radial.SetInterpolationColors(colors, positions, 3), gp::Ok);
    EXPECT_EQ(radial.SetWrapMode(gp::WrapModeClamp), gp::Ok);
}

// Wine's GDI+ takes a preset blend on a path gradient but then paints
// nothing with the brush; Windows paints the blend.
TEST_F(BrushesTest, WinePaintsNoPathGradientWithAPresetBlend) {
    // The surface is larger than the path and starts white, the colour that the final check
    // expects to find unchanged.
    gdiptest::DibSurface surface(110, 30);
    TGPGraphicsPath path;
    path.AddRectangle(MakeRectI(0, 0, 100, 20));
    TGPPathGradientBrush brush(&path);
    const TGPColor colors[] = {0x00000000, 0xB4808080, 0xB4808080};
    const float positions[] = {0, 0.1f, 1};
    // Setting the blend has to succeed, otherwise an unpainted surface would prove nothing about
    // the painting.
    ASSERT_EQ(brush.SetInterpolationColors(colors, positions, 3), gp::Ok);
    TGPGraphics graphics(surface.DC());
    ASSERT_EQ(graphics.FillPath(&brush, &path), gp::Ok);
    // The graphics object is still alive when the pixel is read, so pending drawing is forced out
    // first.
    graphics.Flush(gp::FlushIntentionSync);
    // (50, 10) is the middle of the 100 by 20 path, where a painted blend would show grey. The
    // fill reports Ok and yet the pixel stays white.
    EXPECT_EQ(surface.Pixel(50, 10), 0xFFFFFFu);
}

// The half-transparent colour shows that alpha survives the round trip, and the point (5, 7)
// differs from the ellipse's own centre at (10, 10), so it cannot be a default.
TEST_F(BrushesTest, PathGradientCentreColourAndPointRoundTrip) {
    TGPGraphicsPath path;
    path.AddEllipse(0, 0, 20, 20);
    TGPPathGradientBrush brush(&path);
    EXPECT_EQ(brush.SetCenterColor(0x80FF8000), gp::Ok);
    TGPColor centre = 0;
    EXPECT_EQ(brush.GetCenterColor(centre), gp::Ok);
    EXPECT_EQ(centre, 0x80FF8000u);
    EXPECT_EQ(brush.SetCenterPoint(MakePoint(5, 7)), gp::Ok);
    TGPPointF point;
    EXPECT_EQ(brush.GetCenterPoint(point), gp::Ok);
    EXPECT_FLOAT_EQ(point.X, 5);
    EXPECT_FLOAT_EQ(point.Y, 7);
}

// Two different colours are used so that an exchange of foreground and background would show.
TEST_F(BrushesTest, HatchBrushAnswersItsStyleAndColours) {
    TGPHatchBrush brush(gp::HatchStyleCross, 0xFF102030, 0xFFFFFFFF);
    EXPECT_EQ(brush.GetHatchStyle(), int(gp::HatchStyleCross));
    TGPColor fore = 0, back = 0;
    EXPECT_EQ(brush.GetForegroundColor(fore), gp::Ok);
    EXPECT_EQ(brush.GetBackgroundColor(back), gp::Ok);
    EXPECT_EQ(fore, 0xFF102030u);
    EXPECT_EQ(back, 0xFFFFFFFFu);
}

TEST_F(BrushesTest, TextureBrushKeepsItsWrapModeAndImage) {
    TGPBitmap bitmap(4, 4);
    TGPTextureBrush brush(&bitmap, gp::WrapModeTile);
    ASSERT_EQ(brush.GetLastStatus(), gp::Ok);
    // The new mode differs from the one given to the constructor, so the next line cannot pass on
    // the old value.
    EXPECT_EQ(brush.SetWrapMode(gp::WrapModeTileFlipX), gp::Ok);
    EXPECT_EQ(brush.GetWrapMode(), gp::WrapModeTileFlipX);
    EXPECT_EQ(brush.TranslateTransform(2, 3), gp::Ok);
    EXPECT_EQ(brush.ResetTransform(), gp::Ok);
    const auto image = brush.GetImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 4u);
    // Takes only a 2 by 2 part of the 4 by 4 bitmap.
    TGPTextureBrush part(&bitmap, gp::WrapModeClamp, 0, 0, 2, 2);
    EXPECT_EQ(part.GetLastStatus(), gp::Ok);
    // The cast gives the null pointer a type, so that the compiler can choose among the overloaded
    // constructors. A missing image has to end as a status, not a crash.
    TGPTextureBrush none(static_cast<const TGPImage*>(nullptr), gp::WrapModeTile);
    EXPECT_EQ(none.GetLastStatus(), gp::InvalidParameter);
}

// A pen hands out its brush as a wrapper of the class that fits its pen type. The casts check that
// class for a solid colour, a hatch and a linear gradient.
TEST_F(BrushesTest, PenDashStyleAndItsBrushOfTheMatchingKind) {
    TGPPen pen(0xFF336699, 2);
    EXPECT_EQ(pen.GetDashStyle(), gp::DashStyleSolid);
    EXPECT_EQ(pen.SetDashStyle(gp::DashStyleDot), gp::Ok);
    EXPECT_EQ(pen.GetDashStyle(), gp::DashStyleDot);
    EXPECT_EQ(pen.SetEndCap(gp::LineCapRound), gp::Ok);
    EXPECT_EQ(pen.GetPenType(), int(gp::PenTypeSolidColor));
    auto brush = pen.GetBrush();
    ASSERT_NE(brush, nullptr);
    EXPECT_NE(dynamic_cast<TGPSolidBrush*>(brush.get()), nullptr);
    EXPECT_NE(brush->NativeBrush(), nullptr);

    TGPHatchBrush hatch(gp::HatchStyleHorizontal, 0xFF000000);
    // Setting a brush changes the pen's type, so the next GetBrush has to produce a different
    // class than before.
    EXPECT_EQ(pen.SetBrush(&hatch), gp::Ok);
    EXPECT_EQ(pen.GetPenType(), int(gp::PenTypeHatchFill));
    auto hatchOfPen = pen.GetBrush();
    ASSERT_NE(dynamic_cast<TGPHatchBrush*>(hatchOfPen.get()), nullptr);
    EXPECT_EQ(static_cast<TGPHatchBrush*>(hatchOfPen.get())->GetHatchStyle(), int(gp::HatchStyleHorizontal));

    TGPLinearGradientBrush line(MakePointI(0, 0), MakePointI(10, 0), 0xFF000000, 0xFFFFFFFF);
    TGPPen gradientPen(&line, 3);
    EXPECT_EQ(gradientPen.GetLastStatus(), gp::Ok);
    // The brush returned here is a temporary that lives until the end of the statement, long
    // enough for the cast.
    EXPECT_NE(dynamic_cast<TGPLinearGradientBrush*>(gradientPen.GetBrush().get()), nullptr);
}

} // namespace
