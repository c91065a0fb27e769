/*
 * Draws through TGPGraphics onto small in-memory surfaces and checks the result by reading pixels
 * back. A test makes the surface first and then a graphics object on its device context, so the
 * surface outlives the graphics. Drawing has to be finished before pixels are read, either by
 * ending the graphics object's scope or by a synchronous Flush. Other tests look only at returned
 * statuses, kept settings or measured sizes. Text tests share two fonts that are built once.
 */
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/brushes/TGPLinearGradientBrush.h"
#include "gdiplus/brushes/TGPPathGradientBrush.h"
#include "gdiplus/brushes/TGPPen.h"
#include "gdiplus/brushes/TGPSolidBrush.h"
#include "gdiplus/images/TGPBitmap.h"
#include "gdiplus/shapes/TGPGraphicsPath.h"
#include "gdiplus/shapes/TGPMatrix.h"
#include "gdiplus/text/TGPFont.h"
#include "gdiplus/values/GPTextBox.h"
#include "tests/gdiplus/GdipTestSupport.h"

#include <memory>

using namespace gdip;

namespace {

using TGPGraphicsTest = gdiptest::GdipTest;

std::unique_ptr<cl::TFont> MakeTextFont(int size) {
    auto font = std::make_unique<cl::TFont>();
    font->SetName(u"Tahoma");
    font->SetSize(size);
    font->SetColor(cl::clNavy);
    return font;
}

// Size 12 gives the normal font and any other size the 14 one, so a new size needs its own static.
// Both live until the program ends, which keeps the returned reference valid.
const cl::TFont& TextFont(int size = 12) {
    static const auto normal = MakeTextFont(12);
    static const auto large = MakeTextFont(14);
    return size == 12 ? *normal : *large;
}

// Right and bottom count as exclusive edges on both sides, so equal edges still mean inside.
bool Inside(const RECT& inner, const cl::TRect& outer) {
    return inner.left >= outer.Left && inner.top >= outer.Top && inner.right <= outer.Right &&
           inner.bottom <= outer.Bottom;
}

TEST_F(TGPGraphicsTest, ASolidRectangleIsReadBackExactly) {
    gdiptest::DibSurface surface(40, 30);
    {
        // The graphics object ends with this block, which completes its drawing before the loop
        // below reads the surface.
        TGPGraphics graphics(surface.DC());
        ASSERT_EQ(graphics.GetLastStatus(), gp::Ok);
        const TGPSolidBrush red(MakeArgb(255, 0xC0, 0x10, 0x20));
        ASSERT_EQ(graphics.FillRectangle(&red, MakeRect(5, 4, 20, 10)), gp::Ok);
    }
    surface.SavePng("solid_rectangle");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // The far edges are exclusive: 5 + 20 = 25 and 4 + 10 = 14, so (24, 13) is the last
            // red pixel and (25, 14) is white again.
            const bool in = x >= 5 && x < 25 && y >= 4 && y < 14;
            ASSERT_EQ(surface.Pixel(x, y), in ? 0xC01020u : 0xFFFFFFu) << x << "," << y;
        }
}

TEST_F(TGPGraphicsTest, StateSettingsAreKept) {
    gdiptest::DibSurface surface(4, 4);
    TGPGraphics graphics(surface.DC());
    EXPECT_EQ(graphics.SetSmoothingMode(4), gp::Ok);
    EXPECT_EQ(graphics.GetSmoothingMode(), 4);
    EXPECT_EQ(graphics.SetTextRenderingHint(gp::TextRenderingHintAntiAlias), gp::Ok);
    EXPECT_EQ(graphics.GetTextRenderingHint(), gp::TextRenderingHintAntiAlias);
    EXPECT_EQ(graphics.SetCompositingQuality(gp::CompositingQualityHighQuality), gp::Ok);
    EXPECT_EQ(graphics.GetCompositingQuality(), gp::CompositingQualityHighQuality);
    TGPMatrix shift(1, 0, 0, 1, 2, 2);
    EXPECT_EQ(graphics.SetTransform(&shift), gp::Ok);
    EXPECT_EQ(graphics.ResetTransform(), gp::Ok);
    // GDI+ refuses other calls on a graphics object while its HDC is handed out, so the handle
    // must be given back before further use.
    HDC dc = graphics.GetHDC();
    EXPECT_NE(dc, nullptr);
    EXPECT_EQ(graphics.ReleaseHDC(dc), gp::Ok);
}

