// Exact pixels of the skin drawing primitives on a skin bitmap's canvas, text
// shortening with a real font, button faces and the parent background.
#include "skin/core/drawing/win/SkinDrawing.h"

#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/ParentBackground.h"
#include "classlib/gui/window/TCustomControl.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/drawing/win/SkinPlatform.h"
#include "skin/core/monitors/MaskedAlpha.h"
#include "tests/skin/core/platform/ScopedSkinUtils.h"
#include "tests/skin/core/platform/TestLibraryLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

using namespace skincore;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Drawing calls take cl::TColor while pixels read back are TbsColor with red in the high byte, so
// each colour exists in both forms. Pass the first pair to the canvas and compare against the
// second.
constexpr cl::TColor kRed = cl::MakeColor(255, 0, 0);
constexpr cl::TColor kBlue = cl::MakeColor(0, 0, 255);
constexpr TbsColor kRedPixel = 0xFF0000;
constexpr TbsColor kBluePixel = 0x0000FF;

// A small bitmap cleared to 0, so a pixel that no helper touched reads as 0. Tests draw through
// Canvas() and then compare single pixels or the whole set of one colour, which also catches stray
// pixels outside the expected shape.
class Surface {
public:
    explicit Surface(int width = 24, int height = 24) {
        bitmap_.SetSize(width, height);
        bitmap_.Clear(0);
    }
    cl::TCanvas& Canvas() { return bitmap_.Canvas(); }
    TbsColor At(int x, int y) {
        // Called for its effect, the result being dropped. It comes before PixelPtr on each read
        // because the canvas may have been drawn on since the last one.
        bitmap_.Bits();
        // The mask drops the alpha byte, so tests compare colour alone, whatever a drawing call
        // leaves in alpha.
        return *bitmap_.PixelPtr(x, y) & kRgbMask;
    }
    // Only exact matches count, so a blended edge pixel of a letter is not in the set. The set is
    // ordered by x and then y, which lets the text tests take begin() as the leftmost painted
    // pixel and rbegin() as the rightmost.
    PixelSet Painted(TbsColor color) {
        PixelSet set;
        for (int y = 0; y < bitmap_.Height(); ++y)
            for (int x = 0; x < bitmap_.Width(); ++x)
                if (At(x, y) == color) set.insert({x, y});
        return set;
    }
    TbsBitmap& Bitmap() { return bitmap_; }

private:
    TbsBitmap bitmap_;
};

// Builds the expected triangle line by line: line k is 2k + 1 pixels long and the tip lies two
// pixels from the centre in the arrow's direction. For Left with 4 lines at (11, 11) the tip is
// (9, 11) and the base is x = 12, y = 8 to 14, 16 pixels in all. More lines push the base further
// back and leave the tip in place.
PixelSet ArrowPixels(ArrowDirection direction, int lines, int cx, int cy) {
    PixelSet set;
    for (int k = 0; k < lines; ++k)
        for (int d = -k; d <= k; ++d) switch (direction) {
            case ArrowDirection::Left:
                set.insert({cx - 2 + k, cy + d});
                break;
            case ArrowDirection::Right:
                set.insert({cx + 2 - k, cy + d});
                break;
            case ArrowDirection::Up:
                set.insert({cx + d, cy - 2 + k});
                break;
            default:
                set.insert({cx + d, cy + 2 - k});
                break;
            }
    return set;
}

TEST(SkinMarks, ArrowsInEveryDirection) {
    for (const ArrowDirection direction :
         {ArrowDirection::Left, ArrowDirection::Right, ArrowDirection::Up, ArrowDirection::Down})
        for (const int lines : {4, 6}) {
            SCOPED_TRACE(static_cast<int>(direction) * 10 + lines);
            Surface s;
            // Left + right and top + bottom are both 23, so the centre falls between two pixels
            // and must round down to 11 on both axes.
            const cl::TRect r = cl::Rect(1, 2, 22, 21); // centre (11, 11)
            if (lines == 4)
                DrawArrow(s.Canvas(), r, kRed, direction);
            else
                DrawBigArrow(s.Canvas(), r, kRed, direction);
            EXPECT_EQ(s.Painted(kRedPixel), ArrowPixels(direction, lines, 11, 11));
        }
    Surface none;
    // The value 5 is none of the four directions drawn above, and such a value must paint nothing
    // rather than fall back to some arrow.
    DrawArrow(none.Canvas(), cl::Rect(0, 0, 20, 20), kRed, static_cast<ArrowDirection>(5));
    EXPECT_TRUE(none.Painted(kRedPixel).empty());
}

