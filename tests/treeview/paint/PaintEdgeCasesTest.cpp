// The paint loop's edge cases on a small plain tree: re-entry, an empty
// tree, hidden selection, full-row selection against column colours, line
// styles and band lines, the auto-resized last column, check images, drop
// marks, the rubber band, erase actions and background pictures.
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/paint/PaintTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/edit/VTEditLink.h"
#include "treeview/mouse/TVTDragImage.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tv;

namespace {

using painttest::Rgb;
using testing_support::ScreenCapture;

// Captured pixels carry red in the high byte, while a TColor carries it in the low byte, so
// expectations pass their colours through Rgb first. The column colour 0x00E0FF, for example, is
// compared as 0xFFE000. White reads the same in both orders and therefore needs no conversion.
constexpr std::uint32_t White = 0xFFFFFF;
constexpr TColor Stripe = 0x00E0FF; // a column colour
constexpr TColor Focused = 0xFF8000; // focused selection
constexpr TColor Unfocused = 0x40C040; // unfocused selection
constexpr TColor LineColor = 0x0000C0;

// A tree whose rubber band a test drags without the mouse, and whose font
// hook a test reaches.
class BandTree : public TVTWindowTree {
public:
    using TVTWindowTree::DoGetCellIsEmpty;
    using TVTWindowTree::FontChanged;
    using TVTWindowTree::HookFontChange;
    using TVTWindowTree::SetFontChanged;
    using TVTWindowTree::UnhookFontChange;

    // Puts the tree into the state of a running band selection: the start point comes first, then
    // the pending state gives way to the drawing one, and last the moving corner is set. Nothing
    // here ends the drag, so a caller takes tsDrawSelecting away itself when it is done.
    void DragBand(cl::TPoint from, cl::TPoint to) {
        StartRubberBand(from, {});
        DoStateChange({tsDrawSelecting}, {tsDrawSelPending});
        UpdateRubberBandRect(to.X, to.Y);
    }
};

// Shared setup whose geometry the probes rely on. Rows are 18 pixels high, so the five visible
// rows cover y 0 to 89 and the rest of the 160 pixels is empty area. With columns, x 0 to 99 is
// the coloured one, 100 to 199 the plain one, and 200 to 239 belongs to neither.
class PaintEdgeCasesTest : public testing::Test {
protected:
    // Three root nodes, the first with two children (expanded); two columns
    // of 100 with the first coloured, or none.
    BandTree& MakeTree(bool columns = true) {
        BandTree& tree = host.MakeTree<BandTree>(240, 160);
        tree.SetBorderStyle(bsNone);
        tree.SetColor(cl::clWhite);
        // Border and fill of a selection get the same colour, so a probe reads one value whether
        // it hits the frame or the inside.
        tree.Colors().SetColor(ciFocusedSelectionColor, Focused);
        tree.Colors().SetColor(ciFocusedSelectionBorderColor, Focused);
        tree.Colors().SetColor(ciUnfocusedSelectionColor, Unfocused);
        tree.Colors().SetColor(ciUnfocusedSelectionBorderColor, Unfocused);
        tree.Colors().SetColor(ciTreeLineColor, LineColor);
        if (columns) {
            TVTHeader& header = tree.Header();
            for (int i = 0; i < 2; ++i) header.Columns().Add().SetWidth(100);
            TVTreeColumn& coloured = header.Columns()[0];
            // A column with coParentColor follows the tree's colour. The option is taken out so
            // that the column paints its own.
            coloured.SetOptions(coloured.Options() - TVTColumnOptions{coParentColor});
            coloured.SetColor(Stripe);
        }
        tree.HandleNeeded();
        tree.SetRootNodeCount(3);
        // The visible order becomes first root (row 0), its two children (rows 1 and 2), second
        // root (row 3) and third root (row 4). The tests address rows by these numbers.
        tree.SetChildCount(tree.GetFirst(), 2);
        tree.SetExpanded(tree.GetFirst(), true);
        return tree;
    }

    // Counts visible nodes from zero, walking into expanded children: row 3 of the standard tree
    // is the second root node, not the fourth. The row must exist, since the walk does not check
    // for running off the end.
    PVNode Row(TVTWindowTree& tree, int row) {
        PVNode node = tree.GetFirstVisible();
        while (row-- > 0) node = tree.GetNextVisible(node);
        return node;
    }

    // The argument asks for the classic, unthemed look, which keeps the probed colours flat. Tests
    // that need visual styles build a second host with false. Being a member, this host and its
    // trees live longer than the locals of a test body.
    painttest::TreeHost host{true};
};

// The handler runs inside a paint and asks for another one on a separate bitmap. The inner call
// has to return at once: the bitmap keeps its lime filling, and the outer paint still finishes its
// own picture.
TEST_F(PaintEdgeCasesTest, APaintAskedForWhilePaintingDoesNothing) {
    TVTWindowTree& tree = MakeTree();
    cl::TBitmap nested(50, 50, cl::pf32bit);
    nested.Canvas().Brush().SetColor(cl::clLime);
    nested.Canvas().FillRect({0, 0, 50, 50});
    int beforePaint = 0;
    // An inner paint that went ahead would call this same handler again and so nest without end. A
    // count of exactly one shows that it stopped before reaching its handlers.
    tree.OnBeforePaint = [&](TBaseVTree&, cl::TCanvas&) {
        ++beforePaint;
        tree.PaintTree(nested.Canvas(), {0, 0, 50, 50}, {0, 0}, WindowPaintOptions);
    };
    const ScreenCapture shot = painttest::PaintClient(tree);
    EXPECT_EQ(1, beforePaint);
    EXPECT_EQ(cl::clLime, nested.Canvas().Pixel(10, 10));
    // At y 100 the probe lies below the last row (5 * 18 = 90), in the part of the first column
    // painted as empty area, so the outer paint went on after the refused one.
    EXPECT_EQ(Rgb(Stripe), shot.Pixel(50, 100));
    EXPECT_FALSE(tree.TreeStates().Contains(tsPainting));
}

// The exception leaves from the middle of the row loop, while tsPainting is set. The state must be
// dropped during unwinding, because a tree that still counts as painting turns down later paints
// as re-entry and would stay blank.
TEST_F(PaintEdgeCasesTest, PaintingLeavesItsStateWhenAHandlerRaises) {
    TVTWindowTree& tree = MakeTree();
    tree.OnAfterItemPaint = [](TBaseVTree&, cl::TCanvas&, PVNode, const cl::TRect&) {
        throw std::runtime_error("handler failed");
    };
    EXPECT_THROW(painttest::PaintClient(tree), std::runtime_error);
    EXPECT_FALSE(tree.TreeStates().Contains(tsPainting));
}

// With no nodes the area below the rows is the whole client, and it still shows the column
// colours. The item handler counts calls to prove that no row is painted on the way.
TEST_F(PaintEdgeCasesTest, AnEmptyTreePaintsOnlyTheEmptyArea) {
    struct Case {
        bool columns;
        std::uint32_t left;
        std::uint32_t right;
    };
    for (const Case& c : {Case{true, Rgb(Stripe), White}, Case{false, White, White}}) {
        TVTWindowTree& tree = MakeTree(c.columns);
        // The tree is filled first and then emptied, so this also covers a tree that had rows
        // before.
        tree.Clear();
        int rows = 0;
        tree.OnBeforeItemPaint = [&](TBaseVTree&, cl::TCanvas&, PVNode, const cl::TRect&, bool&) { ++rows; };
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, c.columns ? "empty-tree-columns" : "empty-tree");
        EXPECT_EQ(0, rows);
        // The heights include the first and the last pixel row of the client. The probe at x 220
        // lies right of both columns, where the tree's own colour shows even when the first column
        // is coloured.
        for (int y : {0, 9, 80, 159}) {
            EXPECT_EQ(c.left, shot.Pixel(50, y)) << y;
            EXPECT_EQ(c.right, shot.Pixel(150, y)) << y;
            EXPECT_EQ(White, shot.Pixel(220, y)) << y;
        }
    }
}

// Two options decide whether a selection is seen: toHideSelection hides it only while the tree
// lacks the focus, toAlwaysHideSelection hides it in a focused tree too. Without them the focus
// merely picks one of the two selection colours.
TEST_F(PaintEdgeCasesTest, SelectionFollowsFocusAndTheHideOptions) {
    struct Case {
        const char* name;
        TVTPaintOptions add;
        bool focus;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"unfocused", {}, false, Rgb(Unfocused)},
        {"focused", {}, true, Rgb(Focused)},
        {"hide-selection-unfocused", {toHideSelection}, false, White},
        {"hide-selection-focused", {toHideSelection}, true, Rgb(Focused)},
        {"always-hide-selection", {toAlwaysHideSelection}, true, White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVTWindowTree& tree = MakeTree();
        tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() + c.add);
        // Full-row selection makes the probe in the second column valid whichever column has the
        // focus. That column has no colour of its own, so a hidden selection reads white there.
        tree.TreeOptions().SetSelectionOptions({toFullRowSelect});
        tree.SetSelected(Row(tree, 3), true);
        if (c.focus) {
            // A window has to be visible, and its form in the foreground, before it can take the
            // keyboard focus, so the form is shown before SetFocus is called.
            host.Form().Show();
            ::SetForegroundWindow(host.Form().Handle());
            tree.SetFocus();
            // The focus change may need messages to be handled first. The assertion after it ends
            // the test when the focus never arrives, instead of letting a wrong colour be blamed
            // on the painting.
            wintest::PumpUntil([&] { return tree.Focused(); });
            ASSERT_TRUE(tree.Focused());
        }
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, std::string("selection-") + c.name);
        // Row 3 covers y 54 to 71 and is probed at its middle, 3 * 18 + 9 = 63. The unselected row
        // 4, probed at 81, shows that the selection colour stays in its own row.
        EXPECT_EQ(c.expected, shot.Pixel(150, 3 * 18 + 9));
        EXPECT_EQ(White, shot.Pixel(150, 4 * 18 + 9));
    }
}

