// Header painting probed pixel by pixel in an off-screen bitmap: the cell
// colours of the XP style and the plain styles, the themed path, caption
// placement, shortening and wrapping, clipping, owner drawing and drop marks.
#include "classlib/gui/graphics/TCanvas.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/header/HeaderTestSupport.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/header/TVTHeaderPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace tv;

namespace {

using headertest::DarkBounds;
using headertest::HeaderTree;
using headertest::IsDark;
using headertest::PaintHeader;
using headertest::Rgb;
using headertest::SysRgb;
using testing_support::ScreenCapture;

// This colour serves both as the fill of an untouched XP cell and as the header background beside
// the cells, so probes at x = 90 and x = 360 expect the same value.
constexpr std::uint32_t XPNormal = Rgb(235, 234, 219);

// Sums the three channels without weighting, giving 0 to 765, so XPNormal yields 235 + 234 + 219 =
// 688. The sum is meant only for lighter or darker comparisons, as different colours can share
// one.
int Brightness(std::uint32_t pixel) {
    return int((pixel >> 16) & 0xFF) + int((pixel >> 8) & 0xFF) + int(pixel & 0xFF);
}

// The right and bottom edges are exclusive: a column at 100 that is 120 wide gives 100..220, whose
// last pixel is at 219. The rectangle is a snapshot, so fetch it again after anything that changes
// column widths.
cl::TRect Cell(HeaderTree& t, int column) {
    const TVTreeColumn& c = t.Column(column);
    return {c.Left(), 0, c.Left() + c.Width(), t->HeaderRect().Height()};
}

// One paint shows all the states side by side: column 0 (0..100) is normal, column 1 (100..220)
// hovered, column 2 (220..300) pressed, and the rest is background. The states are set directly on
// the columns, so no mouse input is involved.
TEST(HeaderPaintTest, XPStyleCellsHaveTheirColoursInEachState) {
    HeaderTree t(hsXPStyle);
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoHotTrack});
    header.Columns().SetHoverIndex(1);
    header.Columns().SetDownIndex(2);
    const ScreenCapture shot = PaintHeader(*t);
    headertest::SaveStacked({shot}, "header_xp_states.png");
    const int h = t->HeaderRect().Height();
    // The probes mix fixed rows with rows counted from the bottom. At a height of 17 the three
    // bottom lines are rows 14 to 16, well clear of the fixed rows 1, 3 and 5, so any other height
    // ends the test here.
    ASSERT_EQ(h, 17);
    struct Probe {
        int x, y;
        std::uint32_t color;
        const char* what;
    };
    // Each x picks a cell and a part of it: 98 and 99 are the last two pixels of column 0, where
    // the splitter runs, and 220 to 222 step inwards through the left frame of the pressed cell.
    const Probe probes[] = {
        {90, 3, XPNormal, "normal fill"},
        {50, h - 3, Rgb(224, 222, 207), "normal bottom line 1"},
        {50, h - 2, Rgb(213, 210, 195), "normal bottom line 2"},
        {50, h - 1, Rgb(203, 199, 184), "normal bottom line 3"},
        {98, 5, Rgb(199, 197, 178), "splitter shadow"},
        {99, 5, Rgb(255, 255, 255), "splitter light"},
        {98, 1, XPNormal, "splitter starts 3 below the top"},
        {210, 3, Rgb(250, 248, 243), "hover fill"},
        {290, 5, Rgb(222, 223, 216), "pressed fill"},
        {220, 5, Rgb(165, 165, 151), "pressed frame outer"},
        {221, 5, Rgb(193, 194, 184), "pressed frame middle"},
        {222, 5, Rgb(208, 209, 201), "pressed frame inner"},
        {260, h - 1, Rgb(165, 165, 151), "pressed frame bottom"},
        {360, 3, XPNormal, "background right of the columns"},
        {360, h - 1, Rgb(203, 199, 184), "background bottom line"},
    };
    // EXPECT rather than ASSERT lets one run report every wrong colour, each under its
    // description.
    for (const Probe& p : probes) EXPECT_EQ(shot.Pixel(p.x, p.y), p.color) << p.what;
    // The hot strip replaces the bottom lines of the hovered cell.
    for (int x : {101, 160, 218}) EXPECT_NE(shot.Pixel(x, h - 2), Rgb(213, 210, 195)) << x;
    // Row 13, directly above the three bottom lines, must still have the plain hover fill, which
    // keeps the hot strip from growing upwards unnoticed.
    EXPECT_EQ(shot.Pixel(160, h - 4), Rgb(250, 248, 243));
}

