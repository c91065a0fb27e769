/*
 * Checks which nodes a range, a toggle, a constraint or a deletion leaves selected, which events
 * go out, and how the focus and the cut and copy marks behave. Many tests run on a small fixture
 * tree, opened out in full, and find nodes by their letters; the result is compared as a string of
 * the selected letters in tree order, so membership and order are checked together. Tests with
 * thousands of nodes compare counts or a model instead. Pointers to nodes are kept in vectors,
 * which know nothing of later deletions.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include "treeview/columns/TVTHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tv;

namespace {

// Holds A with the children a, b and c, and B with d and e. The data size is set before the nodes
// are built, as their letters are kept in the node data. OnChange is set last, so changes starts
// with nothing from the set-up.
class SelectionTest : public testing::Test {
protected:
    SelectionTest() {
        tree.SetNodeDataSize(sizeof(void*));
        nodes = BuildOutline(tree, "A(abc)B(de)");
        tree.FullExpand();
        tree.OnChange = [this](TBaseVTree&, PVNode node) { changes.push_back(node); };
    }

    std::string SelectedNames() {
        std::string names;
        for (PVNode node : tree.GetSortedSelection(false)) names += NameOf(tree, node);
        return names;
    }

    // Reads the names in nodes one after another until one fits, so it must not be called once a
    // node has been deleted: the vector still holds the old pointer. Gives null for a letter the
    // outline lacks.
    PVNode Node(char name) {
        for (PVNode node : nodes)
            if (NameOf(tree, node) == name) return node;
        return nullptr;
    }

    ProbeTree tree;
    std::vector<PVNode> nodes;
    std::vector<PVNode> changes;
};

TEST_F(SelectionTest, RangesUnderTheConstraints) {
    struct Case {
        const char* name;
        TVTSelectionOptions options;
        char anchor;
        char end;
        const char* expected;
    };
    // In tree order the way from b to d is b, c, B, d. The sibling constraint drops B and d, which
    // are not children of A; the level constraint drops only B, which is on level 0 while b is on
    // level 1. Running from d back to b gives the same nodes.
    const Case cases[] = {
        {"plain range", {toMultiSelect}, 'b', 'd', "bcBd"},
        {"siblings of the anchor only", {toMultiSelect, toSiblingSelectConstraint}, 'b', 'd', "bc"},
        {"level of the first node only", {toMultiSelect, toLevelSelectConstraint}, 'b', 'd', "bcd"},
        {"backwards", {toMultiSelect}, 'd', 'b', "bcBd"},
    };
    for (const Case& c : cases) {
        tree.ClearSelection();
        tree.TreeOptions().SetSelectionOptions(c.options);
        tree.SetSelected(Node(c.anchor), true);
        tree.SelectNodeRange(Node(c.anchor), Node(c.end), false);
        EXPECT_EQ(SelectedNames(), c.expected) << c.name;
        EXPECT_TRUE(TreeInvariantsHold(tree)) << c.name;
    }
}

TEST_F(SelectionTest, WhatIsSelectedDecidesWhenTheAnchorOrTheLevelMovedOn) {
    // A key that moves the focus nowhere sets the anchor and the level to
    // the focused node but leaves the selection: b stays selected while the
    // anchor is a top-level node.
    struct Case {
        const char* name;
        TVTSelectionOptions options;
        const char* expected;
    };
    // With b selected on level 1, its siblings make abc, and its whole level adds d and e. Going
    // by the anchor B or by level 0 would give top-level nodes instead.
    const Case cases[] = {
        {"siblings of what is selected", {toMultiSelect, toSiblingSelectConstraint}, "abc"},
        {"the level of what is selected", {toMultiSelect, toLevelSelectConstraint}, "abcde"},
    };
    for (const Case& c : cases) {
        tree.ClearSelection();
        tree.TreeOptions().SetSelectionOptions(c.options);
        tree.SetSelected(Node('b'), true);
        tree.SetRangeAnchor(Node('B'));
        tree.SetLastSelectionLevel(0);
        tree.SelectAll(false);
        EXPECT_EQ(SelectedNames(), c.expected) << c.name;
        tree.SetSelected(Node('A'), true);
        EXPECT_FALSE(tree.Selected(Node('A'))) << c.name;
        EXPECT_TRUE(TreeInvariantsHold(tree)) << c.name;
    }
}

TEST_F(SelectionTest, DisabledOrSelectedNodesAddNothingAndAnnounceNothing) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    Node('a')->States.Include(vsDisabled);
    changes.clear();
    EXPECT_FALSE(tree.AddNodeToSelection(Node('a')));
    tree.SetSelected(Node('b'), true);
    // Selecting b is a change of its own; its announcement is dropped so that only the repeated
    // add is judged.
    changes.clear();
    EXPECT_FALSE(tree.AddNodeToSelection(Node('b')));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(SelectedNames(), "b");
}

TEST_F(SelectionTest, DropSelectionResetsTheAnchorToTheFocus) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect, toLevelSelectConstraint});
    // The focus goes to c before a is selected, so the reset has a node other than a to put the
    // anchor on.
    tree.SetFocusedNode(Node('c'));
    tree.SetSelected(Node('a'), true);
    EXPECT_EQ(tree.LastSelectionLevel(), 1);
    tree.DropSelection();
    EXPECT_EQ(tree.RangeAnchor(), Node('c'));
    EXPECT_EQ(tree.LastSelectionLevel(), -1);
    EXPECT_EQ(tree.SelectedCount(), 0);
}

TEST_F(SelectionTest, SelectedWithoutMultiSelectKeepsOneNode) {
    tree.SetSelected(Node('a'), true);
    tree.SetSelected(Node('d'), true);
    EXPECT_EQ(SelectedNames(), "d");
    tree.SetSelected(Node('d'), false);
    EXPECT_EQ(tree.SelectedCount(), 0);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(SelectionTest, SwitchingMultiSelectOffClearsEverything) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SelectAll(false);
    tree.TreeOptions().SetSelectionOptions({});
    EXPECT_EQ(tree.SelectedCount(), 0);
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SelectAll(false);
    // A new constraint can be broken by nodes already selected, so putting one on clears the
    // selection; taking one off cannot cause that.
    tree.TreeOptions().SetSelectionOptions({toMultiSelect, toSiblingSelectConstraint});
    EXPECT_EQ(tree.SelectedCount(), 0);
    tree.SelectAll(false);
    const int selected = tree.SelectedCount();
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    EXPECT_EQ(tree.SelectedCount(), selected); // removing a constraint keeps the selection
}

TEST_F(SelectionTest, LockedSelectionRefusesEveryChange) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SetSelected(Node('a'), true);
    tree.SetSelectionLocked(true);
    tree.SetSelected(Node('b'), true);
    tree.ClearSelection();
    tree.SelectAll(false);
    tree.InvertSelection(false);
    EXPECT_EQ(SelectedNames(), "a");
}

TEST_F(SelectionTest, ToggleAndUnselectRanges) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SetFocusedNode(Node('a'));
    tree.SetSelected(Node('a'), true);
    // The range covers a, b and c. The last two are turned on, while a, where the range starts,
    // stays selected and is not flipped.
    tree.ToggleNodeRange(Node('a'), Node('c'));
    EXPECT_EQ(SelectedNames(), "abc");
    tree.UnselectNodeRange(Node('b'), Node('B'));
    EXPECT_EQ(SelectedNames(), "a");
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(SelectionTest, DeletingSelectedNodesInsideAnUpdateCompactsOnce) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SelectAll(false);
    PVNode a = Node('a');
    PVNode b = Node('B');
    tree.BeginUpdate();
    tree.DeleteNode(a);
    tree.DeleteNode(b);
    tree.EndUpdate();
    // Of the seven selected nodes, a goes by itself and B takes d and e with it, which leaves A, b
    // and c.
    EXPECT_EQ(SelectedNames(), "Abc");
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(SelectionTest, CompactingRemovesExactlyTheMarkedEntries) {
    for (int count : {1, 2, 7, 64}) {
        TNodeArray entries;
        std::vector<PVNode> kept;
        for (int i = 0; i < count; ++i) {
            // The addresses are multiples of 16, so the lowest bit is free to mark an entry for
            // removal. They are made up and must never be dereferenced; only their values are
            // compared.
            auto address = static_cast<std::uintptr_t>(0x1000 + 16 * i);
            // Marks the indexes 1, 4, 7 and so on. Of 7 entries, 1 and 4 are marked and 5 are
            // kept; with a single entry nothing is marked and the result is 1.
            if (i % 3 == 1) {
                entries.push_back(reinterpret_cast<PVNode>(address + 1));
            } else {
                entries.push_back(reinterpret_cast<PVNode>(address));
                kept.push_back(entries.back());
            }
        }
        const int result = ProbeTree::CompactSelection(entries, count);
        ASSERT_EQ(result, static_cast<int>(kept.size()));
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), entries.begin()));
    }
    TNodeArray empty;
    // No entries at all give -1, not a count of 0.
    EXPECT_EQ(ProbeTree::CompactSelection(empty, 0), -1);
}

TEST_F(SelectionTest, ManyNodesMergeIntoTheSortedArray) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    ProbeTree big;
    big.TreeOptions().SetSelectionOptions({toMultiSelect});
    big.SetRootNodeCount(2000);
    std::vector<PVNode> all;
    for (PVNode run = big.GetFirstNoInit(); run != nullptr; run = run->NextSibling) all.push_back(run);
    // Indexes 0, 3 and on to 1998 are selected one by one, then 1, 4 and on to 1999 are added in
    // one call: 667 of each. The two sets share no node, so their counts add up.
    for (std::size_t i = 0; i < all.size(); i += 3) big.SetSelected(all[i], true);
    TNodeArray rest;
    for (std::size_t i = 1; i < all.size(); i += 3) rest.push_back(all[i]);
    big.AddNodesToSelection(rest, static_cast<int>(rest.size()));
    EXPECT_EQ(big.SelectedCount(), 667 + 667);
    EXPECT_TRUE(TreeInvariantsHold(big));
}

// Single selects and unselects in turn, some of them undoing the step before,
// long enough for the one-at-a-time entries to be merged in several times;
// then every node is offered again without constraints, so that a node added
// one at a time must be found wherever it waits.
TEST_F(SelectionTest, SelectingAndUnselectingInTurnKeepsTheArrayExact) {
    ProbeTree big;
    big.TreeOptions().SetSelectionOptions({toMultiSelect});
    big.SetRootNodeCount(3000);
    std::vector<PVNode> all;
    for (PVNode run = big.GetFirstNoInit(); run != nullptr; run = run->NextSibling) all.push_back(run);
    // The plain record the tree is held against; set writes to both, so they must agree after each
    // step.
    std::vector<bool> model(all.size(), false);
    auto set = [&](std::size_t i, bool value) {
        big.SetSelected(all[i], value);
        model[i] = value;
    };
    for (std::size_t i = 0; i < all.size(); i += 2) set(i, true);
    // A fixed seed gives the same steps on every run, and unsigned arithmetic wraps by rule. The
    // low bits of such a generator repeat after short periods, so the index is taken from bit 8
    // upwards.
    std::uint32_t seed = 7;
    for (int step = 0; step < 4000; ++step) {
        seed = seed * 1103515245u + 12345u;
        const std::size_t i = (seed >> 8) % all.size();
        set(i, !model[i]);
        if (step % 5 == 0) set(i, !model[i]);
    }
    const auto expected = static_cast<std::int32_t>(std::count(model.begin(), model.end(), true));
    for (std::size_t i = 0; i < all.size(); ++i) ASSERT_EQ(big.Selected(all[i]), model[i]) << i;
    EXPECT_EQ(big.SelectedCount(), expected);
    TNodeArray everyNode(all.begin(), all.end());
    // A selected node that the search missed would be added twice and push the count past 3000.
    big.AddNodesToSelection(everyNode, static_cast<int>(everyNode.size()), true);
    EXPECT_EQ(big.SelectedCount(), static_cast<std::int32_t>(all.size()));
    EXPECT_TRUE(TreeInvariantsHold(big));
}

TEST_F(SelectionTest, ChangesAreAnnouncedOnceAfterTheDelay) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SetChangeDelay(100);
    changes.clear();
    for (char name : {'a', 'b', 'c', 'd', 'e'}) tree.SetSelected(Node(name), true);
    EXPECT_TRUE(changes.empty());
    // Each of the five selections sets the timer anew. The test then plays the timer itself by
    // calling HandleTreeTimer, and only the last node changed, e, is announced.
    EXPECT_EQ(std::count(tree.timersSet.begin(), tree.timersSet.end(), TBaseVTree::ChangeTimer), 5);
    tree.HandleTreeTimer(TBaseVTree::ChangeTimer);
    EXPECT_EQ(changes, std::vector<PVNode>{Node('e')});
    EXPECT_FALSE(tree.TreeStates().Contains(tsChangePending));
}

TEST_F(SelectionTest, FocusChangesAreAskedAndAnnounced) {
    std::vector<PVNode> focused;
    tree.OnFocusChanged = [&](TBaseVTree&, PVNode node, TColumnIndex) { focused.push_back(node); };
    tree.SetFocusedNode(Node('a'));
    tree.OnFocusChanging = [](TBaseVTree&, PVNode, PVNode, TColumnIndex, TColumnIndex, bool& allowed) {
        allowed = false;
    };
    tree.SetFocusedNode(Node('b'));
    EXPECT_EQ(tree.FocusedNode(), Node('a'));
    tree.OnFocusChanging = nullptr;
    PVNode a = Node('a');
    tree.DeleteNode(a);
    EXPECT_EQ(tree.FocusedNode(), nullptr);
    // The refused move to b left no entry, and the deletion reports null. By now a is deleted, so
    // its pointer from nodes is only compared.
    EXPECT_EQ(focused, (std::vector<PVNode>{nodes[1], nullptr}));
    // The handler writes to the local vector focused, which is gone before the fixture's tree is.
    tree.OnFocusChanged = nullptr;
}

} // namespace

namespace {

TEST(CutCopyMarksTest, FinishingACutDeletesTheMarkedSubtrees) {
    ProbeTree tree;
    tree.SetNodeDataSize(sizeof(void*));
    const auto nodes = BuildOutline(tree, "A(ab)B(c)C");
    // The nodes come in tree order, so these are A, b and c. Since b lies inside the marked A,
    // finishing the cut must cope with a marked node that goes away with its parent.
    for (int i : {0, 2, 4}) nodes[static_cast<std::size_t>(i)]->States.Include(vsCutOrCopy);
    tree.FinishCutOrCopy();
    EXPECT_EQ(OutlineOf(tree), "A(ab)B(c)C"); // nothing pending, nothing deleted
    tree.DoStateChange({tsCutPending});
    EXPECT_EQ(tree.GetFirstCutCopy(), nodes[0]);
    tree.FinishCutOrCopy();
    EXPECT_EQ(OutlineOf(tree), "BC");
    EXPECT_FALSE(tree.TreeStates().Contains(tsCutPending));
    EXPECT_TRUE(TreeInvariantsHold(tree));

    tree.GetFirstNoInit()->States.Include(vsCutOrCopy);
    tree.DoStateChange({tsCopyPending});
    tree.CancelCutOrCopy();
    EXPECT_FALSE(tree.GetFirstNoInit()->States.Contains(vsCutOrCopy));
    EXPECT_FALSE(tree.TreeStates().Contains(tsCopyPending));
}

TEST(FocusTest, FocusNodeAndColumnKeepsADisallowedColumnOut) {
    ProbeTree tree;
    tree.SetNodeDataSize(sizeof(void*));
    const auto nodes = BuildOutline(tree, "AB");
    for (int i = 0; i < 3; ++i) tree.Header().Columns().Add();
    auto& third = tree.Header().Columns()[2];
    third.SetOptions(third.Options() - TVTColumnOptions{coAllowFocus});
    std::vector<TColumnIndex> announced;
    tree.OnFocusChanged = [&](TBaseVTree&, PVNode, TColumnIndex column) { announced.push_back(column); };
    tree.SetFocusedColumn(1);
    tree.SetFocusedNode(nodes[0]);
    tree.FocusNodeAndColumn(nodes[1], 2);
    EXPECT_EQ(tree.FocusedNode(), nodes[1]);
    EXPECT_EQ(tree.FocusedColumn(), 1);
    tree.FocusNodeAndColumn(nodes[1], 1);
    // Four focus calls give three announcements, each with column 1; the refused column 2 is never
    // reported.
    EXPECT_EQ(announced, (std::vector<TColumnIndex>{1, 1, 1}));
    // announced is destroyed before tree, so the handler that writes to it must be taken off
    // first.
    tree.OnFocusChanged = nullptr;
}

// With toAutoExpand the focused node opens, and the node that had the focus
// closes when the new one is its sibling.
TEST(FocusOptionsTest, AutoExpandOpensTheFocusAndClosesTheSiblingItLeft) {
    ProbeTree tree;
    tree.SetNodeDataSize(sizeof(void*));
    BuildOutline(tree, "A(ab)B(c(x)d(y))C(e)");
    tree.TreeOptions().SetAutoOptions(tree.TreeOptions().AutoOptions() + TVTAutoOptions{toAutoExpand});
    const auto named = [&](char name) {
        for (PVNode node = tree.GetFirstNoInit(); node != nullptr; node = tree.GetNextNoInit(node))
            if (NameOf(tree, node) == name) return node;
        return PVNode{};
    };
    struct Step {
        char focus;
        std::string expanded;
    };
    // Moving from A to B closes the sibling A. From B to c nothing closes, as B is the parent of
    // c; from c to d the sibling c closes. From d to C both B and d stay open, because d is no
    // sibling of C.
    const Step steps[] = {{'A', "A"}, {'B', "B"}, {'c', "Bc"}, {'d', "Bd"}, {'C', "BdC"}};
    for (const Step& step : steps) {
        tree.SetFocusedNode(named(step.focus));
        std::string expanded;
        for (PVNode node = tree.GetFirstNoInit(); node != nullptr; node = tree.GetNextNoInit(node))
            if (node->States.Contains(vsExpanded)) expanded += NameOf(tree, node);
        EXPECT_EQ(expanded, step.expanded) << "focus on " << step.focus;
        EXPECT_TRUE(TreeInvariantsHold(tree));
    }
}

// A node taking the focus comes into view: at the nearer edge, centred with
// toCenterScrollIntoView, not at all with toDisableAutoscrollOnFocus.
TEST(FocusOptionsTest, TheFocusedNodeComesIntoViewAsTheOptionsSay) {
    enum class Place { Edge, Centre, Unmoved };
    struct Case {
        const char* what;
        TVTSelectionOptions selection;
        TVTAutoOptions autoOptions;
        Place place;
    };
    const Case cases[] = {
        {"plain", {}, {}, Place::Edge},
        {"centred", {toCenterScrollIntoView}, {}, Place::Centre},
        {"no autoscroll", {}, {toDisableAutoscrollOnFocus}, Place::Unmoved},
        {"no autoscroll wins over centring", {toCenterScrollIntoView}, {toDisableAutoscrollOnFocus}, Place::Unmoved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeTree tree;
        tree.SetBounds(0, 0, 200, 200);
        tree.HandleNeeded();
        tree.SetRootNodeCount(100);
        tree.TreeOptions().SetSelectionOptions(c.selection);
        tree.TreeOptions().SetAutoOptions(tree.TreeOptions().AutoOptions() + c.autoOptions);
        PVNode target = tree.GetFirst();
        // Index 50 of 100 starts at 900 with the default row height of 18: below a window 200
        // high, so the nearer edge is the bottom one, and far enough from both ends of the content
        // for the row to be centred.
        for (int i = 0; i < 50; ++i) target = tree.GetNext(target);
        tree.SetFocusedNode(target);
        const cl::TRect row = tree.GetDisplayRect(target, NoColumn, false);
        const int height = tree.ClientHeight();
        switch (c.place) {
        case Place::Edge:
            EXPECT_EQ(row.Bottom, height);
            break;
        case Place::Centre:
            EXPECT_LE(std::abs((row.Top + row.Bottom) / 2 - height / 2), row.Height());
            break;
        case Place::Unmoved:
            EXPECT_EQ(tree.OffsetY(), 0);
            break;
        }
    }
}

} // namespace
