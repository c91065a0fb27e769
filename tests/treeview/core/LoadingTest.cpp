/*
 * Checks what a tree does with a root node count set between BeginLoading and Loaded. The count is
 * only remembered at first, and Loaded turns it into linked but uninitialised nodes. Without such
 * a count Loaded keeps the nodes that are there.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include <gtest/gtest.h>

using namespace tv;

namespace {

TEST(LoadingTest, StoredRootCountMakesItsNodesOnlyWhenLoaded) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        ProbeTree tree;
        int initialised = 0;
        tree.OnInitNode = [&](TBaseVTree&, PVNode, PVNode, TVNodeInitStates&) { ++initialised; };
        tree.BeginLoading();
        TVTMiscOptions misc = tree.TreeOptions().MiscOptions();
        // A read-only tree must still get its nodes from Loaded, and the option must still be set
        // afterwards.
        misc.Set(toReadOnly, readOnly);
        tree.TreeOptions().SetMiscOptions(misc);
        tree.SetRootNodeCount(4);
        tree.SetNodeDataSize(8);

        EXPECT_EQ(tree.RootNodeCount(), 4u);
        EXPECT_EQ(tree.RootNode()->FirstChild, nullptr);
        EXPECT_TRUE(tree.TreeStates().Contains(tsNeedRootCountUpdate));

        tree.Loaded();
        EXPECT_FALSE(tree.Loading());
        EXPECT_FALSE(tree.TreeStates().Contains(tsNeedRootCountUpdate));
        EXPECT_EQ(tree.RootNodeCount(), 4u);
        // RootNodeCount already gave 4 before a single node existed, so the links are counted to
        // prove that the nodes are real.
        int linked = 0;
        for (PVNode node = tree.RootNode()->FirstChild; node != nullptr; node = node->NextSibling) ++linked;
        EXPECT_EQ(linked, 4);
        EXPECT_EQ(tree.NodeDataSize(), 8);
        EXPECT_EQ(tree.TreeOptions().MiscOptions().Contains(toReadOnly), readOnly);
        EXPECT_EQ(initialised, 0) << "the nodes are made uninitialised";
        tree.GetFirst();
        EXPECT_EQ(initialised, 1);
    }
}

TEST(LoadingTest, LoadedWithoutAStoredCountLeavesTheNodesAlone) {
    ProbeTree tree;
    tree.SetNodeDataSize(sizeof(void*));
    BuildOutline(tree, "AB");
    tree.BeginLoading();
    tree.Loaded();
    EXPECT_EQ(OutlineOf(tree), "AB");
    EXPECT_EQ(tree.RootNodeCount(), 2u);
}

} // namespace
