/*
 * Checks the order in which a tree hands out its nodes, forwards and backwards, over all nodes or
 * only those that are visible, selected, checked, leaves or on one level. Most tests share a
 * fixture with a four-node tree, step through it until a null node ends the walk, and compare the
 * collected letters or nodes with the expected order. The tests at the end build larger or
 * self-growing trees, to compare a backward walk with its forward one and to bound how many nodes
 * a search may initialise.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tv;

namespace {

// The small tree the walks run over: A (children a1, a2), B.
class IterationTest : public testing::Test {
public:
    IterationTest() {
        tree.SetNodeDataSize(sizeof(void*));
        // The nodes come back in the order their letters stand in the outline, so the indices 0 to
        // 3 are A, 1, 2 and B. NameOf gives the children as '1' and '2', which is why the expected
        // strings read "A12B". A starts collapsed, so a test that wants its children on view has
        // to expand it first.
        const auto nodes = BuildOutline(tree, "A(12)B");
        A = nodes[0];
        A1 = nodes[1];
        A2 = nodes[2];
        B = nodes[3];
    }

    // Joins the names of the nodes from start onwards, asking step for each next one. A null start
    // gives an empty string. Only a null from step ends the loop, so a step that went round in
    // circles would hang the test.
    template <typename Step>
    std::string Walk(PVNode start, Step step) {
        std::string names;
        for (PVNode run = start; run != nullptr; run = step(run)) names += NameOf(tree, run);
        return names;
    }

    ProbeTree tree;
    PVNode A = nullptr;
    PVNode A1 = nullptr;
    PVNode A2 = nullptr;
    PVNode B = nullptr;
};

TEST(IterationEmptyTest, EmptyTreeAnswersNothing) {
    ProbeTree tree;
    EXPECT_EQ(tree.GetFirst(), nullptr);
    EXPECT_EQ(tree.GetFirstNoInit(), nullptr);
    EXPECT_EQ(tree.GetLast(), nullptr);
    EXPECT_EQ(tree.GetLastNoInit(), nullptr);
    EXPECT_EQ(tree.GetFirstVisible(), nullptr);
    EXPECT_EQ(tree.GetLastVisible(), nullptr);
    EXPECT_EQ(tree.GetFirstChild(nullptr), nullptr);
    EXPECT_EQ(tree.GetLastChild(nullptr), nullptr);
    EXPECT_EQ(tree.GetFirstSelected(), nullptr);
    EXPECT_EQ(tree.GetNextSelected(nullptr), nullptr);
    EXPECT_EQ(tree.GetFirstLeaf(), nullptr);
    // Indices count from zero (A2, third in the small tree, has 2), so the 0 for a null node is
    // also what the first node has and cannot serve as a "not found" mark.
    EXPECT_EQ(tree.AbsoluteIndex(nullptr), 0u);
}

TEST(IterationCountTest, CheckedAndCutCopyCountsCountTheNodesThereAre) {
    ProbeTree tree;
    tree.SetNodeDataSize(sizeof(void*));
    const std::vector<PVNode> nodes = BuildOutline(tree, "A(ab)B(c)");
    EXPECT_EQ(tree.CheckedCount(), 0u);
    EXPECT_EQ(tree.CutCopyCount(), 0u);
    // The outline gives A=0, a=1, b=2, B=3, c=4. Only a, B and c get the plain checked state. A is
    // mixed and b is checked but pressed, and neither counts, hence 3 and not 5.
    for (int i : {1, 3, 4}) nodes[static_cast<std::size_t>(i)]->CheckState = csCheckedNormal;
    nodes[0]->CheckState = csMixedNormal;
    nodes[2]->CheckState = csCheckedPressed;
    for (int i : {0, 4}) nodes[static_cast<std::size_t>(i)]->States.Include(vsCutOrCopy);
    EXPECT_EQ(tree.CheckedCount(), 3u);
    EXPECT_EQ(tree.CutCopyCount(), 2u);
}

TEST_F(IterationTest, OrdersOverTheSmallTree) {
    struct Case {
        const char* name;
        bool expandA;
        bool hideA1;
        std::string expected;
        std::string (*walk)(IterationTest&);
    };
    // These lambdas capture nothing themselves and take the fixture as a parameter, because only a
    // captureless lambda converts to the plain function pointer in Case. The unary plus in the
    // table makes that conversion. The inner lambdas may capture t, since Walk takes any callable.
    auto next = [](IterationTest& t) { return t.Walk(t.tree.GetFirst(), [&](PVNode n) { return t.tree.GetNext(n); }); };
    auto nextNoInit = [](IterationTest& t) {
        return t.Walk(t.tree.GetFirstNoInit(), [&](PVNode n) { return t.tree.GetNextNoInit(n); });
    };
    auto visible = [](IterationTest& t) {
        return t.Walk(t.tree.GetFirstVisible(), [&](PVNode n) { return t.tree.GetNextVisible(n); });
    };
    auto previous = [](IterationTest& t) {
        return t.Walk(t.tree.GetLast(), [&](PVNode n) { return t.tree.GetPrevious(n); });
    };
    auto previousVisible = [](IterationTest& t) {
        return t.Walk(t.tree.GetLastVisible(), [&](PVNode n) { return t.tree.GetPreviousVisible(n); });
    };
    auto leaves = [](IterationTest& t) {
        return t.Walk(t.tree.GetFirstLeaf(), [&](PVNode n) { return t.tree.GetNextLeaf(n); });
    };
    auto level1 = [](IterationTest& t) {
        return t.Walk(t.tree.GetFirstLevel(1), [&](PVNode n) { return t.tree.GetNextLevel(n, 1); });
    };
    const Case cases[] = {
        {"next", false, false, "A12B", +next},
        {"next, hidden a1", false, true, "A12B", +next},
        {"next without init", false, false, "A12B", +nextNoInit},
        {"visible, collapsed", false, false, "AB", +visible},
        {"visible, expanded", true, false, "A12B", +visible},
        {"visible, expanded, hidden a1", true, true, "A2B", +visible},
        {"previous", false, false, "B21A", +previous},
        {"previous visible, expanded", true, false, "B21A", +previousVisible},
        {"previous visible, hidden a1", true, true, "B2A", +previousVisible},
        {"previous visible, collapsed", false, false, "BA", +previousVisible},
        {"leaves", false, false, "12B", +leaves},
        {"level 1", false, false, "12", +level1},
    };
    for (const Case& c : cases) {
        IterationTest& self = *this;
        // Both settings are written for every case, so no case inherits the expansion or the
        // hidden child of the one before, and rows can be added or reordered freely.
        tree.SetExpanded(A, c.expandA);
        tree.SetVisible(A1, !c.hideA1);
        EXPECT_EQ(c.walk(self), c.expected) << c.name;
        EXPECT_TRUE(TreeInvariantsHold(tree)) << c.name;
    }
}

TEST_F(IterationTest, PositionsAndNeighbours) {
    EXPECT_EQ(tree.AbsoluteIndex(B), 3u);
    tree.SetExpanded(A, true);
    // The index is the place among all nodes, on view or not: B has A, 1 and 2 before it whether A
    // is collapsed or expanded.
    EXPECT_EQ(tree.AbsoluteIndex(B), 3u);
    EXPECT_EQ(tree.AbsoluteIndex(A2), 2u);
    EXPECT_EQ(tree.GetLast(), B);
    EXPECT_EQ(tree.GetPrevious(B), A2);
    EXPECT_EQ(tree.GetNodeLevel(A1), 1u);
    EXPECT_EQ(tree.GetNodeLevel(B), 0u);
    EXPECT_TRUE(tree.HasAsParent(A2, A));
    // A node is not its own parent in this test, so callers that mean "this node or below it" must
    // compare the nodes as well.
    EXPECT_FALSE(tree.HasAsParent(A, A));
    EXPECT_FALSE(tree.HasAsParent(B, A));
    EXPECT_LT(tree.ComparePositions(A1, B), 0);
    EXPECT_GT(tree.ComparePositions(A2, A), 0);
    EXPECT_EQ(tree.ComparePositions(B, B), 0);
    EXPECT_EQ(tree.LevelDifference(A, A1), 1);
    EXPECT_EQ(tree.GetLastChild(A), A2);
    EXPECT_EQ(tree.GetVisibleParent(A1), A);
}

TEST_F(IterationTest, LevelsAndCheckStates) {
    EXPECT_EQ(tree.GetFirstLevel(1), A1);
    EXPECT_EQ(tree.GetFirstLevel(2), nullptr);
    EXPECT_EQ(tree.GetNextLevel(A, 1), A1);
    // The search is not bound to the subtree it starts in: from a2 on level 1 it climbs out to B
    // on level 0. Backwards, the parent counts as coming before its children, so a1 leads to A.
    EXPECT_EQ(tree.GetNextLevel(A2, 0), B);
    EXPECT_EQ(tree.GetPreviousLevel(B, 1), A2);
    EXPECT_EQ(tree.GetPreviousLevel(A1, 0), A);
    A2->CheckState = csCheckedNormal;
    B->CheckState = csCheckedNormal;
    EXPECT_EQ(tree.GetFirstChecked(), A2);
    EXPECT_EQ(tree.GetNextChecked(A2), B);
    // For the backward searches null means "start from the end", so the last match in the whole
    // tree is the answer.
    EXPECT_EQ(tree.GetPreviousChecked(nullptr), B);
    EXPECT_EQ(tree.GetFirstInitialized(), A);
    EXPECT_EQ(tree.GetPreviousLeaf(nullptr), B);
    EXPECT_EQ(tree.GetPreviousLeaf(B), A2);
}

TEST_F(IterationTest, NextVisibleFromAHiddenNodeGoesOnAfterItsVisibleAncestor) {
    EXPECT_EQ(tree.GetNextVisible(A1), B); // A collapsed: a1 cannot be seen
    tree.SetExpanded(A, true);
    tree.SetVisible(A1, false);
    EXPECT_EQ(tree.GetNextVisible(A1), A2);
    EXPECT_EQ(tree.GetPreviousVisible(A2), A);
}

TEST_F(IterationTest, FirstVisibleBelowANode) {
    EXPECT_EQ(tree.GetFirstVisible(B), nullptr); // no children at all
    tree.SetExpanded(A, true);
    EXPECT_EQ(tree.GetFirstVisible(A), A1);
    tree.SetVisible(A1, false);
    tree.SetVisible(A2, false);
    // With both children hidden the search does not stop at the end of A's subtree but runs on to
    // B. The result therefore need not lie below the node passed in, while the childless B above
    // gives null.
    EXPECT_EQ(tree.GetFirstVisible(A), B);
}

TEST_F(IterationTest, SortedSelectionResolvesSubtrees) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    // The child is selected before its parent on purpose: the result must follow the order of the
    // tree, not the order of selecting. With true, A2 is left out because its ancestor A is
    // selected too and already stands for it.
    tree.SetSelected(A2, true);
    tree.SetSelected(A, true);
    EXPECT_EQ(tree.GetSortedSelection(true), (TNodeArray{A}));
    EXPECT_EQ(tree.GetSortedSelection(false), (TNodeArray{A, A2}));
    EXPECT_EQ(tree.GetFirstSelected(), A);
    EXPECT_EQ(tree.GetNextSelected(A), A2);
}

TEST_F(IterationTest, PreviousSelectedFromNilLooksInsideTheLastSubtree) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    // The letter itself travels in the pointer argument as the node's data. The new node comes
    // last in the tree, below the last root node, so a search that looked only at the top level
    // would miss it.
    PVNode b1 = tree.AddChild(B, reinterpret_cast<void*>('b'));
    tree.SetSelected(b1, true);
    EXPECT_EQ(tree.GetPreviousSelected(nullptr), b1);
}

TEST_F(IterationTest, IterateSubtree) {
    std::string visited;
    auto collect = [&](TBaseVTree& sender, PVNode node, void*, bool&) { visited += NameOf(sender, node); };
    EXPECT_EQ(tree.IterateSubtree(nullptr, collect, nullptr), nullptr);
    EXPECT_EQ(visited, "A12B");

    visited.clear();
    // The last argument leaves out the start node and visits only what lies below it. B has no
    // children, so nothing is visited, and the walk must not slip on to some other node.
    EXPECT_EQ(tree.IterateSubtree(B, collect, nullptr, {}, false, true), nullptr);
    EXPECT_EQ(visited, "");

    visited.clear();
    tree.IterateSubtree(A, collect, nullptr, {}, false, true);
    EXPECT_EQ(visited, "12");

    visited.clear();
    // A null start has no node of its own to leave out, so the same flag changes nothing here.
    tree.IterateSubtree(nullptr, collect, nullptr, {}, false, true);
    EXPECT_EQ(visited, "A12B");

    int seen = 0;
    PVNode stopped = tree.IterateSubtree(
        nullptr, [&](TBaseVTree&, PVNode, void*, bool& abort) { abort = ++seen == 3; }, nullptr);
    EXPECT_EQ(stopped, A2);

    visited.clear();
    tree.SetVisible(A1, false);
    // The filter looks at the node's own state only. A is still collapsed, yet a2 is visited,
    // while a1 drops out because it was hidden itself.
    tree.IterateSubtree(nullptr, collect, nullptr, {vsVisible});
    EXPECT_EQ(visited, "A2B");
}

TEST_F(IterationTest, ChildrenOnDemandAreMadeByTheInitialisingWalks) {
    ProbeTree lazy;
    lazy.OnInitNode = [](TBaseVTree&, PVNode parent, PVNode, TVNodeInitStates& states) {
        // Only root nodes, which have no parent here, announce children. Without this test each
        // child would announce two more and the tree would have no end.
        if (parent == nullptr) states.Include(ivsHasChildren);
    };
    lazy.OnInitChildren = [](TBaseVTree&, PVNode, std::uint32_t& count) { count = 2; };
    lazy.SetRootNodeCount(3);
    std::size_t walked = 0;
    for (PVNode run = lazy.GetFirstNoInit(); run != nullptr; run = lazy.GetNextNoInit(run)) ++walked;
    EXPECT_EQ(walked, 3u);
    // Asking for the total makes the announced children: 3 root nodes and 3 times 2 children give
    // 9. The walk before it found only the 3 root nodes because it initialises nothing.
    EXPECT_EQ(lazy.TotalCount(), 9u);
    walked = 0;
    for (PVNode run = lazy.GetFirst(); run != nullptr; run = lazy.GetNext(run)) ++walked;
    EXPECT_EQ(walked, 9u);
    EXPECT_TRUE(TreeInvariantsHold(lazy));
}

TEST_F(IterationTest, SelectAllNeedsMultiSelect) {
    tree.SelectAll(false);
    EXPECT_EQ(tree.SelectedCount(), 0);
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SelectAll(false);
    EXPECT_EQ(tree.SelectedCount(), 4);
    tree.InvertSelection(false);
    EXPECT_EQ(tree.SelectedCount(), 0);
    tree.SelectAll(true);
    // With true only nodes on view are taken. A is collapsed, so that is A and B. Inverting with
    // false then covers the whole tree, which leaves exactly the two children selected.
    EXPECT_EQ(tree.SelectedCount(), 2);
    tree.InvertSelection(false);
    EXPECT_EQ(tree.GetSortedSelection(false), (TNodeArray{A1, A2}));
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

} // namespace

namespace {

TEST(IterationMendTest, PreviousVisibleReversesNextVisibleWithChildrenAbove) {
    ProbeTree tree;
    tree.SetNodeDataSize(sizeof(void*));
    const std::vector<PVNode> nodes = BuildOutline(tree, "A(ab(xy)c)B(d)C(e(f))D");
    for (PVNode node : nodes)
        if (node->ChildCount > 0) tree.SetExpanded(node, true);
    tree.SetVisible(nodes[5], false); // c
    tree.SetExpanded(nodes[9], false); // e
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() + TVTPaintOptions{toChildrenAbove});
    // Runs the same comparison with the walks that leave nodes uninitialised and with those that
    // initialise them, since both pairs must agree on the order.
    for (bool init : {false, true}) {
        std::vector<PVNode> forward;
        PVNode first = nullptr;
        // The first row drawn is the one nothing comes before in the forward walk.
        for (PVNode node : nodes) {
            bool reached = false;
            for (PVNode other : nodes)
                if (other != node && tree.GetNextVisibleNoInit(other, true) == node) reached = true;
            // The hidden c and f, which lies below the collapsed e, can also have no predecessor,
            // so they are ruled out as the first row.
            if (!reached && tree.FullyVisible(node) && tree.IsVisible(node)) first = node;
        }
        for (PVNode run = first; run != nullptr;
             run = init ? tree.GetNextVisible(run, true) : tree.GetNextVisibleNoInit(run, true))
            forward.push_back(run);
        // Twelve nodes less c and f leave ten: a, x, y, b, A, d, B, e, C, D, each child before its
        // parent. This must be an ASSERT, because back() on an empty vector is undefined.
        ASSERT_EQ(forward.size(), 10u);
        std::vector<PVNode> backward;
        for (PVNode run = forward.back(); run != nullptr;
             run = init ? tree.GetPreviousVisible(run, true) : tree.GetPreviousVisibleNoInit(run, true))
            backward.push_back(run);
        EXPECT_EQ(std::vector<PVNode>(backward.rbegin(), backward.rend()), forward);
    }
    // Without children above the argument changes nothing.
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() - TVTPaintOptions{toChildrenAbove});
    // Going up from B, c is hidden and b is expanded, so the nearest row above is y, the last
    // child of b.
    EXPECT_EQ(tree.GetPreviousVisible(nodes[6], true), nodes[4]);
}

TEST(IterationMendTest, NextAndPreviousLevelDoNotInitialiseSkippedSubtrees) {
    ProbeTree tree;
    int initialised = 0;
    tree.OnInitNode = [&](TBaseVTree&, PVNode, PVNode, TVNodeInitStates& states) {
        ++initialised;
        states.Include(ivsHasChildren);
    };
    tree.OnInitChildren = [](TBaseVTree& sender, PVNode node, std::uint32_t& count) {
        // Levels 0 to 5 get four children each and level 6 gets none. One root node thus has 4 +
        // 16 + 64 + 256 + 1024 + 4096 = 5460 nodes below it, and a search that stepped through
        // them would far exceed the limit of one initialisation.
        count = sender.GetNodeLevel(node) < 6 ? 4 : 0;
    };
    tree.SetRootNodeCount(3);
    PVNode a = tree.GetFirst();
    tree.ValidateNode(a, false);
    initialised = 0;
    PVNode b = tree.GetNextLevel(a, 0);
    EXPECT_EQ(b, a->NextSibling);
    EXPECT_LE(initialised, 1);
    PVNode c = b->NextSibling;
    initialised = 0;
    EXPECT_EQ(tree.GetPreviousLevel(c, 0), b);
    EXPECT_LE(initialised, 1);
    // Deeper searches still find the nodes between.
    EXPECT_EQ(tree.GetNextLevel(a, 1), tree.GetFirstChild(a));
    EXPECT_EQ(tree.GetPreviousLevel(b, 1), tree.GetLastChild(a));
    // The counter is declared after the tree and so dies before it. The handler that refers to it
    // must be gone by the time the tree is destroyed.
    tree.ForgetHandlers();
}

// Null stands for the whole tree or its end in many of the calls above, but it has no check state,
// so reading and writing one both throw.
TEST(IterationMendTest, CheckStateOfNilIsRefused) {
    ProbeTree tree;
    EXPECT_ANY_THROW(tree.CheckState(nullptr));
    EXPECT_ANY_THROW(tree.SetCheckState(nullptr, csCheckedNormal));
}

} // namespace
