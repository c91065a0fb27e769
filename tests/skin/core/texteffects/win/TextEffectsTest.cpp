/*
 * Draws caption glyphs, shadows, glows and reflections into an off-screen bitmap and checks the
 * result by reading pixels back. A Sheet starts out white, so whatever differs from white was
 * drawn by the call under test. Exact pixels are compared for the glyphs; for text, whose shapes
 * depend on the font, the tests count pixels or add up darkness over rows. Some tests also show
 * the finished sheet on screen through skinshot::Shoot, which saves a PNG to look at.
 */
#include "skin/core/texteffects/win/TextEffects.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "tests/skin/core/support/SkinShot.h"

#include <gtest/gtest.h>

#include <climits>

using namespace skincore;

namespace {

constexpr TbsColor kWhite = 0xFFFFFFFF;
constexpr cl::TColor kRedColor = 0x0000FF; // the canvas's colour form, 0x00BBGGRR
constexpr TbsColor kRedPixel = 0x00FF0000; // the same in a pixel (alpha not compared)

// A bitmap cleared to white, with its canvas for drawing and At for reading back.
struct Sheet {
    TbsBitmap bitmap;
    explicit Sheet(int w, int h) {
        bitmap.SetSize(w, h);
        bitmap.Clear(kWhite);
    }
    cl::TCanvas& Canvas() { return bitmap.Canvas(); }
    // Reads row by row from the top: on a sheet 80 wide, (2, 3) is element 3 * 80 + 2 = 242. There
    // is no range check, so the point must lie inside the bitmap. The mask drops alpha, which is
    // why white is compared as 0xFFFFFF and not as kWhite.
    TbsColor At(int x, int y) { return bitmap.Bits()[y * bitmap.Width() + x] & 0xFFFFFF; }
};

TEST(TextEffects, CaptionGlyphsDrawTheirPrimitives) {
    Sheet sheet(16, 16);
    const struct {
        void (*draw)(cl::TCanvas&, int, int, cl::TColor);
        // Offsets from the glyph's corner: those in on must be painted, those in off must stay
        // white. The off points sit right beside the strokes or in gaps, so a line one pixel too
        // long or too thick is caught.
        std::vector<cl::TPoint> on, off;
    } cases[] = {
        {DrawCloseGlyph, {{1, 1}, {8, 8}, {9, 1}, {2, 8}, {2, 1}, {9, 8}, {8, 1}, {1, 8}}, {{9, 9}, {5, 0}, {0, 9}}},
        {DrawMinimizeGlyph, {{1, 8}, {8, 8}, {1, 9}, {8, 9}}, {{9, 8}, {0, 8}, {5, 7}}},
        {DrawMaximizeGlyph, {{0, 0}, {10, 0}, {0, 9}, {10, 9}, {5, 1}}, {{5, 5}, {11, 0}, {5, 2}}},
        {DrawRestoreGlyph, {{2, 0}, {9, 5}, {5, 1}, {0, 4}, {6, 9}, {3, 5}}, {{4, 3}, {3, 8}, {10, 0}}},
        {DrawSysMenuGlyph, {{1, 3}, {8, 5}}, {{4, 4}, {9, 3}}},
        {DrawRollDownGlyph, {{4, 5}, {5, 5}, {1, 2}, {8, 2}}, {{6, 5}, {9, 2}, {5, 6}}},
        {DrawRollUpGlyph, {{1, 6}, {8, 6}, {4, 3}, {5, 3}}, {{6, 3}, {9, 6}, {5, 2}}},
        {DrawMinimizeToTrayGlyph, {{2, 2}, {6, 6}, {4, 4}}, {{7, 7}, {1, 1}}},
    };
    for (const auto& c : cases) {
        // The sheet is shared by the cases, so the previous glyph has to go first.
        sheet.bitmap.Clear(kWhite);
        // The corner is at (3, 2), with unequal coordinates, so swapped or ignored ones show up.
        // Offset (1, 8) is read at (4, 10), and the farthest offset, (11, 0), at (14, 2), still
        // inside the 16 x 16 sheet.
        c.draw(sheet.Canvas(), 3, 2, kRedColor);
        for (const cl::TPoint p : c.on) EXPECT_EQ(sheet.At(3 + p.X, 2 + p.Y), kRedPixel) << p.X << "," << p.Y;
        for (const cl::TPoint p : c.off) EXPECT_EQ(sheet.At(3 + p.X, 2 + p.Y), 0xFFFFFFu) << p.X << "," << p.Y;
    }
}

TEST(TextEffects, CentredCloseGlyphAndFrameTwoOfThree) {
    Sheet sheet(40, 30);
    // In a 21 x 21 rectangle the glyph's corner is expected at (5, 5). The two checks reuse
    // offsets (1, 1) and (9, 9) from the close glyph's lists above.
    DrawCloseGlyphCentered(sheet.Canvas(), {0, 0, 21, 21}, kRedColor);
    EXPECT_EQ(sheet.At(5 + 1, 5 + 1), kRedPixel);
    EXPECT_EQ(sheet.At(5 + 9, 5 + 9), 0xFFFFFFu);

    // A 30-pixel strip of three frames: columns 10 to 19 show, the bottom-left
    // pixel's colour (green) stays transparent.
    cl::PixelBuffer strip(30, 4, 0xFF00FF00);
    // Only the top row is numbered, each pixel holding its own column. The bottom-left pixel stays
    // green and so still names the transparent colour.
    for (int x = 0; x < 30; ++x) strip.SetPixel(x, 0, 0xFF000000 | static_cast<std::uint32_t>(x));
    sheet.bitmap.Clear(kWhite);
    // Frames count from 1: each is 30 / 3 = 10 columns wide, so frame 2 starts at column 10 and
    // lands on sheet columns 2 to 11. Column 12 must stay white, or the third frame has leaked in.
    DrawGlyph(sheet.Canvas(), 2, 3, ViewOf(strip), 3, 2);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(sheet.At(2 + x, 3), static_cast<TbsColor>(10 + x)) << x;
    EXPECT_EQ(sheet.At(12, 3), 0xFFFFFFu);
    EXPECT_EQ(sheet.At(5, 5), 0xFFFFFFu);
    sheet.bitmap.Clear(kWhite);
    // With a frame count of 0 nothing may be drawn. The strip's first pixel is black, so it would
    // show at (2, 3).
    DrawGlyph(sheet.Canvas(), 2, 3, ViewOf(strip), 0, 1);
    EXPECT_EQ(sheet.At(2, 3), 0xFFFFFFu);
}

TEST(TextEffects, ShadowOfSizeZeroIsAHardCopyAtTheOffset) {
    Sheet sheet(80, 30);
    cl::TCanvas& canvas = sheet.Canvas();
    canvas.Font().SetName(u"Tahoma");
    canvas.Font().SetHeight(-20);
    canvas.Font().SetColor(cl::clWhite); // the text itself vanishes on white
    DrawEffectText(canvas, {2, 2, 70, 28}, u"II", DT_LEFT | DT_TOP | DT_SINGLELINE, 3, 0x00FF00, 0);
    int green = 0;
    for (int y = 0; y < 30; ++y) {
        // Counts only pure green. Blended edge pixels do not match, so the count stands for fully
        // covered pixels.
        for (int x = 0; x < 80; ++x) green += sheet.At(x, y) == 0x00FF00 ? 1 : 0;
    }
    EXPECT_GT(green, 10);
    EXPECT_EQ(sheet.At(2, 2), 0xFFFFFFu);
}

// The link label's glow takes its mask from the text drawn five times, a
// pixel apart: with no blur it covers more than the plain shadow.
TEST(TextEffects, TheGlowsMaskIsThickerThanTheShadows) {
    using Effect = void (*)(cl::TCanvas&, const cl::TRect&, cl::ustring_view, unsigned, int, cl::TColor, int);
    int covered[2] = {};
    const Effect effects[] = {DrawEffectText, DrawEffectText2};
    for (int i = 0; i < 2; ++i) {
        Sheet sheet(80, 30);
        cl::TCanvas& canvas = sheet.Canvas();
        canvas.Font().SetName(u"Tahoma");
        canvas.Font().SetHeight(-20);
        canvas.Font().SetColor(cl::clWhite);
        effects[i](canvas, {2, 2, 70, 28}, u"II", DT_LEFT | DT_TOP | DT_SINGLELINE, 3, 0x00FF00, 0);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 80; ++x) covered[i] += sheet.At(x, y) == 0x00FF00 ? 1 : 0;
        }
    }
    // Makes sure that the plain shadow was drawn at all; otherwise the comparison after it would
    // say little.
    EXPECT_GT(covered[0], 10);
    EXPECT_GT(covered[1], covered[0]);

    Sheet sheet(80, 30);
    cl::TCanvas& canvas = sheet.Canvas();
    canvas.Font().SetName(u"Tahoma");
    canvas.Font().SetHeight(-20);
    // The returned height is that of the text alone, without the offset of 1 or the blur size of
    // 2.
    EXPECT_EQ(DrawEffectTextW(canvas, {2, 2, 70, 28}, u"II", DT_LEFT | DT_TOP | DT_SINGLELINE, 1, 0x00FF00, 2),
              canvas.TextHeight(u"II"));
}

