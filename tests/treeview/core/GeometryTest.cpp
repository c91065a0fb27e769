// Node lookups by position and rows by node, checked against a plain walk of
// the node links, with and without the position cache; the cache's entries;
// scrolling a node into view.
#include "TreeInvariants.h"
#include "TreeRows.h"

#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace tv;

namespace {

// One parameter set: how many visible rows to build, and whether to prepare the position cache.
// rows must be at least 1, because the test reads rows.back().
struct GeometryCase {
    std::uint32_t rows;
    bool cache;
};

// An empty fixture that only carries the parameter. The plain TEST cases below share its suite
// name but derive from testing::Test, so they have no GetParam.
class GeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, LookupsAgreeWithAWalkOfTheLinks) {
    const GeometryCase param = GetParam();
    // Seeding with the row count makes a failure repeatable and starts the cached and walked cases
    // of one size from the same random sequence.
    std::mt19937 random(param.rows);
    ProbeTree tree;
    BuildVisibleRows(tree, param.rows, random);
    if (param.cache) {
        tree.HandleNeeded();
        tree.SetBounds(0, 0, 300, 200);
        tree.SetOffsetY(0);
        SettleCache(tree);
    }
    // Checks that the intended lookup path is really in use, since a cached case that quietly
    // walked would pass all the rest. 2000 rows with cache set still walk; 2001 use the cache.
    ASSERT_EQ(tree.TreeStates().Contains(tsUseCache), param.cache && param.rows > 2000);
    const std::vector<VisibleRow> rows = WalkVisibleRows(tree);
    ASSERT_EQ(rows.size(), param.rows);
    ASSERT_EQ(tree.VisibleCount(), param.rows);
    const std::int64_t height = rows.back().Top + rows.back().Height;
    ASSERT_EQ(tree.RangeY(), height);

