/*
 * Draws into small in-memory bitmaps and reads single pixels back to check gradients, alpha and
 * masked images, disabled glyphs, embossed text, grip dots and text measuring. Expected colours
 * are literals or come from the shared mixing helpers, so the drawing code has to round exactly as
 * they do. Tests that depend on system colours install a lambda as the colour source and take it
 * out again at the end, because that source is global state. Mind the byte orders: a TColor holds
 * red in its lowest byte, while a scan line holds blue first.
 */
#include "tests/support/gui/ControlsTestSupport.h"

#include "classlib/core/Exception.h"
#include "controls/common/ColorMixing.h"
#include "controls/drawing/GripDots.h"
#include "controls/drawing/NxGradients.h"
#include "controls/drawing/NxText.h"
#include "controls/drawing/TDrawProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

using namespace nx;
using controlstest::FilledBitmap;

namespace {

// A 32-bit bitmap of one pixel colour and alpha.
std::unique_ptr<cl::TBitmap> AlphaBitmap(int w, int h, std::uint8_t blue, std::uint8_t green, std::uint8_t red,
                                         std::uint8_t alpha) {
    auto bitmap = std::make_unique<cl::TBitmap>(w, h, cl::pf32bit);
    for (int y = 0; y < h; ++y) {
        // The row pointer is fetched anew for each y, so the loop relies neither on the row order
        // in memory nor on padding between rows.
        auto* p = static_cast<std::uint8_t*>(bitmap->ScanLine(y));
        for (int x = 0; x < w; ++x, p += 4) {
            // Bytes lie in memory as blue, green, red, alpha, which is why the parameters come in
            // that order and not as in MakeColor.
            p[0] = blue;
            p[1] = green;
            p[2] = red;
            p[3] = alpha;
        }
    }
    return bitmap;
}

} // namespace

TEST(Gradients, OnePixelWideDrawsTheStartColour) {
    auto target = FilledBitmap(10, 10, cl::clBlack);
    // The rectangle is one column wide, x = 2, and runs from y = 1 to y = 8. With a single step
    // the ratio stays 0, so the end colour white must not appear.
    FillHorzGradient(target->Canvas(), cl::Rect(2, 1, 3, 9), 0x204060, cl::clWhite);
    for (int y = 1; y < 9; ++y) EXPECT_EQ(target->Canvas().Pixel(2, y), cl::TColor{0x204060}) << y;
    EXPECT_EQ(target->Canvas().Pixel(2, 9), cl::clBlack); // the end point is not drawn
    EXPECT_EQ(target->Canvas().Pixel(3, 1), cl::clBlack);
}

TEST(Gradients, ColumnsAndRowsCarryTheirRatio) {
    auto target = FilledBitmap(8, 8, cl::clBlack);
    FillHorzGradient(target->Canvas(), cl::Rect(0, 0, 4, 4), 0x000000, 0x0000FF);
    // The ratio is x divided by the width, not by width - 1: the four columns get 0, 0.25, 0.5 and
    // 0.75, and the end colour itself is never reached.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target->Canvas().Pixel(x, 2), BlendColors(0, 0xFF, x / 4.0)) << x;
    // The last column is not quite the end colour.
    EXPECT_NE(target->Canvas().Pixel(3, 0), cl::TColor{0xFF});
    // The rectangle starts at y = 4, so the ratio has to count from its top edge and not from the
    // top of the canvas.
    FillVertGradient(target->Canvas(), cl::Rect(4, 4, 8, 8), 0xFFFFFF, 0xFF0000);
    for (int y = 4; y < 8; ++y)
        EXPECT_EQ(target->Canvas().Pixel(6, y), BlendColors(0xFFFFFF, 0xFF0000, (y - 4) / 4.0)) << y;
    // An empty rectangle draws nothing.
    FillVertGradient(target->Canvas(), cl::Rect(0, 6, 3, 6), cl::clWhite, cl::clWhite);
    EXPECT_EQ(target->Canvas().Pixel(0, 6), cl::clBlack);
}