// Column 0 stays normal and column 1 is pressed, so each paint shows a raised and a sunken cell
// meeting at x = 100. Most checks compare brightness with the current button face, because the
// system colours differ between schemes.
TEST(HeaderPaintTest, PlainStylesRaiseNormalCellsAndSinkPressedOnes) {
    // The soft inner edge of a plate is lit with the 3-D light colour, which
    // some schemes make darker than the face.
    struct Case {
        TVTHeaderStyle style;
        // When false, the corner pixel must equal COLOR_3DLIGHT exactly instead of being brighter
        // than the face.
        bool lightTopLeft;
        // When false, the bottom right corner of the pressed cell is simply not checked; nothing
        // is claimed about its brightness.
        bool pressedSunken;
    };
    const Case cases[] = {{hsThickButtons, true, false}, {hsFlatButtons, true, true}, {hsPlates, false, true}};
    std::vector<ScreenCapture> shots;
    for (const Case& c : cases) {
        HeaderTree t(c.style);
        // Red stands out from the button colours, so the probe at x = 360 shows that the strip
        // beyond the columns takes the header's own background and not the cell face.
        t->Header().SetBackground(cl::clRed);
        t->Header().Columns().SetDownIndex(1);
        const ScreenCapture shot = PaintHeader(*t);
        shots.push_back(shot);
        const int h = t->HeaderRect().Height();
        const int face = Brightness(SysRgb(COLOR_BTNFACE));
        SCOPED_TRACE(int(c.style));
        EXPECT_EQ(shot.Pixel(90, 8), SysRgb(COLOR_BTNFACE)) << "cell middle";
        if (c.lightTopLeft) {
            EXPECT_GT(Brightness(shot.Pixel(0, 0)), face) << "normal top left is light";
        } else {
            EXPECT_EQ(shot.Pixel(0, 0), SysRgb(COLOR_3DLIGHT)) << "normal top left is lit";
        }
        EXPECT_LT(Brightness(shot.Pixel(99, h - 1)), face) << "normal bottom right is dark";
        EXPECT_LT(Brightness(shot.Pixel(99, 8)), face) << "right border drawn";
        EXPECT_LT(Brightness(shot.Pixel(100, 0)), face) << "pressed top left is dark";
        if (c.pressedSunken) {
            EXPECT_GT(Brightness(shot.Pixel(219, h - 1)), face) << "pressed bottom right";
        }
        EXPECT_EQ(shot.Pixel(360, 8), Rgb(255, 0, 0)) << "the header background";
    }
    headertest::SaveStacked(shots, "header_plain_pressed.png");
}

// Only the flat style drops the last border; the thick buttons keep theirs under the same
// settings. Both styles run through the same checks so that the difference itself is tested.
TEST(HeaderPaintTest, LastCellLosesItsRightBorderWhenAutoResizedInABevel) {
    for (TVTHeaderStyle style : {hsThickButtons, hsFlatButtons}) {
        HeaderTree t(style);
        TVTHeader& header = t->Header();
        header.SetAutoSizeIndex(0);
        header.SetOptions(header.Options() + TVTHeaderOptions{hoAutoResize});
        // The case under test needs a tree with a border, so a changed default border style ends
        // the test here and does not show up as a puzzling colour failure.
        ASSERT_EQ(t->BorderStyle(), bsSingle);
        const ScreenCapture shot = PaintHeader(*t);
        // Read only after auto resizing is on, because the column edges may have moved by then.
        const cl::TRect last = Cell(t, 2);
        const bool dark = Brightness(shot.Pixel(last.Right - 1, 8)) < Brightness(SysRgb(COLOR_BTNFACE));
        // One comparison covers both outcomes: a dark pixel is required for hsThickButtons and
        // forbidden for hsFlatButtons.
        EXPECT_EQ(dark, style == hsThickButtons) << int(style);
        // The first cell is the control: its right border must be there in both styles, so only
        // the last cell is treated specially.
        EXPECT_LT(Brightness(shot.Pixel(Cell(t, 0).Right - 1, 8)), Brightness(SysRgb(COLOR_BTNFACE)));
    }
}