// A named setter, the lookup by index and the painting have to meet in the same colour slot. A
// setter wired to a neighbouring slot fails at the lookup, and a painter that reads another slot
// fails at the probes.
TEST_F(PaintEdgeCasesTest, ColoursSetByNameAreReadByIndexAndPainted) {
    struct Case {
        const char* name;
        // A pointer to the setter, so that one loop body can run each of them on the tree's
        // colours.
        void (TVTColors::*set)(TColor);
        TVTColorIndex index;
        TVTPaintOptions add;
        bool selectRow3;
        // Probes of which at least one must show the colour (dotted lines
        // skip every other pixel).
        std::vector<cl::TPoint> probes;
    };
    // Each case adds what its colour needs to become visible: a selected row, the default tree
    // lines, or horizontal grid lines. The grid line is probed at y 17, the last pixel row of row
    // 0. Of the points (150, 17) and (151, 17) only the second has an even coordinate sum and so
    // falls on a dot.
    const Case cases[] = {
        {"selection", &TVTColors::SetUnfocusedSelectionColor, ciUnfocusedSelectionColor, {}, true, {{150, 3 * 18 + 9}}},
        {"tree-lines", &TVTColors::SetTreeLineColor, ciTreeLineColor, {}, false, {{9, 40}, {9, 41}}},
        {"grid-lines",
         &TVTColors::SetGridLineColor,
         ciGridLineColor,
         {toShowHorzGridLines},
         false,
         {{150, 17}, {151, 17}}},
    };
    // Its three channels differ, so swapping red and blue anywhere on the way would be noticed:
    // the capture must read 0xA07030.
    constexpr TColor ByName = 0x3070A0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVTWindowTree& tree = MakeTree();
        tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() + c.add);
        tree.TreeOptions().SetSelectionOptions({toFullRowSelect});
        if (c.selectRow3) tree.SetSelected(Row(tree, 3), true);
        (tree.Colors().*c.set)(ByName);
        EXPECT_EQ(tree.Colors().Color(c.index), ByName);
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, std::string("colour-by-name-") + c.name);
        EXPECT_TRUE(std::any_of(c.probes.begin(), c.probes.end(),
                                [&](cl::TPoint p) { return shot.Pixel(p.X, p.Y) == Rgb(ByName); }));
    }
}

// With full-row selection the selection covers the first column's colour. Without it only the
// focused cell is selected, and the first column keeps its colour in the selected row as well.
TEST_F(PaintEdgeCasesTest, FullRowSelectionTakesThePlaceOfTheColumnColour) {
    for (const bool fullRow : {true, false}) {
        SCOPED_TRACE(fullRow);
        TVTWindowTree& tree = MakeTree();
        tree.TreeOptions().SetSelectionOptions(fullRow ? TVTSelectionOptions{toFullRowSelect} : TVTSelectionOptions{});
        // The focus goes to the second column so that the probe at x 50 lies outside the selected
        // cell when the full-row option is off.
        tree.SetFocusedColumn(1);
        tree.SetSelected(Row(tree, 3), true);
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, fullRow ? "full-row-selection" : "cell-selection");
        EXPECT_EQ(fullRow ? Rgb(Unfocused) : Rgb(Stripe), shot.Pixel(50, 3 * 18 + 9));
        // The next row is not selected and shows the column colour in both runs.
        EXPECT_EQ(Rgb(Stripe), shot.Pixel(50, 4 * 18 + 9));
    }
}

// Compares the two line modes and two of the line styles pixel by pixel. In band mode the lines
// count as grid lines: they take the grid colour and vanish when the paint options lack
// poGridLines.
TEST_F(PaintEdgeCasesTest, LineStylesAndBandLines) {
    struct Case {
        const char* name;
        TVTLineStyle style;
        TVTLineMode mode;
        TVTInternalPaintOptions options;
        // Line pixels on the probed vertical line at even and at odd (x + y).
        bool evenDrawn;
        // Dots follow the parity of x + y in client coordinates. A dotted line thus has one parity
        // drawn, a solid one both, and a missing one neither; in the last case the colour below is
        // not looked at.
        bool oddDrawn;
        TColor color;
    };
    const TVTInternalPaintOptions noGrid = WindowPaintOptions - TVTInternalPaintOptions{poGridLines};
    const Case cases[] = {
        {"dotted", lsDotted, lmNormal, WindowPaintOptions, true, false, LineColor},
        {"solid", lsSolid, lmNormal, WindowPaintOptions, true, true, LineColor},
        {"bands-without-grid", lsSolid, lmBands, noGrid, false, false, LineColor},
        {"bands-with-grid", lsSolid, lmBands, WindowPaintOptions, true, true, 0x808080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVTWindowTree& tree = MakeTree(false);
        // Differs from the tree line colour, so the band case also proves which of the two colours
        // was used.
        tree.Colors().SetColor(ciGridLineColor, 0x808080);
        tree.SetLineStyle(c.style);
        tree.SetLineMode(c.mode);
        // Buttons sit on the tree lines. They are switched off so that none can cover a probed
        // pixel.
        tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() - TVTPaintOptions{toShowButtons});
        const ScreenCapture shot = painttest::PaintClient(tree, c.options);
        painttest::Keep(shot, std::string("lines-") + c.name);
        // Row 1 is the first child: its band edge is its own level's left
        // edge (x 18), a normal line runs in the root level's middle (x 9).
        const int x = c.mode == lmBands ? 18 : 9;
        for (int y = 18; y < 30; ++y) {
            // For the dotted case at x 9, y 18 gives the odd sum 27 and must be white, while y 19
            // gives 28 and must show the line colour.
            const bool drawn = (x + y) % 2 == 0 ? c.evenDrawn : c.oddDrawn;
            EXPECT_EQ(drawn ? Rgb(c.color) : White, shot.Pixel(x, y)) << y;
        }
    }
}

TEST_F(PaintEdgeCasesTest, LineStyleOfTheApplication) {
    TVTWindowTree& tree = MakeTree(false);
    // The handler passes out a pointer to this pattern, so it needs static storage: it has to be
    // valid still after the handler has returned. That also lets the lambda go without a capture.
    static constexpr TVTLinePattern Dashes{0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F};
    tree.OnGetLineStyle = [](TBaseVTree&, const TVTLinePattern*& bits) { bits = &Dashes; };
    tree.SetLineStyle(lsCustomStyle);
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, "lines-custom");
    // Pattern columns 0 to 3 take the line colour, 4 to 7 stay clear: the
    // root level's vertical line (x 9) is whole, the child's branch to the
    // right (row 1's middle) is dashed.
    for (int y = 18; y < 36; ++y) EXPECT_EQ(Rgb(LineColor), shot.Pixel(9, y)) << y;
    // The branch starts at x 27, where 27 mod 8 = 3 is the last pixel of a dash. Then 28 to 31 are
    // clear and 32 to 35 are drawn again. The vertical line at x 9 has 9 mod 8 = 1 and so falls on
    // a drawn pattern column at every height.
    for (int x = 18 + 9; x < 36; ++x) EXPECT_EQ((x % 8) < 4 ? Rgb(LineColor) : White, shot.Pixel(x, 27)) << x;
}

// A last column that is stretched to the client's edge has nothing to its right to be separated
// from, so its line is left out both in the rows and below them. The same column at a fixed width
// keeps its line.
TEST_F(PaintEdgeCasesTest, TheAutoResizedLastColumnHasNoVerticalGridLine) {
    for (const bool autoResize : {false, true}) {
        SCOPED_TRACE(autoResize);
        TVTWindowTree& tree = MakeTree();
        tree.Colors().SetColor(ciGridLineColor, 0x808080);
        tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() +
                                           TVTPaintOptions{toShowVertGridLines, toFullVertGridLines});
        TVTHeader& header = tree.Header();
        // 100 + 140 fills the 240 pixels of the client exactly, which puts the second column's
        // line at x 239 in both runs. The widths do not differ between the runs, so only
        // hoAutoResize can explain the difference.
        header.Columns()[1].SetWidth(140);
        // Set in both runs: naming the column to resize does not by itself drop the line.
        header.SetAutoSizeIndex(1);
        if (autoResize) header.SetOptions(header.Options() + TVTHeaderOptions{hoAutoResize});
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, autoResize ? "grid-auto-resize" : "grid-fixed");
        const std::uint32_t grid = Rgb(0x808080);
        // First column's right pixel column: dotted, in rows and below.
        EXPECT_EQ(grid, shot.Pixel(99, 1));
        // The full-height option carries the lines into the empty area, where y 151 lies. All four
        // probes have an even coordinate sum (99 + 1, 99 + 151, 239 + 1, 239 + 151), so each falls
        // on a dot and not into a gap.
        EXPECT_EQ(grid, shot.Pixel(99, 151));
        EXPECT_EQ(autoResize ? White : grid, shot.Pixel(239, 1));
        EXPECT_EQ(autoResize ? White : grid, shot.Pixel(239, 151));
    }
}

