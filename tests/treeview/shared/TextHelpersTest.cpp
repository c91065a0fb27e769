// Measuring, shortening and wrapping with a fixed-pitch test font, so that
// every expectation is a number of character cells.
#include "tests/treeview/shared/SharedTestSupport.h"
#include "treeview/shared/VTTextHelpers.h"

#include <gtest/gtest.h>

#include <string>

using namespace tv;

namespace {

// Selects the fixed-pitch font into a small DC and expresses widths in cells of that font.
// Measuring needs only the font in the DC, so a 4 by 4 bitmap is enough.
class TextHelpersTest : public testing::Test {
protected:
    void SetUp() override {
        font_ = treetest::MakeFixedTestFont();
        selection_ = cl::ObjectSelection(dc_.Dc(), font_.Get());
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc_.Dc(), &metrics);
        // TMPF_FIXED_PITCH is clear for a fixed-pitch font.
        ASSERT_EQ(0, metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) << "the test font must be fixed-pitch";
        cell_ = GetTextSize(dc_.Dc(), u"M").cx;
        ASSERT_GT(cell_, 0);
        // Narrow and wide letters must take the same room, or the cell counts in the tests below
        // would mean nothing.
        ASSERT_EQ(5 * cell_, GetTextSize(dc_.Dc(), u"iiWW.").cx);
    }
    HDC Dc() { return dc_.Dc(); }
    int Cells(int n) const { return n * cell_; }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // selection ends before the font, and the font before the DC.
    treetest::Dib32 dc_{4, 4};
    cl::UniqueFont font_;
    cl::ObjectSelection selection_;
    int cell_ = 0;
};

// A high surrogate must be followed directly by a low one; a low one met on its own is an error as
// well.
bool HasLoneSurrogate(const cl::ustring& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return true;
            // Steps over the low half of a good pair, which the next turn would otherwise report
            // as lone.
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return true;
        }
    }
    return false;
}

