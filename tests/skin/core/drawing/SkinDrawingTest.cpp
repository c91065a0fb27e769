/*
 * Checks the small calculations behind skin drawing: rectangles and colours, Windows version
 * tests, the places of glyph and text on a button, and cutting text to a width. Each helper gets
 * plain values and its result is compared with worked-out numbers. The version is passed in and
 * the text width comes from a callback, so results depend neither on the running system nor on a
 * font.
 */
#include "skin/core/drawing/ButtonLayout.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/drawing/TextCut.h"

#include <gtest/gtest.h>

#include <string>

using namespace skincore;

namespace {

// Packs a version as the Windows GetVersion call does, with the major number in the low byte and
// the minor in the next: 6.1 becomes 0x0106. Packed values therefore do not sort by version and
// must be taken apart before comparing.
std::uint32_t Version(int major, int minor) {
    return static_cast<std::uint32_t>(major | (minor << 8));
}

TEST(SkinGeometry, RectangleMeasures) {
    const cl::TRect r = cl::Rect(10, 20, 30, 60);
    EXPECT_EQ(RectWidth(r), 20);
    EXPECT_EQ(RectHeight(r), 40);
    EXPECT_TRUE(RectIsEmpty(cl::Rect(5, 5, 5, 9)));
    // An inverted rectangle counts as empty too: its width is 3, but the bottom 2 lies above the
    // top 9.
    EXPECT_TRUE(RectIsEmpty(cl::Rect(5, 9, 8, 2)));
    EXPECT_FALSE(RectIsEmpty(r));
    EXPECT_EQ(EmptyRect(), cl::Rect(0, 0, 0, 0));
    EXPECT_TRUE(RectsAreEqual(r, cl::Rect(10, 20, 30, 60)));
    EXPECT_FALSE(RectsAreEqual(r, cl::Rect(10, 20, 30, 61)));
    EXPECT_EQ(IntMax(-3, 2), 2);
    EXPECT_EQ(IntMin(-3, 2), -3);
}

TEST(SkinGeometry, PointsAndContainment) {
    // One zero coordinate is enough to make a point empty, so a real point on the left or top edge
    // counts as empty as well.
    EXPECT_TRUE(PointIsEmpty(cl::Point(0, 7)));
    EXPECT_TRUE(PointIsEmpty(cl::Point(7, 0)));
    EXPECT_FALSE(PointIsEmpty(cl::Point(7, 7)));
    const cl::TRect r = cl::Rect(0, 0, 10, 10);
    // The right and bottom edges belong to the rectangle, unlike with the Win32 PtInRect.
    EXPECT_TRUE(RectContainsPoint(r, cl::Point(10, 10)));
    EXPECT_FALSE(RectContainsPoint(r, cl::Point(11, 10)));
    // A rectangle is not inside itself, but sharing only the left and top edges with a larger one
    // is allowed.
    EXPECT_FALSE(RectInsideRect(r, r));
    EXPECT_TRUE(RectInsideRect(r, cl::Rect(0, 0, 11, 11)));
    // Top edge inside, bottom edge inside, neither.
    EXPECT_TRUE(RectTopOrBottomInRect(cl::Rect(0, 5, 10, 40), r));
    EXPECT_TRUE(RectTopOrBottomInRect(cl::Rect(0, -20, 10, 3), r));
    // This rectangle covers r from above to below, yet neither of its edges, -20 and 30, lies
    // within 0 to 10. The check looks at edges, not at overlap.
    EXPECT_FALSE(RectTopOrBottomInRect(cl::Rect(0, -20, 10, 30), r));
}

TEST(SkinGeometry, ColourMixing) {
    // Each channel is averaged and rounded down: (10 + 21) / 2 = 15 and 255 / 2 = 127.
    EXPECT_EQ(MixColors(cl::MakeColor(10, 100, 255), cl::MakeColor(21, 0, 0)), cl::MakeColor(15, 50, 127));
    // The second argument is the percentage taken away, again rounded down: half of 101 is 50 and
    // half of 3 is 1. So 0 keeps the colour and 100 gives black.
    EXPECT_EQ(DarkerColor(cl::MakeColor(200, 101, 3), 50), cl::MakeColor(100, 50, 1));
    EXPECT_EQ(DarkerColor(cl::MakeColor(200, 100, 0), 0), cl::MakeColor(200, 100, 0));
    EXPECT_EQ(DarkerColor(cl::MakeColor(200, 100, 7), 100), cl::MakeColor(0, 0, 0));
}

TEST(PlatformVersionTests, InjectedVersions) {
    struct Case {
        int major, minor;
        bool w2000, xp, vista, seven;
    };
    // The first three checks hold for later systems as well, while the Windows 7 check matches 6.1
    // alone. Version 10.0 shows that a higher major number wins although its minor is 0.
    const Case cases[] = {
        {4, 0, false, false, false, false},
        {4, 10, false, false, false, false},
        {5, 0, true, false, false, false},
        {5, 1, true, true, false, false},
        {5, 2, true, true, false, false},
        {6, 0, true, true, true, false},
        {6, 1, true, true, true, true},
        {6, 2, true, true, true, false},
        {10, 0, true, true, true, false},
        // A 5.3 that never shipped: no msimg32 for the pixel routines.
        {5, 3, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor));
        const std::uint32_t v = Version(c.major, c.minor);
        EXPECT_EQ(IsWindows2000OrLater(v), c.w2000);
        EXPECT_EQ(IsWindowsXPOrLater(v), c.xp);
        EXPECT_EQ(IsWindowsVistaOrLater(v), c.vista);
        EXPECT_EQ(IsWindows7(v), c.seven);
    }
}