TEST(HeaderPaintTest, ThemedPathDrawsTheThemesHeaderItems) {
    HeaderTree t(hsXPStyle);
    t.UseThemes(true);
    // UseThemes only asks for themes; tsUseThemes tells whether they are in effect. Without them
    // the comparison with the classic paint would have nothing to show, so the test is skipped.
    if (!t->TreeStates().Contains(tsUseThemes)) GTEST_SKIP() << "no visual styles on this desktop";
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoHotTrack});
    const ScreenCapture normal = PaintHeader(*t);
    header.Columns().SetHoverIndex(1);
    header.Columns().SetDownIndex(2);
    const ScreenCapture states = PaintHeader(*t);
    t.UseThemes(false);
    // The hover and pressed columns are still set in this paint. The comparison with the normal
    // themed picture is made at x = 50, in column 0, which has neither state.
    const ScreenCapture classic = PaintHeader(*t);
    headertest::SaveStacked({normal, states, classic}, "header_themed.png");
    const int h = t->HeaderRect().Height();
    EXPECT_NE(normal.Pixel(50, h - 2), classic.Pixel(50, h - 2)) << "not the XP routine";
    EXPECT_NE(normal.Pixel(290, 5), states.Pixel(290, 5)) << "pressed item";
    EXPECT_FALSE(DarkBounds(normal, Cell(t, 0)).IsEmpty()) << "caption drawn";
    EXPECT_FALSE(DarkBounds(normal, Cell(t, 1)).IsEmpty()) << "caption drawn";
}

// For each alignment the cell is painted released and then pressed. The bounds of the dark pixels
// stand for the caption, so the test needs no knowledge of the font's metrics.
TEST(HeaderPaintTest, CaptionFollowsItsAlignmentAndMovesWhenPressed) {
    HeaderTree t(hsXPStyle);
    TVTreeColumn& column = t.Column(1);
    const cl::TRect cell = Cell(t, 1);
    for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
        column.SetCaptionAlignment(alignment);
        // Releases the column that the previous round left pressed; otherwise the reference
        // position would already include the shift.
        t->Header().Columns().SetDownIndex(NoColumn);
        const cl::TRect text = DarkBounds(PaintHeader(*t), cell);
        ASSERT_FALSE(text.IsEmpty());
        // 2 pixels of cell border, then the column's margin of 4.
        const int expected = alignment == taLeftJustify    ? cell.Left + 6
                             : alignment == taRightJustify ? cell.Right - 6
                                                           : (cell.Left + cell.Right) / 2;
        const int actual = alignment == taLeftJustify    ? text.Left
                           : alignment == taRightJustify ? text.Right
                                                         : (text.Left + text.Right) / 2;
        // The tolerance is needed because the ink of a letter rarely fills its whole advance
        // width, and because halving the bounds rounds.
        EXPECT_NEAR(actual, expected, 3) << int(alignment);
        t->Header().Columns().SetDownIndex(1);
        const ScreenCapture shot = PaintHeader(*t);
        headertest::SaveStacked({shot}, "header_caption_pressed_" + std::to_string(int(alignment)) + ".png");
        const cl::TRect pressed = DarkBounds(shot, cell);
        // No tolerance here: the same text is drawn twice, so its ink must move by exactly one
        // pixel right and one down.
        EXPECT_EQ(pressed.Left, text.Left + 1) << int(alignment);
        EXPECT_EQ(pressed.Top, text.Top + 1) << int(alignment);
    }
}

