// The one check every tree test runs after an operation: links, indexes and
// counts, the totals, the visible count, the children flags and the selection
// array, all recomputed from scratch and compared with what the tree keeps.
#pragma once

#include "treeview/core/TBaseVTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

testing::AssertionResult TreeInvariantsHold(const tv::TBaseVTree& tree);

// A tree that shows what the window parts would see: calls of the cache
// guard and the timers it was asked for, and the protected operations tests
// drive directly.
class ProbeTree : public tv::TBaseVTree {
public:
    using tv::TBaseVTree::AddNodesToSelection;
    using tv::TBaseVTree::AddNodeToSelection;
    using tv::TBaseVTree::ApplyCheckClick;
    using tv::TBaseVTree::CompactSelection;
    using tv::TBaseVTree::DropSelection;
    using tv::TBaseVTree::FocusNodeAndColumn;
    using tv::TBaseVTree::InsertNodeBlocks;
    using tv::TBaseVTree::MoveNodesFrom;
    using tv::TBaseVTree::NextCheckState;
    using tv::TBaseVTree::RemoveNodeFromSelection;
    using tv::TBaseVTree::ReserveInternalNodeData;
    using tv::TBaseVTree::SelectNodeRange;
    using tv::TBaseVTree::TBaseVTree;
    using tv::TBaseVTree::ToggleNodeRange;
    using tv::TBaseVTree::UnselectNodeRange;
    using tv::TBaseVTree::WriteNodeBlocks;

    // Handlers of a test may capture locals that die before a fixture's tree.
    ~ProbeTree() override { ForgetHandlers(); }
    void ForgetHandlers();

    int cacheStops = 0;
    std::vector<int> timersSet;

protected:
    void StopCacheValidation() override {
        ++cacheStops;
        tv::TBaseVTree::StopCacheValidation();
    }
    void SetTreeTimer(int id, std::uint32_t) override { timersSet.push_back(id); }
};

// Builds nodes from an outline: each character is a node, '(' opens the
// children of the node before it, ')' closes them. "A(ab)B" gives A with
// children a and b, then B. Answers the nodes in outline order.
std::vector<tv::PVNode> BuildOutline(tv::TBaseVTree& tree, const std::string& outline);

// The outline of the tree as BuildOutline takes it, naming each node by the
// character stored in its data (NodeDataSize must hold a pointer).
std::string OutlineOf(const tv::TBaseVTree& tree);
char NameOf(const tv::TBaseVTree& tree, tv::PVNode node);
