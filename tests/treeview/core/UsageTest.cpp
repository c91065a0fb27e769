// The ways the program's windows drive the tree: one object pointer per node,
// questions inserted before variables, variables moved under and back out of
// questions, and the variable list rebuilt inside one update.
#include "tests/treeview/core/TreeInvariants.h"
#include "treeview/core/VTreeHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tv;

namespace {

struct Item {
    std::string name;
};

// Nodes hold the addresses of elements of variables, so the vector is filled once in the
// constructor and must not grow while nodes point into it.
class UsageTest : public testing::Test {
protected:
    UsageTest() {
        tree.SetNodeDataSize(sizeof(void*));
        tree.TreeOptions().SetSelectionOptions(
            {toFullRowSelect, toMultiSelect, toRightClickSelect, toSiblingSelectConstraint});
        for (int i = 0; i < 12; ++i) {
            Item item;
            item.name.append(1, 'v').append(std::to_string(i));
            variables.push_back(item);
        }
    }

    Item* ItemOf(PVNode node) { return *tree.GetNodeDataAs<Item*>(node); }

    // Clear frees the old nodes, so a PVNode taken before this call must not be used after it. The
    // items stay where they are and get new nodes in the order of the vector.
    void Rebuild() {
        tree.BeginUpdate();
        tree.Clear();
        for (Item& item : variables) tree.AddChild(nullptr, &item);
        tree.EndUpdate();
        tree.FullExpand();
        tree.FullCollapse();
    }

    ProbeTree tree;
    std::vector<Item> variables;
    Item question{"Q1"};
};

TEST_F(UsageTest, GroupingVariablesUnderAQuestionAndBack) {
    Rebuild();
    ASSERT_EQ(tree.RootNodeCount(), 12u);
    std::vector<PVNode> picked;
    for (PVNode run = tree.GetFirst(); run != nullptr; run = tree.GetNextSibling(run))
        if (ItemOf(run)->name == "v3" || ItemOf(run)->name == "v4" || ItemOf(run)->name == "v7")
            tree.SetSelected(run, true);
    // The selection is copied out first, because the moves below change the order that
    // GetNextSelected follows.
    for (PVNode run = tree.GetFirstSelected(); run != nullptr; run = tree.GetNextSelected(run)) picked.push_back(run);
    ASSERT_EQ(picked.size(), 3u);

    PVNode questionNode = tree.InsertNode(picked[0], amInsertBefore, &question);
    questionNode->CheckType = ctCheckBox;
    for (PVNode node : picked) tree.MoveTo(node, questionNode, amAddChildLast, false);
    tree.SetExpanded(questionNode, true);
    // The question made 13 top-level nodes and three moved under it, which leaves 10. Expanded, it
    // shows its three children as well, so 13 rows are visible.
    EXPECT_EQ(tree.RootNodeCount(), 10u);
    EXPECT_EQ(questionNode->ChildCount, 3u);
    EXPECT_EQ(ItemOf(questionNode->FirstChild)->name, "v3");
    EXPECT_EQ(ItemOf(questionNode->LastChild)->name, "v7");
    EXPECT_EQ(tree.VisibleCount(), 13u);
    EXPECT_TRUE(TreeInvariantsHold(tree));

    // The first child is read anew on each pass, as every move takes it away. Each one lands
    // directly before the question, so v3, v4 and v7 keep their order, but v7 now stands before v5
    // instead of after v6.
    while (questionNode->FirstChild != nullptr)
        tree.MoveTo(questionNode->FirstChild, questionNode, amInsertBefore, false);
    tree.DeleteNode(questionNode);
    EXPECT_EQ(tree.RootNodeCount(), 12u);
    EXPECT_EQ(tree.SelectedCount(), 3);
    EXPECT_TRUE(TreeInvariantsHold(tree));

    Rebuild();
    EXPECT_EQ(tree.SelectedCount(), 0);
    EXPECT_EQ(tree.VisibleCount(), 12u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(UsageTest, InitialStatesFromTheApplication) {
    tree.OnInitNode = [](TBaseVTree&, PVNode parent, PVNode node, TVNodeInitStates& states) {
        // For a top-level node the handler gets nullptr as the parent, not the root node. Only the
        // first one asks for children, and OnInitChildren then gives it two.
        if (parent == nullptr && NodeIndex(node) == 0) states += {ivsHasChildren, ivsExpanded};
        if (parent == nullptr && NodeIndex(node) == 1) states += {ivsDisabled, ivsMultiline};
        if (parent != nullptr) states.Include(ivsSelected);
    };
    tree.OnInitChildren = [](TBaseVTree&, PVNode, std::uint32_t& count) { count = 2; };
    tree.SetRootNodeCount(2);
    PVNode first = tree.GetFirst();
    EXPECT_TRUE(first->States.Contains(vsExpanded));
    EXPECT_EQ(first->ChildCount, 2u);
    PVNode second = tree.GetNextSibling(first);
    EXPECT_TRUE(second->States.Contains(vsDisabled));
    EXPECT_TRUE(second->States.Contains(vsMultiline));
    // The two children are selected by their own OnInitNode call, so the selected count is checked
    // only after the whole tree has been validated. Two top-level nodes and two children under the
    // expanded first one make four visible rows.
    tree.ValidateNode(nullptr, true);
    EXPECT_EQ(tree.SelectedCount(), 2);
    EXPECT_EQ(tree.VisibleCount(), 4u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(UsageTest, StateChangesFireOnlyForRealChanges) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> log;
    tree.OnStateChange = [&](TBaseVTree&, TVTreeStates enter, TVTreeStates leave) {
        log.emplace_back(enter.Bits(), leave.Bits());
    };
    tree.DoStateChange({tsHint});
    // tsHint is already set, so this call must not reach the log.
    tree.DoStateChange({tsHint});
    // Only tsHint is really left here, but the handler is given the whole set passed in, so the
    // expected entry has the tsEditing bit too. The next call leaves a state that is not set and
    // logs nothing.
    tree.DoStateChange({}, {tsHint, tsEditing});
    tree.DoStateChange({}, {tsEditing});
    const TVTreeStates hint{tsHint};
    const TVTreeStates hintEditing{tsHint, tsEditing};
    EXPECT_EQ(log, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{hint.Bits(), 0}, {0, hintEditing.Bits()}}));
    EXPECT_FALSE(tree.TreeStates().Contains(tsHint));
}

} // namespace