TEST(SkinMarks, DropDownArrowCheckAndRadio) {
    Surface drop;
    DrawDropDownArrow(drop.Canvas(), cl::Rect(0, 0, 20, 10), kRed); // centre (10, 5)
    // Rows of 5, 3 and 1 pixels pointing down, with the widest row on the centre line y = 5 and
    // not above it.
    EXPECT_EQ(drop.Painted(kRedPixel),
              (PixelSet{{8, 5}, {9, 5}, {10, 5}, {11, 5}, {12, 5}, {9, 6}, {10, 6}, {11, 6}, {10, 7}}));
    Surface check;
    DrawCheckMark(check.Canvas(), 3, 4, kRed);
    PixelSet expected;
    // Each column of the mark is three pixels tall. The short stroke goes down through x = 3 (y =
    // 7 to 9) and x = 4 (y = 8 to 10); the long one rises from x = 5 (y = 9 to 11) to x = 9 (y = 5
    // to 7). The topmost pixel is therefore one below the y passed in.
    for (int i = 0; i < 3; ++i) {
        expected.insert({3, 9 - i});
        expected.insert({4, 10 - i});
        for (int j = 0; j < 5; ++j) expected.insert({5 + j, 11 - i - j});
    }
    EXPECT_EQ(check.Painted(kRedPixel), expected);
    Surface radio;
    DrawRadioMark(radio.Canvas(), 5, 6, kBlue);
    // A filled 6 x 6 square whose top-left pixel is the point passed in: x = 5 to 10, y = 6 to 11.
    PixelSet square;
    for (int y = 6; y < 12; ++y)
        for (int x = 5; x < 11; ++x) square.insert({x, y});
    EXPECT_EQ(radio.Painted(kBluePixel), square);
}

TEST(SkinMarks, Frame3DCornersAndEdges) {
    Surface s;
    DrawFrame3D(s.Canvas(), cl::Rect(2, 2, 12, 10), kRed, kBlue);
    // Right and bottom are exclusive, so the frame's last column is 11 and its last row 9. The two
    // corners where the colours meet, (11, 2) and (2, 9), belong to the dark colour, which is why
    // the light edges stop one pixel short of them.
    PixelSet light, dark;
    for (int x = 2; x <= 10; ++x) light.insert({x, 2});
    for (int y = 3; y <= 8; ++y) light.insert({2, y});
    for (int y = 2; y <= 9; ++y) dark.insert({11, y});
    for (int x = 2; x <= 10; ++x) dark.insert({x, 9});
    EXPECT_EQ(s.Painted(kRedPixel), light);
    EXPECT_EQ(s.Painted(kBluePixel), dark);
}

TEST(SkinMarks, FocusRectangleDots) {
    // The dots are listed clockwise from the top left. On and off alternate along each side, and a
    // corner keeps its state for the side that starts there. In the 4 x 4 case the top row is on,
    // off, on, off; the right side starts off at (3, 0) and is on at (3, 1) and (3, 3); the bottom
    // starts on at (3, 3). The 5 x 5 case starts off, the other two start on.
    struct Case {
        cl::TRect r;
        PixelSet dots;
    };
    const Case cases[] = {
        // Even sides: the first dot is off, the corners repeat the last decision.
        {cl::Rect(0, 0, 5, 5), {{1, 0}, {3, 0}, {4, 1}, {4, 3}, {3, 4}, {1, 4}, {0, 3}, {0, 1}}},
        {cl::Rect(0, 0, 4, 4), {{0, 0}, {2, 0}, {3, 1}, {3, 3}, {1, 3}, {0, 2}}},
        {cl::Rect(2, 3, 8, 6), {{2, 3}, {4, 3}, {6, 3}, {7, 4}, {6, 5}, {4, 5}, {2, 5}}},
    };
    for (const Case& c : cases) {
        Surface s(12, 12);
        // The focus rectangle call takes no colour; its dots come out in the canvas's font colour.
        s.Canvas().Font().SetColor(kRed);
        DrawSkinFocusRect(s.Canvas(), c.r);
        EXPECT_EQ(s.Painted(kRedPixel), c.dots) << c.r.Right;
    }
}