TEST(HeaderPaintTest, LongCaptionIsShortenedUnlessWrapped) {
    HeaderTree t(hsXPStyle);
    // The usual 17 pixels would not hold a second line of text; 40 leaves room for the wrapped
    // caption later in the test.
    t->Header().SetHeight(40);
    t->HandleNeeded();
    TVTreeColumn& column = t.Column(2);
    column.SetText(u"Gamma Delta Epsilon");
    const cl::TRect cell = Cell(t, 2);
    const ScreenCapture cut = PaintHeader(*t);
    const cl::TRect shortened = DarkBounds(cut, cell);
    ASSERT_FALSE(shortened.IsEmpty());
    // The 6 pixels are the cell border of 2 plus the column margin of 4, so in the cell 220..300
    // no ink may reach beyond 294.
    EXPECT_LE(shortened.Right, cell.Right - 6) << "cut within the text bounds";
    // Shortening affects only what is drawn; the stored caption stays whole. Wrapping differs, as
    // the line break checked below does appear in CaptionText.
    EXPECT_EQ(column.CaptionText(), u"Gamma Delta Epsilon");

    column.SetOptions(column.Options() + TVTColumnOptions{coWrapCaption});
    // The height of a wrapped caption is measured from the caption as last
    // painted: the second paint has both lines.
    PaintHeader(*t);
    const ScreenCapture wrapped = PaintHeader(*t);
    headertest::SaveStacked({cut, wrapped}, "header_shortened_and_wrapped.png");
    EXPECT_NE(column.CaptionText().find(u'\n'), cl::ustring::npos);
    const cl::TRect text = DarkBounds(wrapped, cell);
    ASSERT_FALSE(text.IsEmpty());
    // Ink height depends on which letters are visible, hence the slack of 2: if the shortened line
    // is 9 pixels high, the wrapped text must be more than 16.
    EXPECT_GT(text.Height(), 2 * shortened.Height() - 2) << "two lines at least";
    // The bounds start and end on rows with ink, so a row without any between them must be the gap
    // between two lines. The search stops at the first one.
    bool blankRow = false;
    for (int y = text.Top; y < text.Bottom && !blankRow; ++y)
        blankRow = DarkBounds(wrapped, {cell.Left, y, cell.Right, y + 1}).IsEmpty();
    EXPECT_TRUE(blankRow) << "the lines are apart";
}

// The owner-draw handler records which cells are drawn, and with what rectangle, instead of
// painting them. That makes the choice of cells testable without looking at pixels.
TEST(HeaderPaintTest, OnlyCellsInThePaintedPartAreDrawnAndPaintingStopsAfterIt) {
    HeaderTree t(hsFlatButtons);
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoOwnerDraw});
    // The header option and the style of every column are both set, so that each cell drawn
    // reports to the handler.
    for (int i = 0; i < 3; ++i) t.Column(i).SetStyle(vsOwnerDraw);
    std::vector<TColumnIndex> drawn;
    std::vector<cl::TRect> rects;
    t->OnHeaderDraw = [&](TVTHeader&, cl::TCanvas&, TVTreeColumn* column, const cl::TRect& r, bool, bool,
                          TVTDropMarkMode) {
        drawn.push_back(column->Index());
        rects.push_back(r);
    };
    struct Case {
        cl::TRect part;
        int hOffset;
        std::vector<TColumnIndex> expected;
    };
    const int h = t->HeaderRect().Height();
    // With the columns at 0..100, 100..220 and 220..300, the part 90..110 straddles a border and
    // needs cells 0 and 1. An offset of -50 moves column 0 to -50..50 and column 1 to 50..170, so
    // 0..60 touches both.
    const Case cases[] = {
        {{0, 0, 50, h}, 0, {0}},    {{90, 0, 110, h}, 0, {0, 1}}, {{150, 0, 160, h}, 0, {1}},
        {{230, 0, 400, h}, 0, {2}}, {{0, 0, 60, h}, -50, {0, 1}}, {{0, 0, 400, h}, 0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        drawn.clear();
        rects.clear();
        headertest::PaintHeaderPart(*t, c.part, 0, c.hOffset);
        // Comparing whole vectors also fixes the order, left to right, and catches a cell drawn
        // twice.
        EXPECT_EQ(drawn, c.expected) << c.part.Left << ".." << c.part.Right;
    }
    // A partly covered cell keeps its full rectangle; the clip does the cutting.
    drawn.clear();
    rects.clear();
    headertest::PaintHeaderPart(*t, {90, 0, 110, h}, 0);
    // Must be an ASSERT, since the lines below index into the vector.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].Left, 0);
    EXPECT_EQ(rects[0].Right, 100);
}

