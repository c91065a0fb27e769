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
    using TBaseVTree::AddNodesToSelection;
    using TBaseVTree::AddNodeToSelection;
    using TBaseVTree::ApplyCheckClick;
    using TBaseVTree::CompactSelection;
    using TBaseVTree::DropSelection;
    using TBaseVTree::EndCacheWork;
    using TBaseVTree::FocusNodeAndColumn;
    using TBaseVTree::InsertNodeBlocks;
    using TBaseVTree::MoveNodesFrom;
    using TBaseVTree::NextCheckState;
    using TBaseVTree::RemoveNodeFromSelection;
    using TBaseVTree::ReserveInternalNodeData;
    using TBaseVTree::SelectNodeRange;
    using TBaseVTree::SetLastSelectionLevel;
    using TBaseVTree::SetRangeAnchor;
    using TBaseVTree::TBaseVTree;
    using TBaseVTree::ToggleNodeRange;
    using TBaseVTree::UnselectNodeRange;
    using TBaseVTree::WriteNodeBlocks;

    // Handlers of a test may capture locals that die before a fixture's tree.
    ~ProbeTree() override {
        ForgetHandlers();
        EndCacheWork();
    }
    void ForgetHandlers();

    int cacheStops = 0;
    std::vector<int> timersSet;

protected:
    void StopCacheValidation() override {
        ++cacheStops;
        TBaseVTree::StopCacheValidation();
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