TEST(AlphaBitmaps, AlphaDecidesBetweenPixelAndBackground) {
    struct Case {
        std::uint8_t alpha;
        cl::TColor expected;
    };
    // Pixel blue 200, green 100, red 50 over a background of 0x102030 (red 0x30).
    const Case cases[] = {
        {0, 0x102030},
        {255, cl::MakeColor(50, 100, 200)},
        {128, cl::MakeColor(BlendByte(50, 0x30, 128), BlendByte(100, 0x20, 128), BlendByte(200, 0x10, 128))},
    };
    for (const Case& c : cases) {
        auto target = FilledBitmap(6, 6, 0x102030);
        auto glyph = AlphaBitmap(2, 2, 200, 100, 50, c.alpha);
        // A 2 x 2 glyph at (1, 1) covers x and y from 1 to 2, so (2, 2) is its last pixel and (3,
        // 3) the first one beyond it.
        TDrawProvider::ApplyBitmap(target->Canvas(), 1, 1, *glyph);
        EXPECT_EQ(target->Canvas().Pixel(2, 2), c.expected) << int(c.alpha);
        EXPECT_EQ(target->Canvas().Pixel(3, 3), cl::TColor{0x102030}); // outside the glyph
        // The glyph itself is not changed.
        EXPECT_EQ(static_cast<std::uint8_t*>(glyph->ScanLine(0))[3], c.alpha);
    }
}

TEST(AlphaBitmaps, DrawAlphaBitmapMixesWithTheShiftByEight) {
    auto target = FilledBitmap(4, 4, cl::clBlack);
    auto glyph = AlphaBitmap(1, 1, 255, 255, 255, 255);
    // White at full alpha over black loses one step per channel here: 255 * 255 = 65025, and
    // shifted right by 8 that is 254, or 0xFE. ApplyBitmap, in contrast, gives the exact colour at
    // alpha 255.
    DrawAlphaBitmap(target->Canvas(), 0, 0, *glyph);
    EXPECT_EQ(target->Canvas().Pixel(0, 0), cl::TColor{0xFEFEFE});
}

TEST(AlphaBitmaps, OtherFormatsAreDrawnUnchanged) {
    auto target = FilledBitmap(4, 4, cl::clBlack);
    // This bitmap is not in the 32-bit format and has no alpha to apply, so its pixels must arrive
    // as they are.
    auto glyph = FilledBitmap(2, 2, 0x123456);
    TDrawProvider::ApplyBitmap(target->Canvas(), 1, 1, *glyph);
    EXPECT_EQ(target->Canvas().Pixel(2, 2), cl::TColor{0x123456});
}

TEST(AlphaBitmaps, DrawBitmapBlendsOverAPlainColour) {
    // Index 15 is the system's button face, the colour that clBtnFace stands for. Fixing it makes
    // the expected blend independent of the desktop's settings.
    cl::SetSystemColorSource([](int index) { return index == 15 ? cl::TColor{0x405060} : cl::TColor{0}; });
    struct Case {
        std::uint8_t alpha;
        cl::TColor expected;
    };
    // Pixel blue 200, green 100, red 50 over the button face (red 0x60, green 0x50, blue 0x40); the canvas
    // under the bitmap does not show.
    const Case cases[] = {
        {0, 0x405060},
        {255, cl::MakeColor(50, 100, 200)},
        {64, cl::MakeColor(BlendByte(50, 0x60, 64), BlendByte(100, 0x50, 64), BlendByte(200, 0x40, 64))},
    };
    for (const Case& c : cases) {
        // The canvas is white so that a blend with the canvas instead of the button face would
        // show: at alpha 0 the result would be white and not 0x405060.
        auto target = FilledBitmap(6, 6, cl::clWhite);
        auto glyph = AlphaBitmap(2, 2, 200, 100, 50, c.alpha);
        TDrawProvider::DrawBitmap(target->Canvas(), 2, 2, *glyph, cl::clBtnFace);
        EXPECT_EQ(target->Canvas().Pixel(3, 3), c.expected) << int(c.alpha);
        EXPECT_EQ(target->Canvas().Pixel(4, 4), cl::clWhite);
    }
    // The source is shared by the whole process, so the lambda is taken out before other tests ask
    // for system colours.
    cl::SetSystemColorSource({});
}