// An empty column list must still give a fully painted header. The XP style keeps its bottom line
// across the whole width, while the flat style fills down to the last row with the background
// colour.
TEST(HeaderPaintTest, WithoutColumnsOnlyTheBackgroundIsPainted) {
    HeaderTree xp(hsXPStyle, 0);
    const ScreenCapture shot = PaintHeader(*xp);
    EXPECT_EQ(shot.Pixel(10, 3), XPNormal);
    EXPECT_EQ(shot.Pixel(200, shot.Height() - 1), Rgb(203, 199, 184));
    HeaderTree flat(hsFlatButtons, 0);
    flat->Header().SetBackground(cl::clRed);
    const ScreenCapture plain = PaintHeader(*flat);
    headertest::SaveStacked({shot, plain}, "header_without_columns.png");
    EXPECT_EQ(plain.Pixel(10, 3), Rgb(255, 0, 0));
    EXPECT_EQ(plain.Pixel(300, plain.Height() - 1), Rgb(255, 0, 0));
}

TEST(HeaderPaintTest, AdvancedOwnerDrawingPaintsTheElementsItAskedFor) {
    HeaderTree t(hsXPStyle);
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoOwnerDraw});
    // For column 1 the handler claims background and text; for the others it leaves the set
    // untouched, so they are painted as usual. The null check covers a query that has no column.
    t->OnHeaderDrawQueryElements = [](TVTHeader&, THeaderPaintInfo& info, THeaderPaintElements& elements) {
        if (info.Column != nullptr && info.Column->Index() == 1) elements = {hpeBackground, hpeText};
    };
    std::vector<THeaderPaintElements> asked;
    // The handler runs once per claimed element, and its fill colour tells which call left a
    // pixel: magenta over the whole cell for the background, lime over the text rectangle for the
    // text.
    t->OnAdvancedHeaderDraw = [&](TVTHeader&, THeaderPaintInfo& info, THeaderPaintElements elements) {
        asked.push_back(elements);
        cl::TCanvas& canvas = *info.TargetCanvas;
        canvas.Brush().SetColor(elements.Contains(hpeBackground) ? cl::MakeColor(255, 0, 255) : cl::clLime);
        canvas.FillRect(elements.Contains(hpeBackground) ? info.PaintRectangle : info.TextRectangle);
    };
    const ScreenCapture shot = PaintHeader(*t);
    headertest::SaveStacked({shot}, "header_advanced_owner_draw.png");
    // Two calls, background before text. In the other order the magenta fill would cover the lime,
    // and the probe at (110, 8) would fail.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], THeaderPaintElements{hpeBackground});
    EXPECT_EQ(asked[1], THeaderPaintElements{hpeText});
    EXPECT_EQ(shot.Pixel(210, 2), Rgb(255, 0, 255)) << "background by the application";
    EXPECT_EQ(shot.Pixel(110, 8), Rgb(0, 255, 0)) << "text by the application";
    EXPECT_EQ(shot.Pixel(90, 3), XPNormal) << "other cells as usual";
    EXPECT_FALSE(DarkBounds(shot, Cell(t, 0)).IsEmpty());
}

TEST(HeaderPaintTest, DropMarkSitsAtTheSideTheDraggedColumnWouldGo) {
    HeaderTree t(hsXPStyle);
    // Centring keeps the caption away from both ends of the cell, leaving the outer 16 pixels on
    // each side free for the drop mark.
    t.Column(1).SetCaptionAlignment(taCenter);
    TVTreeColumns& columns = t->Header().Columns();
    // The reference must be taken before any drag state is set, as every later picture is compared
    // with it.
    const ScreenCapture plain = PaintHeader(*t);
    columns.SetDragIndex(0);
    columns.SetDropTarget(1);
    const cl::TRect cell = Cell(t, 1);
    // Counts the differing pixels over the full height from left up to, but not including, right.
    // The checks ask for more than 10 where the mark belongs and exactly 0 at the opposite end, so
    // its precise shape is left open.
    const auto changedIn = [&](const ScreenCapture& shot, int left, int right) {
        int changed = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = left; x < right; ++x) changed += shot.Pixel(x, y) != plain.Pixel(x, y);
        return changed;
    };
    columns.SetDropBefore(true);
    const ScreenCapture before = PaintHeader(*t);
    EXPECT_GT(changedIn(before, cell.Left, cell.Left + 16), 10);
    EXPECT_EQ(changedIn(before, cell.Right - 16, cell.Right), 0);
    columns.SetDropBefore(false);
    const ScreenCapture after = PaintHeader(*t);
    headertest::SaveStacked({before, after}, "header_drop_marks.png");
    EXPECT_EQ(changedIn(after, cell.Left, cell.Left + 16), 0);
    EXPECT_GT(changedIn(after, cell.Right - 16, cell.Right), 10);
    // The dragged column itself shows none.
    columns.SetDropTarget(0);
    EXPECT_EQ(changedIn(PaintHeader(*t), 0, 100), 0);
}