// Adds up how far green falls below 255 over rows top to bottom - 1. White adds 0, and a pixel
// fully in the reflection test's 0x804000 adds 255 - 64 = 191.
int Darkness(Sheet& sheet, int top, int bottom) {
    int total = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < sheet.bitmap.Width(); ++x) total += 255 - bsGreen(sheet.At(x, y));
    }
    return total;
}

TEST(TextEffects, ReflectionOfACentredLineFadesFromItsBottomRow) {
    Sheet sheet(160, 100);
    cl::TCanvas& canvas = sheet.Canvas();
    canvas.Font().SetName(u"Tahoma");
    canvas.Font().SetHeight(-24);
    canvas.Font().SetColor(0x804000);
    // The line is centred in a 60-pixel rectangle: it does not start at the top.
    DrawReflectionText(canvas, {10, 0, 150, 60}, u"Zyr", DT_CENTER | DT_VCENTER | DT_SINGLELINE, 1, 0x804000);
    const int textHeight = canvas.TextHeight(u"Zyr");
    // With a text height of 29, say, the line starts at (60 - 29) / 2 = 15 and ends at 44. The
    // offset of 1 puts the reflection at row 45, and thirds of 9 rows compare rows 45 to 53 with
    // 63 to 73.
    const int textBottom = (60 - textHeight) / 2 + textHeight;
    const int reflectionTop = textBottom + 1;
    const int third = textHeight / 3;
    const int nearRows = Darkness(sheet, reflectionTop, reflectionTop + third);
    const int farRows = Darkness(sheet, reflectionTop + 2 * third, reflectionTop + textHeight);
    EXPECT_GT(nearRows, 0);
    EXPECT_GT(nearRows, farRows);
    EXPECT_EQ(Darkness(sheet, reflectionTop + textHeight + 2, 100), 0);
    skinshot::Shoot(sheet.bitmap, "text_reflection");
}