TEST(SkinText, CutToWidthWithEllipsis) {
    Surface s;
    cl::TCanvas& canvas = s.Canvas();
    canvas.Font().SetName(u"Tahoma");
    canvas.Font().SetHeight(-11);
    cl::ustring fits = u"OK";
    CutWideTextToWidth(canvas, fits, 200);
    EXPECT_EQ(fits, u"OK");
    cl::ustring longText = u"A caption far too long for its button";
    CutWideTextToWidth(canvas, longText, 80);
    // Stops the test for a shorter text, since size() - 3 is unsigned and would wrap round in the
    // next line.
    ASSERT_GE(longText.size(), 3u);
    EXPECT_EQ(longText.substr(longText.size() - 3), u"...");
    // The measured text includes the dots, so the cut must leave room for them within the 80
    // pixels.
    EXPECT_LE(WideTextWidth(canvas, longText), 80);
    EXPECT_GT(WideTextWidth(canvas, longText + u"x"), 0);
    cl::ustring narrow = u"Wide";
    // One pixel does not hold even the dots, yet the result is "..." and not an empty text. A cut
    // text can thus be wider than the width asked for, and a caller that draws it still has to
    // clip.
    CutTextToWidth(canvas, narrow, 1);
    EXPECT_EQ(narrow, u"...");
}

// Every helper that cuts, measures or wraps text, at a width of zero or below
// (a list column dragged narrower than nothing) and with an empty text: a cut
// leaves an empty text empty and shortens any other to "..." at most, and no
// helper paints outside its rectangle.
TEST(SkinText, EmptyTextsAndWidthsBelowZero) {
    using Helper = std::function<void(cl::TCanvas&, cl::ustring&, cl::TRect)>;
    // The helpers have different signatures, so each is wrapped to one shape. The text goes in by
    // reference so that what a cutting helper does to it can be checked afterwards.
    struct Named {
        const char* name;
        Helper helper;
    };
    const Named helpers[] = {
        {"CutWideTextToWidth",
         [](cl::TCanvas& c, cl::ustring& t, cl::TRect r) { CutWideTextToWidth(c, t, r.Width()); }},
        {"CutTextToWidth", [](cl::TCanvas& c, cl::ustring& t, cl::TRect r) { CutTextToWidth(c, t, r.Width()); }},
        {"WideTextWidth", [](cl::TCanvas& c, cl::ustring& t, cl::TRect) { EXPECT_GE(WideTextWidth(c, t), 0); }},
        {"WideTextHeight", [](cl::TCanvas& c, cl::ustring& t, cl::TRect) { EXPECT_GE(WideTextHeight(c, t), 0); }},
        {"DrawCaptionCentered", [](cl::TCanvas& c, cl::ustring& t, cl::TRect r) { DrawCaptionCentered(c, t, r); }},
        {"DrawCaptionLeft", [](cl::TCanvas& c, cl::ustring& t, cl::TRect r) { DrawCaptionLeft(c, t, r); }},
        {"DrawSingleLineData", [](cl::TCanvas& c, cl::ustring& t, cl::TRect r) { DrawSingleLineData(c, t, r); }},
        {"DrawSingleLineTextAligned",
         [](cl::TCanvas& c, cl::ustring& t, cl::TRect r) { DrawSingleLineTextAligned(c, t, r, cl::taRightJustify); }},
        {"DrawVCenteredText", [](cl::TCanvas& c, cl::ustring& t, cl::TRect r) { DrawVCenteredText(c, t, r); }},
        {"DrawWordWrapText breaking",
         [](cl::TCanvas& c, cl::ustring& t, cl::TRect r) { DrawWordWrapText(c, t, r, true); }},
        {"DrawWordWrapText shortening",
         [](cl::TCanvas& c, cl::ustring& t, cl::TRect r) { DrawWordWrapText(c, t, r, false); }},
    };
    // The last text is one character of two UTF-16 units. A cut between them would leave half a
    // pair, which is neither the original nor "..." and fails the check below.
    const cl::ustring texts[] = {u"", u"W", u"Size of a file", u"\U0001F600"};
    const int widths[] = {0, -1, -60};
    for (const Named& h : helpers)
        for (const cl::ustring& original : texts)
            for (const int width : widths) {
                SCOPED_TRACE(std::string(h.name) + " at " + std::to_string(width) + ", " +
                             std::to_string(original.size()) + " units");
                Surface s(80, 20);
                s.Canvas().Font().SetName(u"Tahoma");
                s.Canvas().Font().SetColor(kRed);
                // A fresh copy for each run, because the cutting helpers change the text they are
                // given.
                cl::ustring text = original;
                // The rectangle sits right of the surface's middle, so a helper that
                // drew into a reversed one would leave pixels left of it.
                h.helper(s.Canvas(), text, cl::Rect(60, 2, 60 + width, 18));
                if (original.empty())
                    EXPECT_TRUE(text.empty());
                else
                    EXPECT_TRUE(text == original || text == u"...");
                EXPECT_TRUE(s.Painted(kRedPixel).empty());
            }
}