TEST_F(TGPGraphicsTest, NilWrappersAreInvalidParameters) {
    gdiptest::DibSurface surface(4, 4);
    TGPGraphics graphics(surface.DC());
    TGPRectF box;
    EXPECT_EQ(graphics.DrawPath(nullptr, nullptr), gp::InvalidParameter);
    EXPECT_EQ(graphics.MeasureString(u"x", -1, nullptr, MakeRect(0, 0, 10, 10), box), gp::InvalidParameter);
    EXPECT_EQ(graphics.DrawString(u"x", -1, nullptr, MakePoint(0, 0), nullptr), gp::InvalidParameter);
    EXPECT_EQ(graphics.DrawImage(nullptr, 0, 0), gp::InvalidParameter);
    // The status of a failed call is stored as well as returned, so it can still be asked for
    // afterwards.
    EXPECT_EQ(graphics.GetLastStatus(), gp::InvalidParameter);
    EXPECT_EQ(surface.Pixel(1, 1), 0xFFFFFFu);
    // The cast picks the image constructor; a bare nullptr would fit a device context handle too.
    TGPGraphics noImage(static_cast<TGPImage*>(nullptr));
    EXPECT_EQ(noImage.GetLastStatus(), gp::InvalidParameter);
}

TEST_F(TGPGraphicsTest, DrawnTextChangesPixelsOnlyInsideItsRectangle) {
    gdiptest::DibSurface surface(200, 60);
    TGPGraphics graphics(surface.DC());
    const auto before = surface.Pixels();
    // DrawText writes the text's real extent back into its rectangle, so the original is kept
    // apart for the comparisons below.
    const cl::TRect given{10, 10, 190, 50};
    cl::TRect rect = given;
    const int height = graphics.DrawText(u"Zyr text", -1, rect, TextFont(), 0, cl::clYellow);
    graphics.Flush(gp::FlushIntentionSync);
    surface.SavePng("draw_text");
    EXPECT_GT(height, 0);
    // The returned height and the adjusted rectangle have to agree, as callers may lay out the
    // next line from either.
    EXPECT_EQ(height, rect.Bottom - rect.Top);
    EXPECT_LT(rect.Right, given.Right);
    const RECT changed = surface.ChangedArea(before);
    // Without this check an untouched surface could pass the containment test below.
    EXPECT_GT(changed.right, changed.left);
    EXPECT_TRUE(Inside(changed, given)) << changed.left << "," << changed.top << "," << changed.right << ","
                                        << changed.bottom;
    // The background box starts one pixel in and is as tall as the text.
    EXPECT_EQ(surface.Pixel(rect.Left, rect.Top + 1), 0xFFFFFFu);
    // Together with the pixel before it, this fixes the left edge of the yellow box: column Left
    // stays white and Left + 1 is filled.
    EXPECT_EQ(surface.Pixel(rect.Left + 1, rect.Top + 1), 0xFFFF00u);
    EXPECT_EQ(surface.Pixel(rect.Left + 1, rect.Bottom + 1), 0xFFFFFFu);
}

TEST_F(TGPGraphicsTest, MeasuringChangesTheRectangleButNoPixels) {
    gdiptest::DibSurface surface(200, 60);
    TGPGraphics graphics(surface.DC());
    const auto before = surface.Pixels();
    cl::TRect rect{10, 10, 190, 50};
    // The calculate-only style shrinks the rectangle to the text as drawing does, but must leave
    // the surface alone.
    const int height = graphics.DrawText(u"Zyr text", -1, rect, TextFont(), TextStyleCalculateOnly, cl::clNone);
    graphics.Flush(gp::FlushIntentionSync);
    EXPECT_EQ(surface.Pixels(), before);
    EXPECT_NE(rect.Right, 190);
    EXPECT_NE(rect.Bottom, 50);
    EXPECT_EQ(height, rect.Bottom - rect.Top);
    EXPECT_GT(graphics.TextWidth(u"Zyr text", TextFont()), 0);
    // Measuring by DrawText and by TextHeight must give one height, or measured layouts would not
    // match drawn text.
    EXPECT_EQ(height, graphics.TextHeight(u"Zyr text", TextFont()));
}

