/*
 * Checks how a tree's options, colours and scroll-bar settings answer when written: which values
 * they start with, when a write counts as a change, and what it costs in repaints. A tree subclass
 * counts its invalidations; a test does its set-up, zeroes or records that count, makes a write
 * and looks at the difference. The writes go through the objects the tree hands out for its
 * options, colours and header. The last test copies the settings of a whole tree into another.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include "treeview/columns/TVTHeader.h"
#include "treeview/options/TStringTreeOptions.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace tv;

namespace {

// Counts requests to repaint instead of carrying them out, and gets its options object from a
// factory that makes TStringTreeOptions. That is what lets a test cast TreeOptions() to
// TCustomStringTreeOptions.
class RepaintCountingTree : public ProbeTree {
public:
    // The cache worker lets go before this class's part of the tree goes.
    ~RepaintCountingTree() override { EndCacheWork(); }
    RepaintCountingTree() : ProbeTree(StringFactories()) {}

    int repaints = 0;

protected:
    void Invalidate() override { ++repaints; }

private:
    // Static because it runs as an argument to the base constructor, when no member of this class
    // exists yet.
    static Factories StringFactories() {
        Factories factories;
        factories.options = [](TBaseVTree& tree) { return std::make_unique<TStringTreeOptions>(tree); };
        return factories;
    }
};

// Whole masks are compared, so an option gained, lost or renumbered in a default set fails here
// even if no other test uses it.
TEST(OptionsTest, DefaultsMatchTheirBitMasks) {
    ProbeTree tree;
    const TCustomVTreeOptions& options = tree.TreeOptions();
    EXPECT_EQ(options.PaintOptions().Bits(), 0x1B60u);
    EXPECT_EQ(options.AutoOptions().Bits(), 0x149u);
    EXPECT_EQ(options.MiscOptions().Bits(), 0x41A9u);
    EXPECT_TRUE(options.SelectionOptions().Empty());
    EXPECT_TRUE(options.AnimationOptions().Empty());
    EXPECT_EQ(options.ExportMode(), emAll);
    EXPECT_EQ(TCustomStringTreeOptions::DefaultStringOptions.Bits(), 0x05u);
}

TEST(OptionsTest, AssigningTheSameSetDoesNothing) {
    RepaintCountingTree tree;
    tree.SetNodeDataSize(sizeof(void*));
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    BuildOutline(tree, "AB");
    tree.SelectAll(false);
    // Building and selecting may have repainted already; only what follows counts.
    tree.repaints = 0;
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions());
    tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions());
    EXPECT_EQ(tree.SelectedCount(), 2);
    EXPECT_EQ(tree.repaints, 0);
    // The counter-check: one option more is a real change and repaints exactly once, so the zero
    // above does not come from a counter that never moves.
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() + TVTPaintOptions{toHotTrack});
    EXPECT_EQ(tree.repaints, 1);
}

// Without the extended focus only the main column takes the focus: a focused
// cell elsewhere on a tree with a window is painted again where it moved.
TEST(OptionsTest, RemovingTheExtendedFocusMovesTheFocusToTheMainColumn) {
    struct Case {
        const char* what;
        bool window;
        TColumnIndex focused;
        int repaints;
    };
    const Case cases[] = {
        {"a focused cell right of the main column is repainted", true, 2, 1},
        {"the focus already in the first column repaints nothing", true, 0, 0},
        {"a tree without a window only moves the focus", false, 2, 0},
    };
    for (const Case& c : cases) {
        RepaintCountingTree tree;
        for (int i = 0; i < 3; ++i) tree.Header().Columns().Add();
        tree.Header().SetMainColumn(1);
        if (c.window) tree.HandleNeeded();
        // The option must be on before column 2 or 0 is focused, since without it only the main
        // column, 1, takes the focus. The assertion below stops a row whose set-up did not take.
        tree.TreeOptions().SetSelectionOptions({toExtendedFocus});
        tree.SetFocusedColumn(c.focused);
        ASSERT_EQ(tree.FocusedColumn(), c.focused) << c.what;
        tree.repaints = 0;
        tree.TreeOptions().SetSelectionOptions({});
        EXPECT_EQ(tree.FocusedColumn(), 1) << c.what;
        EXPECT_EQ(tree.repaints, c.repaints) << c.what;
    }
}

TEST(OptionsTest, AssignToCopiesTheSetsButNotTheExportMode) {
    RepaintCountingTree source;
    RepaintCountingTree target;
    source.TreeOptions().SetSelectionOptions({toMultiSelect, toFullRowSelect});
    // emChecked differs from the default emAll, so a copied export mode would show in the target.
    source.TreeOptions().SetExportMode(emChecked);
    auto& sourceOptions = static_cast<TCustomStringTreeOptions&>(source.TreeOptions());
    sourceOptions.SetStringOptions({toShowStaticText});
    source.TreeOptions().AssignTo(target.TreeOptions());
    EXPECT_EQ(target.TreeOptions().SelectionOptions(), (TVTSelectionOptions{toMultiSelect, toFullRowSelect}));
    EXPECT_EQ(target.TreeOptions().ExportMode(), emAll);
    EXPECT_EQ(static_cast<TCustomStringTreeOptions&>(target.TreeOptions()).StringOptions(),
              TVTStringOptions{toShowStaticText});
}

TEST(OptionsTest, ColoursAndScrollBarOptions) {
    RepaintCountingTree tree;
    tree.Colors().SetColor(ciTreeLineColor, 0x000080);
    // The repaints of the first write are recorded, not judged; writing the same colour again must
    // add none.
    const int afterFirst = tree.repaints;
    tree.Colors().SetColor(ciTreeLineColor, 0x000080);
    EXPECT_EQ(tree.repaints, afterFirst);
    EXPECT_EQ(tree.Colors().Color(ciHotColor), clWindowText);
    // The flat style is refused by an assertion, and the refusal leaves the regular style in
    // place.
    EXPECT_THROW(tree.ScrollBarOptions().SetScrollBarStyle(sbmFlat), cl::EAssertionFailed);
    EXPECT_EQ(tree.ScrollBarOptions().ScrollBarStyle(), sbmRegular);
    EXPECT_EQ(tree.ScrollBarOptions().VerticalIncrement(), 20);
}

TEST(OptionsTest, EachColourNameIsItsIndexWithItsDefault) {
    // A row ties a named getter and setter to the index that must reach the same colour, so a pair
    // wired to a wrong slot is found.
    struct Case {
        TColor (TVTColors::*get)() const;
        void (TVTColors::*set)(TColor);
        TVTColorIndex index;
        TColor byDefault;
    };
    const Case cases[] = {
        {&TVTColors::DisabledColor, &TVTColors::SetDisabledColor, ciDisabledColor, clBtnShadow},
        {&TVTColors::DropMarkColor, &TVTColors::SetDropMarkColor, ciDropMarkColor, clHighlight},
        {&TVTColors::DropTargetColor, &TVTColors::SetDropTargetColor, ciDropTargetColor, clHighlight},
        {&TVTColors::FocusedSelectionColor, &TVTColors::SetFocusedSelectionColor, ciFocusedSelectionColor, clHighlight},
        {&TVTColors::GridLineColor, &TVTColors::SetGridLineColor, ciGridLineColor, clBtnFace},
        {&TVTColors::TreeLineColor, &TVTColors::SetTreeLineColor, ciTreeLineColor, clBtnShadow},
        {&TVTColors::UnfocusedSelectionColor, &TVTColors::SetUnfocusedSelectionColor, ciUnfocusedSelectionColor,
         clBtnFace},
        {&TVTColors::BorderColor, &TVTColors::SetBorderColor, ciBorderColor, clBtnFace},
        {&TVTColors::HotColor, &TVTColors::SetHotColor, ciHotColor, clWindowText},
        {&TVTColors::FocusedSelectionBorderColor, &TVTColors::SetFocusedSelectionBorderColor,
         ciFocusedSelectionBorderColor, clHighlight},
        {&TVTColors::UnfocusedSelectionBorderColor, &TVTColors::SetUnfocusedSelectionBorderColor,
         ciUnfocusedSelectionBorderColor, clBtnFace},
        {&TVTColors::DropTargetBorderColor, &TVTColors::SetDropTargetBorderColor, ciDropTargetBorderColor, clHighlight},
        {&TVTColors::SelectionRectangleBlendColor, &TVTColors::SetSelectionRectangleBlendColor,
         ciSelectionRectangleBlendColor, clHighlight},
        {&TVTColors::SelectionRectangleBorderColor, &TVTColors::SetSelectionRectangleBorderColor,
         ciSelectionRectangleBorderColor, clHighlight},
        {&TVTColors::HeaderHotColor, &TVTColors::SetHeaderHotColor, ciHeaderHotColor, clBtnShadow},
    };
    // A colour index added without a row here stops the test before the loop.
    ASSERT_EQ(std::size(cases), ColorSlot(ciColorCount));
    RepaintCountingTree tree;
    TVTColors& colors = tree.Colors();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.index));
        // The tree is shared by all rows, so the default read at the start of a row also shows
        // that the writes of earlier rows left this colour alone.
        EXPECT_EQ((colors.*c.get)(), c.byDefault);
        // A different value for each index: index 1 gives 0x020406, index 2 gives 0x030609.
        // Written colours stay in the tree, so equal values would make the comparison with the
        // other slots below fail for no reason.
        const TColor written = static_cast<TColor>(0x010203 * (static_cast<int>(c.index) + 1));
        const int repaints = tree.repaints;
        (colors.*c.set)(written);
        EXPECT_EQ(colors.Color(c.index), written);
        EXPECT_EQ((colors.*c.get)(), written);
        EXPECT_EQ(tree.repaints, repaints + 1);
        for (const Case& other : cases) {
            if (other.index == c.index) continue;
            EXPECT_NE(colors.Color(other.index), written) << int(other.index);
        }
    }
}

TEST(OptionsTest, AssignCopiesSettingsAndMakesAsManyTopLevelNodes) {
    ProbeTree source;
    source.SetNodeDataSize(sizeof(void*));
    BuildOutline(source, "A(a)BC");
    source.SetDefaultNodeHeight(22);
    source.TreeOptions().SetSelectionOptions({toMultiSelect});
    source.Header().Columns().Add().SetText(u"ID");
    ProbeTree target;
    target.Assign(source);
    EXPECT_EQ(target.RootNodeCount(), 3u);
    EXPECT_EQ(target.DefaultNodeHeight(), 22u);
    EXPECT_EQ(target.NodeDataSize(), static_cast<int>(sizeof(void*)));
    EXPECT_EQ(target.Header().Columns().Count(), 1);
    EXPECT_EQ(target.Header().Columns()[0].Text(), u"ID");
    EXPECT_TRUE(target.TreeOptions().SelectionOptions().Contains(toMultiSelect));
    EXPECT_TRUE(TreeInvariantsHold(target));
    // Writing 0 brings back the default height of 18, here with nodes already in the tree.
    target.SetDefaultNodeHeight(0);
    EXPECT_EQ(target.DefaultNodeHeight(), 18u);
    EXPECT_TRUE(TreeInvariantsHold(target));
}

} // namespace
