/*
 * Checks how wide a column must be to fit its rows. A test tree supplies a fixed content width per
 * node name, and the tree adds indentation, margin and grid line before taking the largest sum.
 * The tests vary the paint options, the rows on screen and the event handlers, and cancel the
 * measuring from inside it.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumn.h"
#include "treeview/columns/TVTreeColumns.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace tv;

namespace {

// Content widths by node name; a hook runs before each measuring.
class ContentTree : public ProbeTree {
public:
    // The cache worker lets go before this class's part of the tree goes.
    ~ContentTree() override { EndCacheWork(); }
    // The tests pass this tree straight to BuildOutline, so the data size has to be set before any
    // node is made.
    ContentTree() { SetNodeDataSize(sizeof(void*)); }

    std::map<char, int> widths;
    std::function<void(PVNode)> onMeasure;
    int measured = 0;

protected:
    // The hook runs before the width is looked up, so a row whose hook cancels the operation still
    // delivers its width. A name missing from the map measures 0.
    int NodeContentWidth(PVNode node, TColumnIndex) override {
        ++measured;
        if (onMeasure) onMeasure(node);
        return widths[NameOf(*this, node)];
    }
};

// In the main column a row needs (level + 1) * 18 + 4 + content. For A(b(c)) with widths 50, 30
// and 40 that is 72 for A, 70 for b and 98 for c, so the narrower c wins by its depth until an
// option or a collapse takes that away.
struct WidthCase {
    const char* name;
    const char* outline;
    bool collapseFirst;
    TVTPaintOptions add;
    TVTPaintOptions remove;
    TColumnIndex column;
    int expected;
};

// Indent and margin keep their defaults of 18 and 4; with columns, column 0
// is the main column.
const WidthCase kWidthCases[] = {
    {"deepest row wins by its indentation", "A(b(c))", false, {}, {}, NoColumn, 3 * 18 + 4 + 40},
    {"collapsed rows do not count", "A(b(c))", true, {}, {}, NoColumn, 18 + 4 + 50},
    {"fixed indent for every level", "A(b(c))", false, {toFixedIndent}, {}, NoColumn, 18 + 4 + 50},
    {"no root level without show-root", "A(b(c))", false, {}, {toShowRoot}, NoColumn, 2 * 18 + 4 + 40},
    {"vertical grid lines add a pixel", "A(b(c))", false, {toShowVertGridLines}, {}, NoColumn, 3 * 18 + 4 + 40 + 1},
    {"other columns have no indentation", "A(b(c))", false, {}, {}, 1, 4 + 50},
    {"an empty tree needs nothing", "", false, {}, {}, NoColumn, 0},
};

TEST(MaxColumnWidthTest, WidthOfTheVisibleRows) {
    for (const WidthCase& c : kWidthCases) {
        SCOPED_TRACE(c.name);
        ContentTree tree;
        tree.widths = {{'A', 50}, {'b', 30}, {'c', 40}};
        if (c.column != NoColumn) {
            tree.Header().Columns().Add().SetWidth(70);
            tree.Header().Columns().Add().SetWidth(80);
            tree.Header().SetMainColumn(0);
        }
        BuildOutline(tree, c.outline);
        tree.FullExpand();
        if (c.collapseFirst) tree.SetExpanded(tree.GetFirst(), false);
        tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() + c.add - c.remove);
        EXPECT_EQ(tree.GetMaxColumnWidth(c.column), c.expected);
        EXPECT_FALSE(tree.OperationCanceled());
    }
}

TEST(MaxColumnWidthTest, SmartWidthMeasuresOnlyTheRowsOnScreen) {
    ContentTree tree;
    tree.widths = {{'A', 10}, {'B', 20}, {'C', 30}, {'D', 99}};
    BuildOutline(tree, "ABCD");
    tree.HandleNeeded();
    tree.SetBounds(0, 0, 200, 100);
    // The second row is the last one on screen, if only in part.
    tree.SetBounds(0, 0, 200, 100 - tree.ClientHeight() + 30);
    ASSERT_EQ(tree.ClientHeight(), 30);
    EXPECT_EQ(tree.GetMaxColumnWidth(NoColumn, true), 18 + 4 + 20);
    EXPECT_EQ(tree.GetMaxColumnWidth(NoColumn, false), 18 + 4 + 99);
}

TEST(MaxColumnWidthTest, EventsSeeAndChangeTheMeasuring) {
    ContentTree tree;
    tree.widths = {{'A', 10}, {'B', 20}};
    BuildOutline(tree, "AB");
    TColumnIndex seenColumn = InvalidColumn;
    int seenWidth = -1;
    tree.OnBeforeGetMaxColumnWidth = [&](TVTHeader& header, TColumnIndex column, bool& smart) {
        EXPECT_EQ(&header, &tree.Header());
        seenColumn = column;
        // Switching smart off widens the measuring to all rows although the caller passed true.
        // The later handler sees the finished 42 and its change reaches the caller as 142.
        smart = false;
    };
    tree.OnAfterGetMaxColumnWidth = [&](TVTHeader&, TColumnIndex, int& maxWidth) {
        seenWidth = maxWidth;
        maxWidth += 100;
    };
    EXPECT_EQ(tree.GetMaxColumnWidth(NoColumn, true), 18 + 4 + 20 + 100);
    EXPECT_EQ(seenColumn, NoColumn);
    EXPECT_EQ(seenWidth, 18 + 4 + 20);
}

TEST(MaxColumnWidthTest, CancellingStopsAtTheNextRow) {
    ContentTree tree;
    tree.widths = {{'A', 10}, {'B', 60}, {'C', 20}, {'D', 99}};
    tree.Header().Columns().Add().SetWidth(77);
    BuildOutline(tree, "ABCD");
    int nestedWidth = -1;
    tree.onMeasure = [&](PVNode node) {
        // The cancellation comes while B is being measured, so B still counts: 18 + 4 + 60 = 82. C
        // and D are never reached, or D would have raised the result to 121.
        if (NameOf(tree, node) != 'B') return;
        tree.CancelOperation();
        nestedWidth = tree.GetMaxColumnWidth(0);
    };
    int afterWidth = -1;
    tree.OnAfterGetMaxColumnWidth = [&](TVTHeader&, TColumnIndex, int& maxWidth) { afterWidth = maxWidth; };
    EXPECT_EQ(tree.GetMaxColumnWidth(0), 18 + 4 + 60);
    EXPECT_EQ(afterWidth, 18 + 4 + 60);
    EXPECT_EQ(nestedWidth, 77) << "a cancelled operation answers the current width";
    // A and B make two. The nested call measured nothing and gave the column's set width of 77
    // instead.
    EXPECT_EQ(tree.measured, 2);
    EXPECT_FALSE(tree.OperationCanceled()) << "the cancellation ends with the operation";
    // An EndOperation without an open operation fails its assertion, which shows that the
    // cancelled measuring left none open.
    EXPECT_THROW(tree.EndOperation(), cl::EAssertionFailed);
}

} // namespace