TEST(ButtonLayoutTests, GlyphAndTextPlaces) {
    struct Case {
        TbsButtonLayout layout;
        cl::TSize glyph;
        int margin;
        cl::TPoint glyphAt, textAt;
    };
    const cl::TRect r = cl::Rect(0, 0, 100, 30);
    const cl::TSize text{40, 13};
    // Margin -1 centres glyph, spacing and text as one block: 16 + 4 + 40 = 60 of 100 leaves 20 on
    // the left, and the text follows at 20 + 16 + 4 = 40. Any other margin counts from the glyph's
    // side: on the right 100 - 5 - 16 = 79, with the text at 79 - 4 - 40 = 35. Across, half the
    // size is taken from the middle, so the text stands at 15 - 13 / 2 = 9. Stacked, 16 + 4 + 13 =
    // 33 exceeds the height of 30, and places may go negative.
    const Case cases[] = {
        {blGlyphLeft, {16, 16}, -1, {20, 7}, {40, 9}},
        {blGlyphLeft, {16, 16}, 5, {5, 7}, {25, 9}},
        {blGlyphRight, {16, 16}, -1, {64, 7}, {20, 9}},
        {blGlyphRight, {16, 16}, 5, {79, 7}, {35, 9}},
        {blGlyphTop, {16, 16}, -1, {42, -1}, {30, 18}},
        {blGlyphTop, {16, 16}, 5, {42, 5}, {30, 25}},
        {blGlyphBottom, {16, 16}, -1, {42, 15}, {30, -1}},
        {blGlyphBottom, {16, 16}, 5, {42, 9}, {30, -8}},
        // No glyph: the spacing does not count, the text is centred alone.
        {blGlyphLeft, {0, 0}, -1, {30, 15}, {30, 9}},
        {blGlyphRight, {0, 0}, 5, {95, 15}, {55, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout) * 100 + c.margin + c.glyph.cx * 1000);
        const TbsButtonPlaces p = CalcButtonLayout(c.layout, r, c.glyph, text, 4, c.margin);
        EXPECT_EQ(p.Glyph, c.glyphAt);
        EXPECT_EQ(p.Text, c.textAt);
    }
}

// Every character is 10 wide; a surrogate pair is one 10-wide character.
int FakeWidth(cl::ustring_view text) {
    int width = 0;
    // The second half of a surrogate pair adds nothing; the first half already brought the 10 for
    // the whole character.
    for (const char16_t c : text)
        if (c < 0xDC00 || c > 0xDFFF) width += 10;
    return width;
}

TEST(TextCutTests, CutToWidth) {
    struct Case {
        cl::ustring text;
        int width;
        cl::ustring expected;
    };
    // A text that fits stays whole. Otherwise the dots take 30 first: at width 50 "abcdef" has 20
    // left, enough for "ab". The dots remain even where they do not fit themselves, as at width 5.
    // In the last case 10 is left after the dots, so "a" stays and the pair is dropped.
    const Case cases[] = {
        {u"abc", 30, u"abc"},
        {u"abcdef", 50, u"ab..."},
        {u"abcdef", 5, u"..."},
        {u"", 0, u""},
        // An empty text keeps empty at any width, a column dragged below zero included.
        {u"", -1, u""},
        {u"", -500, u""},
        {u"abc", 0, u"..."},
        {u"abc", -40, u"..."},
        {u"\U0001F600", -1, u"..."},
        // A pair at the cut goes whole, never leaving half of it behind.
        {u"ab\U0001F600\U0001F600cde", 60, u"ab\U0001F600..."},
        {u"a\U0001F600bcd", 40, u"a..."},
    };
    for (const Case& c : cases) {
        // The cut changes the text in place, so it works on a copy and the table stays as it is.
        cl::ustring text = c.text;
        CutTextToWidth(text, c.width, FakeWidth);
        EXPECT_EQ(text, c.expected) << c.width;
    }
}

} // namespace
