// Trees of a given number of visible rows and the rows as a plain walk over
// the node links finds them, for checking the tree's own geometry and
// position cache against; and waiting until the worker is done with a tree.
#pragma once

#include "treeview/core/TBaseVTree.h"

#include <cstdint>
#include <random>
#include <vector>

struct VisibleRow {
    tv::PVNode Node;
    std::int64_t Top;
    std::int64_t Height;
};

// Adds top-level nodes, expanded parents, collapsed and hidden subtrees and
// rows of several heights until the tree shows exactly visibleRows rows.
void BuildVisibleRows(tv::TBaseVTree& tree, std::uint32_t visibleRows, std::mt19937& random);

// The visible rows in order with their tops in the tree's plane, found from
// the node links and states alone.
std::vector<VisibleRow> WalkVisibleRows(const tv::TBaseVTree& tree);

// The row that contains plane position y, or nullptr.
const VisibleRow* RowAt(const std::vector<VisibleRow>& rows, std::int64_t y);

// Serves the tree's state messages until the worker has neither the tree
// queued nor in hand.
void SettleCache(tv::TBaseVTree& tree);