// The answer is preset to empty before the handler is asked. A tree without a handler and a
// handler that leaves the flag alone therefore give the same result, and only an explicit false
// makes the cell count as filled.
TEST_F(PaintEdgeCasesTest, ACellIsEmptyUntilTheApplicationSaysItHoldsSomething) {
    struct Case {
        const char* name;
        bool assigned;
        bool answer; // what an assigned handler leaves, when it sets anything
        bool handlerSets;
        bool empty;
    };
    for (const Case& c :
         {Case{"no handler", false, false, false, true}, Case{"handler leaves the preset", true, false, false, true},
          Case{"handler says it holds something", true, false, true, false},
          Case{"handler says empty", true, true, true, true}}) {
        SCOPED_TRACE(c.name);
        BandTree& tree = MakeTree();
        if (c.assigned)
            tree.OnGetCellIsEmpty = [&c](TBaseVTree&, PVNode, TColumnIndex, bool& isEmpty) {
                // Without handlerSets the flag keeps the preset, and the case's answer value plays
                // no part.
                if (c.handlerSets) isEmpty = c.answer;
            };
        EXPECT_EQ(c.empty, tree.DoGetCellIsEmpty(tree.GetFirst(), 1));
    }
}

// Checks how check type, state and enabling are turned into a position in the check image list,
// first from arguments alone and then from a node.
TEST_F(PaintEdgeCasesTest, CheckImageIndexTable) {
    TVTWindowTree& tree = MakeTree();
    struct Case {
        TCheckType type;
        TCheckState state;
        bool enabled;
        int expected;
    };
    // The indices come in groups, one for each kind and state, with pressed at +2 and disabled at
    // +3. A checked box starts at 13, so disabled gives 16, and it stays 16 when the state is
    // pressed as well. Mixed states use the group at 17 even for radio buttons and buttons. A
    // plain button has one group, at 21, for checked and unchecked. No check type gives -1,
    // meaning no image.
    const Case cases[] = {
        {ctCheckBox, csUncheckedNormal, true, 9},   {ctTriStateCheckBox, csUncheckedPressed, true, 11},
        {ctCheckBox, csCheckedNormal, true, 13},    {ctCheckBox, csCheckedNormal, false, 16},
        {ctCheckBox, csCheckedPressed, false, 16},  {ctCheckBox, csMixedNormal, true, 17},
        {ctCheckBox, csMixedPressed, true, 19},     {ctRadioButton, csUncheckedNormal, true, 1},
        {ctRadioButton, csCheckedPressed, true, 7}, {ctRadioButton, csCheckedNormal, false, 8},
        {ctRadioButton, csMixedNormal, true, 17},   {ctButton, csCheckedNormal, true, 21},
        {ctButton, csUncheckedPressed, true, 23},   {ctButton, csCheckedNormal, false, 24},
        {ctButton, csMixedPressed, true, 19},       {ctNone, csCheckedNormal, true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, tree.CheckImageIndex(nullptr, c.type, c.state, c.enabled))
            << int(c.type) << " " << int(c.state) << " " << c.enabled;
    // With a node given, its own type, state and vsDisabled flag count and the other arguments are
    // ignored. The calls pass no type, an unchecked state and enabled, yet yield 13 for the
    // checked box and 16 once the node is disabled.
    PVNode node = tree.GetFirst();
    node->CheckType = ctCheckBox;
    node->CheckState = csCheckedNormal;
    EXPECT_EQ(13, tree.CheckImageIndex(node, ctNone, csUncheckedNormal, true));
    node->States.Include(vsDisabled);
    EXPECT_EQ(16, tree.CheckImageIndex(node, ctNone, csUncheckedNormal, true));
    // No custom list was given to this tree, so that kind has none, while the built-in light
    // images exist.
    EXPECT_EQ(nullptr, tree.CheckImagesOfKind(ckCustom));
    EXPECT_NE(nullptr, tree.CheckImagesOfKind(ckLightCheck));
}

// Runs once with a built-in image set on a classic host and once with the system's images on a
// themed one. Both must place the check box on the same square.
TEST_F(PaintEdgeCasesTest, CheckImagesAreDrawnBeforeTheIndentedContent) {
    for (const bool classic : {true, false}) {
        SCOPED_TRACE(classic);
        painttest::TreeHost themedHost(classic);
        TVTWindowTree& tree = themedHost.MakeTree(200, 100);
        tree.SetBorderStyle(bsNone);
        tree.SetColor(cl::clWhite);
        // Check types on nodes have no visible effect until the tree's check support is switched
        // on.
        tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions() + TVTMiscOptions{toCheckSupport});
        tree.SetCheckImageKind(classic ? ckDarkCheck : ckSystemDefault);
        tree.HandleNeeded();
        tree.SetRootNodeCount(2);
        tree.GetFirst()->CheckType = ctCheckBox;
        tree.SetCheckState(tree.GetFirst(), csCheckedNormal);
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, classic ? "check-images-dark" : "check-images-system");
        // The check box's 16 x 16 square starts after margin and indentation
        // (root level shown): x 22, vertically centred on the row.
        int inked = 0;
        for (int y = 1; y < 17; ++y)
            for (int x = 22; x < 38; ++x) inked += shot.Pixel(x, y) != White ? 1 : 0;
        // The square holds 256 pixels. The bound asks for a real frame and mark without fixing the
        // exact drawing, which differs between the two image kinds.
        EXPECT_GT(inked, 40);
        int second = 0;
        for (int y = 19; y < 35; ++y)
            for (int x = 22; x < 38; ++x) second += shot.Pixel(x, y) != White ? 1 : 0;
        EXPECT_EQ(0, second) << "a node without a check type shows none";
    }
}

// The band is dragged up and to the left, so its start is the lower right corner and the painter
// has to work with the ordered rectangle: x 120 to 179, y 20 to 99. One mode blends the inside and
// frames it, the other draws nothing but a dotted outline.
TEST_F(PaintEdgeCasesTest, RubberBandIsWashedAndFramedOrDotted) {
    struct Case {
        const char* name;
        TVTDrawSelectionMode mode;
    };
    for (const Case& c : {Case{"blended", smBlendedRectangle}, Case{"dotted", smDottedRectangle}}) {
        SCOPED_TRACE(c.name);
        BandTree& tree = MakeTree();
        tree.Colors().SetColor(ciSelectionRectangleBlendColor, 0x0000FF);
        tree.Colors().SetColor(ciSelectionRectangleBorderColor, 0x000080);
        tree.SetDrawSelectionMode(c.mode);
        // The band covers the white second column from the middle of row 1 down into the empty
        // area, so both parts of the picture have to draw their share of it.
        tree.DragBand({180, 100}, {120, 20});
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, std::string("rubber-band-") + c.name);
        if (c.mode == smBlendedRectangle) {
            // Washed inside, also across the row boundaries; framed only at
            // its own edges.
            for (int y : {21, 35, 36, 54, 60, 98}) {
                const std::uint32_t inside = shot.Pixel(150, y);
                // The blend colour is pure red over white: the red channel stays at 0xFF while
                // blue drops to about half. The bounds from 0x60 to 0xA0 leave room for the exact
                // blend strength. Heights 35 and 36 lie on either side of a row boundary, where a
                // frame drawn for each row would show.
                EXPECT_EQ(0xFFu, inside >> 16) << std::hex << inside << " at " << std::dec << y;
                EXPECT_GT(inside & 0xFF, 0x60u) << std::hex << inside;
                EXPECT_LT(inside & 0xFF, 0xA0u) << std::hex << inside;
            }
            EXPECT_EQ(Rgb(0x000080), shot.Pixel(120, 60));
            // The right and bottom edges are exclusive, so the lower frame line of a band ending
            // at y 100 is at y 99, and y 101 is already outside.
            EXPECT_EQ(Rgb(0x000080), shot.Pixel(150, 99));
            EXPECT_EQ(White, shot.Pixel(150, 101));
        } else {
            EXPECT_EQ(White, shot.Pixel(150, 60));
            int dots = 0;
            // The left edge is 80 pixels long. A dotted line inks about half of them, and the
            // bounds 20 and 60 rule out both a missing line and a solid one.
            for (int y = 20; y < 100; ++y) dots += shot.Pixel(120, y) != White ? 1 : 0;
            EXPECT_GT(dots, 20);
            EXPECT_LT(dots, 60);
        }
        // No mouse release ends this drag, so the band state is taken back by hand before the next
        // case builds its tree.
        tree.DoStateChange({}, {tsDrawSelecting});
    }
}

