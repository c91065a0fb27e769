/*
 * Checks how the tree reacts when nodes are expanded, collapsed, hidden, sorted, reset or resized,
 * and how update blocks and synchronous mode hold back or release its events. The trees come from
 * outline strings, where parentheses hold the children of the letter before them, or from a root
 * count with handlers that supply the nodes. Handlers record into locals of the test, which are
 * then compared with the expected calls. Table-driven tests build a new tree for each row so that
 * no option or offset carries over, and most tests finish by checking the tree's invariants.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace tv;

namespace {

class ExpansionTest : public testing::Test {
protected:
    // Set before any node exists. The pointer-sized data holds a node's name in the outline tests
    // and a 32-bit key in the test with many siblings.
    ExpansionTest() { tree.SetNodeDataSize(sizeof(void*)); }

    ProbeTree tree;
};

// A node without children still takes the expanded flag, but it has no rows to show, so the total
// height of the root must stay as it was.
TEST_F(ExpansionTest, TogglingALeafChangesNoHeight) {
    const auto nodes = BuildOutline(tree, "A");
    const std::uint32_t height = tree.RootNode()->TotalHeight;
    tree.ToggleNode(nodes[0]);
    EXPECT_TRUE(nodes[0]->States.Contains(vsExpanded));
    EXPECT_EQ(tree.RootNode()->TotalHeight, height);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

// With no nodes to visit, neither call may enter a tree state or open an update block, so both
// handlers stay silent.
TEST_F(ExpansionTest, FullExpandOfAnEmptyTreeDoesNothing) {
    std::vector<TVTreeStates> changes;
    tree.OnStateChange = [&](TBaseVTree&, TVTreeStates enter, TVTreeStates) { changes.push_back(enter); };
    int updates = 0;
    tree.OnUpdating = [&](TBaseVTree&, TVTUpdateState) { ++updates; };
    tree.FullExpand();
    tree.FullCollapse();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(updates, 0);
}

TEST_F(ExpansionTest, FullExpandAndCollapseKeepTheTotals) {
    BuildOutline(tree, "A(a(xy)b)B(c)C");
    tree.FullExpand();
    // Expanded, the rows are A, a, x, y, b, B, c and C, which makes 8; collapsed, only A, B and C
    // remain.
    EXPECT_EQ(tree.VisibleCount(), 8u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    tree.FullCollapse();
    EXPECT_EQ(tree.VisibleCount(), 3u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    // The walk also reaches nodes inside collapsed parents. The flag is tested together with
    // vsHasChildren because a leaf may carry vsExpanded without showing anything.
    for (PVNode run = tree.GetFirstNoInit(); run != nullptr; run = tree.GetNextNoInit(run))
        EXPECT_FALSE(run->States.Contains(vsExpanded) && run->States.Contains(vsHasChildren));
}

TEST_F(ExpansionTest, ExpandedPropertyIgnoresNilRootAndEqualValues) {
    const auto nodes = BuildOutline(tree, "A(a)");
    int expansions = 0;
    tree.OnExpanded = [&](TBaseVTree&, PVNode) { ++expansions; };
    tree.SetExpanded(nodes[0], true);
    tree.SetExpanded(nodes[0], true);
    tree.SetExpanded(nullptr, false);
    tree.SetExpanded(tree.RootNode(), false);
    // Of the four calls only the first changes a node. The second asks for the state A already
    // has, and null and the root are passed over without an error, which leaves the root expanded.
    EXPECT_EQ(expansions, 1);
    EXPECT_TRUE(tree.RootNode()->States.Contains(vsExpanded));
}

TEST_F(ExpansionTest, RefusedToggleChangesNothing) {
    const auto nodes = BuildOutline(tree, "A(a)");
    tree.OnExpanding = [](TBaseVTree&, PVNode, bool& allowed) { allowed = false; };
    tree.ToggleNode(nodes[0]);
    EXPECT_FALSE(nodes[0]->States.Contains(vsExpanded));
    // The toggling state must not outlast a refused toggle, or the tree would go on reporting an
    // operation that has ended.
    EXPECT_FALSE(tree.TreeStates().Contains(tsToggling));
    // ToggleNode asserts on null, whereas SetExpanded ignores it.
    EXPECT_THROW(tree.ToggleNode(nullptr), cl::EAssertionFailed);
}

// Outside an update the parent's flag follows at once when its only child is hidden or shown
// again.
TEST_F(ExpansionTest, HidingTheOnlyVisibleChildFlagsTheParent) {
    const auto nodes = BuildOutline(tree, "P(a)");
    tree.SetVisible(nodes[1], false);
    EXPECT_TRUE(nodes[0]->States.Contains(vsAllChildrenHidden));
    tree.SetVisible(nodes[1], true);
    EXPECT_FALSE(nodes[0]->States.Contains(vsAllChildrenHidden));

    // Inside an update the parent's flag goes stale on purpose: the tree only notes in its state
    // that a recount is due, and EndUpdate does it. Code that reads vsAllChildrenHidden within an
    // update cannot rely on it.
    tree.BeginUpdate();
    tree.SetVisible(nodes[1], false);
    EXPECT_FALSE(nodes[0]->States.Contains(vsAllChildrenHidden));
    EXPECT_TRUE(tree.TreeStates().Contains(tsUpdateHiddenChildrenNeeded));
    tree.EndUpdate();
    EXPECT_TRUE(nodes[0]->States.Contains(vsAllChildrenHidden));
    EXPECT_TRUE(TreeInvariantsHold(tree));
    EXPECT_THROW(tree.SetVisible(tree.RootNode(), false), cl::EAssertionFailed);
}

// Nested blocks report usUpdate both on entry and on exit; usBegin and usEnd belong to the
// outermost pair.
TEST_F(ExpansionTest, UpdateBlockNotificationOrder) {
    const auto nodes = BuildOutline(tree, "AB");
    std::vector<std::string> log;
    tree.OnUpdating = [&](TBaseVTree&, TVTUpdateState state) {
        log.push_back("updating " + std::to_string(Ordinal(state)));
    };
    tree.OnStructureChange = [&](TBaseVTree&, PVNode, TChangeReason reason) {
        log.push_back("structure " + std::to_string(Ordinal(reason)));
    };
    tree.BeginUpdate();
    tree.BeginUpdate();
    // The add and the delete log nothing by themselves. They are merged into one crAccumulated
    // notice, which comes when the outer block ends and before usEnd, so a listener hears of the
    // new structure while the update is still closing.
    tree.AddChild(nullptr);
    tree.DeleteNode(nodes[0]);
    tree.EndUpdate();
    log.push_back("inner end");
    tree.EndUpdate();
    const std::vector<std::string> expected{
        "updating " + std::to_string(Ordinal(usBegin)),        "updating " + std::to_string(Ordinal(usUpdate)),
        "updating " + std::to_string(Ordinal(usUpdate)),       "inner end",
        "structure " + std::to_string(Ordinal(crAccumulated)), "updating " + std::to_string(Ordinal(usEnd))};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(tree.UpdateCount(), 0u);
}

TEST_F(ExpansionTest, SynchModeFiresPendingChangesAtOnce) {
    BuildOutline(tree, "A");
    int structureChanges = 0;
    tree.OnStructureChange = [&](TBaseVTree&, PVNode, TChangeReason) { ++structureChanges; };
    // With a delay set, a structure change starts a timer instead of firing the event, so the
    // count is still 0 after the first AddChild.
    tree.SetChangeDelay(100);
    tree.AddChild(nullptr);
    EXPECT_EQ(structureChanges, 0);
    EXPECT_EQ(tree.timersSet.back(), TBaseVTree::StructureChangeTimer);
    // Entering synchronous mode delivers the notice that was waiting for the timer. From then on a
    // change is announced within the call that makes it, although the delay is still 100.
    tree.BeginSynch();
    EXPECT_EQ(structureChanges, 1);
    tree.AddChild(nullptr);
    EXPECT_EQ(structureChanges, 2);
    tree.EndSynch();
    EXPECT_FALSE(tree.TreeStates().Contains(tsSynchMode));
}

// Records the timers the tree stops, in order.
class TimerStoppingTree : public ProbeTree {
public:
    std::vector<int> timersStopped;

protected:
    // Records the id and passes the call on, so the tree behaves as it would without the
    // recording.
    void StopTreeTimer(int id) override {
        timersStopped.push_back(id);
        ProbeTree::StopTreeTimer(id);
    }
};

TEST(ExpansionSynchTest, SynchModeReportsItsStatesAndStopsTheTimersWhenItBegins) {
    TimerStoppingTree tree;
    std::vector<TVTUpdateState> states;
    tree.OnUpdating = [&](TBaseVTree&, TVTUpdateState state) { states.push_back(state); };
    tree.BeginSynch();
    EXPECT_TRUE(tree.TreeStates().Contains(tsSynchMode));
    // The order is part of the expectation, and the timers are stopped although this test started
    // none of them.
    const std::vector<int> stopped{TBaseVTree::ChangeTimer, TBaseVTree::StructureChangeTimer, TBaseVTree::ExpandTimer,
                                   TBaseVTree::EditTimer,   TBaseVTree::HeaderTimer,          TBaseVTree::ScrollTimer,
                                   TBaseVTree::SearchTimer};
    EXPECT_EQ(stopped, tree.timersStopped);
    tree.timersStopped.clear();
    // A nested pair reports usSynch twice, once on entry and once on exit, and leaves the mode on.
    // Only the last EndSynch reports usEndSynch and clears tsSynchMode.
    tree.BeginSynch();
    tree.EndSynch();
    EXPECT_TRUE(tree.TreeStates().Contains(tsSynchMode));
    tree.EndSynch();
    EXPECT_FALSE(tree.TreeStates().Contains(tsSynchMode));
    // Only the outermost call stops the timers.
    EXPECT_TRUE(tree.timersStopped.empty());
    const std::vector<TVTUpdateState> expected{usBeginSynch, usSynch, usSynch, usEndSynch};
    EXPECT_EQ(expected, states);
}

// Runs the same expand, collapse, expand sequence with and without the option; the number of
// OnInitChildren calls shows whether the children were kept or thrown away.
TEST_F(ExpansionTest, WithAutoFreeOnCollapseACollapsedNodesChildrenAreAskedForAnew) {
    for (const bool autoFree : {false, true}) {
        SCOPED_TRACE(autoFree);
        ProbeTree t;
        int asked = 0;
        // The first top-level node has children, the second none.
        t.OnInitNode = [](TBaseVTree& sender, PVNode parent, PVNode node, TVNodeInitStates& states) {
            // Top-level nodes are announced with a null parent, so the children created later do
            // not match and remain leaves.
            if (parent == nullptr && node == sender.GetFirstNoInit()) states.Include(ivsHasChildren);
        };
        t.OnInitChildren = [&](TBaseVTree&, PVNode, std::uint32_t& count) {
            ++asked;
            count = 3;
        };
        TVTAutoOptions options = t.TreeOptions().AutoOptions();
        if (autoFree) options.Include(toAutoFreeOnCollapse);
        t.TreeOptions().SetAutoOptions(options);
        t.SetRootNodeCount(2);
        const PVNode node = t.GetFirst();
        t.SetExpanded(node, true);
        ASSERT_EQ(3u, node->ChildCount);
        t.SetExpanded(node, false);
        // With the option the collapse deletes the three child nodes, yet vsHasChildren must stay
        // set. Without that flag the node would look like a leaf and the next expansion would have
        // nothing to ask for.
        EXPECT_EQ(autoFree ? 0u : 3u, node->ChildCount);
        EXPECT_TRUE(node->States.Contains(vsHasChildren));
        EXPECT_FALSE(node->States.Contains(vsExpanded));
        EXPECT_EQ(2u, t.VisibleCount());
        EXPECT_TRUE(TreeInvariantsHold(t));
        t.SetExpanded(node, true);
        EXPECT_EQ(3u, node->ChildCount);
        // Freed children cost a second question, so asked is 2; kept children are shown again
        // without one, so it stays 1. Both ways end with the 2 top-level rows plus 3 children.
        EXPECT_EQ(autoFree ? 2 : 1, asked);
        EXPECT_EQ(5u, t.VisibleCount());
        EXPECT_TRUE(TreeInvariantsHold(t));
        // A node without children has nothing to free.
        const PVNode leaf = t.GetNextSibling(node);
        t.SetExpanded(leaf, true);
        t.SetExpanded(leaf, false);
        // Expanding and collapsing the leaf must not raise OnInitChildren, so the count is the
        // same as before.
        EXPECT_EQ(autoFree ? 2 : 1, asked);
    }
}

TEST_F(ExpansionTest, SortingIsStableAndHonoursDirection) {
    struct Case {
        const char* outline;
        TSortDirection direction;
        // When false, no OnCompareNodes handler is installed; the sort then has nothing to order
        // by and must leave the siblings as they were.
        bool compare;
        const char* expected;
    };
    const Case cases[] = {
        {"dbcae", sdAscending, true, "abcde"},
        {"dbcae", sdDescending, true, "edcba"},
        {"dbcae", sdAscending, false, "dbcae"},
        {"BaAb", sdAscending, true, "aABb"}, // letters equal but for case keep their order
    };
    for (const Case& c : cases) {
        ProbeTree t;
        t.SetNodeDataSize(sizeof(void*));
        BuildOutline(t, c.outline);
        if (c.compare) {
            t.OnCompareNodes = [](TBaseVTree& sender, PVNode a, PVNode b, TColumnIndex, int& result) {
                // Setting bit 0x20 folds an ASCII capital to its small letter, so 'B' (0x42) and
                // 'b' (0x62) compare equal. For "BaAb" this leaves two ties, and a stable sort
                // keeps a before A and B before b.
                result = (NameOf(sender, a) | 0x20) - (NameOf(sender, b) | 0x20);
            };
        }
        t.Sort(nullptr, 0, c.direction);
        EXPECT_EQ(OutlineOf(t), c.expected) << c.outline;
        EXPECT_TRUE(TreeInvariantsHold(t));
    }
}

TEST_F(ExpansionTest, SortTreeWithInvalidColumnSortsNothing) {
    BuildOutline(tree, "cba(zyx)");
    tree.OnCompareNodes = [](TBaseVTree& sender, PVNode a, PVNode b, TColumnIndex, int& result) {
        result = NameOf(sender, a) - NameOf(sender, b);
    };
    // The invalid column makes the call a no-op even though a compare handler is present. The call
    // with column 0 then sorts the children of a as well as the top level.
    tree.SortTree(-2, sdAscending);
    EXPECT_EQ(OutlineOf(tree), "cba(zyx)");
    tree.SortTree(0, sdAscending);
    EXPECT_EQ(OutlineOf(tree), "a(xyz)bc");
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(ExpansionTest, SortOfManySiblingsKeepsLinksAndIndexes) {
    tree.SetRootNodeCount(1000);
    std::uint32_t key = 7;
    for (PVNode run = tree.GetFirstNoInit(); run != nullptr; run = run->NextSibling) {
        // A fixed seed gives the same keys on each run, and the unsigned product wraps by
        // definition. The upper 16 bits are used because the low bits of such a generator repeat
        // after short cycles. Keys lie between 0 and 65535, so among 1000 nodes some may be equal.
        key = key * 1103515245u + 12345u;
        *static_cast<std::uint32_t*>(tree.GetNodeData(run)) = key >> 16;
    }
    tree.OnCompareNodes = [](TBaseVTree& sender, PVNode a, PVNode b, TColumnIndex, int& result) {
        const auto x = *static_cast<std::uint32_t*>(sender.GetNodeData(a));
        const auto y = *static_cast<std::uint32_t*>(sender.GetNodeData(b));
        // Compared rather than subtracted, since an unsigned difference wraps when x is smaller
        // than y.
        result = x < y ? -1 : x > y ? 1 : 0;
    };
    tree.Sort(nullptr, 0, sdAscending);
    std::uint32_t previous = 0;
    // Follows the sibling links themselves, so a link broken by the sort shows up here as keys out
    // of order; the invariant check below covers the rest of the structure.
    for (PVNode run = tree.GetFirstNoInit(); run != nullptr; run = run->NextSibling) {
        const auto value = *static_cast<std::uint32_t*>(tree.GetNodeData(run));
        EXPECT_LE(previous, value);
        previous = value;
    }
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(ExpansionTest, TotalCountInitialisesChildrenOnDemand) {
    int initialised = 0;
    tree.OnInitNode = [&](TBaseVTree& sender, PVNode, PVNode node, TVNodeInitStates& states) {
        ++initialised;
        // Top-level nodes have level 0, so levels 0 and 1 get children and level 2 ends the tree.
        // Without this bound the count below would never finish.
        if (sender.GetNodeLevel(node) < 2) states.Include(ivsHasChildren);
    };
    tree.OnInitChildren = [](TBaseVTree&, PVNode, std::uint32_t& count) { count = 3; };
    tree.SetRootNodeCount(2);
    // Counting has to create the nodes first: 2 at the top, 2 * 3 = 6 below them and 6 * 3 = 18
    // below those. The 26 calls of the handler show that no node was initialised twice.
    EXPECT_EQ(tree.TotalCount(), 2u + 6u + 18u);
    EXPECT_EQ(initialised, 26);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(ExpansionTest, ResetNodeOfNilClearsTheTree) {
    const auto nodes = BuildOutline(tree, "A(a)B");
    // Resetting A removes its child and its initialised mark but keeps the node itself, so the
    // pointer in nodes[0] is still good to read. Null stands for the whole tree and removes the
    // top-level nodes too.
    tree.ResetNode(nodes[0]);
    EXPECT_EQ(OutlineOf(tree), "AB");
    EXPECT_FALSE(nodes[0]->States.Contains(vsInitialized));
    tree.ResetNode(nullptr);
    EXPECT_EQ(tree.RootNodeCount(), 0u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(ExpansionTest, NodeHeightsPropagate) {
    const auto nodes = BuildOutline(tree, "A(ab)");
    tree.SetExpanded(nodes[0], true);
    tree.SetNodeHeight(nodes[1], 40);
    // The sum is the root's own 18, A with 18, a with its new 40 and b with 18, 94 in all. A has
    // to be expanded for its children to count.
    EXPECT_EQ(tree.RootNode()->TotalHeight, 18u + 18u + 40u + 18u);
    tree.SetNodeHeight(nodes[1], 100000);
    // A node height is limited to 0xFFFF, so 100000 is cut to 65535 rather than wrapped to 34464.
    EXPECT_EQ(nodes[1]->NodeHeight, 0xFFFFu);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    tree.TreeOptions().SetMiscOptions({toVariableNodeHeight});
    tree.OnMeasureItem = [](TBaseVTree&, PVNode, int& height) { height = 25; };
    // Once variable heights are on, asking for the height of b lets OnMeasureItem replace the
    // default 18 with 25, and the totals above it must follow.
    EXPECT_EQ(tree.NodeHeight(nodes[2]), 25u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

// The view after a toggle outside an update. Twenty top-level rows of 18
// pixels in a window 90 pixels high (five rows); one of them, the node, gets
// children. Offsets and row tops are in pixels; the node's screen top before
// and after shows whether its row kept its place.
struct ToggleViewCase {
    const char* name;
    bool childrenAbove;
    bool autoScroll;
    bool collapse; // the node starts expanded and is collapsed
    int node; // index of the top-level node toggled
    int children; // its children, 18 pixels each
    // Offsets are zero or negative: a row's top on screen is its top in the content plus the
    // offset. Node 3 starts at 54, so an offset of -36 puts it at 18.
    int offsetBefore; // OffsetY before the toggle
    int offsetAfter; // OffsetY expected after it
    int nodeTopAfter; // the node's row top on screen after it
};

TEST(ExpansionViewTest, TheViewFollowsAToggle) {
    // For node 5 with children above and offset -72, the row stands at 90 - 72 = 18. One child
    // moves its content top to 108, and offset -90 keeps it at 18. Two children move it to 126;
    // keeping 18 would need -108 and push the first child out, so -90 is used and the node lands
    // at 36. Six children move it to 198, and -126 sets it on the bottom row at 72.
    const ToggleViewCase cases[] = {
        // Rows 3 to 6 need 126 pixels: 36 up shows the last child, and no more.
        {"subtree fits: the last child scrolls into view", false, true, false, 3, 3, 0, -36, 18},
        {"subtree fits and is shown: nothing moves", false, true, false, 0, 3, 0, 0, 0},
        {"subtree too tall: the node becomes the top row", false, true, false, 2, 6, 0, -36, 0},
        {"without auto-scroll nothing moves", false, false, false, 3, 3, 0, 0, 54},
        {"collapse below the node: nothing moves", false, true, true, 1, 3, -18, -18, 0},
        // Children above: the node's content top grows by what opens above it.
        {"collapse keeps the node's place", true, true, true, 5, 2, -72, -36, 54},
        {"expansion that fits above keeps the node's place", true, true, false, 5, 1, -72, -90, 18},
        {"expansion without room above: the first child becomes the top row", true, true, false, 5, 2, -72, -90, 36},
        {"expansion too tall: the node becomes the bottom row", true, true, false, 5, 6, -72, -126, 72},
        {"without auto-scroll the node keeps its place", true, false, false, 5, 2, -36, -72, 54},
    };
    for (const ToggleViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeTree tree;
        tree.SetBounds(0, 0, 200, 90);
        ASSERT_EQ(tree.ClientHeight(), 90);
        TCustomVTreeOptions& options = tree.TreeOptions();
        TVTPaintOptions paint = options.PaintOptions();
        paint.Set(toChildrenAbove, c.childrenAbove);
        options.SetPaintOptions(paint);
        TVTAutoOptions automatic = options.AutoOptions();
        automatic.Set(toAutoScrollOnExpand, c.autoScroll);
        options.SetAutoOptions(automatic);
        tree.SetRootNodeCount(20);
        PVNode node = tree.GetFirst();
        for (int i = 0; i < c.node; ++i) node = node->NextSibling;
        for (int i = 0; i < c.children; ++i) tree.AddChild(node);
        // A collapse case first needs an expanded node. That toggle is done inside an update,
        // where the view does not scroll, and the starting offset is set only afterwards.
        if (c.collapse) {
            tree.BeginUpdate();
            tree.ToggleNode(node);
            tree.EndUpdate();
        }
        tree.SetOffsetY(c.offsetBefore);
        // Makes sure the tree took the offset unchanged; had it been limited to another value, the
        // expected numbers below would mean nothing.
        ASSERT_EQ(tree.OffsetY(), c.offsetBefore);

        tree.ToggleNode(node);
        EXPECT_EQ(tree.OffsetY(), c.offsetAfter);
        // Offset and row top are checked separately, because with children above the node's
        // content top changes too, and one value alone would not show whether the row kept its
        // place.
        EXPECT_EQ(tree.GetDisplayRect(node, NoColumn, false).Top, c.nodeTopAfter);
        EXPECT_TRUE(TreeInvariantsHold(tree));
    }
}

// Scrolling after a toggle is left out inside an update, and EndUpdate must not make up for it
// later.
TEST(ExpansionViewTest, InsideAnUpdateNothingMoves) {
    for (const bool childrenAbove : {false, true}) {
        SCOPED_TRACE(childrenAbove ? "children above" : "children below");
        ProbeTree tree;
        tree.SetBounds(0, 0, 200, 90);
        TVTPaintOptions paint = tree.TreeOptions().PaintOptions();
        paint.Set(toChildrenAbove, childrenAbove);
        tree.TreeOptions().SetPaintOptions(paint);
        tree.SetRootNodeCount(20);
        PVNode node = tree.GetFirst()->NextSibling->NextSibling->NextSibling;
        for (int i = 0; i < 3; ++i) tree.AddChild(node);
        tree.SetOffsetY(-18);
        tree.BeginUpdate();
        tree.ToggleNode(node);
        EXPECT_EQ(tree.OffsetY(), -18);
        // The range grows at once, to 20 top-level rows plus 3 children, or 414 pixels, even
        // though the offset stays put.
        EXPECT_EQ(tree.RangeY(), 23u * 18u);
        // Toggled back before the block ends, so the tree leaves the update with the rows it had
        // on entry.
        tree.ToggleNode(node);
        tree.EndUpdate();
        EXPECT_EQ(tree.OffsetY(), -18);
    }
}

// With toAutoSort the tree keeps its siblings in order as nodes come: after
// AddChild, InsertNode and a grown child count outside an update, and once
// at the end of an update; inside the update nothing is sorted.
TEST_F(ExpansionTest, AutoSortOrdersTheSiblingsAfterEachChangeAndAtTheEndOfAnUpdate) {
    // Stores the letter itself in the pointer-sized node data. The pointer is a plain number and
    // is not to be followed.
    const auto named = [](char c) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(c)); };
    struct Case {
        const char* what;
        bool autoSort;
        // The nodes arrive in outline order, c z x b z x, so n[0] is c and n[3] is b.
        std::function<void(ProbeTree&, const std::vector<PVNode>&)> change;
        std::string expected;
    };
    // A single change sorts just the siblings it touches: adding d at the root orders the top
    // level but leaves both child lists as zx, and adding y under c leaves c before b. The end of
    // an update sorts all levels. In the grown child count the new child has no name, shows as a
    // dot and comes first.
    const Case cases[] = {
        {"AddChild at the root", true, [&](ProbeTree& t, const auto&) { t.AddChild(nullptr, named('d')); },
         "b(zx)c(zx)d"},
        {"AddChild under a node", true, [&](ProbeTree& t, const auto& n) { t.AddChild(n[0], named('y')); },
         "c(xyz)b(zx)"},
        {"InsertNode before a sibling", true,
         [&](ProbeTree& t, const auto& n) { t.InsertNode(n[0], amInsertBefore, named('e')); }, "b(zx)c(zx)e"},
        {"InsertNode as a first child", true,
         [&](ProbeTree& t, const auto& n) { t.InsertNode(n[0], amAddChildFirst, named('w')); }, "c(wxz)b(zx)"},
        {"a grown child count", true, [&](ProbeTree& t, const auto& n) { t.SetChildCount(n[3], 3); }, "c(zx)b(.xz)"},
        {"the end of an update", true,
         [&](ProbeTree& t, const auto&) {
             t.BeginUpdate();
             t.AddChild(nullptr, named('a'));
             // Checked within the block: a has been appended last and the order is still the
             // unsorted one.
             EXPECT_EQ(OutlineOf(t), "c(zx)b(zx)a") << "sorted inside the update";
             t.EndUpdate();
         },
         "ab(xz)c(xz)"},
        {"AddChild without the option", false, [&](ProbeTree& t, const auto&) { t.AddChild(nullptr, named('a')); },
         "c(zx)b(zx)a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeTree t;
        t.SetNodeDataSize(sizeof(void*));
        // Built before toAutoSort is included, so the outline starts out of order and a sort by
        // the change under test can be seen.
        const std::vector<PVNode> nodes = BuildOutline(t, "c(zx)b(zx)");
        t.OnCompareNodes = [](TBaseVTree& sender, PVNode a, PVNode b, TColumnIndex, int& result) {
            result = NameOf(sender, a) - NameOf(sender, b);
        };
        TVTAutoOptions autoOptions = t.TreeOptions().AutoOptions();
        // The row without the option still has the compare handler, which shows that the handler
        // alone does not cause sorting.
        if (c.autoSort) autoOptions.Include(toAutoSort);
        t.TreeOptions().SetAutoOptions(autoOptions);
        c.change(t, nodes);
        EXPECT_EQ(OutlineOf(t), c.expected);
        EXPECT_TRUE(TreeInvariantsHold(t));
    }
}

} // namespace