TEST_F(TGPGraphicsTest, MeasuringFromAnOriginHasNoWidthLimit) {
    gdiptest::DibSurface surface(4, 4);
    TGPGraphics graphics(surface.DC());
    const auto font = TGPGraphics::MakeFont(TextFont());
    const cl::ustring text = u"a rather long line of text that does not wrap";
    TGPRectF fromOrigin, narrow;
    ASSERT_EQ(graphics.MeasureString(text, -1, font.get(), MakePoint(0, 0), nullptr, fromOrigin), gp::Ok);
    // A layout width of 60 forces line breaks, so this result must be taller than the single line
    // measured from a point.
    ASSERT_EQ(graphics.MeasureString(text, -1, font.get(), MakeRect(0, 0, 60, 1000), narrow), gp::Ok);
    EXPECT_GT(fromOrigin.Width, 60);
    EXPECT_GT(narrow.Height, fromOrigin.Height);
    TGPRectF firstWord;
    // A length of 1 measures just the leading "a", while -1 stands for the whole string.
    ASSERT_EQ(graphics.MeasureString(text, 1, font.get(), MakePoint(0, 0), nullptr, firstWord), gp::Ok);
    EXPECT_LT(firstWord.Width, fromOrigin.Width);
}

// What the layer draws, gathered on one surface to be judged by eye.
TEST_F(TGPGraphicsTest, ASampleOfEveryKindOfDrawing) {
    gdiptest::DibSurface surface(320, 160, 0xF4F4F4);
    TGPGraphics graphics(surface.DC());
    graphics.SetSmoothingMode(4);
    graphics.SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
    const TGPLinearGradientBrush band(MakeRect(10, 10, 140, 30), 0xFF3060C0, 0xFFA0C8FF,
                                      gp::LinearGradientModeVertical);
    graphics.FillRectangle(&band, MakeRect(10, 10, 140, 30));
    TGPGraphicsPath round;
    // The four corner arcs run clockwise and GDI+ joins their ends with straight lines;
    // CloseFigure adds the left side. They span 170 to 300 and 10 to 40, the same rectangle the
    // angled gradient uses.
    round.AddArc(170, 10, 16, 16, 180, 90);
    round.AddArc(284, 10, 16, 16, 270, 90);
    round.AddArc(284, 24, 16, 16, 0, 90);
    round.AddArc(170, 24, 16, 16, 90, 90);
    round.CloseFigure();
    const TGPLinearGradientBrush angled(MakeRect(170, 10, 130, 30), 0xFF40A040, 0xFFD0FFD0, 45.0f);
    graphics.FillPath(&angled, &round);
    const TGPPen outline(0xFF205020, 1);
    graphics.DrawPath(&outline, &round);
    TGPGraphicsPath circle;
    circle.AddEllipse(10, 50, 60, 60);
    TGPPathGradientBrush radial(&circle);
    radial.SetCenterColor(0xFFFFFFFF);
    TGPColor surround[] = {0xFFC03030};
    int count = 1;
    // One surround colour serves the whole rim, so the fill runs from white in the centre to red
    // at the edge.
    radial.SetSurroundColors(surround, count);
    graphics.FillPath(&radial, &circle);
    const TGPSolidBrush orange(0xFFFF9020);
    // The points are listed in crossing order, so the outline cuts itself. Winding mode fills the
    // middle as well, where alternate mode would leave a hole.
    const TGPPointF star[] = {{110, 50}, {125, 110}, {85, 70}, {135, 70}, {95, 110}};
    graphics.FillPolygon(&orange, star, 5, gp::FillModeWinding);
    TGPPen dotted(0xFF000000, 2);
    dotted.SetDashStyle(gp::DashStyleDot);
    graphics.DrawEllipse(&dotted, 150, 55, 50, 50);
    graphics.DrawArc(&outline, MakeRect(210, 55, 50, 50), 0, 270);
    graphics.DrawLine(&outline, 270, 55, 310, 105);
    graphics.DrawRectangle(&dotted, 150, 55, 160, 50);
    cl::TRect rect{10, 120, 310, 150};
    graphics.DrawText(u"GDI+ layer sample", -1, rect, TextFont(14), 0, cl::clNone);
    graphics.Flush(gp::FlushIntentionSync);
    surface.SavePng("drawing_sample");
    // (40, 80) is the centre of the circle, where the gradient is white and so differs from the
    // grey ground.
    EXPECT_NE(surface.Pixel(40, 80), 0xF4F4F4u);
    // Blue rises from 0xC0 to 0xFF over 30 rows. Two rows down that is 192 + 63 * 2 / 30, about
    // 196 or 0xC4; the tolerance allows for rounding in the gradient.
    EXPECT_NEAR(int(surface.Pixel(12, 12) & 0xFF), 0xC4, 8);
}

} // namespace