// Black is used because the result is then easy to bound: an opaque selection would read 0, no
// selection 0xFF, and an even blend over white lies near 0x80.
TEST_F(PaintEdgeCasesTest, BlendedSelectionWashesTheCell) {
    TVTWindowTree& tree = MakeTree();
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() + TVTPaintOptions{toUseBlendedSelection});
    tree.TreeOptions().SetSelectionOptions({toFullRowSelect});
    tree.Colors().SetColor(ciUnfocusedSelectionColor, 0x000000);
    tree.SetSelected(Row(tree, 3), true);
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, "selection-blended");
    const std::uint32_t washed = shot.Pixel(150, 3 * 18 + 9);
    EXPECT_NE(White, washed);
    EXPECT_GT(washed & 0xFF, 0x60u) << std::hex << washed;
    EXPECT_LT(washed & 0xFF, 0xA0u) << std::hex << washed;
}

// Each row's erase can be changed by a handler, while the area below the rows goes to a separate
// background handler. Row 0 gets a colour of its own, row 1 is not erased at all, and row 2 shows
// the default.
TEST_F(PaintEdgeCasesTest, EraseActionsAndTheBackgroundHandler) {
    TVTWindowTree& tree = MakeTree(false);
    tree.OnBeforeItemErase = [&](TBaseVTree&, cl::TCanvas&, PVNode node, const cl::TRect&, TColor& color,
                                 TItemEraseAction& action) {
        if (node == Row(tree, 0)) {
            action = eaColor;
            color = 0x00FFFF;
        } else if (node == Row(tree, 1)) {
            // Nothing fills this row's background now, so the test makes no statement about its
            // pixels.
            action = eaNone;
        }
    };
    bool backgroundAsked = false;
    tree.OnPaintBackground = [&](TBaseVTree&, cl::TCanvas& canvas, const cl::TRect& r, bool& handled) {
        backgroundAsked = true;
        canvas.Brush().SetColor(0x404040);
        canvas.FillRect(r);
        // Reports the area as painted, so that the tree does not follow with its own colour.
        handled = true;
    };
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, "erase-actions");
    EXPECT_TRUE(backgroundAsked);
    EXPECT_EQ(Rgb(0x00FFFF), shot.Pixel(150, 9));
    // Row 2 is left to the default erase. White here also shows that the handler's grey did not
    // spread into the rows.
    EXPECT_EQ(White, shot.Pixel(150, 2 * 18 + 9));
    EXPECT_EQ(Rgb(0x404040), shot.Pixel(150, 150));
}

// The application paints after a row's erase, under its content, and after
// the whole tree, over everything.
TEST_F(PaintEdgeCasesTest, TheApplicationPaintsAfterARowsEraseAndAfterTheWholeTree) {
    TVTWindowTree& tree = MakeTree(false);
    std::vector<PVNode> erased;
    int paintsAfter = 0;
    std::size_t erasedBeforeThePaintAfter = 0;
    // The handler notes every row but paints only row 2. The probe in row 3 then shows that the
    // fill stayed within its row.
    tree.OnAfterItemErase = [&](TBaseVTree&, cl::TCanvas& canvas, PVNode node, const cl::TRect& r) {
        erased.push_back(node);
        if (node != Row(tree, 2)) return;
        canvas.Brush().SetColor(0x00C000);
        canvas.FillRect(r);
    };
    tree.OnAfterPaint = [&](TBaseVTree&, cl::TCanvas& canvas) {
        ++paintsAfter;
        // The number of erased rows is stored at the moment the last handler runs. Comparing it
        // with the final number proves that no row was erased afterwards, which a count taken only
        // at the end could not show.
        erasedBeforeThePaintAfter = erased.size();
        canvas.Brush().SetColor(0xC000C0);
        canvas.FillRect({200, 140, 240, 160});
    };
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, "after-erase-and-after-paint");
    EXPECT_EQ(Rgb(0x00C000), shot.Pixel(150, 2 * 18 + 9));
    EXPECT_EQ(White, shot.Pixel(150, 3 * 18 + 9));
    EXPECT_EQ(Rgb(0xC000C0), shot.Pixel(220, 150));
    // Same height as the painted corner but left of it, so the final handler's fill covers its own
    // rectangle only.
    EXPECT_EQ(White, shot.Pixel(150, 150));
    EXPECT_EQ(paintsAfter, 1);
    EXPECT_EQ(erased.size(), 5u) << "once for each row";
    EXPECT_EQ(erasedBeforeThePaintAfter, erased.size()) << "the paint after comes after every row";
}

// The extended image handler may name an image list of its own for a row;
// left empty, the tree's list is used. The plain handler is then not asked.
TEST_F(PaintEdgeCasesTest, TheExtendedImageHandlerMayNameItsOwnImageList) {
    TVTWindowTree& tree = MakeTree(false);
    // Builds a list with a single opaque square. Fuchsia is only the mask colour and does not
    // occur in the picture, so nothing of it turns transparent. The caller owns the list and has
    // to keep it alive while the tree may draw from it.
    const auto filled = [](TColor color) {
        auto list = std::make_unique<cl::TImageList>(nullptr, 16, 16);
        cl::TBitmap picture(16, 16, cl::pf24bit);
        picture.Canvas().Brush().SetColor(color);
        picture.Canvas().FillRect({0, 0, 16, 16});
        list->AddMasked(picture, cl::clFuchsia);
        return list;
    };
    const auto treeImages = filled(0x0000C0);
    const auto ownImages = filled(0xC00000);
    tree.SetImages(treeImages.get());
    int plainAsked = 0;
    // Assigned just to be counted. It would give a valid index, so a tree that asked it would
    // still show images, and only the counter would reveal the call.
    tree.OnGetImageIndex = [&](TBaseVTree&, PVNode, TVTImageKind, TColumnIndex, bool&, int& index) {
        ++plainAsked;
        index = 0;
    };
    tree.OnGetImageIndexEx = [&](TBaseVTree&, PVNode node, TVTImageKind kind, TColumnIndex, bool&, int& index,
                                 cl::TCustomImageList*& list) {
        // For the other image kinds the index stays untouched, so no state or overlay image joins
        // the picture. A selected row asks with ikSelected in place of ikNormal, hence both are
        // answered.
        if (kind != ikNormal && kind != ikSelected) return;
        index = 0;
        // Only row 3 names a list. Row 4 leaves the pointer alone and must show the tree's own
        // image at the same index 0.
        if (node == Row(tree, 3)) list = ownImages.get();
    };
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, "image-list-of-the-handler");
    // The root level's image: margin 4 and indent 18, then 16 wide.
    EXPECT_EQ(Rgb(0xC00000), shot.Pixel(30, 3 * 18 + 9));
    EXPECT_EQ(Rgb(0x0000C0), shot.Pixel(30, 4 * 18 + 9));
    EXPECT_EQ(plainAsked, 0);
    // The tree lives in the fixture's host and outlasts the lists of this test, so its pointer is
    // cleared before they are destroyed.
    tree.SetImages(nullptr);
}