TEST(MaskedImages, MaskBrightnessWeighsTheImage) {
    struct Case {
        cl::TColor mask;
        int level;
    };
    // White shows the image in full, black leaves the background, and grey mixes them. A coloured
    // mask counts by its brightness, so pure red weighs 76 and not 255.
    const Case cases[] = {{cl::clWhite, 255}, {cl::clBlack, 0}, {0x808080, 128}, {cl::clRed, 76}};
    const cl::TColor background = 0x204060;
    const cl::TColor picture = 0xC08010;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto target = FilledBitmap(8, 8, background);
        auto image = FilledBitmap(3, 2, picture);
        auto mask = FilledBitmap(3, 2, c.mask);
        // At (4, 5) the 3 x 2 image covers x from 4 to 6 and y from 5 to 6. Its last pixel is
        // read, and then the neighbours at x = 3 and x = 7.
        DrawMaskedImage(target->Canvas(), 4, 5, *image, *mask);
        EXPECT_EQ(target->Canvas().Pixel(6, 6), TMaskProvider::MixColors(picture, background, c.level));
        EXPECT_EQ(target->Canvas().Pixel(3, 6), background); // left of the image
        EXPECT_EQ(target->Canvas().Pixel(7, 6), background); // right of it
        EXPECT_EQ(image->Canvas().Pixel(0, 0), picture); // the image is not changed
    }
}

TEST(MaskedImages, MasksOfOtherFormatsWeighEachPixel) {
    // A black and a pure green pixel, in a 32-bit mask and in a 4-bit one.
    auto mask32 = AlphaBitmap(2, 1, 0, 0, 0, 255);
    // Offset 4 skips the first pixel and 1 picks the green byte of the second.
    static_cast<std::uint8_t*>(mask32->ScanLine(0))[4 + 1] = 255;
    auto source = FilledBitmap(2, 1, cl::clBlack);
    // Lime and black both belong to the standard 16 colours, so the conversion to 4 bits can keep
    // them exact and both masks carry the same two levels.
    source->Canvas().SetPixel(1, 0, cl::clLime);
    cl::TBitmap mask4;
    mask4.Assign(source.get());
    mask4.SetPixelFormat(cl::pf4bit);
    const int greenLevel = TMaskProvider::GetColorLevel(cl::clLime);
    for (cl::TBitmap* mask : {mask32.get(), &mask4}) {
        SCOPED_TRACE(static_cast<int>(mask->PixelFormat()));
        auto target = FilledBitmap(4, 1, cl::clBlack);
        auto image = FilledBitmap(2, 1, cl::clWhite);
        DrawMaskedImage(target->Canvas(), 1, 0, *image, *mask);
        // The first mask pixel is black with alpha 255 in the 32-bit mask. The target stays black,
        // so a mask's alpha does not count as brightness.
        EXPECT_EQ(target->Canvas().Pixel(1, 0), cl::clBlack);
        EXPECT_EQ(target->Canvas().Pixel(2, 0), TMaskProvider::MixColors(cl::clWhite, cl::clBlack, greenLevel));
    }
    EXPECT_EQ(mask4.PixelFormat(), cl::pf4bit); // read through a copy
}