// The check box takes the image's place in the cell, and the sort glyph competes with it for room.
// At the width of 80 both fit; at 30 they collide and the glyph wins.
TEST(HeaderPaintTest, SortGlyphOverlappingALeftImageHidesIt) {
    HeaderTree t(hsXPStyle);
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoShowImages, hoShowSortGlyphs});
    header.SetSortColumn(2);
    TVTreeColumn& column = t.Column(2);
    column.SetCheckBox(true);
    // Without text, only the check box and the sort glyph are left to share the cell.
    column.SetText(u"");
    PaintHeader(*t);
    EXPECT_TRUE(column.HasImage()) << "room for both";
    // The cell must be painted again at the new width before HasImage is asked, as the paint in
    // the next line does.
    column.SetWidth(30);
    headertest::SaveStacked({PaintHeader(*t)}, "header_sort_glyph_over_image.png");
    EXPECT_FALSE(column.HasImage()) << "the sort glyph took the image's place";
}

// One picture of every style with a hot, a pressed and a sorted caption and a
// check box, each compared with the same header without them.
TEST(HeaderPaintTest, PictureOfEveryStyle) {
    struct Pictures {
        ScreenCapture decorated;
        ScreenCapture plain;
    };
    // Paints one tree twice, first without and then with the decorations, so the two pictures
    // differ only by them. The options are set before the first paint and therefore do not count
    // as a change. themesInUse reports what took effect, which may differ from what themed asked
    // for.
    const auto paint = [](TVTHeaderStyle style, bool themed, bool& themesInUse) {
        HeaderTree t(style, 4);
        t.UseThemes(themed);
        themesInUse = t->TreeStates().Contains(tsUseThemes);
        TVTHeader& header = t->Header();
        header.SetOptions(header.Options() + TVTHeaderOptions{hoHotTrack, hoShowImages});
        const ScreenCapture plain = PaintHeader(*t);
        header.SetSortColumn(0);
        header.Columns().SetHoverIndex(1);
        header.Columns().SetDownIndex(2);
        t.Column(3).SetCheckBox(true);
        t.Column(3).SetCheckState(csCheckedNormal);
        return Pictures{PaintHeader(*t), plain};
    };
    const auto changedIn = [](const Pictures& p, int left, int right) {
        int changed = 0;
        for (int y = 0; y < p.plain.Height(); ++y)
            for (int x = left; x < right; ++x) changed += p.decorated.Pixel(x, y) != p.plain.Pixel(x, y);
        return changed;
    };
    std::vector<ScreenCapture> shots;
    // Keeps the classic XP pictures of the fourth round for the fifth, which compares its themed
    // header with them.
    std::vector<Pictures> classicXP;
    for (TVTHeaderStyle style : {hsThickButtons, hsFlatButtons, hsPlates, hsXPStyle, hsXPStyle}) {
        // One picture is added per round, so the count is 4 only in the fifth, the second round
        // with hsXPStyle.
        const bool themed = shots.size() == 4;
        SCOPED_TRACE(std::string("style ") + std::to_string(int(style)) + (themed ? " themed" : ""));
        bool themesInUse = false;
        const Pictures p = paint(style, themed, themesInUse);
        shots.push_back(p.decorated);
        // Columns: Alpha 0..100 sorted, Beta 100..220 hot, Gamma 220..300
        // pressed, Delta 300..360 with a check box; then the background.
        EXPECT_EQ(changedIn(p, 0, 40), 0) << "the sorted caption stays where it was";
        EXPECT_GT(changedIn(p, 40, 100), 10) << "the sort glyph after the sorted caption";
        EXPECT_GT(changedIn(p, 220, 300), 20) << "the pressed cell";
        EXPECT_GT(changedIn(p, 300, 326), 20) << "the check box before the caption";
        EXPECT_EQ(changedIn(p, 362, p.plain.Width()), 0) << "the background beyond the columns";
        // The hot cell is left out because its caption changes colour and is checked separately
        // below.
        for (const auto& [left, right] : {std::pair{0, 100}, std::pair{220, 300}})
            EXPECT_FALSE(DarkBounds(p.decorated, {left, 0, right, p.plain.Height()}).IsEmpty())
                << "the caption from " << left;
        const cl::TRect hotCell{100, 0, 220, p.plain.Height()};
        // Decided by the themes in use, not by those asked for: where visual styles are off, the
        // fifth round must pass the classic checks too.
        if (!themesInUse) {
            // The hot caption is written in the header's hot colour.
            int hotInk = 0;
            // Counts pixels that were dark caption ink before and now have the shadow colour, so a
            // border or fill in that colour elsewhere does not add to the count.
            for (int y = hotCell.Top; y < hotCell.Bottom; ++y)
                for (int x = hotCell.Left; x < hotCell.Right; ++x)
                    hotInk += p.decorated.Pixel(x, y) == SysRgb(COLOR_BTNSHADOW) && IsDark(p.plain.Pixel(x, y));
            EXPECT_GT(hotInk, 20) << "the hot caption";
            EXPECT_TRUE(DarkBounds(p.decorated, hotCell).IsEmpty()) << "no caption ink left in the plain colour";
        } else {
            EXPECT_GT(changedIn(p, hotCell.Left, hotCell.Right), 20) << "the theme's hot item";
        }
        if (style == hsXPStyle && !themed) {
            EXPECT_EQ(p.plain.Pixel(210, 3), XPNormal);
            EXPECT_EQ(p.decorated.Pixel(210, 3), Rgb(250, 248, 243)) << "hot fill";
            EXPECT_EQ(p.decorated.Pixel(290, 5), Rgb(222, 223, 216)) << "pressed fill";
            classicXP.push_back(p);
        } else if (style != hsXPStyle) {
            EXPECT_EQ(p.decorated.Pixel(60, 8), SysRgb(COLOR_BTNFACE)) << "the face between caption and glyph";
            EXPECT_LT(Brightness(p.decorated.Pixel(220, 0)), Brightness(SysRgb(COLOR_BTNFACE)))
                << "the pressed cell's top left is dark";
        } else if (!themesInUse) {
            // Without visual styles the themed header paints as the classic one.
            ASSERT_EQ(classicXP.size(), 1u);
            // The pair is filled with two decorated pictures from different rounds, so the helper
            // compares the rounds with each other. Zero means they are identical pixel for pixel.
            EXPECT_EQ(changedIn({p.decorated, classicXP[0].decorated}, 0, p.plain.Width()), 0);
        } else {
            ASSERT_EQ(classicXP.size(), 1u);
            EXPECT_GT(changedIn({p.decorated, classicXP[0].decorated}, 0, p.plain.Width()), 0)
                << "the theme's items, not the classic ones";
        }
    }
    headertest::SaveStacked(shots, "header_styles.png");
}