// The two offsets mean different things. For a tiled picture they shift the pattern, so the tile
// starts part of the way in; for a static one they give the position of its single copy.
TEST_F(PaintEdgeCasesTest, BackgroundPictureTiledAndStatic) {
    cl::TBitmap picture(10, 10, cl::pf24bit);
    picture.Canvas().Brush().SetColor(0x0000FF);
    picture.Canvas().FillRect({0, 0, 10, 10});
    picture.Canvas().Brush().SetColor(0xFF0000);
    // A blue quarter at the top left of a red tile makes the tile asymmetric, so a wrong phase in
    // either direction becomes visible.
    picture.Canvas().FillRect({0, 0, 5, 5});
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic);
        TVTWindowTree& tree = MakeTree(false);
        cl::TPicture background;
        background.SetGraphic(&picture);
        tree.SetBackground(background);
        tree.SetBackgroundOffsetX(isStatic ? 40 : 2);
        tree.SetBackgroundOffsetY(3);
        TVTPaintOptions paint = tree.TreeOptions().PaintOptions() + TVTPaintOptions{toShowBackground};
        if (isStatic) paint.Include(toStaticBackground);
        tree.TreeOptions().SetPaintOptions(paint);
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, isStatic ? "background-static" : "background-tiled");
        const std::uint32_t blue = Rgb(0xFF0000);
        const std::uint32_t red = Rgb(0x0000FF);
        if (isStatic) {
            // One copy at (40, 3): its blue quarter, then the tree's colour.
            EXPECT_EQ(blue, shot.Pixel(40, 3));
            // The copy covers x 40 to 49 and y 3 to 12. This is its last pixel, and (50, 13) is
            // the first one diagonally outside.
            EXPECT_EQ(red, shot.Pixel(49, 12));
            EXPECT_EQ(White, shot.Pixel(50, 13));
            EXPECT_EQ(White, shot.Pixel(39, 3));
            EXPECT_EQ(White, shot.Pixel(150, 150));
        } else {
            // The phase at (x, y) is ((x + 2) mod 10, (y + 3) mod 10), also in
            // the empty area.
            for (const auto& [x, y] : {std::pair{0, 0}, {2, 1}, {3, 2}, {1, 7}, {60, 40}, {150, 150}, {131, 111}}) {
                // Point (2, 1) has phase (4, 4), the last blue pixel of the quarter, and (3, 2)
                // has phase (5, 5), the first red one. An offset wrong by one in either direction
                // fails at one of them. The points further out check that the phase holds across
                // rows and into the empty area.
                const bool blueQuarter = (x + 2) % 10 < 5 && (y + 3) % 10 < 5;
                EXPECT_EQ(blueQuarter ? blue : red, shot.Pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// Measuring has to reserve the same room that painting uses for check box, state image and the
// application's margin. No node here has text, so the widths consist of these parts alone.
TEST_F(PaintEdgeCasesTest, TextRectanglesAndColumnWidthsMakeRoomForImagesAndTheContentMargin) {
    TVTWindowTree& tree = MakeTree();
    cl::TImageList states(nullptr, 16, 16);
    cl::TBitmap mark(16, 16, cl::pf24bit);
    states.AddMasked(mark, cl::clFuchsia);
    tree.SetStateImages(&states);
    PVNode marked = Row(tree, 3);
    tree.OnGetImageIndex = [&](TBaseVTree&, PVNode node, TVTImageKind kind, TColumnIndex, bool&, int& index) {
        // The column is not looked at, so the marked row has its state image in both columns. The
        // widths expected for the second column depend on this.
        if (kind == ikState && node == marked) index = 0;
    };
    tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions() + TVTMiscOptions{toCheckSupport});
    marked->CheckType = ctCheckBox;
    // Taken from the list in use, since the size of the check images is not fixed by the test.
    const int checkWidth = tree.CheckImages()->Width();
    // Margin 4, the root level's indent 18, then the check box and the state
    // image, each followed by 2 pixels.
    EXPECT_EQ(4 + 18 + checkWidth + 2 + 16 + 2, tree.GetDisplayRect(marked, 0, true, true).Left);
    EXPECT_EQ(4 + 18, tree.GetDisplayRect(Row(tree, 4), 0, true, true).Left);
    // In this sum 18 is the state image with its gap (16 + 2), not the indent, which belongs to
    // the main column only.
    EXPECT_EQ(100 + 4 + 18, tree.GetDisplayRect(marked, 1, true, true).Left) << "no check box outside the main column";
    // Row 3 decides the width. The child rows are indented one level more, 4 + 2 * 18 = 40 pixels,
    // but have no images, and the marked row already passes that with its state image and check
    // box.
    EXPECT_EQ(18 + 4 + checkWidth + 2 + 16 + 2, tree.GetMaxColumnWidth(0));

    // The application's content margin: measured without painting.
    int measured = 0;
    tree.OnBeforeCellPaint = [&](TBaseVTree&, cl::TCanvas&, PVNode, TColumnIndex, TVTCellPaintMode mode,
                                 const cl::TRect&, cl::TRect& content) {
        // The handler also serves real painting. It answers only the measuring call, so the margin
        // and the counter concern nothing else.
        if (mode != cpmGetContentMargin) return;
        ++measured;
        // Moves each side inwards, by 3 at left and right and by 2 at top and bottom. Over both
        // sides together that takes 6 from the width and 4 from the height.
        content = cl::InflateRect(content, -3, -2);
    };
    const cl::TRect plain = tree.GetDisplayRect(Row(tree, 4), 1, true, true);
    // The additional last argument asks for the content margin. Without it the handler's change
    // has no influence on the rectangle, as the first call shows.
    const cl::TRect shrunk = tree.GetDisplayRect(Row(tree, 4), 1, true, true, true);
    EXPECT_EQ(plain.Left + 3, shrunk.Left);
    EXPECT_EQ(plain.Top + 2, shrunk.Top);
    cl::TPoint margin;
    // With all sides asked for, the result is the sum of opposite sides, (6, 4), and not the shift
    // of one edge.
    tree.DoGetCellContentMargin(Row(tree, 4), 1, margin, nullptr, ccmtAllSides);
    EXPECT_EQ(6, margin.X);
    EXPECT_EQ(4, margin.Y);
    // The calls above have used the counter as well, so it starts again before the width of a
    // whole column is measured.
    measured = 0;
    EXPECT_EQ(4 + 16 + 2 + 6, tree.GetMaxColumnWidth(1)) << "the marked row's state image is in every column";
    // Each of the five nodes, three roots and two expanded children, is measured exactly once.
    EXPECT_EQ(tree.RootNodeCount() + 2, static_cast<std::uint32_t>(measured));
}

// Measuring switches the window's redraw off around the handler. It must come back on when the
// handler throws, or the tree would stay unpainted from then on with nothing to show why.
TEST_F(PaintEdgeCasesTest, AMeasuringHandlerThatFailsLeavesTheTreeRedrawing) {
    BandTree& tree = MakeTree();
    // The later checks read the visible style, which tells something about redraw only if the
    // window was visible to begin with.
    ASSERT_TRUE(::IsWindowVisible(tree.Handle()));
    bool redrawOffWhileMeasuring = false;
    tree.OnBeforeCellPaint = [&](TBaseVTree&, cl::TCanvas&, PVNode, TColumnIndex, TVTCellPaintMode mode,
                                 const cl::TRect&, cl::TRect&) {
        if (mode != cpmGetContentMargin) return;
        // Turning redraw off takes the window's visible style away until it is turned on again.
        redrawOffWhileMeasuring = !::IsWindowVisible(tree.Handle());
        throw std::runtime_error("measuring failed");
    };
    cl::TPoint margin;
    EXPECT_THROW(tree.DoGetCellContentMargin(Row(tree, 4), 1, margin, nullptr, ccmtAllSides), std::runtime_error);
    EXPECT_TRUE(redrawOffWhileMeasuring);
    EXPECT_TRUE(::IsWindowVisible(tree.Handle())) << "redraw stays off after the failure";
}

// Paints the tree the way a drag picture needs it, into a bitmap and limited to selected rows and
// the main column. A selected parent brings its children with it even though they are not selected
// themselves.
TEST_F(PaintEdgeCasesTest, ADragImageOfTheMainColumnShowsSelectedRowsAndTheirChildren) {
    BandTree& tree = MakeTree();
    // Needed so that selecting the second row does not drop the first one.
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.Header().SetMainColumn(1);
    tree.SetSelected(Row(tree, 0), true);
    tree.SetSelected(Row(tree, 4), true);
    cl::TBitmap image(240, 5 * 18, cl::pf32bit);
    image.Canvas().Brush().SetColor(cl::clLime);
    // Lime serves as a marker for rows that are never touched, since neither the tree nor its
    // columns use it.
    image.Canvas().FillRect({0, 0, 240, 5 * 18});
    std::vector<TColumnIndex> cells;
    tree.OnAfterCellPaint = [&](TBaseVTree&, cl::TCanvas&, PVNode, TColumnIndex column, const cl::TRect&) {
        // Records the column of every cell painted. Four entries, all of the main column, stand
        // for the four drawn rows.
        cells.push_back(column);
    };
    // The drag code asks for the rows' whole width; the main column's cells
    // alone are drawn over the erased rows.
    tree.PaintTree(image.Canvas(), {0, 0, 240, 5 * 18}, {0, 0},
                   TVTInternalPaintOptions{poDrawSelection, poSelectedOnly, poMainOnly});
    const cl::PixelBuffer pixels = image.ToPixelBuffer();
    // The buffer's fourth byte is cut off, because a capture holds red, green and blue only. This
    // copy feeds the picture that is kept; the checks below read the bitmap itself.
    std::vector<std::uint32_t> rgb;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) rgb.push_back(pixels.Pixel(x, y) & 0xFFFFFF);
    painttest::Keep(ScreenCapture::FromPixels(pixels.Width(), pixels.Height(), rgb), "drag-image-main-column");
    // Rows 0 (selected), 1 and 2 (its children) and 4 (selected) are drawn,
    // row 3 is left alone; of the drawn rows only the main column (the
    // second) has its cell, with the tree lines, while the first column is
    // only erased and misses its column colour.
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const int y = row * 18 + 9;
        EXPECT_EQ(row == 3 ? cl::clLime : cl::clWhite, image.Canvas().Pixel(50, y));
        EXPECT_EQ(row == 3 ? cl::clLime : cl::clWhite, image.Canvas().Pixel(150, y));
    }
    // The main column starts at x 100, so the root level's line runs at 109. At y 19 the sum is
    // 128, even, and therefore a dot of the dotted line.
    EXPECT_EQ(LineColor, image.Canvas().Pixel(109, 18 + 1)) << "the root level's line passes the first child";
    EXPECT_EQ((std::vector<TColumnIndex>{1, 1, 1, 1}), cells);
}

