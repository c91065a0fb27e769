/*
 * Keeps a set of live nodes and a set of moved ones, which the tree updates through its list of
 * registered watches, so queries after a handler need not read a freed node.
 */
#include "treeview/tree/TVTNodeWatch.h"

#include "treeview/tree/TVTWindowTree.h"

#include <algorithm>

namespace tv {

TVTNodeWatch::TVTNodeWatch(TVTWindowTree& tree, const TNodeArray& nodes) : tree_(&tree) {
    order_.reserve(nodes.size());
    for (PVNode node : nodes) Watch(node);
    // Registered last: if an insertion above throws, no destructor runs to take this pointer out
    // again.
    tree.nodeWatches_.push_back(this);
}

TVTNodeWatch::~TVTNodeWatch() {
    if (tree_ == nullptr) return;
    auto& watches = tree_->nodeWatches_;
    watches.erase(std::remove(watches.begin(), watches.end(), this), watches.end());
}

void TVTNodeWatch::Watch(PVNode node) {
    if (node == nullptr || !alive_.insert(node).second) return;
    order_.push_back(node);
}

bool TVTNodeWatch::Alive(PVNode node) const {
    return tree_ != nullptr && node != nullptr && alive_.contains(node);
}

bool TVTNodeWatch::Stayed(PVNode node) const {
    // Must come first, since the walk below reads node->Parent.
    if (!Alive(node)) return false;
    if (moved_.empty()) return true;
    // A live node's rows above it are alive too.
    for (PVNode run = node; run != nullptr && run != tree_->RootNode(); run = run->Parent)
        if (moved_.contains(run)) return false;
    return true;
}

TNodeArray TVTNodeWatch::Stayed() const {
    TNodeArray result;
    for (PVNode node : order_)
        if (Stayed(node)) result.push_back(node);
    return result;
}

void TVTNodeWatch::NodeFreed(PVNode node) {
    // The address may come back as another node, which is not one of ours.
    alive_.erase(node);
    // Otherwise a new row at this address would make watched nodes beneath it seem moved.
    moved_.erase(node);
}

void TVTNodeWatch::NodeMoved(PVNode node) {
    // Unwatched nodes count too: if parent B moves, watched child A stays Alive but not Stayed.
    if (!alive_.empty()) moved_.insert(node);
}

} // namespace tv
