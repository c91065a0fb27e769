// Faults of the model core found in review, each shown by the case that used
// to go wrong: a sort whose compare handler raises, a header load that fails
// part-way, a node-freeing handler that deletes another node.
#include "TreeInvariants.h"

#include "classlib/io/MemoryStream.h"
#include "treeview/columns/VTHeader.h"
#include "treeview/columns/VTreeColumns.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ModelMendsTest, ARaisingCompareHandlerLeavesTheSiblingChainWhole)
{
    ProbeTree tree;
    tree.SetRootNodeCount(10);
    int comparisons = 0;
    tree.OnCompareNodes = [&](TBaseVTree&, PVNode a, PVNode b, TColumnIndex, int& result) {
        if (++comparisons == 5)
            throw std::runtime_error("compare failed");
        result = static_cast<int>(b->Index) - static_cast<int>(a->Index);
    };
    EXPECT_THROW(tree.Sort(nullptr, NoColumn, sdAscending, false), std::runtime_error);
    int forward = 0;
    for (PVNode run = tree.GetFirstChild(nullptr); run != nullptr; run = run->NextSibling)
        ++forward;
    EXPECT_EQ(forward, 10);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    tree.ForgetHandlers();
}

TEST(ModelMendsTest, AHeaderLoadThatFailsPartWayKeepsTheColumns)
{
    ProbeTree source;
    source.Header().Columns().Add();
    cl::MemoryStream stream;
    source.Header().SaveToStream(stream);
    // Cut the stream inside the font name, after the columns were read.
    const cl::astring bytes = stream.Bytes();
    cl::MemoryStream truncated(cl::astring_view(bytes).substr(0, bytes.size() - 30));

    ProbeTree tree;
    for (int i = 0; i < 3; ++i)
        tree.Header().Columns().Add();
    tree.Header().SetMainColumn(2);
    EXPECT_ANY_THROW(tree.Header().LoadFromStream(truncated));
    EXPECT_EQ(tree.Header().Columns().Count(), 3);
    EXPECT_EQ(tree.Header().MainColumn(), 2);
    PVNode node = tree.AddChild(nullptr);
    EXPECT_NO_THROW(tree.SetSelected(node, true));
    EXPECT_NO_THROW(tree.SetFocusedNode(node));
    EXPECT_NO_THROW(tree.GetDisplayRect(node, tree.Header().MainColumn(), true));
}

TEST(ModelMendsTest, DeletingFromAFreeHandlerIsRefusedAndTheClearCompletes)
{
    ProbeTree tree;
    tree.SetNodeDataSize(sizeof(void*));
    const std::vector<PVNode> nodes = BuildOutline(tree, "A(ab)BC(c)");
    PVNode victim = nodes[4];
    int attempts = 0;
    tree.OnFreeNode = [&](TBaseVTree& sender, PVNode node) {
        if (node == nodes[0]) {
            ++attempts;
            sender.DeleteNode(victim);
        }
    };
    EXPECT_ANY_THROW(tree.Clear());
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(tree.RootNodeCount(), 0u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    tree.ForgetHandlers();
}

} // namespace