// The same selection is prepared for dragging with each image kind. Recording the painted cells
// shows which columns went into the picture: both columns for four rows, the main column for four
// rows, or nothing at all.
TEST_F(PaintEdgeCasesTest, TheDragImageKindChoosesWhatTheDragPicturePaints) {
    // Rows 0 and 4 are selected; the second column is the main one.
    struct Case {
        TVTDragImageKind kind;
        std::vector<TColumnIndex> cells;
        bool prepared;
    };
    const Case cases[] = {
        {diComplete, {0, 1, 0, 1, 0, 1, 0, 1}, true},
        {diMainColumnOnly, {1, 1, 1, 1}, true},
        {diNoImage, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        BandTree& tree = MakeTree();
        tree.TreeOptions().SetSelectionOptions({toMultiSelect});
        tree.Header().SetMainColumn(1);
        tree.SetSelected(Row(tree, 0), true);
        tree.SetSelected(Row(tree, 4), true);
        tree.SetDragImageKind(c.kind);
        // The drag picture is limited to this size. It is set to the full width and all five rows
        // (90 pixels) so that no cell is cut away and missing from the list.
        tree.SetDragWidth(240);
        tree.SetDragHeight(5 * 18);
        std::vector<TColumnIndex> cells;
        tree.OnAfterCellPaint = [&](TBaseVTree&, cl::TCanvas&, PVNode, TColumnIndex column, const cl::TRect&) {
            cells.push_back(column);
        };
        // The point is the middle of the rows' area, which keeps the whole area within the allowed
        // picture size.
        tree.PrepareDragImage({120, 5 * 18 / 2}, nullptr);
        EXPECT_EQ(c.cells, cells);
        // Without an image kind there is no prepared picture either, so the result is a null
        // pointer and not an empty bitmap.
        EXPECT_EQ(c.prepared, tree.DragImage().PreparedImage() != nullptr);
        tree.DragImage().EndDrag();
    }
}

// The tree listens to a canvas font to learn whether a handler changed it. It borrows the font's
// only change handler for that, so it has to pass calls on and give the handler back afterwards.
TEST_F(PaintEdgeCasesTest, TheFontHookNotesAChangeAndKeepsTheCanvasOwnHandler) {
    BandTree& tree = MakeTree();
    cl::TBitmap bitmap(10, 10, cl::pf32bit);
    cl::TCanvas& canvas = bitmap.Canvas();
    int ownCalls = 0;
    canvas.Font().OnChange = [&] { ++ownCalls; };
    tree.HookFontChange(canvas);
    // Hooking twice must not make the hook its own predecessor. If it did, one font change would
    // run through it repeatedly, and the count of one below would not hold.
    tree.HookFontChange(canvas);
    EXPECT_FALSE(tree.FontChanged());
    canvas.Font().SetColor(cl::clRed);
    EXPECT_TRUE(tree.FontChanged());
    EXPECT_EQ(1, ownCalls);
    tree.UnhookFontChange(canvas);
    // The flag was set by the first change and is cleared by hand, so that the second change can
    // show that nothing sets it any more. The canvas's own handler still runs and brings its count
    // to two.
    tree.SetFontChanged(false);
    canvas.Font().SetColor(cl::clBlue);
    EXPECT_FALSE(tree.FontChanged());
    EXPECT_EQ(2, ownCalls);
}

// The explorer look gives the window the explorer theme, whose tree item the
// selected row shows over its content (the rows of this tree have no text,
// so the content is the tree lines' room at the left).
TEST_F(PaintEdgeCasesTest, ExplorerLookKeepsTheSelectionVisible) {
    // The explorer theme needs visual styles, which the fixture's classic host does not offer, so
    // the test brings its own host.
    painttest::TreeHost themedHost(false);
    TVTWindowTree& tree = themedHost.MakeTree(240, 160);
    tree.SetBorderStyle(bsNone);
    tree.SetColor(cl::clWhite);
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() + TVTPaintOptions{toUseExplorerTheme});
    tree.TreeOptions().SetSelectionOptions({toFullRowSelect});
    tree.HandleNeeded();
    tree.SetRootNodeCount(4);
    tree.SetSelected(tree.GetFirst(), true);
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, "selection-explorer");
    // The probe lies near the left edge, in front of the tree line at x 9. The test checks only
    // that something differs from white, because the exact colour comes from the system's theme.
    // The same place in the unselected second row stays white.
    EXPECT_NE(White, shot.Pixel(3, 4));
    EXPECT_EQ(White, shot.Pixel(3, 18 + 4));
}

// An image list draw call can carry an overlay in its style, in a field that holds the numbers 1
// to 15. The tree's overlay indices count from zero, so 14 is the last that fits; index 15 has to
// be drawn as a separate image on top.
TEST_F(PaintEdgeCasesTest, OverlaysUpTo14TravelInTheDrawStyleAndLaterOnesAreASecondImage) {
    // Image 0 is red all over; images 1 to 15 are masked but for their
    // top-left quarter: image 3 green (overlay 15 of the list), image 15 blue.
    cl::TImageList images(nullptr, 16, 16);
    for (int i = 0; i < 16; ++i) {
        cl::TBitmap picture(16, 16, cl::pf24bit);
        picture.Canvas().Brush().SetColor(i == 0 ? TColor(0x0000FF) : cl::clFuchsia);
        picture.Canvas().FillRect({0, 0, 16, 16});
        if (i > 0) {
            // All other images are fuchsia throughout and so fully transparent. In particular
            // image 14 draws nothing: if the tree drew it as a second image in place of using
            // overlay 15, the quarter would stay red.
            picture.Canvas().Brush().SetColor(i == 3 ? TColor(0x00C000) : i == 15 ? TColor(0xFF0000) : cl::clFuchsia);
            picture.Canvas().FillRect({0, 0, 8, 8});
        }
        images.AddMasked(picture, cl::clFuchsia);
    }
    // Makes image 3 overlay number 15 of the list, so tree index 14 leads to green by way of 14 +
    // 1 = 15.
    ASSERT_TRUE(ImageList_SetOverlayImage(images.Handle(), 3, 15));
    for (const int overlay : {14, 15}) {
        SCOPED_TRACE(overlay);
        BandTree& tree = MakeTree(false);
        tree.SetImages(&images);
        tree.OnGetImageIndex = [&](TBaseVTree&, PVNode node, TVTImageKind kind, TColumnIndex, bool&, int& index) {
            if (node != tree.GetFirst()) return;
            if (kind == ikNormal || kind == ikSelected) index = 0;
            if (kind == ikOverlay) index = overlay;
        };
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, "overlay-" + std::to_string(overlay));
        // The normal image sits after margin and the root level: x 22, y 1.
        EXPECT_EQ(overlay == 14 ? Rgb(0x00C000) : Rgb(0xFF0000), shot.Pixel(22 + 3, 1 + 3));
        // Outside the overlay's quarter the normal image must remain, so the overlay was drawn
        // over it and did not replace it.
        EXPECT_EQ(Rgb(0x0000FF), shot.Pixel(22 + 12, 1 + 12));
    }
}

// Runs the disabled look without an overlay, with one carried in the draw style and with one drawn
// separately. All three must lose their colour in the same way.
TEST_F(PaintEdgeCasesTest, ADisabledImageKeepsItsOverlay) {
    // Image 0 is red in its bottom-right quarter only; images 1 to 15 in
    // their top-left quarter (image 3 is overlay 15 of the list). A disabled
    // node draws its image embossed, and the overlay's quarter with it.
    cl::TImageList images(nullptr, 16, 16);
    for (int i = 0; i < 16; ++i) {
        cl::TBitmap picture(16, 16, cl::pf24bit);
        picture.Canvas().Brush().SetColor(cl::clFuchsia);
        picture.Canvas().FillRect({0, 0, 16, 16});
        picture.Canvas().Brush().SetColor(TColor(0x0000FF));
        // The image and its overlays cover opposite quarters, so each can be probed without the
        // other lying over it.
        picture.Canvas().FillRect(i == 0 ? cl::TRect{8, 8, 16, 16} : cl::TRect{0, 0, 8, 8});
        images.AddMasked(picture, cl::clFuchsia);
    }
    ASSERT_TRUE(ImageList_SetOverlayImage(images.Handle(), 3, 15));
    // The index -1 stands for no overlay. The top-left quarter is then transparent and shows the
    // tree's white, which proves that the shadow found there in the other two cases comes from the
    // overlay.
    for (const int overlay : {-1, 14, 15}) {
        SCOPED_TRACE(overlay);
        BandTree& tree = MakeTree(false);
        tree.SetImages(&images);
        tree.GetFirst()->States.Include(vsDisabled);
        tree.OnGetImageIndex = [&](TBaseVTree&, PVNode node, TVTImageKind kind, TColumnIndex, bool&, int& index) {
            if (node != tree.GetFirst()) return;
            if (kind == ikNormal || kind == ikSelected) index = 0;
            if (kind == ikOverlay) index = overlay;
        };
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, "paint/disabled-overlay-" + std::to_string(overlay));
        // The normal image sits at x 22, y 1: no red anywhere, the image's
        // quarter embossed, the overlay's quarter too when there is one.
        const std::uint32_t shadow = Rgb(cl::clBtnShadow);
        EXPECT_EQ(shadow, shot.Pixel(22 + 12, 1 + 12));
        EXPECT_EQ(overlay < 0 ? White : shadow, shot.Pixel(22 + 3, 1 + 3));
    }
}