TEST(SkinText, AlignedTextWithUnknownAlignmentDrawsNothing) {
    Surface s(60, 20);
    s.Canvas().Font().SetColor(kRed);
    DrawSingleLineTextAligned(s.Canvas(), u"Text", cl::Rect(0, 0, 60, 20), static_cast<cl::TAlignment>(3));
    EXPECT_TRUE(s.Painted(kRedPixel).empty());
    // Drawn on the same surface as the call before, so the pixels collected next belong to this
    // text only because the unknown alignment left none.
    DrawSingleLineTextAligned(s.Canvas(), u"Text", cl::Rect(0, 0, 60, 20), cl::taRightJustify);
    const PixelSet right = s.Painted(kRedPixel);
    ASSERT_FALSE(right.empty());
    EXPECT_GT(right.begin()->first, 30); // right-aligned text starts in the right half
}

// The offset moves the whole text right by that many pixels; the text stays
// clipped to the rectangle.
TEST(SkinText, VCenteredTextOffsetMovesTheTextRightInsideItsRectangle) {
    // The first two surfaces compare the same text without and with an offset; the third gets a
    // rectangle much narrower than itself, so that text escaping the rectangle would be visible on
    // it.
    Surface plain(80, 20), offset(80, 20), narrow(80, 20);
    for (Surface* s : {&plain, &offset, &narrow}) {
        s->Canvas().Font().SetName(u"Tahoma");
        s->Canvas().Font().SetColor(kRed);
    }
    DrawVCenteredText(plain.Canvas(), u"Text", cl::Rect(0, 0, 80, 20));
    DrawVCenteredTextOffset(offset.Canvas(), u"Text", cl::Rect(0, 0, 80, 20), 7);
    const PixelSet drawn = plain.Painted(kRedPixel);
    ASSERT_FALSE(drawn.empty());
    EXPECT_GE(drawn.begin()->first, 2);
    // Shifting the whole set by 7 demands the same glyph pixels, not just a later start. The 80
    // pixels leave room for the moved text; if its end were clipped, the sets would differ.
    PixelSet moved;
    for (const auto& [x, y] : drawn) moved.insert({x + 7, y});
    EXPECT_EQ(offset.Painted(kRedPixel), moved);

    // The offset uses up 10 of the rectangle's 20 pixels, so the text must be cut at its right
    // edge. The loop below accepts no pixel at x = 20 or beyond.
    DrawVCenteredTextOffset(narrow.Canvas(), u"Text", cl::Rect(0, 0, 20, 20), 10);
    const PixelSet cut = narrow.Painted(kRedPixel);
    ASSERT_FALSE(cut.empty());
    for (const auto& [x, y] : cut) EXPECT_LT(x, 20);
}