TEST(MaskedImages, SizesMustAgree) {
    auto target = FilledBitmap(8, 8, cl::clBlack);
    auto image = FilledBitmap(3, 2, cl::clWhite);
    // One mask is too narrow and the other too high, so width and height must both be compared.
    for (const auto& mask : {FilledBitmap(2, 2, cl::clWhite), FilledBitmap(3, 3, cl::clWhite)}) {
        try {
            DrawMaskedImage(target->Canvas(), 0, 0, *image, *mask);
            // Reached when the call returns normally. The try block is used in place of
            // EXPECT_THROW because the message is checked as well.
            ADD_FAILURE() << "no exception";
        } catch (const cl::Exception& e) {
            EXPECT_EQ(e.Message(), u"Image and Mask size differ");
        }
    }
    EXPECT_EQ(target->Canvas().Pixel(0, 0), cl::clBlack); // nothing drawn
}

TEST(GrayscaleBitmaps, PixelsBecomeTheirBrightness) {
    struct Case {
        cl::TColor color;
        int gray;
    };
    // The levels fit integer weights of 77, 151 and 28 out of 256 for red, green and blue: 255 *
    // 77 / 256 = 76, 255 * 151 / 256 = 150, 255 * 28 / 256 = 27. The weights add up to 256, so
    // white stays 255.
    const Case cases[] = {{cl::clWhite, 255}, {cl::clRed, 76}, {cl::clLime, 150}, {cl::clBlue, 27}, {0, 0}};
    for (const Case& c : cases) {
        auto bitmap = FilledBitmap(2, 2, c.color);
        TDrawProvider::GrayscaleBitmap(*bitmap);
        EXPECT_EQ(bitmap->Canvas().Pixel(1, 1), cl::MakeColor(c.gray, c.gray, c.gray)) << std::hex << c.color;
    }
    auto bitmap32 = AlphaBitmap(1, 1, 0, 0, 255, 90);
    TDrawProvider::GrayscaleBitmap(*bitmap32);
    // The bytes are read from the scan line because the alpha byte has to be checked too, and a
    // TColor built from three channels would not show it.
    const auto* p = static_cast<const std::uint8_t*>(bitmap32->ScanLine(0));
    EXPECT_EQ(p[0], 76);
    EXPECT_EQ(p[1], 76);
    EXPECT_EQ(p[2], 76);
    EXPECT_EQ(p[3], 90); // alpha stays
}

TEST(DisabledGlyphs, ChannelsBecomeTheirAverage) {
    // This is the plain average, (90 + 60 + 30) / 3 = 60. Weights of 77, 151 and 28 out of 256
    // would give 65, so the values tell this conversion apart from GrayscaleBitmap.
    auto glyph24 = FilledBitmap(2, 2, cl::MakeColor(90, 60, 30));
    MakeDisabledGlyph(*glyph24);
    const auto* p = static_cast<const std::uint8_t*>(glyph24->ScanLine(0));
    EXPECT_EQ(p[0], 60);
    EXPECT_EQ(p[1], 60);
    EXPECT_EQ(p[2], 60);

    // The channels add up to 181, which does not divide by 3, so the case also fixes that the
    // fraction is dropped. Row 1 is read to see that the work goes past the first row.
    auto glyph32 = AlphaBitmap(2, 2, 30, 60, 91, 77);
    MakeDisabledGlyph(*glyph32);
    const auto* q = static_cast<const std::uint8_t*>(glyph32->ScanLine(1));
    EXPECT_EQ(q[0], 60); // 181 / 3
    EXPECT_EQ(q[2], 60);
    EXPECT_EQ(q[3], 77); // alpha stays
}