TEST_F(PaintEdgeCasesTest, TheCellOfTheEditedColumnIsLeftToTheEditor) {
    // An edit opened for column 1 while column 0 has the focus: column 1's
    // content is the editor's, column 0 keeps its content and selection.
    class ContentTree : public BandTree {
    protected:
        // Takes the place of the normal content with a small red block that starts 20 pixels into
        // the content rectangle, so a single probe tells whether a cell's content was painted.
        void PaintNodeContent(TVTPaintInfo& info) override {
            info.Canvas->Brush().SetColor(TColor(0x0000FF));
            info.Canvas->FillRect({info.ContentRect.Left + 20, 4, info.ContentRect.Left + 30, 10});
        }
    };
    // An editor that agrees to everything and shows no window. Nothing covers the edited cell, and
    // the capture shows what the tree itself painted there.
    class SilentLink : public IVTEditLink {
    public:
        bool BeginEdit() override { return true; }
        bool CancelEdit() override { return true; }
        bool EndEdit() override { return true; }
        cl::TRect GetBounds() override { return {}; }
        bool PrepareEdit(TBaseVTree&, PVNode, TColumnIndex) override { return true; }
        void ProcessMessage(cl::TMessage&) override {}
        void SetBounds(cl::TRect) override {}
    };
    ContentTree& tree = host.MakeTree<ContentTree>(240, 160);
    tree.SetBorderStyle(bsNone);
    tree.SetColor(cl::clWhite);
    tree.Colors().SetColor(ciFocusedSelectionColor, Focused);
    tree.Colors().SetColor(ciFocusedSelectionBorderColor, Focused);
    // Both focus states get the same colour, because the result must not depend on whether the
    // test window holds the focus.
    tree.Colors().SetColor(ciUnfocusedSelectionColor, Focused);
    tree.Colors().SetColor(ciUnfocusedSelectionBorderColor, Focused);
    for (int i = 0; i < 2; ++i) tree.Header().Columns().Add().SetWidth(100);
    // Grid extensions draw the selection over the whole cell.
    tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions() + TVTMiscOptions{toEditable, toGridExtensions});
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() - TVTPaintOptions{toShowTreeLines});
    tree.OnCreateEditor = [](TBaseVTree&, PVNode, TColumnIndex, TVTEditLinkPtr& link) {
        link = std::make_shared<SilentLink>();
    };
    tree.HandleNeeded();
    tree.SetRootNodeCount(2);
    PVNode first = tree.GetFirst();
    tree.SetSelected(first, true);
    tree.SetFocusedColumn(0);
    ASSERT_TRUE(tree.EditNode(first, 1));
    // Opening the editor must not have moved the focus to column 1, or the test would no longer
    // cover an edited column that differs from the focused one.
    ASSERT_EQ(tree.FocusedColumn(), 0);
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, "paint/edited-column");
    const int rootIndent = static_cast<int>(tree.Indent());
    // Column 0: content after the margin and the root level, on the selection.
    EXPECT_EQ(Rgb(0x0000FF), shot.Pixel(tree.Margin() + rootIndent + 25, 6));
    EXPECT_EQ(Rgb(Focused), shot.Pixel(tree.Margin() + rootIndent + 12, 12));
    // Column 1: no content.
    EXPECT_EQ(White, shot.Pixel(100 + tree.Margin() + 25, 6));
    // The edit is ended before the test returns, so the tree does not reach its destruction in the
    // middle of it.
    tree.CancelEditNode();
}

TEST_F(PaintEdgeCasesTest, TheAfterHandlersDrawOverTheErasedRowAndOverTheWholePicture) {
    // The erase handler marks each erased row at its right; the paint
    // handler draws last, over everything, at the bottom.
    TVTWindowTree& tree = MakeTree(false);
    // All handlers write into one log, so their order relative to each other is checked and not
    // just how often each was called.
    std::vector<std::string> log;
    std::vector<cl::TRect> erased;
    tree.OnBeforeItemErase = [&](TBaseVTree&, cl::TCanvas&, PVNode, const cl::TRect&, TColor&, TItemEraseAction&) {
        log.push_back("before erase");
    };
    tree.OnAfterItemErase = [&](TBaseVTree&, cl::TCanvas& canvas, PVNode, const cl::TRect& r) {
        log.push_back("after erase");
        erased.push_back(r);
        canvas.Brush().SetColor(0x00FF00);
        canvas.FillRect({r.Right - 20, r.Top, r.Right, r.Bottom});
    };
    tree.OnBeforeItemPaint = [&](TBaseVTree&, cl::TCanvas&, PVNode, const cl::TRect&, bool&) {
        log.push_back("before item");
    };
    tree.OnAfterPaint = [&](TBaseVTree&, cl::TCanvas& canvas) {
        log.push_back("after paint");
        canvas.Brush().SetColor(0x0000FF);
        canvas.FillRect({0, 150, 240, 160});
    };
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, "paint/after-handlers");
    const int rows = static_cast<int>(tree.VisibleCount());
    // An assertion, because the later loops take this number of rows for granted.
    ASSERT_EQ(static_cast<std::size_t>(rows), erased.size());
    std::vector<std::string> expected;
    // For five rows this gives fifteen entries in groups of three, followed by the single final
    // one. The item handler comes before the erase, so it runs ahead of anything drawn for its
    // row.
    for (int i = 0; i < rows; ++i) expected.insert(expected.end(), {"before item", "before erase", "after erase"});
    expected.push_back("after paint");
    EXPECT_EQ(expected, log);
    const int rowHeight = static_cast<int>(tree.DefaultNodeHeight());
    for (const cl::TRect& r : erased) {
        EXPECT_EQ(rowHeight, r.Height());
        EXPECT_EQ(240, r.Right);
    }
    for (int row = 0; row < rows; ++row) EXPECT_EQ(Rgb(0x00FF00), shot.Pixel(230, row * rowHeight + 9)) << row;
    // Just below the last row, in the empty area, the green mark must be missing: the erase
    // handler is called for rows only.
    EXPECT_EQ(White, shot.Pixel(230, rows * rowHeight + 9));
    for (int x : {0, 120, 239}) EXPECT_EQ(Rgb(0x0000FF), shot.Pixel(x, 155)) << x;
}

