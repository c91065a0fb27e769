// Free helpers of the tree unit: finding a node's tree, normalising rectangles
// and ordering node pointers the way the selection array keeps them.
#pragma once

#include "treeview/core/VTreeTypes.h"

namespace tv {

// The tree that owns Node, or nil when Node hangs in no tree.
TBaseVTree* TreeOfNode(PVNode node);

// Node's position among its siblings, 0 for the first child and for the
// hidden root. A parent whose list changed in the middle is numbered again
// here, once for all its children.
std::uint32_t NodeIndex(PVNode node);

// The stored index a child appended to Parent's list gets.
inline std::uint32_t AppendedChildIndex(PVNode parent) {
    return parent->LastChild != nullptr ? parent->LastChild->StoredIndex + 1 : 0;
}

TRect NormalizeRect(const TRect& rect);

// Sorts nodes[left..right] (inclusive) ascending by address.
void SortNodePointers(TNodeArray& nodes, int left, int right);

// The one order of node addresses that the selection array, its sort and its
// search share.
inline bool NodeAddressLess(PVNode a, PVNode b) {
    return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
}

} // namespace tv