// A skin's glow size and offset can be any integer: the effects draw their
// text without asking for a buffer the size of the number, and no sum wraps.
TEST(TextEffects, HugeSizesAndOffsetsStillDrawTheText) {
    // Chosen around the int limit: twice 1 << 30 is one past INT_MAX, (1 << 30) - 1 plus 1 << 30
    // is exactly INT_MAX, and the last pair takes both extremes at once.
    const struct {
        int size;
        int offset;
    } cases[] = {{100000, 0}, {1 << 30, 0}, {(1 << 30) - 1, 1 << 30}, {3, INT_MAX}, {3, INT_MIN}, {INT_MAX, INT_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", offset " << c.offset);
        Sheet sheet(80, 30);
        cl::TCanvas& canvas = sheet.Canvas();
        canvas.Font().SetName(u"Tahoma");
        canvas.Font().SetHeight(-20);
        canvas.Font().SetColor(cl::clBlack);
        const cl::TRect r{2, 2, 70, 28};
        const unsigned flags = DT_LEFT | DT_TOP | DT_SINGLELINE;
        EXPECT_NO_THROW(DrawEffectText(canvas, r, u"II", flags, c.offset, 0x00FF00, c.size));
        EXPECT_NO_THROW(DrawEffectText2(canvas, r, u"II", flags, c.offset, 0x00FF00, c.size));
        EXPECT_NO_THROW(DrawReflectionText(canvas, r, u"II", flags, c.offset, 0x00FF00));
        // The text is black and the effects green, so black pixels show that the text itself was
        // still drawn.
        int black = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 80; ++x) black += sheet.At(x, y) == 0 ? 1 : 0;
        }
        EXPECT_GT(black, 10);
        if (c.size == 100000) skinshot::Shoot(sheet.bitmap, "text_effect_huge_glow");
    }
}

TEST(TextEffects, GlowsAndShadowsLookRight) {
    Sheet sheet(260, 150);
    sheet.bitmap.Clear(0xFF3A6EA5);
    cl::TCanvas& canvas = sheet.Canvas();
    canvas.Font().SetName(u"Tahoma");
    canvas.Font().SetHeight(-18);
    canvas.Font().SetColor(cl::clBlack);
    const unsigned flags = DT_LEFT | DT_TOP | DT_SINGLELINE;
    EXPECT_GT(DrawVistaGlowText(canvas, {20, 12, 240, 36}, u"Glass glow caption", flags, 0xFFFFFF), 0);
    EXPECT_GT(DrawVistaGlowText2(canvas, {20, 48, 240, 72}, u"Wider glass glow", flags, 0xFFFFFF), 0);
    canvas.Font().SetColor(cl::clWhite);
    DrawEffectText(canvas, {20, 84, 240, 108}, u"Soft shadow label", flags, 2, 0x000000, 3);
    DrawEffectText2(canvas, {20, 116, 240, 140}, u"Glowing link label", flags, 0, 0x00FFFF, 3);
    const testing_support::ScreenCapture shot = skinshot::Shoot(sheet.bitmap, "text_effects");
    EXPECT_EQ(shot.Width(), 260);
    // The glow lightens the blue around the first caption.
    EXPECT_GT(bsGreen(sheet.At(22, 10)), 0x6E);
}

} // namespace