TEST(DisabledGlyphs, FourBitGlyphsAreEmbossed) {
    // The indices are the system's numbers for button face, shadow and highlight. Three distinct
    // greys let each part of the embossed result be recognised.
    cl::SetSystemColorSource([](int index) {
        switch (index) {
        case 15:
            return cl::TColor{0xC0C0C0}; // face
        case 16:
            return cl::TColor{0x808080}; // shadow
        case 20:
            return cl::TColor{0xFFFFFF}; // highlight
        default:
            return cl::TColor{0};
        }
    });
    // A black 2 x 2 square on magenta at (2, 2) of an 8 x 8 glyph.
    auto source = FilledBitmap(8, 8, cl::clFuchsia);
    source->Canvas().Brush().SetColor(cl::clBlack);
    source->Canvas().FillRect(cl::Rect(2, 2, 4, 4));
    cl::TBitmap glyph;
    glyph.Assign(source.get());
    // The 4-bit format selects embossing; the 24-bit and 32-bit glyphs of the test before are
    // averaged instead.
    glyph.SetPixelFormat(cl::pf4bit);
    MakeDisabledGlyph(glyph);
    cl::TCanvas& c = glyph.Canvas();
    EXPECT_EQ(c.Pixel(2, 2), cl::TColor{0x808080}); // shadow where the glyph drew
    // The shadow covers 2 to 3 in both directions and the highlight, moved by one, covers 3 to 4.
    // At (4, 4) the highlight is therefore not hidden by the shadow.
    EXPECT_EQ(c.Pixel(4, 4), cl::TColor{0xFFFFFF}); // highlight one pixel right and below
    EXPECT_EQ(c.Pixel(6, 1), cl::TColor{0xC0C0C0}); // face elsewhere
    EXPECT_TRUE(glyph.Transparent());
    cl::SetSystemColorSource({});
}

TEST(EmbossedText, HighlightBelowRightAndShadowOnTop) {
    cl::SetSystemColorSource([](int index) {
        // Green marks the highlight and red the shadow; as a TColor, 0x0000FF is red. Neither is a
        // grey, so they stand out from the white background.
        return index == 20 ? cl::TColor{0x00FF00} : index == 16 ? cl::TColor{0x0000FF} : cl::TColor{0};
    });
    auto target = FilledBitmap(60, 30, cl::clWhite);
    target->Canvas().Font().SetName(u"Tahoma");
    target->Canvas().Font().SetHeight(-16);
    // The bar character is one vertical stroke, so reading the single row y = 15 is enough to find
    // both colours.
    DrawEmbossedText(target->Canvas(), cl::Rect(0, 0, 60, 30), u"|", cl::taLeftJustify, true);
    // The stroke of "|": shadow pixels and, one column to the right, highlight.
    int shadow = -1;
    for (int x = 0; x < 60 && shadow < 0; ++x)
        if (target->Canvas().Pixel(x, 15) == 0x0000FF) shadow = x;
    // An assertion stops the test here, because the steps below start from the column that was
    // found.
    ASSERT_GE(shadow, 0);
    // The stroke may be wider than one pixel, so its right edge is looked for first. The highlight
    // shows just past that edge, since the shadow is drawn over the rest of it.
    int right = shadow;
    while (target->Canvas().Pixel(right + 1, 15) == 0x0000FF) ++right;
    EXPECT_EQ(target->Canvas().Pixel(right + 1, 15), cl::TColor{0x00FF00});
    // A brush left in the clear style would make later fills on this canvas paint nothing.
    EXPECT_EQ(target->Canvas().Brush().Style(), cl::bsSolid);
    cl::SetSystemColorSource({});
}

TEST(EmbossedText, TheCanvasWritesInItsFontColourAfterwards) {
    cl::SetSystemColorSource([](int index) {
        return index == 20 ? cl::TColor{0x00FF00} : index == 16 ? cl::TColor{0x0000FF} : cl::TColor{0};
    });
    auto target = FilledBitmap(60, 30, cl::clWhite);
    cl::TCanvas& c = target->Canvas();
    c.Font().SetName(u"Tahoma");
    c.Font().SetHeight(-16);
    c.Font().SetColor(cl::TColor{0xFF0000});
    c.TextExtent(u"|"); // the canvas has its font and colour in place before
    // The embossed text starts at x = 30 and the plain text at x = 4. The count below stops before
    // x = 30, so shadow pixels found there could come from the plain text alone.
    DrawEmbossedText(c, cl::Rect(30, 0, 60, 30), u"|", cl::taLeftJustify, true);
    c.TextOut(4, 4, u"|");
    int inFontColour = 0;
    int inShadow = 0;
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y) {
            const cl::TColor pixel = c.Pixel(x, y);
            if (pixel == cl::TColor{0xFF0000}) ++inFontColour;
            if (pixel == cl::TColor{0x0000FF}) ++inShadow;
        }
    // One pixel in the pure font colour is enough, because font smoothing may mix the colour at
    // the edges of the stroke.
    EXPECT_GT(inFontColour, 0);
    EXPECT_EQ(inShadow, 0);
    cl::SetSystemColorSource({});
}