// One line, centred vertically, with "&" marking the next letter; an odd font
// height draws it as into the rectangle raised by one pixel at the top.
TEST(SkinText, SingleLineTextIsRaisedForAnOddFontHeight) {
    for (const int height : {-12, -11}) {
        SCOPED_TRACE(height);
        Surface drawn(80, 40), expected(80, 40), unraised(80, 40);
        for (Surface* s : {&drawn, &expected, &unraised}) {
            s->Canvas().Font().SetName(u"Tahoma");
            s->Canvas().Font().SetHeight(height);
            s->Canvas().Font().SetColor(kRed);
        }
        // A rectangle whose height exceeds the text's by an even number, so
        // that one more pixel of height moves the centred line.
        const int textHeight = WideTextHeight(drawn.Canvas(), u"&File");
        const cl::TRect r = cl::Rect(2, 4, 78, 4 + textHeight + 8);
        DrawSingleLineText(drawn.Canvas(), u"&File", r);
        cl::TRect raised = r;
        // The test is for non-zero and not for 1, because -11 % 2 is -1 in C++.
        if (height % 2 != 0) --raised.Top;
        // DT_VCENTER only takes effect together with DT_SINGLELINE. DT_NOPREFIX is left out, so
        // "&" underlines the next letter and is not drawn itself.
        DrawWideText(expected.Canvas(), u"&File", raised, DT_SINGLELINE | DT_VCENTER);
        cl::TRect plainRect = r;
        DrawWideText(unraised.Canvas(), u"&File", plainRect, DT_SINGLELINE | DT_VCENTER);
        ASSERT_FALSE(drawn.Painted(kRedPixel).empty());
        EXPECT_EQ(drawn.Painted(kRedPixel), expected.Painted(kRedPixel));
        // Checks both directions: for -12 the line matches the unraised one, for -11 it must
        // differ. Without this, a raise that moved no pixel would also pass the comparison above.
        EXPECT_EQ(drawn.Painted(kRedPixel) == unraised.Painted(kRedPixel), height % 2 == 0);
        // No "&" is drawn: the line is narrower than the text with it.
        Surface data(80, 40);
        data.Canvas().Font().SetName(u"Tahoma");
        data.Canvas().Font().SetHeight(height);
        data.Canvas().Font().SetColor(kRed);
        DrawSingleLineData(data.Canvas(), u"&File", r);
        // DrawSingleLineData shows the "&" as a character of its own, so its rightmost pixel lies
        // further right than that of the line where "&" is only a mark.
        EXPECT_LT(drawn.Painted(kRedPixel).rbegin()->first, data.Painted(kRedPixel).rbegin()->first);
    }
}

