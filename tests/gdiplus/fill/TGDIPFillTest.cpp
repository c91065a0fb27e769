/*
 * Checks the fill object in three ways: what it paints, when it announces changes, and whether it
 * survives being saved and loaded. The painting tests set properties, fill a rectangle on an
 * offscreen surface and compare chosen pixels, which are read after the graphics object is gone or
 * has been flushed. The storage tests send a fill through INI sections and the clipboard and
 * compare what comes back. Some surfaces are also saved as PNG files to be looked at.
 */
#include "gdiplus/fill/TGDIPFill.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/ole/TClipboard.h"
#include "classlib/io/MemIniFile.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/Utf8.h"
#include "gdiplus/brushes/TGPPathGradientBrush.h"
#include "gdiplus/fill/FillPainting.h"
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/shapes/TGPGraphicsPath.h"
#include "tests/gdiplus/GdipTestSupport.h"

using namespace gdip;

namespace {

using TGDIPFillTest = gdiptest::GdipTest;
using gdiptest::Red;

// A rectangle one pixel high has no room for an area, so only its border can show. That takes both
// a border colour and a width above zero: red with width 1 draws, no colour or width 0 does not.
TEST_F(TGDIPFillTest, AOnePixelHighRectangleIsABorderLineOrNothing) {
    struct Case {
        cl::TColor border;
        int width;
        bool line;
    } cases[] = {{cl::clRed, 1, true}, {cl::clNone, 1, false}, {cl::clRed, 0, false}};
    for (const Case& c : cases) {
        gdiptest::DibSurface surface(40, 10);
        TGDIPFill fill;
        fill.SetBorderColor(c.border);
        fill.SetBorderWidth(c.width);
        {
            // The inner block ends the graphics object before the pixels are read, so its drawing
            // has reached the bitmap by then.
            TGPGraphics graphics(surface.DC());
            fill.Fill(&graphics, MakeRect(5, 5, 30, 1));
        }
        // The line runs from (5, 5) to (35, 6).
        const bool drawn = surface.Pixel(20, 5) != 0xFFFFFFu || surface.Pixel(20, 6) != 0xFFFFFFu;
        // The line falls by one row along its length, so halfway, at x = 20, it may land on row 5
        // or row 6. Either counts as drawn.
        EXPECT_EQ(drawn, c.line) << c.border << "/" << c.width;
        EXPECT_EQ(surface.Pixel(20, 3), 0xFFFFFFu);
    }
}

// The left half has a first colour only and the right half has none, so one surface shows both
// cases side by side.
TEST_F(TGDIPFillTest, WithoutASecondColourThePartIsSolidAndWithoutAFirstNothing) {
    gdiptest::DibSurface surface(60, 20);
    {
        TGPGraphics graphics(surface.DC());
        TGDIPFill solid;
        solid.SetColor(cl::MakeColor(200, 40, 40));
        solid.SetColorTo(cl::clNone);
        solid.Fill(&graphics, MakeRect(0, 0, 30, 20));
        TGDIPFill none;
        none.SetColor(cl::clNone);
        none.Fill(&graphics, MakeRect(30, 0, 30, 20));
    }
    // 200, 40, 40 is C8, 28, 28 in hexadecimal. Two opposite corners are compared because a
    // gradient would make them differ.
    EXPECT_EQ(surface.Pixel(2, 2), 0xC82828u);
    EXPECT_EQ(surface.Pixel(27, 17), 0xC82828u);
    // The right half keeps the white the surface started with.
    EXPECT_EQ(surface.Pixel(45, 10), 0xFFFFFFu);
}

// The shadow is not added outside the given rectangle but takes its room from the fill, and Fill
// returns the smaller area that is left.
TEST_F(TGDIPFillTest, AShadowTakesItsOffsetFromTheFill) {
    gdiptest::DibSurface surface(110, 30);
    TGDIPFill fill;
    fill.SetShadowOffset(3);
    fill.SetColorTo(cl::clNone);
    fill.SetColor(cl::clBlue);
    TGPRectF taken;
    {
        TGPGraphics graphics(surface.DC());
        taken = fill.Fill(&graphics, MakeRect(0, 0, 100, 20));
    }
    surface.SavePng("fill_shadow");
    // An offset of 3 leaves 100 - 3 = 97 of the width and 20 - 3 = 17 of the height.
    EXPECT_FLOAT_EQ(taken.Width, 97);
    EXPECT_FLOAT_EQ(taken.Height, 17);
    EXPECT_EQ(surface.Pixel(50, 8), 0x0000FFu);
    EXPECT_EQ(surface.Pixel(95, 15), 0x0000FFu);
    // x = 98 lies past the 97 columns of the fill but within the rectangle, so the fill's blue
    // must not reach it. x = 105 is outside the rectangle altogether.
    EXPECT_NE(surface.Pixel(98, 10), 0x0000FFu);
    EXPECT_EQ(surface.Pixel(105, 10), 0xFFFFFFu);
    // What the strip right of and below the fill shows is the shadow brush's
    // (next test): Wine's GDI+ paints no path gradient with a preset blend.
}

// Reads the brush's settings back instead of its pixels, so the result does not depend on how GDI+
// paints a preset blend.
TEST_F(TGDIPFillTest, TheShadowBrushIsClearAtTheOutlineAndTheShadowColourWithin) {
    const auto outline = MakeRoundedRectPath(MakeRect(0, 0, 100, 20), 5, rtBoth);
    const auto brush = MakeShadowBrush(*outline, cl::MakeColor(10, 20, 30));
    ASSERT_EQ(brush->GetLastStatus(), gp::Ok);
    EXPECT_EQ(brush->GetPointCount(), outline->GetPointCount());
    // Starts with a different mode than the expected one, so that the value must come from the
    // brush.
    WrapMode wrap = gp::WrapModeTile;
    ASSERT_EQ(brush->GetWrapMode(wrap), gp::Ok);
    EXPECT_EQ(wrap, gp::WrapModeClamp);
    ASSERT_EQ(brush->GetInterpolationColorCount(), 3);
    TGPColor colors[3] = {};
    float positions[3] = {};
    ASSERT_EQ(brush->GetInterpolationColors(colors, positions, 3), gp::Ok);
    const TGPColor shadow = 0xB40A141E; // alpha 180
    // Position 0 is the outline and 1 the centre. The colour goes from clear to the full shadow
    // colour over the first tenth and then stays the same.
    const TGPColor expected[] = {0x00000000, shadow, shadow};
    const float at[] = {0, 0.1f, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(colors[i], expected[i]) << i;
        EXPECT_FLOAT_EQ(positions[i], at[i]) << i;
    }
}

// The main colour fills the upper half and the mirror colour the lower, 20 rows each. Rounding of
// both ends applies to the shape as a whole, so the upper part is rounded only at the top and the
// lower part only at the bottom.
TEST_F(TGDIPFillTest, RoundedMirrorPartsRoundOnlyTheirOuterCorners) {
    gdiptest::DibSurface surface(60, 40);
    TGDIPFill fill;
    fill.SetColor(cl::clBlue);
    fill.SetColorTo(cl::clNone);
    fill.SetColorMirror(cl::clRed);
    fill.SetColorMirrorTo(cl::clNone);
    fill.SetRounding(8);
    fill.SetRoundingType(rtBoth);
    {
        TGPGraphics graphics(surface.DC());
        fill.Fill(&graphics, MakeRect(0, 0, 60, 40));
    }
    surface.SavePng("fill_rounded_mirror");
    // With a rounding of 8 the corner pixels lie outside the shape and stay white.
    EXPECT_EQ(surface.Pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(surface.Pixel(0, 39), 0xFFFFFFu);
    EXPECT_EQ(surface.Pixel(59, 0), 0xFFFFFFu);
    // Where the parts meet the corners are square.
    EXPECT_EQ(surface.Pixel(0, 17), 0x0000FFu);
    // Rows 17 and 22 lie close to the seam at 20 but not on it. Had the inner corners been rounded
    // by 8 too, the left edge would be white at both.
    EXPECT_EQ(surface.Pixel(0, 22), 0xFF0000u);
    EXPECT_EQ(surface.Pixel(30, 5), 0x0000FFu);
    EXPECT_EQ(surface.Pixel(30, 35), 0xFF0000u);
}

// The last argument of Fill is an opacity in which 255 stands for no override, leaving the fill's
// own opacity in force.
TEST_F(TGDIPFillTest, AnOpacityArgumentOtherThan255OverridesTheFillsOwn) {
    gdiptest::DibSurface surface(40, 10);
    TGDIPFill fill;
    fill.SetColor(cl::clBlack);
    fill.SetColorTo(cl::clNone);
    {
        TGPGraphics graphics(surface.DC());
        fill.Fill(&graphics, MakeRect(0, 0, 20, 10), 255, 128);
        fill.Fill(&graphics, MakeRect(20, 0, 20, 10), 255, 255);
    }
    // Black at 128 of 255 over white leaves about 255 - 128 = 127. The tolerance of 2 allows for
    // rounding in the blending.
    EXPECT_NEAR(Red(surface.Pixel(10, 5)), 127, 2);
    EXPECT_EQ(surface.Pixel(30, 5), 0x000000u);
}

// The mirror colour is set to red, which neither hatch colour contains, so one red pixel would
// give a mirror part away.
TEST_F(TGDIPFillTest, HatchNeverPaintsAMirrorPart) {
    gdiptest::DibSurface surface(40, 20);
    TGDIPFill fill;
    fill.SetGradientType(gtHatch);
    fill.SetHatchStyle(gp::HatchStyleCross);
    fill.SetColor(cl::clBlack);
    fill.SetColorTo(cl::clWhite);
    fill.SetColorMirror(cl::clRed);
    {
        TGPGraphics graphics(surface.DC());
        fill.Fill(&graphics, MakeRect(0, 0, 40, 20));
    }
    // The whole surface is searched, and the assertion stops at the first red pixel instead of
    // reporting hundreds.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_NE(surface.Pixel(x, y), 0xFF0000u) << x << "," << y;
}

// Counts the calls of OnChange through setters, a held update and an assignment.
TEST_F(TGDIPFillTest, ChangesAreAnnouncedOncePerDifferentValueAndNotWhileHeld) {
    TGDIPFill fill;
    int changes = 0;
    fill.OnChange = [&] { ++changes; };
    // Silver is the colour a new fill already has, so setting it is no change.
    fill.SetColor(cl::clSilver);
    EXPECT_EQ(changes, 0);
    fill.SetColor(cl::clRed);
    EXPECT_EQ(changes, 1);
    fill.BeginUpdate();
    fill.SetRounding(4);
    fill.SetGlow(gmGradient);
    // The first EndUpdate matches the BeginUpdate and the second is one too many. Neither
    // announces the changes made in between, so the count stays at 1.
    fill.EndUpdate();
    fill.EndUpdate();
    EXPECT_EQ(changes, 1);
    // Shows that announcements work again and that the extra EndUpdate did not upset the hold
    // count.
    fill.SetRounding(5);
    EXPECT_EQ(changes, 2);
    TGDIPFill other;
    other.SetColorMirror(cl::clLime);
    other.SetBorderColor(cl::clNavy);
    // Assign changes several properties, among them the colour, the mirror colour and the
    // rounding, but announces them together as one change.
    fill.Assign(&other);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(fill.ColorMirror(), cl::clLime);
    // The rounding of 5 is replaced by the other fill's untouched 0, so Assign copies defaults as
    // well.
    EXPECT_EQ(fill.Rounding(), 0);
}

// Sends a fill with unusual values and one picture through an INI section into a new fill. The
// second picture is left out on purpose, to see that an empty one stays empty.
TEST_F(TGDIPFillTest, TheIniFormKeepsEveryPropertyAndBothPictures) {
    TGDIPFill fill;
    fill.SetColor(cl::MakeColor(1, 2, 3));
    fill.SetGradientType(gtAngle);
    fill.SetAngle(33);
    fill.SetPictureSize(psCustom);
    fill.SetOpacityMirror(77);
    fill.SetGlow(gmRadialGradient);
    fill.SetRoundingType(rtLeft);
    const std::string png = gdiptest::PngBytes(3, 2, 0xFF102030);
    cl::MemoryStream pictureBytes(png);
    fill.Picture().LoadFromStream(pictureBytes);
    cl::MemIniFile ini;
    fill.SaveToFile(ini, u"Fill");
    // The value is stored as the enumeration's number. The default of -1 would reveal a key that
    // was never written.
    EXPECT_EQ(ini.ReadInteger(u"Fill", u"PictureSize", -1), int(psCustom));

    TGDIPFill loaded;
    int changes = 0;
    loaded.OnChange = [&] { ++changes; };
    loaded.LoadFromFile(ini, u"Fill");
    // Loading sets many properties but is announced once, after OnChange was attached to the new
    // fill.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(loaded.Color(), cl::MakeColor(1, 2, 3));
    EXPECT_EQ(loaded.GradientType(), gtAngle);
    EXPECT_EQ(loaded.Angle(), 33);
    EXPECT_EQ(loaded.PictureSize(), psCustom);
    EXPECT_EQ(loaded.OpacityMirror(), 77);
    EXPECT_EQ(loaded.Glow(), gmRadialGradient);
    EXPECT_EQ(loaded.RoundingType(), rtLeft);
    // The picture comes back byte for byte, so it is stored in its encoded form and not compressed
    // anew.
    EXPECT_EQ(loaded.Picture().Bytes(), png);
    EXPECT_TRUE(loaded.BackGroundPicture().Empty());
}

// Each integer key of the INI form is read and written under its own name: a
// section that gives every key a number of its own comes back as it was.
TEST_F(TGDIPFillTest, EveryIntegerKeyReadsBackUnderItsOwnName) {
    const char16_t* const keys[] = {u"Color",
                                    u"ColorTo",
                                    u"ColorMirror",
                                    u"ColorMirrorTo",
                                    u"GradientType",
                                    u"GradientMirrorType",
                                    u"HatchStyle",
                                    u"HatchStyleMirror",
                                    u"BackGroundPictureMode",
                                    u"BackGroundPicturePosition",
                                    u"BackGroundPictureLeft",
                                    u"BackGroundPictureTop",
                                    u"PicturePosition",
                                    u"PictureLeft",
                                    u"PictureTop",
                                    u"PictureSize",
                                    u"PictureWidth",
                                    u"PictureHeight",
                                    u"Opacity",
                                    u"OpacityTo",
                                    u"OpacityMirror",
                                    u"OpacityMirrorTo",
                                    u"BorderColor",
                                    u"BorderOpacity",
                                    u"BorderWidth",
                                    u"Rounding",
                                    u"RoundingType",
                                    u"ShadowOffset",
                                    u"ShadowColor",
                                    u"Angle",
                                    u"Glow",
                                    u"GlowGradientColor",
                                    u"GlowRadialColor"};
    cl::MemIniFile written;
    // The numbers run from 1 to 33 in the order of the list: Color gets 1 and PictureSize 16. None
    // is -1, the default used when reading back.
    for (std::size_t i = 0; i < std::size(keys); ++i) written.WriteInteger(u"Fill", keys[i], static_cast<int>(i) + 1);
    TGDIPFill fill;
    // The numbers have to pass through the fill unaltered, for enumerated properties too:
    // RoundingType gets 27. A loader that limited or replaced such values would fail this test.
    fill.LoadFromFile(written, u"Fill");
    cl::MemIniFile saved;
    fill.SaveToFile(saved, u"Fill");
    // A key loaded into the wrong property would be saved with another key's number, and the key
    // name in the message tells which one it was.
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(saved.ReadInteger(u"Fill", keys[i], -1), static_cast<int>(i) + 1) << cl::Utf8Encode(keys[i]);
}

// The first pair, 89, is valid and ZZ is not, so the error must come from checking the digits. The
// size written next to the text matches its four characters.
TEST_F(TGDIPFillTest, APictureTextThatIsNotHexadecimalIsRefused) {
    cl::MemIniFile ini;
    ini.WriteString(u"Fill", u"Picture", u"89ZZ");
    ini.WriteInteger(u"Fill", u"PictureTextSize", 4);
    TGDIPFill fill;
    try {
        fill.LoadFromFile(ini, u"Fill");
        // Reached only if loading raised nothing, which would be the failure.
        FAIL() << "no error";
    } catch (const cl::EConvertError& e) {
        EXPECT_EQ(e.Message(), u"No Hex-Number");
    }
}

// Every kind of part, with glow, focus and rounding, to be judged by eye.
TEST_F(TGDIPFillTest, ASampleOfFills) {
    // The grey background sets the samples off from white and serves as the unpainted colour in
    // the check at the end.
    gdiptest::DibSurface surface(330, 120, 0xF0F0F0);
    TGPGraphics graphics(surface.DC());
    const struct {
        TGDIPGradientType type;
        TGlowMode glow;
        int rounding;
    } samples[] = {{gtVertical, gmNone, 0}, {gtHorizontal, gmGradient, 4},  {gtForwardDiagonal, gmRadial, 8},
                   {gtRadial, gmNone, 6},   {gtAngle, gmRadialGradient, 3}, {gtHatch, gmNone, 0}};
    int i = 0;
    for (const auto& s : samples) {
        TGDIPFill fill;
        fill.SetGradientType(s.type);
        fill.SetColor(cl::MakeColor(40, 90, 200));
        fill.SetColorTo(cl::MakeColor(180, 210, 255));
        // The hatch sample gets no mirror colour, since a hatch paints no mirror part.
        fill.SetColorMirror(s.type == gtHatch ? cl::clNone : cl::MakeColor(20, 60, 160));
        fill.SetColorMirrorTo(cl::MakeColor(120, 170, 250));
        fill.SetGradientMirrorType(s.type == gtRadial ? gtRadial : gtVertical);
        fill.SetBorderColor(cl::MakeColor(20, 40, 90));
        fill.SetRounding(s.rounding);
        fill.SetGlow(s.glow);
        fill.SetAngle(30);
        // The samples at odd positions get a shadow, and only the fifth is drawn focused.
        fill.SetShadowOffset(i % 2 == 0 ? 0 : 4);
        fill.SetFocus(i == 4);
        // Places the samples in two rows of three. The fifth, i = 4, starts at 10 + 1 * 105 = 115
        // across and 10 + 1 * 55 = 65 down, which leaves gaps of 5 and 7 pixels between the
        // rectangles.
        fill.Fill(&graphics, MakeRect(float(10 + (i % 3) * 105), float(10 + (i / 3) * 55), 100, 48));
        ++i;
    }
    // The graphics object lives until the end of the test, so the drawing is flushed before the
    // surface is saved and read.
    graphics.Flush(gp::FlushIntentionSync);
    surface.SavePng("fill_sample");
    // (60, 30) lies inside the first sample, so this only confirms that something was painted
    // there; the rest is left to the eye.
    EXPECT_NE(surface.Pixel(60, 30), 0xF0F0F0u);
}

} // namespace

namespace {

// Copies a fill through the system clipboard, replacing what was on it, and then checks that
// foreign content is ignored.
TEST_F(TGDIPFillTest, TheClipboardFormCarriesAFillThere) {
    TGDIPFill fill;
    fill.SetColor(cl::clTeal);
    fill.SetRounding(7);
    fill.SetGlow(gmRadial);
    cl::MemoryStream png(gdiptest::PngBytes(2, 2, 0xFF00FF00));
    fill.BackGroundPicture().LoadFromStream(png);
    fill.SaveToClipBoard();
    EXPECT_TRUE(cl::Clipboard().HasFormat(TGDIPFill::ClipboardFormat()));
    TGDIPFill pasted;
    pasted.LoadFromClipBoard();
    EXPECT_EQ(pasted.Color(), cl::clTeal);
    EXPECT_EQ(pasted.Rounding(), 7);
    EXPECT_EQ(pasted.Glow(), gmRadial);
    // Compares the encoded bytes, so the picture has to travel unchanged along with the plain
    // properties.
    EXPECT_EQ(pasted.BackGroundPicture().Bytes(), fill.BackGroundPicture().Bytes());
    cl::Clipboard().SetAsText(u"plain text");
    TGDIPFill untouched;
    untouched.LoadFromClipBoard();
    // With only text on the clipboard, loading neither fails nor changes the fill, which keeps the
    // silver of a new one.
    EXPECT_EQ(untouched.Color(), cl::clSilver);
}

} // namespace
