// Nodes that the code after a handler goes on to touch. A handler may free
// them, move them or rebuild the whole tree; the watch hears of each free and
// move, so that nothing of a node that left is read again.
#pragma once

#include "treeview/core/VTreeTypes.h"

#include <unordered_set>

namespace tv {

class TVTWindowTree;

class TVTNodeWatch {
public:
    explicit TVTNodeWatch(TVTWindowTree& tree, const TNodeArray& nodes = {});
    ~TVTNodeWatch();
    TVTNodeWatch(const TVTNodeWatch&) = delete;
    TVTNodeWatch& operator=(const TVTNodeWatch&) = delete;

    void Watch(PVNode node);
    // The tree is still there (a handler may free it too).
    bool TreeAlive() const { return tree_ != nullptr; }
    // A watched node that is still in the tree, wherever it went there.
    bool Alive(PVNode node) const;
    // A watched node still in the tree that no move took elsewhere, neither
    // its own nor one of a row above it.
    bool Stayed(PVNode node) const;
    // The watched nodes that stayed, in the order they were given.
    TNodeArray Stayed() const;

private:
    friend class TVTWindowTree;
    void NodeFreed(PVNode node);
    void NodeMoved(PVNode node);
    void TreeGone() { tree_ = nullptr; }

    TVTWindowTree* tree_;
    TNodeArray order_;
    std::unordered_set<PVNode> alive_;
    // Moved nodes are kept, not resolved: a node moves with its subtree, and
    // a check walks up from a node known to be alive.
    std::unordered_set<PVNode> moved_;
};

} // namespace tv