// A caption beginning with "W" gets two more pixels on the right: the same
// pixels as the text drawn into the widened rectangle, for "W" only.
TEST(SkinText, CaptionCentredWidensForALeadingW) {
    for (const cl::ustring text : {u"Window", u"window"}) {
        Surface captioned(40, 16), widened(40, 16);
        for (Surface* s : {&captioned, &widened}) {
            s->Canvas().Font().SetName(u"Tahoma");
            s->Canvas().Font().SetHeight(-12);
            s->Canvas().Font().SetColor(kRed);
        }
        const cl::TRect r = cl::Rect(0, 0, 30, 16);
        DrawCaptionCentered(captioned.Canvas(), text, r);
        cl::TRect wide = r;
        // For "Window" the right edge goes from 30 to 32 and the centre from 15 to 16, so the
        // centred text moves by about one pixel. The test is case-sensitive: "window" keeps the
        // plain rectangle.
        if (text.front() == u'W') wide.Right += 2;
        DrawWideText(widened.Canvas(), text, wide, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        EXPECT_EQ(captioned.Painted(kRedPixel), widened.Painted(kRedPixel)) << std::string(text.begin(), text.end());
        cl::TRect narrow = r;
        Surface plain(40, 16);
        plain.Canvas().Font().SetName(u"Tahoma");
        plain.Canvas().Font().SetHeight(-12);
        plain.Canvas().Font().SetColor(kRed);
        DrawWideText(plain.Canvas(), text, narrow, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        // Shows that the widening is visible: the caption must differ from the unwidened drawing
        // for "W" and equal it for "w".
        EXPECT_EQ(captioned.Painted(kRedPixel) != plain.Painted(kRedPixel), text.front() == u'W');
    }
}

TEST(SkinText, WordWrapBreaksOrShortensLongWords) {
    Surface s(40, 80);
    cl::TCanvas& canvas = s.Canvas();
    canvas.Font().SetName(u"Tahoma");
    canvas.Font().SetColor(kRed);
    const cl::ustring word = u"Supercalifragilistic";
    // The word has to be wider than the rectangle, or neither breaking nor shortening would take
    // place and both checks below would lose their meaning.
    ASSERT_GT(WideTextWidth(canvas, word), 40);
    DrawWordWrapText(canvas, word, cl::Rect(0, 0, 40, 80), true);
    int lastRow = 0;
    for (const auto& p : s.Painted(kRedPixel)) lastRow = std::max(lastRow, p.second);
    // Rows count from 0 at the top, so with line height h the first two lines end before row 2h
    // and a pixel below that row belongs to a third line.
    EXPECT_GT(lastRow, 2 * WideTextHeight(canvas, u"S")); // three or more lines
    Surface t(40, 80);
    t.Canvas().Font().SetName(u"Tahoma");
    t.Canvas().Font().SetColor(kRed);
    DrawWordWrapText(t.Canvas(), word, cl::Rect(0, 0, 40, 80), false);
    lastRow = 0;
    for (const auto& p : t.Painted(kRedPixel)) lastRow = std::max(lastRow, p.second);
    EXPECT_LT(lastRow, WideTextHeight(t.Canvas(), u"S")); // one shortened line
}

// A strip of four 10 x 10 frames in four colours; each frame's bottom-left
// pixel is white, the colour that becomes transparent.
void PaintStrip(cl::TBitmap& strip) {
    // The frames are green, blue, yellow and red from left to right. The button tests expect blue,
    // the second one, and use red for the marker; as the red frame is not the one drawn, each red
    // pixel they find is the marker's.
    strip.SetSize(40, 10);
    const cl::TColor colours[] = {cl::MakeColor(0, 200, 0), kBlue, cl::MakeColor(200, 200, 0), kRed};
    for (int f = 0; f < 4; ++f) {
        strip.Canvas().Brush().SetColor(colours[f]);
        strip.Canvas().FillRect(cl::Rect(f * 10, 0, f * 10 + 10, 10));
        strip.Canvas().SetPixel(f * 10, 9, cl::clWhite);
    }
}

TEST(SkinButtonFace, GlyphFrameMovesWhenDownAndMarkerIsOneFrameWide) {
    cl::TBitmap strip;
    PaintStrip(strip);
    for (const bool down : {false, true}) {
        Surface s(40, 30);
        TbsButtonFace face;
        face.Bounds = cl::Rect(0, 0, 40, 30);
        face.Down = down;
        face.ColorMarker = true;
        face.MarkerColor = kRed;
        // The strip is split into 4 frames and the 2 counts from one, which gives the blue frame.
        // The image list test below reaches the same frame with index 1, counted from zero.
        DrawGlyphAndText(s.Canvas(), face, &strip, 4, 2);
        // The 10 x 10 frame is centred in the 40 x 30 face: (40 - 10) / 2 = 15 and (30 - 10) / 2 =
        // 10. While down it moves by one pixel on both axes.
        const int gx = 15 + (down ? 1 : 0);
        const int gy = 10 + (down ? 1 : 0);
        EXPECT_EQ(s.At(gx, gy), kBluePixel) << down;
        EXPECT_EQ(s.At(gx - 1, gy), 0u) << down;
        EXPECT_EQ(s.At(gx, gy - 1), 0u) << down;
        // The marker is three rows high and covers the glyph's last two rows plus the one below,
        // so up it spans x = 15 to 24 and y = 18 to 20. It follows the glyph when the button is
        // down.
        PixelSet marker;
        for (int y = gy + 8; y <= gy + 10; ++y)
            for (int x = gx; x < gx + 10; ++x) marker.insert({x, y});
        EXPECT_EQ(s.Painted(kRedPixel), marker) << down;
        Surface plain(40, 30);
        // The marker hides the glyph's bottom row, so the transparent corner can only be checked
        // on a second surface drawn without it.
        face.ColorMarker = false;
        DrawGlyphAndText(plain.Canvas(), face, &strip, 4, 2);
        EXPECT_EQ(plain.At(gx + 1, gy + 9), kBluePixel) << down;
        EXPECT_EQ(plain.At(gx, gy + 9), 0u) << "transparent corner " << down;
    }
}

// The image list's image takes the glyph's place, one pixel further right
// and down while down, its marker as wide as the image; an index the list
// does not hold, or no list, leaves the face without a glyph, and the marker
// then fills the face at the same place whether down or not.
TEST(SkinButtonFace, AnImageOfTheListIsTheGlyph) {
    cl::TBitmap strip;
    PaintStrip(strip);
    cl::TCustomImageList images(nullptr, 10, 10);
    // The 40-pixel strip is split into four images of the list's width. The return value is the
    // index of the first one added, and white becomes transparent in each.
    ASSERT_EQ(images.AddMasked(strip, cl::clWhite), 0);
    ASSERT_EQ(images.Count(), 4);
    struct Case {
        const char* what;
        cl::TCustomImageList* list;
        int index;
        bool down;
    };
    // Index 4 is the first one past the end. The cases without an image mix up and down on
    // purpose, since all of them expect the same fill.
    const Case cases[] = {
        {"up", &images, 1, false},
        {"down", &images, 1, true},
        {"past the count", &images, 4, true},
        {"negative index", &images, -1, false},
        {"no list", nullptr, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface s(40, 30);
        TbsButtonFace face;
        face.Bounds = cl::Rect(0, 0, 40, 30);
        face.Down = c.down;
        face.ColorMarker = true;
        face.MarkerColor = kRed;
        DrawImageAndText(s.Canvas(), face, c.list, c.index, true);
        PixelSet marker;
        if (c.list && c.index >= 0 && c.index < 4) {
            const int gx = 15 + (c.down ? 1 : 0);
            const int gy = 10 + (c.down ? 1 : 0);
            EXPECT_EQ(s.At(gx, gy), kBluePixel);
            EXPECT_EQ(s.At(gx - 1, gy), 0u);
            EXPECT_EQ(s.At(gx, gy - 1), 0u);
            for (int y = gy + 8; y <= gy + 10; ++y)
                for (int x = gx; x < gx + 10; ++x) marker.insert({x, y});
        } else {
            // Without an image the marker fills the face less 4 pixels at the left, top and bottom
            // and 2 at the right: x = 4 to 37, y = 4 to 25.
            for (int y = 4; y < 26; ++y)
                for (int x = 4; x < 38; ++x) marker.insert({x, y});
        }
        EXPECT_EQ(s.Painted(kRedPixel), marker);
    }

    // Disabled, the image is drawn grey where it shows.
    Surface s(40, 30);
    TbsButtonFace face;
    face.Bounds = cl::Rect(0, 0, 40, 30);
    DrawImageAndText(s.Canvas(), face, &images, 1, false);
    // One pixel inside the image's top-left corner at (15, 10). Grey means three equal channels;
    // black would pass that too, so the pixel must also differ from the untouched 0.
    const TbsColor grey = s.At(16, 11);
    EXPECT_NE(grey, 0u);
    EXPECT_NE(grey, kBluePixel);
    EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF);
    EXPECT_EQ(grey & 0xFF, (grey >> 16) & 0xFF);
}

TEST(SkinButtonFace, MarkerFillsTheFaceWithoutGlyphOrCaption) {
    Surface s(40, 30);
    TbsButtonFace face;
    face.Bounds = cl::Rect(0, 0, 40, 30);
    face.ColorMarker = true;
    face.MarkerColor = kRed;
    // With a null strip and no caption there is nothing to place the marker against, so it takes
    // the same inset area as a face whose image list yields no image.
    DrawGlyphAndText(s.Canvas(), face, nullptr, 0, 0);
    PixelSet fill;
    for (int y = 4; y < 26; ++y)
        for (int x = 4; x < 38; ++x) fill.insert({x, y});
    EXPECT_EQ(s.Painted(kRedPixel), fill);
}

TEST(SkinParentBackground, PaintsSiblingsBeforeTheControlOnly) {
    cl::TCustomControl parent;
    parent.SetBounds(0, 0, 100, 60);
    parent.SetColor(cl::MakeColor(0, 128, 0));
    parent.HandleNeeded();
    const auto fill = [](cl::TPaintBox& box, cl::TColor colour) {
        // The handler holds its box by reference, so the box must live as long as the handler can
        // run. It fills from (0, 0) to the box's own size, so it relies on the painter having
        // moved the origin to the box.
        box.OnPaint = [&box, colour](cl::TObject*) {
            box.Canvas().Brush().SetColor(colour);
            box.Canvas().FillRect(cl::Rect(0, 0, box.Width(), box.Height()));
        };
    };
    cl::TPaintBox before, control, after;
    before.SetBounds(0, 0, 30, 60);
    control.SetBounds(20, 10, 40, 40);
    after.SetBounds(50, 0, 50, 60);
    fill(before, kRed);
    fill(after, kBlue);
    // The order of the SetParent calls sets the stacking: "before" lies beneath the control and
    // "after" above it. Only what lies beneath belongs to the control's background.
    before.SetParent(&parent);
    control.SetParent(&parent);
    after.SetParent(&parent);
    Surface s(40, 40);
    // The surface stands for the control's area, so surface (x, y) is parent (x + 20, y + 10).
    // "before" ends at parent x = 30 and so reaches surface x = 0 to 9; "after" begins at parent x
    // = 50 and would cover x = 30 to 39.
    cl::PaintParentBackground(control, s.Canvas());
    EXPECT_EQ(s.At(5, 20), kRedPixel); // parent x 25: under "before"
    EXPECT_EQ(s.At(20, 20), TbsColor(0x008000)); // parent x 40: the parent's own colour
    EXPECT_EQ(s.At(35, 20), TbsColor(0x008000)); // parent x 55: "after" is not painted
    // The copy flag must not stay set once the background has been painted, neither on the parent
    // nor on the sibling that was drawn.
    EXPECT_FALSE(parent.ControlState().Contains(cl::csPaintCopy));
    EXPECT_FALSE(before.ControlState().Contains(cl::csPaintCopy));
    cl::TPaintBox orphan;
    // A control without a parent has no background to paint; the call only has to return normally.
    cl::PaintParentBackground(orphan, s.Canvas());
}

TEST(SkinMaskedAlpha, AlphaFromMaskAndColoursClampedToIt) {
    cl::TBitmap picture, mask;
    picture.SetSize(4, 1);
    mask.SetSize(4, 1);
    picture.Canvas().Brush().SetColor(cl::MakeColor(200, 100, 50));
    picture.Canvas().FillRect(cl::Rect(0, 0, 4, 1));
    // The last mask pixel is not grey; its channels average (30 + 60 + 90) / 3 = 60, which is the
    // alpha expected for it.
    const cl::TColor grey[] = {cl::clWhite, cl::MakeColor(128, 128, 128), cl::clBlack, cl::MakeColor(30, 60, 90)};
    for (int x = 0; x < 4; ++x) mask.Canvas().SetPixel(x, 0, grey[x]);
    TbsBitmap source;
    TbsBitmap alpha;
    source.Assign(&picture);
    alpha.Assign(&mask);
    TbsBitmap bitmap;
    MakeMaskedAlphaBitmap(ViewOf(source), ViewOf(alpha), bitmap);
    ASSERT_EQ(bitmap.Width(), 4);
    bitmap.Bits();
    // Colours are capped at the alpha, not multiplied by it. For alpha 128, (200, 100, 50) becomes
    // (128, 100, 50): only red is cut, whereas scaling would have halved the others too. For alpha
    // 60 red and green both drop to 60, and for 0 nothing remains.
    const TbsColor expected[] = {bsPack(200, 100, 50, 255), bsPack(128, 100, 50, 128), bsPack(0, 0, 0, 0),
                                 bsPack(60, 60, 50, 60)};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(*bitmap.PixelPtr(x, 0), expected[x]) << x;
}

TEST(SkinPlatformTests, ScrollBarInfoThroughTheBoundEntry) {
    const HWND window = ::CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VSCROLL | ES_MULTILINE, 0, 0, 100, 100,
                                          nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    SCROLLBARINFO info{};
    // The Win32 call behind this needs the structure's size filled in beforehand and fails without
    // it.
    info.cbSize = sizeof(info);
    EXPECT_NE(SafeGetScrollBarInfo(window, OBJID_VSCROLL, info), 0);
    EXPECT_EQ(info.rgstate[0] & STATE_SYSTEM_INVISIBLE, 0u);
    ::DestroyWindow(window);
}

// The window's constant alpha goes through the bound entry with the alpha
// flag and no colour key; without the entry nothing changes.
TEST(SkinPlatformTests, LayeredAlphaThroughTheBoundEntry) {
    const HWND window =
        ::CreateWindowExW(WS_EX_LAYERED, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    const auto attributes = [window] {
        // Starting values that differ from the expected ones, so a value the query did not write
        // cannot pass for a correct answer.
        COLORREF key = 1;
        BYTE alpha = 0;
        DWORD flags = 0;
        EXPECT_TRUE(::GetLayeredWindowAttributes(window, &key, &alpha, &flags));
        return std::make_tuple(key, alpha, flags);
    };
    // Must come before the first query: GetLayeredWindowAttributes fails on a layered window whose
    // attributes have not been set yet.
    SetLayeredAlpha(window, 128);
    EXPECT_EQ(attributes(), std::make_tuple(COLORREF{0}, BYTE{128}, DWORD{LWA_ALPHA}));
    {
        // The loader is declared before the scope that uses it, so it is destroyed after it. The
        // block closes before the next query, which must still report 128 and not the 40 passed
        // while the entry was missing.
        TestLibraryLoader loader(&SystemLibraryLoader());
        loader.SetMissing("SetLayeredWindowAttributes");
        const ScopedSkinUtils scope(loader);
        SetLayeredAlpha(window, 40);
    }
    EXPECT_EQ(std::get<1>(attributes()), 128);
    ::DestroyWindow(window);
}

} // namespace
