// Nodes handed from tree to tree: a completed cut or a drop moves them, a
// paste or a copying drop makes new nodes of their node blocks. The window
// tree brings the data objects; what happens to the nodes is decided here.
#include "treeview/core/TBaseVTree.h"

#include "classlib/io/ReadOnlyMemoryStream.h"

#include <algorithm>

namespace tv {

void TBaseVTree::MoveNodesFrom(TBaseVTree& source, TNodeArray nodes, PVNode target, TVTNodeAttachMode mode) {
    // Each node goes right before the target, after it or to the front: in
    // those modes the last goes first, so that the order is kept.
    if (mode != amInsertBefore && mode != amAddChildLast) std::reverse(nodes.begin(), nodes.end());
    OperationScope operation(*this);
    OperationScope sourceOperation(source);
    for (PVNode node : nodes) {
        if (target == node || HasAsParent(target, node)) continue;
        // Moved, the node is no longer the clipboard's: a later cut of this
        // tree must not take it along when it completes. The mark goes
        // before the move, because a move into another tree frees the node.
        node->States.Exclude(vsCutOrCopy);
        source.MoveTo(node, target, mode, false);
    }
}

void TBaseVTree::WriteNodeBlocks(cl::Stream& stream, const TNodeArray& nodes) {
    // The writing holds the nodes: OnInitNode and OnSaveNode handlers are
    // refused what would take them away.
    RefuseWhileSorting();
    OperationScope operation(*this);
    for (PVNode node : nodes) PrepareWritableSubtree(node);
    for (PVNode node : nodes) WriteNodeBlock(stream, node);
}

void TBaseVTree::InsertNodeBlocks(const cl::astring& blocks, PVNode target, TVTNodeAttachMode mode,
                                  TChangeReason reason) {
    CheckNodeBlocks(blocks);
    OperationScope operation(*this);
    cl::ReadOnlyMemoryStream stream(blocks);
    while (stream.Remaining() > 0) {
        PVNode node = AttachNewNode(target, mode);
        AddNodeFromStream(stream, 2, node);
        if (!DoNodeCopying(node, target)) {
            DeleteNode(node);
            continue;
        }
        DoNodeCopied(node);
        NotifyStructureChange(node, reason);
        if (mode == amInsertAfter) target = node;
    }
}

} // namespace tv