TEST(GripDots, BlueSchemePixels) {
    auto target = FilledBitmap(30, 9, cl::clBlack);
    // csDefault has to draw with the blue scheme's colours: 0xCF9365 is the same value that the
    // scheme table gives for the blue splitter edge.
    DrawGripDots(target->Canvas(), cl::Rect(0, 0, 30, 9), 3, false, csDefault);
    cl::TCanvas& c = target->Canvas();
    for (int dot = 0; dot < 3; ++dot) {
        // The first dot starts at (10, 3), the origin that GripDotsOrigin gives for this
        // rectangle, and the next ones follow 4 pixels apart at x = 14 and x = 18.
        const int x = 10 + 4 * dot;
        const int y = 3;
        SCOPED_TRACE(dot);
        EXPECT_EQ(c.Pixel(x, y), cl::TColor{0xCF9365});
        EXPECT_EQ(c.Pixel(x + 1, y), cl::TColor{0xCF9365});
        EXPECT_EQ(c.Pixel(x, y + 1), cl::TColor{0xCF9365});
        EXPECT_EQ(c.Pixel(x + 1, y + 1), cl::TColor{0xFFD1AD});
        // The light pixels lie one to the right of and one below the 2 x 2 square, so a dot takes
        // 3 pixels and leaves one free before the next.
        EXPECT_EQ(c.Pixel(x + 2, y + 2), cl::TColor{0xFBF9F9});
        EXPECT_EQ(c.Pixel(x + 2, y + 1), cl::TColor{0xFBF9F9});
        EXPECT_EQ(c.Pixel(x + 3, y), cl::clBlack);
    }
    EXPECT_EQ(c.Pixel(9, 3), cl::clBlack);
}

TEST(TextHelpers, WideCallsOnEveryTargetPlatform) {
    static_assert(UnicodePlatform);
    auto target = FilledBitmap(10, 10, cl::clWhite);
    cl::TSize size;
    // Two of these letters, U+0141 and U+017A, lie outside Latin-1, so the text has to go through
    // the wide functions unconverted.
    MeasureTextExtent(target->Canvas(), u"\u0141\u00f3d\u017a", size);
    EXPECT_GT(size.cx, 0);
    EXPECT_EQ(WideTextWidth(target->Canvas(), u"\u0141\u00f3d\u017a"), size.cx);
    EXPECT_EQ(WideTextHeight(target->Canvas(), u"\u0141\u00f3d\u017a"), size.cy);
}

TEST(TextHelpers, MeasureAndAlign) {
    auto target = FilledBitmap(100, 20, cl::clWhite);
    cl::TCanvas& c = target->Canvas();
    // The size starts at 1 so that a width of 0 proves the call wrote a result for empty text
    // instead of returning early.
    cl::TSize size{1, 1};
    MeasureTextExtent(c, u"", size);
    EXPECT_EQ(size.cx, 0);
    EXPECT_GT(WideTextWidth(c, u"Wide"), WideTextWidth(c, u"W"));
    EXPECT_GT(WideTextHeight(c, u"W"), 5);
    c.Font().SetColor(cl::clBlack);
    DrawTextAligned(c, cl::Rect(0, 0, 100, 20), cl::taRightJustify, u"x", true);
    int leftmost = 100;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 20; ++y)
            if (c.Pixel(x, y) != cl::clWhite && x < leftmost) leftmost = x;
    // The text may begin nowhere left of column 81, which a single narrow letter meets when it is
    // set against the right edge at 100.
    EXPECT_GT(leftmost, 80);
}