// A column's new text shows on the screen at once, with nothing else to have
// the window painted again (a language switch changes only the texts); the
// column beside it keeps its caption.
TEST(HeaderPaintTest, AColumnsNewTextShowsOnTheScreenAtOnce) {
    // This test reads the real screen instead of an off-screen paint, because a direct paint call
    // would hide a missing repaint of the window.
    HeaderTree t(hsPlates);
    const HWND window = t->Handle();
    const int height = t->HeaderRect().Height();
    // The header's cells as the screen shows them: its top strip of the
    // window, inside the border.
    const auto shownCell = [&](int column) {
        POINT client{0, 0};
        ::ClientToScreen(window, &client);
        // The header lies in the non-client area directly above the client origin. If that origin
        // is at y = 200 on the screen and the header is 17 high, the cell spans rows 183 to 200.
        const int left = client.x + t.Column(column).Left();
        const RECT cell{left, client.y - height, left + t.Column(column).Width(), client.y};
        return ScreenCapture::FromScreen(cell);
    };
    const auto textWidth = [&](int column) {
        const ScreenCapture shot = shownCell(column);
        return DarkBounds(shot, {0, 0, shot.Width(), shot.Height()}).Width();
    };
    int beta = 0;
    // The width is stored inside the condition, so beta holds the very measurement that ended the
    // wait. Messages must be pumped here for the window to be painted at all.
    ASSERT_TRUE(wintest::PumpUntil([&] { return (beta = textWidth(1)) > 0; })) << "no caption shown";
    const int gamma = textWidth(2);
    t.Column(1).SetText(u"Beta, the longer caption");
    // The caption must grow by more than 20 pixels, which small differences in rendering would not
    // reach. No repaint is requested between the new text and this wait.
    EXPECT_TRUE(wintest::PumpUntil([&] { return textWidth(1) > beta + 20; })) << "the old caption stays";
    EXPECT_EQ(textWidth(2), gamma);
}

} // namespace