TEST_F(TextHelpersTest, ShortenWithEllipsisKeepsTheLongestHeadThatFits) {
    struct Case {
        const char16_t* text;
        int width; // in character cells
        int adjust; // pixels added to the width
        const char16_t* expected;
    };
    // The ellipsis takes three cells. Eight cells leave five for "Hello", and one pixel less
    // leaves room for only four letters. A text exactly as wide as the space is shortened too: "ab
    // cd" in five cells gives "ab...".
    const Case cases[] = {
        {u"Hello world", 8, 0, u"Hello..."},
        {u"Hello world", 8, -1, u"Hell..."},
        {u"Hello world", 10, 0, u"Hello w..."},
        {u"Hello world", 3, 0, u""}, // only the ellipsis would fit: nothing
        {u"Hello world", 2, 0, u""}, // narrower than the ellipsis
        {u"X", 3, 1, u"..."}, // one character that does not fit
        {u"", 20, 0, u""},
        {u"Hello", 0, 0, u""},
        {u"ab cd", 5, 0, u"ab..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cl::ustring(c.expected), ShortenWithEllipsis(Dc(), c.text, Cells(c.width) + c.adjust))
            << "width " << c.width << " + " << c.adjust;
    // A given ellipsis width is used as it is.
    EXPECT_EQ(u"Hello w...", ShortenWithEllipsis(Dc(), u"Hello world", Cells(8), Cells(1)));
}

TEST_F(TextHelpersTest, ShortenWithEllipsisNeverCutsASurrogatePair) {
    const cl::ustring text = u"ab\U0001F600\U0001F601cd\U0001F602";
    // Goes up pixel by pixel, so the cut is tried at every width in the range, whatever width the
    // emoji glyphs have.
    for (int width = 0; width <= Cells(14); ++width) {
        const cl::ustring shortened = ShortenWithEllipsis(Dc(), text, width);
        EXPECT_FALSE(HasLoneSurrogate(shortened)) << "width " << width;
        if (!shortened.empty()) {
            EXPECT_EQ(u"...", shortened.substr(shortened.size() - 3));
            // What stands before the ellipsis must be an unchanged head of the text.
            EXPECT_EQ(text.substr(0, shortened.size() - 3), shortened.substr(0, shortened.size() - 3));
        }
    }
}

TEST_F(TextHelpersTest, WrapCaptionTextBreaksAtBlanksAndSplitsOnlyTooWideWords) {
    struct Case {
        const char16_t* caption;
        int width;
        bool rtl;
        const char16_t* expected;
    };
    // At 11 cells "alpha beta" takes ten, and adding " gamma" would need 16. A word that is too
    // wide starts on a line of its own, and width 0 still puts one character on each line. Right
    // to left, the lines are filled from the end of the caption: "abcdefghij" gives "ghij" first
    // and the leftover "ab" last.
    const Case cases[] = {
        {u"  alpha beta gamma  ", 11, false, u"alpha beta\ngamma"},
        {u"alpha beta gamma", 16, false, u"alpha beta gamma"},
        {u"alpha beta gamma", 5, false, u"alpha\nbeta\ngamma"},
        {u"abcdefghij", 4, false, u"abcd\nefgh\nij"},
        {u"abc", 0, false, u"a\nb\nc"},
        {u"ab abcdefgh", 4, false, u"ab\nabcd\nefgh"},
        {u"alpha beta gamma", 11, true, u"beta gamma\nalpha"},
        {u"abcdefghij", 4, true, u"ghij\ncdef\nab"},
        {u"   ", 10, false, u""},
        {u"", 10, false, u""},
    };
    for (const Case& c : cases) {
        // The left edge is 10, not 0, so taking the right edge for the width would wrap too late.
        const cl::TRect bounds = cl::Rect(10, 0, 10 + Cells(c.width), 20);
        EXPECT_EQ(cl::ustring(c.expected), WrapCaptionText(Dc(), c.caption, bounds, c.rtl, DT_SINGLELINE))
            << "width " << c.width << (c.rtl ? " rtl" : "");
    }
}

TEST_F(TextHelpersTest, WrapCaptionTextKeepsSurrogatePairsWhole) {
    const cl::ustring caption = u"\U0001F600\U0001F601\U0001F602\U0001F603";
    for (int width = 0; width <= Cells(6); width += 3) {
        const cl::ustring wrapped = WrapCaptionText(Dc(), caption, cl::Rect(0, 0, width, 20), false, DT_SINGLELINE);
        EXPECT_FALSE(HasLoneSurrogate(wrapped)) << "width " << width;
        cl::ustring joined;
        for (char16_t c : wrapped)
            if (c != u'\n') joined += c;
        // With the line breaks taken out the caption must come back whole. It has no blanks that
        // wrapping could drop.
        EXPECT_EQ(caption, joined);
    }
}

TEST_F(TextHelpersTest, MeasureTextRectKeepsTheCornerAndGivesTheExtent) {
    // The rectangle goes in far larger than the text and must shrink to it, while the left and top
    // edges stay.
    cl::TRect bounds = cl::Rect(7, 5, 500, 500);
    MeasureTextRect(Dc(), u"abcd", bounds, DT_SINGLELINE);
    EXPECT_EQ(7, bounds.Left);
    EXPECT_EQ(5, bounds.Top);
    EXPECT_EQ(Cells(4), bounds.Width());
    EXPECT_EQ(GetTextSize(Dc(), u"abcd").cy, bounds.Height());
    // This one starts empty, so the extent must come from the text: the longest line gives the
    // width and two lines the height.
    cl::TRect lines = cl::Rect(0, 0, 0, 0);
    MeasureTextRect(Dc(), u"ab\ncdef", lines, 0);
    EXPECT_EQ(Cells(4), lines.Width());
    EXPECT_EQ(2 * GetTextSize(Dc(), u"a").cy, lines.Height());
}

TEST_F(TextHelpersTest, DrawTextFallbackMeasuresLinesBrokenAtEveryKindOfLineEnd) {
    const int lineHeight = GetTextSize(Dc(), u"a").cy;
    struct Case {
        const char16_t* text;
        UINT format;
        int widthCells;
        int lines;
    };
    // A carriage return with its line feed is one break, and a lone carriage return is another, so
    // the second text has three lines. DT_SINGLELINE ignores breaks, and an empty text is still
    // one line high. A widthCells of 0 means that the width is not checked.
    const Case cases[] = {
        {u"ab\ncdef", DT_CALCRECT, 4, 2},
        {u"ab\r\ncdef\rg", DT_CALCRECT, 4, 3},
        {u"ab\u2028cdefgh", DT_CALCRECT, 6, 2},
        {u"ab\ncdef", DT_CALCRECT | DT_SINGLELINE, 0, 1},
        {u"", DT_CALCRECT, 0, 1},
    };
    for (const Case& c : cases) {
        // Starts as a single pixel at (3, 4), so the right and bottom edges found afterwards can
        // only come from measuring.
        cl::TRect bounds = cl::Rect(3, 4, 4, 5);
        DrawTextFallback(Dc(), c.text, bounds, c.format, true);
        EXPECT_EQ(4 + c.lines * lineHeight, bounds.Bottom) << "lines of case " << c.lines;
        if (c.widthCells > 0) {
            EXPECT_EQ(3 + Cells(c.widthCells), bounds.Right);
        }
    }
    cl::TRect kept = cl::Rect(3, 4, 99, 5);
    DrawTextFallback(Dc(), u"abc", kept, DT_CALCRECT, false);
    EXPECT_EQ(99, kept.Right) << "without adjusting, the right edge stays";
}

TEST_F(TextHelpersTest, DrawTextFallbackDrawsAlignedAndClippedToTheBounds) {
    treetest::Dib32 canvas(Cells(12), 60);
    const cl::ObjectSelection font(canvas.Dc(), font_.Get());
    const int lineHeight = GetTextSize(canvas.Dc(), u"a").cy;
    canvas.Fill(0xFFFFFF);
    ::SetBkMode(canvas.Dc(), TRANSPARENT);
    ::SetTextColor(canvas.Dc(), RGB(0, 0, 0));
    // Tells whether any pixel of the area is no longer white. The high byte is masked off because
    // it is no part of the colour.
    auto inked = [&](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if ((canvas.At(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
    };
    cl::TRect right = cl::Rect(0, 0, Cells(12), lineHeight);
    DrawTextFallback(canvas.Dc(), u"MM", right, DT_RIGHT | DT_SINGLELINE, false);
    EXPECT_TRUE(inked(Cells(10), 0, Cells(12), lineHeight));
    // Two letters aligned right fill cells 10 and 11. One pixel is left out of the check, as a
    // glyph may reach slightly over its cell.
    EXPECT_FALSE(inked(0, 0, Cells(10) - 1, lineHeight));
    // Two lines into a box one line high: the second is not drawn.
    cl::TRect box = cl::Rect(0, 20, Cells(12), 20 + lineHeight);
    // Format 0 means left-aligned, from the top, with line breaks obeyed, so only the bottom of
    // the box can hold back the second line.
    DrawTextFallback(canvas.Dc(), u"MMMM\nMMMM", box, 0, false);
    EXPECT_TRUE(inked(0, 20, Cells(4), 20 + lineHeight));
    EXPECT_FALSE(inked(0, 20 + lineHeight, Cells(12), 60));
    EXPECT_TRUE(canvas.Capture().SavePng(testing_support::ScreenshotPath("treeview/shared/draw-text-fallback.png")));
}

} // namespace