// The bounds of the black pixels of a capture inside a rectangle; Left is
// above Right when there are none.
cl::TRect BlackPixels(const ScreenCapture& shot, const cl::TRect& area) {
    // Starts inside out, so the first black pixel sets all four sides through min and max. For an
    // 18-pixel square at the origin the start is {18, 18, -1, -1}, and without a hit the width and
    // height stay at -19. A caller that expects no pixels has to allow for a negative size.
    cl::TRect box{area.Right, area.Bottom, area.Left - 1, area.Top - 1};
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (shot.Pixel(x, y) == 0) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                // Right and Bottom are exclusive, so one is added and Width and Height give pixel
                // counts.
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

// The triangles are the only black in the indent; the tree lines are coloured and do not count.
// The box size separates upright from sideways, and the corner probes decide which way the point
// faces.
TEST_F(PaintEdgeCasesTest, TriangleButtonsPointDownWhenExpandedAndRightWhenCollapsed) {
    // Rows: A (expanded), its two children, B (collapsed, one child), C.
    TVTWindowTree& tree = MakeTree(false);
    tree.SetButtonStyle(bsTriangle);
    // New children do not expand their parent, so this node shows the collapsed button while the
    // first one shows the expanded button.
    tree.SetChildCount(Row(tree, 3), 1);
    const ScreenCapture shot = painttest::PaintClient(tree);
    painttest::Keep(shot, "paint/triangle-buttons");
    const int rowHeight = static_cast<int>(tree.DefaultNodeHeight());
    const int indent = static_cast<int>(tree.Indent());
    const cl::TRect down = BlackPixels(shot, {0, 0, indent, rowHeight});
    EXPECT_EQ(9, down.Width());
    EXPECT_EQ(5, down.Height());
    // Widest at the top, a point at the bottom.
    EXPECT_EQ(0u, shot.Pixel(down.Left, down.Top));
    EXPECT_EQ(0u, shot.Pixel(down.Right - 1, down.Top));
    // The lower left corner of the box is empty although the upper corners are black. A triangle
    // of the same size pointing up would fail here.
    EXPECT_NE(0u, shot.Pixel(down.Left, down.Bottom - 1));
    const cl::TRect right = BlackPixels(shot, {0, 3 * rowHeight, indent, 4 * rowHeight});
    EXPECT_EQ(5, right.Width());
    EXPECT_EQ(9, right.Height());
    EXPECT_EQ(0u, shot.Pixel(right.Left, right.Top));
    EXPECT_EQ(0u, shot.Pixel(right.Left, right.Bottom - 1));
    // The collapsed triangle has its long side at the left, so its upper right corner is empty.
    EXPECT_NE(0u, shot.Pixel(right.Right - 1, right.Top));
    // Both stand at the same height in their rows.
    EXPECT_EQ((down.Top + down.Bottom) / 2, (right.Top + right.Bottom) / 2 - 3 * rowHeight);
}

// The same alignment value is read in three ways: as a distance from the top, as a distance from
// the bottom (40 - 10 = 30), or as a percentage of the height left over beside the button.
TEST_F(PaintEdgeCasesTest, TheNodeAlignmentPlacesTheButtonFromTheTopTheBottomOrInProportion) {
    // A 40-pixel row whose alignment value is 10, its expanded triangle's
    // middle row (bitmap row 4 of 9) where the alignment puts the centre.
    struct Case {
        TVTNodeAlignment alignment;
        int centre;
    };
    // The proportional case gives MulDiv(31, 10, 100) = 3, and half of the 9-pixel bitmap adds 4,
    // so the centre is at 7. The button's first black row is then expected at 8, 28 and 5 for the
    // three cases.
    const Case cases[] = {
        {naFromTop, 10},
        {naFromBottom, 30},
        {naProportional, ::MulDiv(40 - 9, 10, 100) + 9 / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        TVTWindowTree& tree = MakeTree(false);
        tree.SetButtonStyle(bsTriangle);
        tree.SetNodeAlignment(c.alignment);
        tree.SetNodeHeight(Row(tree, 0), 40);
        Row(tree, 0)->Align = 10;
        const ScreenCapture shot = painttest::PaintClient(tree);
        const cl::TRect button = BlackPixels(shot, {0, 0, static_cast<int>(tree.Indent()), 40});
        // Makes sure that a whole button was found before its position is judged.
        ASSERT_EQ(5, button.Height());
        // Bitmap rows 2 to 6 are black; the bitmap's top is the centre less 4.
        EXPECT_EQ(c.centre - 4 + 2, button.Top);
    }
}

// A node whose children are all hidden has nothing to expand. With the option its button goes
// away; without it the button stays. A second node with a visible child shows that the option does
// not remove buttons in general.
TEST_F(PaintEdgeCasesTest, AutoHideButtonsDropsTheButtonOfANodeWhoseChildrenAreAllHidden) {
    for (const bool autoHide : {false, true}) {
        SCOPED_TRACE(autoHide);
        TVTWindowTree& tree = MakeTree(false);
        tree.SetButtonStyle(bsTriangle);
        // The option is set or removed explicitly in each run, so the result does not depend on
        // the default.
        TVTAutoOptions options = tree.TreeOptions().AutoOptions();
        if (autoHide)
            options.Include(toAutoHideButtons);
        else
            options.Exclude(toAutoHideButtons);
        tree.TreeOptions().SetAutoOptions(options);
        // C gets one child and hides it; B gets one it shows.
        const PVNode b = Row(tree, 3);
        // Both nodes stay collapsed when they get children, so their row numbers 3 and 4 still
        // hold in the capture.
        const PVNode c = Row(tree, 4);
        tree.SetChildCount(b, 1);
        tree.SetChildCount(c, 1);
        tree.SetVisible(tree.GetFirstChild(c), false);
        ASSERT_TRUE(c->States.Contains(vsAllChildrenHidden));
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, autoHide ? "paint/auto-hide-buttons" : "paint/buttons-kept");
        const int rowHeight = static_cast<int>(tree.DefaultNodeHeight());
        const int indent = static_cast<int>(tree.Indent());
        const cl::TRect shown = BlackPixels(shot, {0, 3 * rowHeight, indent, 4 * rowHeight});
        const cl::TRect hidden = BlackPixels(shot, {0, 4 * rowHeight, indent, 5 * rowHeight});
        EXPECT_EQ(9, shown.Height());
        // Where no button is found the measured height is negative, and max turns it into the
        // expected 0.
        EXPECT_EQ(autoHide ? 0 : 9, std::max(0, hidden.Height()));
    }
}

// Ghosting asked for by the handler takes effect only in a focused tree, unless an option extends
// it to unfocused ones. The test counts pixels that are no longer pure red instead of expecting a
// particular blend.
TEST_F(PaintEdgeCasesTest, AGhostedImageIsWashedOnlyWhileFocusedUnlessGhostedIfUnfocused) {
    // Image 0 is red all over; the first row's image is ghosted.
    cl::TImageList images(nullptr, 16, 16);
    cl::TBitmap picture(16, 16, cl::pf24bit);
    picture.Canvas().Brush().SetColor(TColor(0x0000FF));
    picture.Canvas().FillRect({0, 0, 16, 16});
    images.AddMasked(picture, cl::clFuchsia);
    struct Case {
        bool focused;
        bool ghostedIfUnfocused;
        bool washed;
    };
    // The third value is the outcome of the first two: unfocused without the option stays plain,
    // unfocused with it is washed, and a focused tree is washed without needing it.
    const Case cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.focused) + std::to_string(c.ghostedIfUnfocused));
        BandTree& tree = MakeTree(false);
        tree.SetImages(&images);
        // Blended images are switched on in every case, so a plain image results from the focus
        // rule and not from missing blending.
        TVTPaintOptions paint = tree.TreeOptions().PaintOptions() + TVTPaintOptions{toUseBlendedImages};
        if (c.ghostedIfUnfocused) paint.Include(toGhostedIfUnfocused);
        tree.TreeOptions().SetPaintOptions(paint);
        tree.OnGetImageIndex = [&](TBaseVTree&, PVNode node, TVTImageKind kind, TColumnIndex, bool& ghosted,
                                   int& index) {
            if (node != tree.GetFirst() || (kind != ikNormal && kind != ikSelected)) return;
            index = 0;
            ghosted = true;
        };
        if (c.focused) {
            tree.SetFocus();
            ASSERT_TRUE(wintest::PumpUntil([&] { return tree.Focused(); }));
        } else {
            // The two unfocused cases mean something only if the new tree did not get the focus by
            // itself.
            ASSERT_FALSE(tree.Focused());
        }
        const ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, "paint/ghosted-" + std::to_string(c.focused) + std::to_string(c.ghostedIfUnfocused));
        // The image sits at x 22, y 1; washed, part of it takes the tree's
        // colour.
        int washedPixels = 0;
        for (int y = 1; y < 17; ++y)
            for (int x = 22; x < 38; ++x)
                if (shot.Pixel(x, y) != Rgb(0x0000FF)) ++washedPixels;
        if (c.washed) {
            EXPECT_GT(washedPixels, 0);
        } else {
            EXPECT_EQ(0, washedPixels);
        }
    }
}

} // namespace

// Compares two captures of the same tree, before and after the mouse reaches the button. The
// button is found by its pixels, since its size and shape come from the system's theme.
TEST_F(PaintEdgeCasesTest, TheMouseOverAnExpandButtonDrawsItHot) {
    painttest::TreeHost themedHost(false);
    TVTWindowTree& tree = themedHost.MakeTree(240, 160);
    tree.SetBorderStyle(bsNone);
    tree.SetColor(cl::clWhite);
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() +
                                       TVTPaintOptions{toUseExplorerTheme, toHotTrack});
    tree.HandleNeeded();
    tree.SetRootNodeCount(2);
    tree.SetChildCount(tree.GetFirst(), 2);
    const int rowHeight = static_cast<int>(tree.DefaultNodeHeight());
    const int indent = static_cast<int>(tree.Indent());
    // Captured before any mouse message, so no node is hot yet.
    const ScreenCapture plain = painttest::PaintClient(tree);
    // The button is what is not white in the first row's indent.
    int left = indent, right = -1, top = rowHeight, bottom = -1;
    for (int y = 0; y < rowHeight; ++y)
        for (int x = 0; x < indent; ++x)
            if (plain.Pixel(x, y) != White) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The search starts with right at -1 and left at the indent, so this fails when the indent
    // holds nothing but white.
    ASSERT_GE(right, left);
    const cl::TPoint centre{(left + right) / 2, (top + bottom) / 2};
    // The message goes straight to the tree, and the real cursor does not move. The coordinates
    // are client coordinates, the same as those of the capture.
    tree.Perform(WM_MOUSEMOVE, 0, cl::PointToLParam(centre));
    ASSERT_EQ(tree.GetFirst(), tree.HotNode());
    // It is not enough that the row is hot: the hit has to be on the button, since that is what
    // selects the hot drawing.
    ASSERT_TRUE(tree.HotNodeButtonHit());
    const ScreenCapture hot = painttest::PaintClient(tree);
    painttest::Keep(plain, "paint/expand-button-plain");
    painttest::Keep(hot, "paint/expand-button-hot");
    int changed = 0;
    // Only the button's own box is compared, so a change elsewhere in the row cannot pass for a
    // hot button.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (plain.Pixel(x, y) != hot.Pixel(x, y)) ++changed;
    EXPECT_GT(changed, 0);
    // The second row's button-less indent and the rest of the row stay as they were.
    for (int x : {indent + 4, 120}) EXPECT_EQ(plain.Pixel(x, rowHeight / 2), hot.Pixel(x, rowHeight / 2)) << x;
}