    // Scroll to the middle so that relative positions differ from absolute ones.
    tree.SetOffsetY(static_cast<std::int32_t>(-height / 2));
    // Read back from the tree so the expectations follow the offset it really holds. The offset is
    // negative, so client position = absolute top + offset: with -9000, a row at 9018 shows at 18.
    const std::int32_t offset = tree.OffsetY();
    // Both ends overshoot by five so that positions above the first row and past the last one can
    // be drawn too.
    std::uniform_int_distribution<std::int64_t> position(-5, height + 5);
    const int probes = param.rows > 50000 ? 60 : 300;
    for (int i = 0; i < probes; ++i) {
        const std::int64_t y = position(random);
        // A negative position counts as 0, so y = -3 expects the first row. Past the content there
        // is no clamp, and null is expected.
        const VisibleRow* expected = RowAt(rows, std::max<std::int64_t>(y, 0));
        int top = -1;
        // With false, y and the returned top are absolute; the call further down passes true and
        // works in client positions.
        PVNode found = tree.GetNodeAt(0, static_cast<int>(y), false, top);
        ASSERT_EQ(found, expected ? expected->Node : nullptr) << "at " << y;
        if (expected == nullptr) continue;
        EXPECT_EQ(top, expected->Top);
        // Rows starting above the client's upper edge are not looked up by client position: offset
        // -9000 and top 8990 would ask for -10. Their rectangles are still checked below, with a
        // negative Top.
        if (expected->Top + offset >= 0) {
            int relativeTop = -1;
            EXPECT_EQ(tree.GetNodeAt(0, static_cast<int>(expected->Top + offset), true, relativeTop), expected->Node);
            EXPECT_EQ(relativeTop, expected->Top + offset);
        }
        const cl::TRect r = tree.GetDisplayRect(expected->Node, NoColumn, false);
        EXPECT_EQ(r.Top, expected->Top + offset);
        EXPECT_EQ(r.Height(), expected->Height);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, GeometryTest,
                         testing::Values(GeometryCase{1000, false}, GeometryCase{2000, false},
                                         GeometryCase{2001, false}, GeometryCase{4000, false},
                                         GeometryCase{100000, false}, GeometryCase{1000, true},
                                         GeometryCase{2000, true}, GeometryCase{2001, true}, GeometryCase{4000, true},
                                         GeometryCase{100000, true}),
                         [](const testing::TestParamInfo<GeometryCase>& info) {
                             // GoogleTest needs unique alphanumeric names here, such as
                             // 2001Cached, so two cases with the same rows and cache values would
                             // clash.
                             return std::to_string(info.param.rows) + (info.param.cache ? "Cached" : "Walked");
                         });

TEST(PositionCacheTest, OneEntryPerTwoThousandRowsBeyondTwoThousand) {
    struct Case {
        std::uint32_t rows;
        std::size_t entries;
    };
    // Up to 2000 rows there are no entries, beyond that one per started block of 2000: 4000 rows
    // give entries for rows 0 and 2000, and 4001 add a third for row 4000.
    for (const Case c : {Case{1000, 0}, Case{2000, 0}, Case{2001, 2}, Case{4000, 2}, Case{4001, 3}, Case{100000, 50}}) {
        std::mt19937 random(c.rows);
        ProbeTree tree;
        BuildVisibleRows(tree, c.rows, random);
        tree.HandleNeeded();
        SettleCache(tree);
        const std::vector<VisibleRow> rows = WalkVisibleRows(tree);
        const TCache& cache = tree.PositionCache();
        ASSERT_EQ(cache.size(), c.entries) << c.rows << " rows";
        for (std::size_t k = 0; k < cache.size(); ++k) {
            EXPECT_EQ(cache[k].Node, rows[2000 * k].Node) << c.rows << " rows, entry " << k;
            EXPECT_EQ(cache[k].AbsoluteTop, rows[2000 * k].Top);
        }
    }
}

TEST(PositionCacheTest, SearchesFindTheEntryAtOrBefore) {
    std::mt19937 random(7);
    ProbeTree tree;
    // 6001 rows put entries at rows 0, 2000, 4000 and 6000, so the last entry is also the last
    // visible row.
    BuildVisibleRows(tree, 6001, random);
    tree.HandleNeeded();
    SettleCache(tree);
    const TCache& cache = tree.PositionCache();
    ASSERT_EQ(cache.size(), 4u);
    // Starts at a wrong value so that the 0 expected below proves the search wrote it.
    std::uint32_t top = 1;
    EXPECT_EQ(tree.FindCacheEntryForTop(0, top), cache[0].Node);
    EXPECT_EQ(top, 0u);
    // One pixel above entry 2 still belongs to entry 1; the exact top on the next line already
    // selects entry 2.
    EXPECT_EQ(tree.FindCacheEntryForTop(cache[2].AbsoluteTop - 1, top), cache[1].Node);
    EXPECT_EQ(tree.FindCacheEntryForTop(cache[2].AbsoluteTop, top), cache[2].Node);
    EXPECT_EQ(top, cache[2].AbsoluteTop);
    EXPECT_EQ(tree.FindCacheEntryForTop(UINT32_MAX, top), cache[3].Node);
    EXPECT_EQ(tree.FindCacheEntryForNode(cache[1].Node, top), cache[1].Node);
    EXPECT_EQ(tree.FindCacheEntryForNode(tree.GetLastVisible(), top), cache[3].Node);
}

// The steps depend on their order: each begins from the scroll position the previous one left.
TEST(GeometryTest, ScrollIntoViewLandsOnTheNearerEdge) {
    std::mt19937 random(3);
    ProbeTree tree;
    BuildVisibleRows(tree, 1000, random);
    tree.SetBounds(0, 0, 300, 200);
    const std::vector<VisibleRow> rows = WalkVisibleRows(tree);
    const int clientHeight = tree.ClientHeight();

    PVNode below = rows[500].Node;
    // Row 500 lies below the view, so the tree scrolls just until the row's bottom meets the
    // client's bottom.
    EXPECT_TRUE(tree.ScrollIntoView(below, false));
    EXPECT_EQ(tree.GetDisplayRect(below, NoColumn, false).Bottom, clientHeight);

    PVNode above = rows[100].Node;
    EXPECT_TRUE(tree.ScrollIntoView(above, false));
    EXPECT_EQ(tree.GetDisplayRect(above, NoColumn, false).Top, 0);

    // A node in view stays where it is.
    const std::int32_t offset = tree.OffsetY();
    // Row 101 sits directly under row 100, which was just placed at the top, so nothing scrolls
    // and the answer is false.
    EXPECT_FALSE(tree.ScrollIntoView(rows[101].Node, false));
    EXPECT_EQ(tree.OffsetY(), offset);

    PVNode centred = rows[700].Node;
    EXPECT_TRUE(tree.ScrollIntoView(centred, true));
    // Centring puts the row's bottom edge, not its middle, on the client's half height.
    EXPECT_EQ(tree.GetDisplayRect(centred, NoColumn, false).Bottom, clientHeight / 2);
}

TEST(GeometryTest, HiddenAndCollapsedNodesHaveNoRectangle) {
    ProbeTree tree;
    PVNode parent = tree.AddChild(nullptr);
    PVNode child = tree.AddChild(parent);
    PVNode hidden = tree.AddChild(nullptr);
    tree.SetVisible(hidden, false);
    EXPECT_EQ(tree.GetDisplayRect(child, NoColumn, false), cl::TRect{});
    EXPECT_EQ(tree.GetDisplayRect(hidden, NoColumn, false), cl::TRect{});
    // Scrolling a node into view opens its parents.
    tree.ScrollIntoView(child, false);
    EXPECT_TRUE(tree.Expanded(parent));
    // The opened parent fills 0 to 17, so its child starts at 18 with no scrolling.
    EXPECT_EQ(tree.GetDisplayRect(child, NoColumn, false).Top, 18);
}

TEST(GeometryTest, TextStartsAfterMarginIndentAndRootButton) {
    ProbeTree tree;
    PVNode top = tree.AddChild(nullptr);
    PVNode child = tree.AddChild(top);
    tree.SetExpanded(top, true);
    EXPECT_EQ(tree.GetDisplayRect(top, NoColumn, true, true).Left, 4 + 18);
    // Each level adds 18 to the left edge: 22 for the top node, 40 for its child.
    EXPECT_EQ(tree.GetDisplayRect(child, NoColumn, true, true).Left, 4 + 18 + 18);
}

TEST(GeometryTest, NodeAtNegativeYIsTheFirstRowAndBeyondTheLastIsNone) {
    ProbeTree tree;
    tree.SetRootNodeCount(3);
    int top = -1;
    EXPECT_EQ(tree.GetNodeAt(0, -40, false, top), tree.GetFirst());
    EXPECT_EQ(top, 0);
    // Three rows of 18 cover 0 to 53, making 54 the first position without a node.
    EXPECT_EQ(tree.GetNodeAt(0, 3 * 18, false, top), nullptr);
}

TEST(GeometryTest, HitTestsOutsideAndOnRows) {
    ProbeTree tree;
    tree.SetRootNodeCount(3);
    struct Case {
        int x;
        int y;
        THitPositions positions;
        int row;
    };
    // Past the client or the content, whichever is larger.
    const int right = std::max(tree.ClientWidth(), static_cast<int>(tree.RangeX()));
    const int bottom = std::max(tree.ClientHeight(), static_cast<int>(tree.RangeY()));
    const Case cases[] = {
        {-1, 10, {hiToLeft}, -1},
        {10, -1, {hiAbove}, -1},
        {-1, -1, {hiToLeft, hiAbove}, -1},
        {10, 20, {hiOnItem}, 1},
        {10, 90, {hiNowhere}, -1},
        {right + 1, 10, {hiToRight}, -1},
        {10, bottom + 1, {hiBelow}, -1},
        {right + 1, bottom + 1, {hiToRight, hiBelow}, -1},
        {-1, bottom + 1, {hiToLeft, hiBelow}, -1},
        {right, bottom, {hiNowhere}, -1},
    };
    for (const Case& c : cases) {
        THitInfo info;
        tree.GetHitTestInfoAt(c.x, c.y, true, info);
        EXPECT_EQ(info.HitPositions, c.positions) << c.x << "," << c.y;
        EXPECT_EQ(info.HitColumn, NoColumn);
        // Each non-negative row is compared with the second top-level node, which fits the table's
        // only such value, 1. A case for another row needs this lookup changed.
        EXPECT_EQ(info.HitNode, c.row < 0 ? nullptr : tree.GetFirst()->NextSibling);
    }
    // Switched on only after the table, whose on-row case expects hiOnItem alone. Row 1 covers 18
    // to 35, so 19 is close to its upper edge and 34 to its lower.
    tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions() + TVTMiscOptions{toNodeHeightResize});
    THitInfo info;
    tree.GetHitTestInfoAt(10, 19, true, info);
    EXPECT_EQ(info.HitPositions, (THitPositions{hiOnItem, hiUpperSplitter}));
    tree.GetHitTestInfoAt(10, 34, true, info);
    EXPECT_EQ(info.HitPositions, (THitPositions{hiOnItem, hiLowerSplitter}));
}

// A column already wholly in view stays where it is: the call answers true
// and scrolls nothing, centring aside.
TEST(GeometryTest, ScrollingAColumnAlreadyInViewChangesNothing) {
    ProbeTree tree;
    tree.SetBounds(0, 0, 300, 100);
    tree.HandleNeeded();
    for (int i = 0; i < 4; ++i) tree.Header().Columns().Add().SetWidth(120);
    tree.SetRootNodeCount(10);
    tree.SetOffsetX(-100);
    // Four columns of 120 make 480 against a width of 300, leaving room to scroll by 100. The
    // column positions below hold only at this offset.
    ASSERT_EQ(tree.OffsetX(), -100);
    // Column 1 spans 20 to 140 of the client, column 2 140 to 260.
    for (const TColumnIndex column : {1, 2}) {
        // Unlike the node overload, which answers false when nothing has to move, the column
        // overload answers true here.
        EXPECT_TRUE(tree.ScrollIntoView(column, false)) << column;
        EXPECT_EQ(tree.OffsetX(), -100) << column;
    }
}

} // namespace
