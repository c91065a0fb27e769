/*
 * Paints the appearance of a progress bar into a bitmap in memory and judges it by single pixels.
 * Most tests apply the program's look, change one switch, draw through DrawBar and compare pixels
 * whose place follows from the bar's size of 378 by 15. Effects that would disturb a comparison
 * are switched off first, so that a difference can come only from the one under test. The value
 * text and the change notices are also checked directly, without drawing.
 */
#include "gdiplus/progress/TGDIPProgress.h"

#include "gdiplus/graphics/TGPGraphics.h"
#include "tests/gdiplus/GdipTestSupport.h"
#include "tests/gdiplus/progress/ProgramBar.h"

#include <string>

using namespace gdip;

namespace {

using TGDIPProgressTest = gdiptest::GdipTest;
using gdiptest::Blue;
using gdiptest::Green;
using gdiptest::Red;

// The sum runs from 0 for black to 765 for white, so it compares lightness without regard to hue.
int Brightness(std::uint32_t rgb) {
    return Red(rgb) + Green(rgb) + Blue(rgb);
}

const cl::TRect kBar{0, 0, 378, 15};

void DrawBar(TGDIPProgress& look, gdiptest::DibSurface& surface, double position) {
    // The graphics object lives only for this call, so it is gone before the caller reads the
    // surface's pixels.
    TGPGraphics graphics(surface.DC());
    look.Draw(graphics, kBar, 0, 100, position);
}

// Dark text pixels in the middle of the bar, where vpCenter puts the value.
int TextPixels(const gdiptest::DibSurface& surface) {
    int dark = 0;
    for (int y = 2; y < 13; ++y)
        for (int x = 170; x < 210; ++x)
            if (Brightness(surface.Pixel(x, y)) < 200) ++dark;
    return dark;
}

TEST_F(TGDIPProgressTest, TheProgramsBarAtItsPositions) {
    TGDIPProgress look;
    gdiptest::ApplyProgramLook(look);
    for (double position : {0.0, 10.0, 37.0, 100.0}) {
        // The grey backdrop differs from the silver frame of 0xC0C0C0, so a frame pixel left
        // unpainted would be noticed.
        gdiptest::DibSurface surface(378, 15, 0x808080);
        DrawBar(look, surface, position);
        surface.SavePng("progress_" + std::to_string(int(position)));
        SCOPED_TRACE(position);
        EXPECT_EQ(surface.Pixel(100, 0), 0xC0C0C0u);
        EXPECT_EQ(surface.Pixel(0, 7), 0xC0C0C0u);
        EXPECT_EQ(surface.Pixel(377, 7), 0xC0C0C0u);
        EXPECT_GT(TextPixels(surface), 5);
        if (position == 0) {
            // At 0 there is no fill at this pixel, and without the green of the fill its red and
            // green are equal.
            EXPECT_EQ(Green(surface.Pixel(20, 7)), Red(surface.Pixel(20, 7)));
        } else {
            // Column 4 lies inside the fill even at position 10, where it is about 37 pixels wide.
            // The green must be stronger in the upper row than in the lower one.
            const std::uint32_t upper = surface.Pixel(4, 5), lower = surface.Pixel(4, 9);
            EXPECT_GT(Green(upper) - Red(upper), 60);
            EXPECT_GT(Green(upper) - Red(upper), Green(lower) - Red(lower));
        }
    }
}

TEST_F(TGDIPProgressTest, TheGlossLightensTheTopRows) {
    TGDIPProgress look;
    gdiptest::ApplyProgramLook(look);
    look.SetValueVisible(false);
    gdiptest::DibSurface glossy(378, 15), plain(378, 15);
    DrawBar(look, glossy, 100);
    look.SetOverlays(false);
    DrawBar(look, plain, 100);
    // Row 2 is lightened, while row 7 must be the same in both pictures: the gloss ends above the
    // middle.
    EXPECT_GT(Brightness(glossy.Pixel(100, 2)), Brightness(plain.Pixel(100, 2)));
    EXPECT_EQ(Brightness(glossy.Pixel(100, 7)), Brightness(plain.Pixel(100, 7)));
}

TEST_F(TGDIPProgressTest, ShadowsDarkenTheInnerEdgesOnlyWhenSwitchedOn) {
    TGDIPProgress look;
    gdiptest::ApplyProgramLook(look);
    look.SetValueVisible(false);
    // With overlays and text off and the position at 0, the shadow is the only difference between
    // the two surfaces. The text would otherwise cover column 180.
    look.SetOverlays(false);
    gdiptest::DibSurface shaded(378, 15), flat(378, 15);
    DrawBar(look, shaded, 0);
    look.SetShadows(false);
    DrawBar(look, flat, 0);
    EXPECT_LT(Brightness(shaded.Pixel(2, 7)), Brightness(flat.Pixel(2, 7)));
    EXPECT_EQ(flat.Pixel(2, 7), 0xFFFFFFu);
    EXPECT_EQ(shaded.Pixel(180, 7), 0xFFFFFFu);
}

TEST_F(TGDIPProgressTest, ATransparentLookPaintsOnlyTheFilledPartAndTheText) {
    TGDIPProgress look;
    gdiptest::ApplyProgramLook(look);
    look.SetTransparent(true);
    gdiptest::DibSurface surface(378, 15, 0x336699);
    DrawBar(look, surface, 37);
    // At 37 the fill ends near column 140, so column 300 shows the backdrop and column 60 the
    // fill. Row 0 shows that the frame is left out too.
    EXPECT_EQ(surface.Pixel(300, 7), 0x336699u);
    EXPECT_EQ(surface.Pixel(100, 0), 0x336699u);
    EXPECT_NE(surface.Pixel(60, 7), 0x336699u);
}

TEST_F(TGDIPProgressTest, AFormatThatCannotTakeTheValueDrawsNoText) {
    TGDIPProgress look;
    gdiptest::ApplyProgramLook(look);
    look.SetValueFormat(u"%s and %d");
    // A format that does not fit a single number gives an empty text, not an exception, so drawing
    // can go on.
    EXPECT_EQ(look.ValueText(0, 100, 37), u"");
    gdiptest::DibSurface surface(378, 15);
    EXPECT_NO_THROW(DrawBar(look, surface, 0));
    // The bar is drawn at 0 so that no fill lies in the counted area; any dark pixel there would
    // have to be text.
    EXPECT_EQ(TextPixels(surface), 0);
}

TEST_F(TGDIPProgressTest, TheValueTextCanBeReplacedAndAnEmptyRangeShowsTheMaximum) {
    TGDIPProgress look;
    gdiptest::ApplyProgramLook(look);
    EXPECT_EQ(look.ValueText(0, 100, 37.4), u"37%");
    EXPECT_EQ(look.ValueText(50, 50, 50), u"50%");
    look.OnDrawValue = [](cl::TObject*, const cl::ustring& format, cl::ustring& text) {
        // The handler receives the text already formatted and may change it in place.
        EXPECT_EQ(format, u"%.0f%%");
        text = u"busy " + text;
    };
    EXPECT_EQ(look.ValueText(0, 100, 10), u"busy 10%");
}

TEST_F(TGDIPProgressTest, ChangesOfOwnedPartsAreAnnouncedAndAssignCopiesTheLook) {
    TGDIPProgress look;
    int changes = 0;
    look.OnChange = [&] { ++changes; };
    look.ProgressFill().SetColor(cl::clRed);
    look.Font().SetSize(20);
    look.SetShadows(false);
    look.SetShadows(false);
    // The fill's colour, the font's size and the first SetShadows make three. Setting the shadows
    // to the value they already have is not announced.
    EXPECT_EQ(changes, 3);
    TGDIPProgress copy;
    copy.Assign(&look);
    EXPECT_EQ(copy.ProgressFill().Color(), cl::clRed);
    EXPECT_FALSE(copy.Shadows());
    EXPECT_EQ(copy.Font().Size(), 20);
    // Only the one font was resized, so the copy must keep the two fonts apart.
    EXPECT_NE(copy.ProgressFont().Size(), 20);
}

} // namespace