namespace {

// Counts the frame layouts (WM_NCCALCSIZE) one window gets on this thread.
class FrameLayoutCounter {
public:
    // A hook procedure gets no user pointer, so window and count are static and reset here. Only
    // one counter can therefore be in use at a time. The hook is limited to the current thread,
    // which must be the one that owns the window.
    explicit FrameLayoutCounter(HWND window) {
        window_ = window;
        count_ = 0;
        hook_ = ::SetWindowsHookExW(WH_CALLWNDPROC, &Hook, nullptr, ::GetCurrentThreadId());
    }
    ~FrameLayoutCounter() { ::UnhookWindowsHookEx(hook_); }
    // A copy would remove the same hook a second time in its destructor.
    FrameLayoutCounter(const FrameLayoutCounter&) = delete;
    FrameLayoutCounter& operator=(const FrameLayoutCounter&) = delete;
    int Count() const { return count_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        // The code is tested first, so the message is read only when lParam really points to one.
        // WM_NCCALCSIZE is sent, not posted, which is why a WH_CALLWNDPROC hook sees it.
        if (code == HC_ACTION && message->hwnd == window_ && message->message == WM_NCCALCSIZE) ++count_;
        // Every call is passed on, counted or not, so that other hooks keep working; the first
        // argument is ignored by Windows.
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline HWND window_ = nullptr;
    static inline int count_ = 0;
    HHOOK hook_ = nullptr;
};

TEST(HeaderPaintTest, AHeightSetOnALiveTreeIsOnScreenAtOnce) {
    HeaderTree t(hsXPStyle);
    // Lets the paints from showing the form finish first, so that they cannot be mistaken for ones
    // caused by the new height.
    wintest::WaitUntilStill(t.form->Handle());
    // Covers growing to 40 and then shrinking to 24.
    for (const int height : {40, 24}) {
        SCOPED_TRACE(height);
        t->Header().SetHeight(height);
        // No messages are pumped after SetHeight, so an empty update region means the painting was
        // done within that call. A pending paint would make GetUpdateRect return nonzero.
        EXPECT_EQ(t->Header().Height(), height);
        // Painted already: nothing of the tree's window is left to paint.
        EXPECT_FALSE(::GetUpdateRect(t->Handle(), nullptr, FALSE));
    }
}

TEST(HeaderPaintTest, ARescalingThatChangesTheHeightLaysTheFrameOutOnce) {
    HeaderTree t(hsXPStyle);
    wintest::WaitUntilStill(t.form->Handle());
    const int before = t->Header().Height();
    // Installed only once the form has settled, so the layouts from creating and showing it are
    // not counted.
    FrameLayoutCounter frames(t->Handle());
    // A height of at least half the tree: the rescaling the new limit starts
    // sets the height again.
    t->Header().FixedAreaConstraints().SetMinHeightPercent(50);
    // Makes sure that the limit really raised the height; without a change the layout count would
    // prove nothing.
    EXPECT_GT(t->Header().Height(), before);
    // Although the height is set twice on the way, the frame may be laid out only once.
    EXPECT_EQ(frames.Count(), 1);
}

} // namespace
