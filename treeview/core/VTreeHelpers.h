// Free helpers of the tree unit: finding a node's tree, normalising rectangles
// and ordering node pointers the way the selection array keeps them.
#pragma once

#include "treeview/core/VTreeTypes.h"

// The tree that owns Node, or nil when Node hangs in no tree.
TBaseVTree* TreeOfNode(PVNode node);

TRect NormalizeRect(const TRect& rect);

// Sorts nodes[left..right] (inclusive) ascending by address.
void SortNodePointers(TNodeArray& nodes, int left, int right);

// The one order of node addresses that the selection array, its sort and its
// search share.
inline bool NodeAddressLess(PVNode a, PVNode b) {
    return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
}
