// Walking the node store: first/next/previous/last in tree order and in visible
// order, with and without initialising, the callback walk, positions and levels.
#include "treeview/core/TBaseVTree.h"

#include "classlib/core/ScopeGuard.h"
#include "treeview/core/VTreeHelpers.h"

namespace tv {

namespace {

// Tells a node that has announced children which are not created yet from one without any. The
// walks that initialise ask this before they follow a child link; the NoInit ones take the links
// as they are.
bool HasChildrenOnDemand(PVNode node) {
    return node->States.Contains(vsHasChildren) && node->ChildCount == 0;
}

} // namespace

// With children above their parent, the first node in order is the one reached by following first
// children all the way down, not the first top-level node.
PVNode TBaseVTree::GetFirstNoInit(bool considerChildrenAbove) const {
    PVNode result = root_->FirstChild;
    if (result != nullptr && considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove))
        while (result->FirstChild != nullptr) result = result->FirstChild;
    return result;
}

PVNode TBaseVTree::GetFirst(bool considerChildrenAbove) {
    PVNode result = root_->FirstChild;
    if (result == nullptr) return nullptr;
    if (!result->States.Contains(vsInitialized)) InitNode(result);
    if (considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove)) {
        // Each step needs its order: a node is initialised before its children flag is read, and
        // its children are created before the first one is taken.
        for (;;) {
            if (HasChildrenOnDemand(result)) InitNodeChildren(result);
            if (result->FirstChild == nullptr) break;
            result = result->FirstChild;
            if (!result->States.Contains(vsInitialized)) InitNode(result);
        }
    }
    return result;
}

// Children above means a parent comes after all its children. Following the last child comes the
// parent, and following any other comes the deepest first descendant of its next sibling. In the
// usual order a node's first child follows it, then whatever lies beyond its subtree.
PVNode TBaseVTree::GetNextNoInit(PVNode node, bool considerChildrenAbove) const {
    if (node == nullptr || node == root_) return nullptr;
    if (considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove)) {
        if (node->NextSibling == nullptr) return node->Parent == root_ ? nullptr : node->Parent;
        PVNode result = node->NextSibling;
        while (result->FirstChild != nullptr) result = result->FirstChild;
        return result;
    }
    if (node->FirstChild != nullptr) return node->FirstChild;
    return NextNoInitSkippingSubtree(node);
}

// Climbs until the node or an ancestor has a next sibling, so the children of the node are passed
// over. It ends at the hidden root with null. The start must not be null.
PVNode TBaseVTree::NextNoInitSkippingSubtree(PVNode node) const {
    for (PVNode run = node; run != root_; run = run->Parent)
        if (run->NextSibling != nullptr) return run->NextSibling;
    return nullptr;
}

// Follows the same order as GetNextNoInit, but creates pending children before it decides where to
// go, so it can reach nodes that the other walk does not see. The node returned is initialised.
PVNode TBaseVTree::GetNext(PVNode node, bool considerChildrenAbove) {
    if (node == nullptr || node == root_) return nullptr;
    PVNode result = nullptr;
    if (considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove)) {
        if (node->NextSibling == nullptr) {
            result = node->Parent == root_ ? nullptr : node->Parent;
        } else {
            result = node->NextSibling;
            for (;;) {
                if (!result->States.Contains(vsInitialized)) InitNode(result);
                if (HasChildrenOnDemand(result)) InitNodeChildren(result);
                if (result->FirstChild == nullptr) break;
                result = result->FirstChild;
            }
        }
    } else {
        if (HasChildrenOnDemand(node)) InitNodeChildren(node);
        result = node->FirstChild != nullptr ? node->FirstChild : NextNoInitSkippingSubtree(node);
    }
    if (result != nullptr && !result->States.Contains(vsInitialized)) InitNode(result);
    return result;
}

// Reverses GetNextNoInit. With children above, the last child precedes its parent, and a node
// without children is preceded by the nearest earlier sibling of itself or of an ancestor. In the
// usual order it is the deepest last descendant of the previous sibling, or the parent for a first
// child.
PVNode TBaseVTree::GetPreviousNoInit(PVNode node, bool considerChildrenAbove) const {
    if (node == nullptr || node == root_) return nullptr;
    if (considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove)) {
        if (node->LastChild != nullptr) return node->LastChild;
        for (PVNode run = node; run != root_; run = run->Parent)
            if (run->PrevSibling != nullptr) return run->PrevSibling;
        return nullptr;
    }
    if (node->PrevSibling != nullptr) {
        PVNode result = node->PrevSibling;
        while (result->LastChild != nullptr) result = result->LastChild;
        return result;
    }
    return node->Parent == root_ ? nullptr : node->Parent;
}

PVNode TBaseVTree::GetPrevious(PVNode node, bool considerChildrenAbove) {
    if (node == nullptr || node == root_) return nullptr;
    PVNode result = nullptr;
    if (considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove)) {
        // The last child is the row before its parent here, so it has to exist before the walk
        // without initialising looks for it.
        if (HasChildrenOnDemand(node)) InitNodeChildren(node);
        result = GetPreviousNoInit(node, true);
    } else if (node->PrevSibling != nullptr) {
        result = GetLast(node->PrevSibling, false);
        // GetLast answers null for a node without children, and then the sibling itself is the
        // previous node.
        if (result == nullptr) result = node->PrevSibling;
    } else {
        result = node->Parent == root_ ? nullptr : node->Parent;
    }
    if (result != nullptr && !result->States.Contains(vsInitialized)) InitNode(result);
    return result;
}

// Null stands for the hidden root. The node is initialised first, then its children are created,
// and last the child is initialised, each step resting on the one before.
PVNode TBaseVTree::GetFirstChild(PVNode node) {
    if (node == nullptr) node = root_;
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    if (HasChildrenOnDemand(node)) InitNodeChildren(node);
    PVNode result = node->FirstChild;
    if (result != nullptr && !result->States.Contains(vsInitialized)) InitNode(result);
    return result;
}

PVNode TBaseVTree::GetLastChild(PVNode node) {
    if (node == nullptr) node = root_;
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    if (HasChildrenOnDemand(node)) InitNodeChildren(node);
    PVNode result = node->LastChild;
    if (result != nullptr && !result->States.Contains(vsInitialized)) InitNode(result);
    return result;
}

PVNode TBaseVTree::GetLastChildNoInit(PVNode node) const {
    if (node == nullptr) node = root_;
    return node->States.Contains(vsHasChildren) ? node->LastChild : nullptr;
}

// Returns the last descendant and not the node itself, so a node without children gives null. With
// children above, the last child comes after its own subtree and needs no further descent.
PVNode TBaseVTree::GetLastNoInit(PVNode node, bool considerChildrenAbove) const {
    if (node == nullptr) node = root_;
    if (considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove)) return node->LastChild;
    PVNode result = node;
    while (result->LastChild != nullptr) result = result->LastChild;
    return result == node ? nullptr : result;
}

// Creates children on the way down the last-child chain, so the end of the tree is reached even
// where nothing has been made yet. On a large tree each level of that chain is filled. With
// children above, one step is enough.
PVNode TBaseVTree::GetLast(PVNode node, bool considerChildrenAbove) {
    if (node == nullptr) node = root_;
    const bool above = considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove);
    PVNode result = node;
    for (;;) {
        if (HasChildrenOnDemand(result)) InitNodeChildren(result);
        if (result->LastChild == nullptr) break;
        result = result->LastChild;
        if (!result->States.Contains(vsInitialized)) InitNode(result);
        if (above) break;
    }
    return result == node ? nullptr : result;
}

// The Initialized walks create and initialise nothing. They run over the existing nodes and pass
// by those not yet initialised.
PVNode TBaseVTree::GetFirstInitialized(bool considerChildrenAbove) {
    PVNode result = GetFirstNoInit(considerChildrenAbove);
    if (result != nullptr && !result->States.Contains(vsInitialized))
        result = GetNextInitialized(result, considerChildrenAbove);
    return result;
}

PVNode TBaseVTree::GetNextInitialized(PVNode node, bool considerChildrenAbove) {
    PVNode result = GetNextNoInit(node, considerChildrenAbove);
    while (result != nullptr && !result->States.Contains(vsInitialized))
        result = GetNextNoInit(result, considerChildrenAbove);
    return result;
}

PVNode TBaseVTree::GetPreviousInitialized(PVNode node, bool considerChildrenAbove) {
    PVNode result = GetPreviousNoInit(node, considerChildrenAbove);
    while (result != nullptr && !result->States.Contains(vsInitialized))
        result = GetPreviousNoInit(result, considerChildrenAbove);
    return result;
}

PVNode TBaseVTree::GetLastInitialized(PVNode node, bool considerChildrenAbove) {
    PVNode result = GetLastNoInit(node, considerChildrenAbove);
    if (result != nullptr && !result->States.Contains(vsInitialized))
        result = GetPreviousInitialized(result, considerChildrenAbove);
    return result;
}

// A leaf is a node without the children flag. GetNext initialises each node before the flag is
// tested here and creates announced children, so the search descends into branches not yet opened.
// Null or the hidden root starts at the beginning.
PVNode TBaseVTree::GetNextLeaf(PVNode node) {
    PVNode result = (node == nullptr || node == root_) ? GetFirst() : GetNext(node);
    while (result != nullptr && result->States.Contains(vsHasChildren)) result = GetNext(result);
    return result;
}

PVNode TBaseVTree::GetFirstLeaf() {
    return GetNextLeaf(nullptr);
}

// The mirror of GetNextLeaf: it goes backwards, and null or the hidden root starts at the last
// node.
PVNode TBaseVTree::GetPreviousLeaf(PVNode node) {
    PVNode result = (node == nullptr || node == root_) ? GetLast() : GetPrevious(node);
    while (result != nullptr && result->States.Contains(vsHasChildren)) result = GetPrevious(result);
    return result;
}

PVNode TBaseVTree::FirstAtLevelFrom(PVNode start, std::uint32_t nodeLevel, bool forward) {
    // Tree order (forward) or its reverse through last children (backward),
    // never below the level looked for.
    PVNode run = start;
    // The level is counted along with each step down or up; asking GetNodeLevel at every node
    // would climb the whole chain each time.
    std::uint32_t level = run != nullptr ? GetNodeLevel(run) : 0;
    while (run != nullptr && run != root_) {
        if (!run->States.Contains(vsInitialized)) InitNode(run);
        if (level == nodeLevel) return run;
        if (level < nodeLevel) {
            // Children are created just for nodes above the wanted level, so nothing deeper than
            // that level is made by this search.
            if (HasChildrenOnDemand(run)) InitNodeChildren(run);
            PVNode child = forward ? run->FirstChild : run->LastChild;
            if (child != nullptr) {
                run = child;
                ++level;
                continue;
            }
        }
        // Without a sibling in the walking direction the search climbs. Leaving a top-level node
        // wraps the unsigned level, but run is then the hidden root and the method returns before
        // the level is read again.
        while (run != root_ && (forward ? run->NextSibling : run->PrevSibling) == nullptr) {
            run = run->Parent;
            --level;
        }
        if (run == root_) return nullptr;
        run = forward ? run->NextSibling : run->PrevSibling;
    }
    return nullptr;
}

PVNode TBaseVTree::GetNextLevel(PVNode node, std::uint32_t nodeLevel) {
    if (node == nullptr || node == root_) return nullptr;
    std::uint32_t level = GetNodeLevel(node);
    if (level < nodeLevel) {
        // From a shallower node: the first node at that level that follows it.
        if (HasChildrenOnDemand(node)) InitNodeChildren(node);
        // The search from the first child is not held to the node's subtree: it climbs out and
        // goes on through later branches. A null from it therefore means that no such node follows
        // at all.
        if (node->FirstChild != nullptr) return FirstAtLevelFrom(node->FirstChild, nodeLevel, true);
    } else {
        // From a deeper node: the answer for its ancestor at that level.
        for (; level > nodeLevel; --level) node = node->Parent;
    }
    // The next sibling, else past the nearest ancestor with a next sibling:
    // the node's own subtree is never walked.
    while (node != root_ && node->NextSibling == nullptr) node = node->Parent;
    // For a node at level 3 and a wanted level of 1, the climb above has reached its ancestor at
    // level 1, and the search begins at that ancestor's next sibling.
    return node == root_ ? nullptr : FirstAtLevelFrom(node->NextSibling, nodeLevel, true);
}

PVNode TBaseVTree::GetPreviousLevel(PVNode node, std::uint32_t nodeLevel) {
    if (node == nullptr || node == root_) return nullptr;
    std::uint32_t level = GetNodeLevel(node);
    if (level > nodeLevel) {
        // An ancestor comes before its descendants.
        for (; level > nodeLevel; --level) node = node->Parent;
        if (!node->States.Contains(vsInitialized)) InitNode(node);
        return node;
    }
    while (node != root_ && node->PrevSibling == nullptr) node = node->Parent;
    return node == root_ ? nullptr : FirstAtLevelFrom(node->PrevSibling, nodeLevel, false);
}

// Walks existing nodes without creating any, so a level whose nodes have not been made yet yields
// null. Only the node found is initialised.
PVNode TBaseVTree::GetFirstLevel(std::uint32_t nodeLevel) {
    PVNode result = GetFirstNoInit(true);
    while (result != nullptr && GetNodeLevel(result) != nodeLevel) result = GetNextNoInit(result, true);
    if (result != nullptr && !result->States.Contains(vsInitialized)) InitNode(result);
    return result;
}

// Takes the next sibling whether it is visible or not; GetNextVisibleSibling is the one that skips
// hidden nodes.
PVNode TBaseVTree::GetNextSibling(PVNode node) {
    if (node == nullptr) return nullptr;
    PVNode result = node->NextSibling;
    if (result != nullptr && !result->States.Contains(vsInitialized)) InitNode(result);
    return result;
}

PVNode TBaseVTree::GetPreviousSibling(PVNode node) {
    if (node == nullptr) return nullptr;
    PVNode result = node->PrevSibling;
    if (result != nullptr && !result->States.Contains(vsInitialized)) InitNode(result);
    return result;
}

// ---------------------------------------------------------------------------
// visible order

// The nearest visible sibling after (forward) or before the node; init
// initialises the siblings passed on the way.
PVNode TBaseVTree::VisibleSibling(PVNode node, bool forward, bool init) {
    cl::Assert(node != nullptr && node != root_, u"Invalid parameter.");
    // Only the sibling's own visible flag is tested. Whether the parent is expanded or its
    // ancestors are shown is for the caller to know.
    for (PVNode run = forward ? node->NextSibling : node->PrevSibling; run != nullptr;
         run = forward ? run->NextSibling : run->PrevSibling) {
        if (init && !run->States.Contains(vsInitialized)) InitNode(run);
        if (run->States.Contains(vsVisible)) return run;
    }
    return nullptr;
}

PVNode TBaseVTree::GetNextVisibleSibling(PVNode node) {
    return VisibleSibling(node, true, true);
}
PVNode TBaseVTree::GetNextVisibleSiblingNoInit(PVNode node) {
    return VisibleSibling(node, true, false);
}
PVNode TBaseVTree::GetPreviousVisibleSibling(PVNode node) {
    return VisibleSibling(node, false, true);
}
PVNode TBaseVTree::GetPreviousVisibleSiblingNoInit(PVNode node) {
    return VisibleSibling(node, false, false);
}

// Climbs past ancestors that cannot be seen themselves and ends at the hidden root if there is no
// other. The ancestor found may be collapsed, so callers that need the node's row must still check
// that.
PVNode TBaseVTree::GetVisibleParent(PVNode node) const {
    cl::Assert(node != nullptr, u"Node must not be nil.");
    cl::Assert(node != root_, u"Node must not be the hidden root node.");
    PVNode result = node->Parent;
    while (result != root_ && !IsNodeFullyVisible(result)) result = result->Parent;
    return result;
}

// Does not ask whether the node is expanded or shown, in contrast to LastVisibleChild. Callers
// that want a row on screen check the expanded state themselves.
PVNode TBaseVTree::FirstVisibleChild(PVNode node, bool init) {
    PVNode result = init ? GetFirstChild(node) : (node == nullptr ? root_ : node)->FirstChild;
    if (result != nullptr && !result->States.Contains(vsVisible)) result = VisibleSibling(result, true, init);
    return result;
}

// Checks the whole chain above the node once and then hands over to the variant that takes this as
// given. A collapsed node has no visible children here, even if their own flags are set.
PVNode TBaseVTree::LastVisibleChild(PVNode node, bool init) {
    if (node == nullptr) node = root_;
    if (!node->States.Contains(vsExpanded) || !IsNodeFullyVisible(node)) return nullptr;
    return LastVisibleChildOfShown(node, init);
}

// May be called just for a node known to be shown, since only the expanded state is tested here.
PVNode TBaseVTree::LastVisibleChildOfShown(PVNode node, bool init) {
    if (!node->States.Contains(vsExpanded)) return nullptr;
    PVNode result = init ? GetLastChild(node) : node->LastChild;
    if (result != nullptr && !result->States.Contains(vsVisible)) result = VisibleSibling(result, false, init);
    return result;
}

// Finds the last row below a node by going down through last visible children until one is
// collapsed or has none. With children above their parent, the last visible child is drawn below
// its own children and is itself the last row.
PVNode TBaseVTree::LastVisible(PVNode node, bool init, bool considerChildrenAbove) {
    PVNode result = LastVisibleChild(node, init);
    if (considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove)) return result;
    // Each step down is a visible child of a node on screen, so on screen
    // itself: asking again up the whole chain at every level would make a
    // deep chain quadratic.
    while (result != nullptr) {
        PVNode next = LastVisibleChildOfShown(result, init);
        if (next == nullptr) break;
        result = next;
    }
    return result;
}

PVNode TBaseVTree::GetFirstVisibleChild(PVNode node) {
    return FirstVisibleChild(node, true);
}
PVNode TBaseVTree::GetFirstVisibleChildNoInit(PVNode node) {
    return FirstVisibleChild(node, false);
}
PVNode TBaseVTree::GetLastVisibleChild(PVNode node) {
    return LastVisibleChild(node, true);
}
PVNode TBaseVTree::GetLastVisibleChildNoInit(PVNode node) {
    return LastVisibleChild(node, false);
}

PVNode TBaseVTree::GetLastVisible(PVNode node, bool considerChildrenAbove) {
    return LastVisible(node, true, considerChildrenAbove);
}

PVNode TBaseVTree::GetLastVisibleNoInit(PVNode node, bool considerChildrenAbove) {
    return LastVisible(node, false, considerChildrenAbove);
}

// Returns the first row below the node, null meaning the whole tree. Pending children are created
// first. If the first child cannot be seen, the visible walk continues from it.
PVNode TBaseVTree::GetFirstVisible(PVNode node, bool considerChildrenAbove) {
    if (node == nullptr) node = root_;
    if (!node->States.Contains(vsHasChildren)) return nullptr;
    if (node->ChildCount == 0) InitNodeChildren(node);
    PVNode child = GetFirstChild(node);
    if (child == nullptr) return nullptr;
    if (IsNodeFullyVisible(child)) {
        // With children above, the first row is found by going down through first visible children
        // as long as the nodes are expanded.
        if (considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove))
            while (child->States.Contains(vsExpanded) && GetFirstVisibleChild(child) != nullptr)
                child = GetFirstVisibleChild(child);
        return child;
    }
    return GetNextVisible(child, considerChildrenAbove);
}

// Works like GetFirstVisible on the nodes that exist. Children announced but not created give
// null, since none are made here.
PVNode TBaseVTree::GetFirstVisibleNoInit(PVNode node, bool considerChildrenAbove) {
    if (node == nullptr) node = root_;
    if (!node->States.Contains(vsHasChildren)) return nullptr;
    PVNode child = node->FirstChild;
    if (child == nullptr) return nullptr;
    if (IsNodeFullyVisible(child)) {
        if (considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove))
            while (child->States.Contains(vsExpanded) && GetFirstVisibleChildNoInit(child) != nullptr)
                child = GetFirstVisibleChildNoInit(child);
        return child;
    }
    return GetNextVisibleNoInit(child, considerChildrenAbove);
}

// Shared by GetNextVisible and GetNextVisibleNoInit; init decides whether nodes and children are
// prepared on the way. A node without a row is first replaced by the one that stands for its
// hidden branch, after which the normal order applies.
PVNode TBaseVTree::NextVisibleWalk(PVNode node, bool init, bool considerChildrenAbove) {
    if (node == nullptr || node == root_) return nullptr;
    if (!IsNodeFullyVisible(node)) {
        // A node that cannot be seen continues after the part of its branch
        // that cannot be seen, below its nearest visible ancestor.
        PVNode visibleParent = GetVisibleParent(node);
        // If the nearest shown ancestor is collapsed, it hides the branch and the walk goes on
        // after it. If it is expanded, the hidden part starts at one of its direct children, and
        // the climb stops there so that later siblings of that child are still found.
        if (visibleParent != root_ && !visibleParent->States.Contains(vsExpanded)) {
            node = visibleParent;
        } else {
            while (node->Parent != visibleParent) node = node->Parent;
        }
        if (!(considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove)))
            return NextVisibleAfterSubtree(node, init);
    } else if (!(considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove))) {
        // In the usual order an expanded node is followed by its first visible child. If it is
        // collapsed or all its children are hidden, the next row lies beyond its subtree.
        if (node->States.Contains(vsExpanded)) {
            if (init && HasChildrenOnDemand(node)) InitNodeChildren(node);
            for (PVNode child = node->FirstChild; child != nullptr; child = child->NextSibling) {
                if (init && !child->States.Contains(vsInitialized)) InitNode(child);
                if (child->States.Contains(vsVisible)) return child;
            }
        }
        return NextVisibleAfterSubtree(node, init);
    }
    // Children above their parent: the deepest visible first descendant of the
    // next visible sibling, else the parent.
    for (PVNode run = node;;) {
        if (run->NextSibling == nullptr) {
            PVNode parent = run->Parent;
            if (parent == root_) return nullptr;
            // After the last sibling comes the parent, drawn below its children. The hidden root
            // has no row, so reaching it ends the walk.
            if (parent->States.Contains(vsVisible)) return parent;
            run = parent;
            continue;
        }
        run = run->NextSibling;
        if (init && !run->States.Contains(vsInitialized)) InitNode(run);
        // A hidden sibling is passed over with its whole subtree, because nothing below it can
        // have a row.
        if (!run->States.Contains(vsVisible)) continue;
        for (;;) {
            if (!run->States.Contains(vsExpanded)) break;
            if (init && HasChildrenOnDemand(run)) InitNodeChildren(run);
            PVNode first = run->FirstChild;
            if (first == nullptr) break;
            if (init && !first->States.Contains(vsInitialized)) InitNode(first);
            if (!first->States.Contains(vsVisible)) break;
            run = first;
        }
        return run;
    }
}

// Looks through the later siblings of the node and then of each ancestor. Just the siblings' own
// flags are read, so the ancestors must be shown and expanded; NextVisibleWalk sees to that by
// starting from a shown node or from the top of a hidden branch.
PVNode TBaseVTree::NextVisibleAfterSubtree(PVNode node, bool init) {
    for (PVNode run = node; run != root_; run = run->Parent) {
        for (PVNode sibling = run->NextSibling; sibling != nullptr; sibling = sibling->NextSibling) {
            if (init && !sibling->States.Contains(vsInitialized)) InitNode(sibling);
            if (sibling->States.Contains(vsVisible)) return sibling;
        }
    }
    return nullptr;
}

// The row above a node is the last row of its nearest visible earlier sibling. If A is expanded
// with children a1 and a2 and B follows it, the row above B is a2; with A collapsed it is A. A
// first child has its parent above it.
PVNode TBaseVTree::PreviousVisibleBefore(PVNode node, bool init) {
    for (PVNode sibling = node->PrevSibling; sibling != nullptr; sibling = sibling->PrevSibling) {
        if (init && !sibling->States.Contains(vsInitialized)) InitNode(sibling);
        if (!sibling->States.Contains(vsVisible)) continue;
        PVNode last = init ? GetLastVisible(sibling, false) : GetLastVisibleNoInit(sibling, false);
        // Null means that the sibling shows no children, so its own row is the nearest.
        return last != nullptr ? last : sibling;
    }
    return node->Parent == root_ ? nullptr : node->Parent;
}

PVNode TBaseVTree::GetNextVisible(PVNode node, bool considerChildrenAbove) {
    return NextVisibleWalk(node, true, considerChildrenAbove);
}

PVNode TBaseVTree::GetNextVisibleNoInit(PVNode node, bool considerChildrenAbove) {
    return NextVisibleWalk(node, false, considerChildrenAbove);
}

PVNode TBaseVTree::GetPreviousVisible(PVNode node, bool considerChildrenAbove) {
    return PreviousVisibleWalk(node, true, considerChildrenAbove);
}

PVNode TBaseVTree::GetPreviousVisibleNoInit(PVNode node, bool considerChildrenAbove) {
    return PreviousVisibleWalk(node, false, considerChildrenAbove);
}

PVNode TBaseVTree::PreviousVisibleWalk(PVNode node, bool init, bool considerChildrenAbove) {
    if (node == nullptr || node == root_) return nullptr;
    const bool childrenAbove = considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove);
    bool ownChildren = true;
    if (!IsNodeFullyVisible(node)) {
        PVNode visibleParent = GetVisibleParent(node);
        // Below a collapsed ancestor: with children below their parent that
        // ancestor is the row just above, with children above it is the row
        // just below.
        if (visibleParent != root_ && !visibleParent->States.Contains(vsExpanded)) {
            if (!childrenAbove) return visibleParent;
            node = visibleParent;
        } else {
            while (node->Parent != visibleParent) node = node->Parent;
        }
        ownChildren = false;
    }
    if (!childrenAbove) return PreviousVisibleBefore(node, init);
    // Children above their parent: the exact reverse of the forward walk. A
    // shown node's last visible child is drawn right above it; else the row
    // above is the nearest visible earlier sibling of the node or an ancestor.
    if (ownChildren && node->States.Contains(vsExpanded)) {
        if (init && HasChildrenOnDemand(node)) InitNodeChildren(node);
        for (PVNode child = node->LastChild; child != nullptr; child = child->PrevSibling) {
            if (init && !child->States.Contains(vsInitialized)) InitNode(child);
            if (child->States.Contains(vsVisible)) return child;
        }
    }
    for (PVNode run = node; run != root_; run = run->Parent) {
        for (PVNode sibling = run->PrevSibling; sibling != nullptr; sibling = sibling->PrevSibling) {
            if (init && !sibling->States.Contains(vsInitialized)) InitNode(sibling);
            // The sibling is returned without a descent: its children are drawn above it, which
            // makes it the bottom row of its block.
            if (sibling->States.Contains(vsVisible)) return sibling;
        }
        // The first shown child: the row above it is the one above its
        // parent's whole block, the parent itself being drawn below.
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// searches for flagged nodes

PVNode TBaseVTree::FindFlagged(PVNode node, const std::function<bool(PVNode)>& test, bool considerChildrenAbove,
                               bool forward) {
    PVNode result = nullptr;
    // Null or the hidden root starts at the end the walk comes from, and that node is tested too.
    // With any other start the node itself is left out, so repeated calls move on from hit to hit.
    if (node == nullptr || node == root_)
        result = forward ? GetFirstNoInit(considerChildrenAbove) : GetLastNoInit(nullptr, considerChildrenAbove);
    else
        result = forward ? GetNextNoInit(node, considerChildrenAbove) : GetPreviousNoInit(node, considerChildrenAbove);
    // The test sees nodes that may not be initialised, and children not yet created are not found.
    // This keeps a search over a large tree from filling it; just the hit is initialised before it
    // is returned.
    while (result != nullptr && !test(result))
        result =
            forward ? GetNextNoInit(result, considerChildrenAbove) : GetPreviousNoInit(result, considerChildrenAbove);
    if (result != nullptr && !result->States.Contains(vsInitialized)) InitNode(result);
    return result;
}

PVNode TBaseVTree::GetNextSelected(PVNode node, bool considerChildrenAbove) {
    // With nothing selected the answer is known at once, which saves a walk over every existing
    // node.
    if (SelectedCount() == 0) return nullptr;
    return FindFlagged(
        node, [](PVNode n) { return n->States.Contains(vsSelected); }, considerChildrenAbove, true);
}

// Passing null makes the search start with the first node, so that node is itself a candidate.
PVNode TBaseVTree::GetFirstSelected(bool considerChildrenAbove) {
    return GetNextSelected(nullptr, considerChildrenAbove);
}

PVNode TBaseVTree::GetPreviousSelected(PVNode node, bool considerChildrenAbove) {
    if (SelectedCount() == 0) return nullptr;
    return FindFlagged(
        node, [](PVNode n) { return n->States.Contains(vsSelected); }, considerChildrenAbove, false);
}

// Compares with exactly the state given; other states are passed over, so each one needs its own
// search.
PVNode TBaseVTree::GetNextChecked(PVNode node, TCheckState state, bool considerChildrenAbove) {
    return FindFlagged(
        node, [state](PVNode n) { return n->CheckState == state; }, considerChildrenAbove, true);
}

PVNode TBaseVTree::GetFirstChecked(TCheckState state, bool considerChildrenAbove) {
    return GetNextChecked(nullptr, state, considerChildrenAbove);
}

PVNode TBaseVTree::GetPreviousChecked(PVNode node, TCheckState state, bool considerChildrenAbove) {
    return FindFlagged(
        node, [state](PVNode n) { return n->CheckState == state; }, considerChildrenAbove, false);
}

PVNode TBaseVTree::GetNextCutCopy(PVNode node, bool considerChildrenAbove) {
    // The node flags are looked at just while a cut or copy is pending; otherwise the result is
    // null whatever flags the nodes carry.
    if (!states_.Intersects({tsCutPending, tsCopyPending})) return nullptr;
    return FindFlagged(
        node, [](PVNode n) { return n->States.Contains(vsCutOrCopy); }, considerChildrenAbove, true);
}

PVNode TBaseVTree::GetFirstCutCopy(bool considerChildrenAbove) {
    return GetNextCutCopy(nullptr, considerChildrenAbove);
}

PVNode TBaseVTree::GetPreviousCutCopy(PVNode node, bool considerChildrenAbove) {
    if (!states_.Intersects({tsCutPending, tsCopyPending})) return nullptr;
    return FindFlagged(
        node, [](PVNode n) { return n->States.Contains(vsCutOrCopy); }, considerChildrenAbove, false);
}

// ---------------------------------------------------------------------------
// callback walk, positions, levels

PVNode TBaseVTree::IterateSubtree(PVNode node, const TVTGetNodeProc& callback, void* data, TVNodeStates filter,
                                  bool doInit, bool childNodesOnly) {
    cl::Assert(node != root_, u"Node must not be the hidden root node.");
    // The callback may start another walk. Remembering whether the state was set already leaves it
    // to the outermost call to clear it, so an inner walk does not end the iterating state too
    // early.
    const bool wasIterating = states_.Contains(tsIterating);
    DoStateChange({tsIterating});
    PVNode result = nullptr;
    {
        // Clears the state when a callback throws. On the normal way out the guard is dismissed
        // and the state is changed after the block, outside the QuietScope.
        auto leaveQuietly = cl::MakeScopeGuard([this, wasIterating] {
            QuietScope quiet;
            if (!wasIterating) DoStateChange({}, {tsIterating});
        });
        result = IterateNodes(node, callback, data, filter, doInit, childNodesOnly);
        leaveQuietly.Dismiss();
    }
    if (!wasIterating) DoStateChange({}, {tsIterating});
    return result;
}

PVNode TBaseVTree::IterateNodes(PVNode node, const TVTGetNodeProc& callback, void* data, TVNodeStates filter,
                                bool doInit, bool childNodesOnly) {
    // Visits the nodes in tree order and returns the one at which the callback asked to stop, or
    // null if the walk ran to its end or had nothing to visit.
    PVNode stop = nullptr;
    PVNode run = nullptr;
    if (node == nullptr) {
        run = GetFirstNoInit();
    } else {
        // The end marker is the first node beyond the subtree, null when nothing follows. It is
        // fetched once before the first callback, so it has to stay in the tree for the whole
        // walk.
        stop = NextNoInitSkippingSubtree(node);
        run = node;
        if (doInit && !run->States.Contains(vsInitialized)) InitNode(run);
    }
    // For the whole tree the start is the hidden root, which is never visited
    // anyway; skipping the first top-level node there would lose nodes.
    if (childNodesOnly && node != nullptr) {
        if (doInit && HasChildrenOnDemand(run)) InitNodeChildren(run);
        // Without this check a childless node's successor would lie outside its subtree. With a
        // child present, the next step is surely the first child.
        if (run->FirstChild == nullptr) return nullptr;
        run = doInit ? GetNext(run) : GetNextNoInit(run);
    }
    while (run != nullptr && run != stop) {
        // An empty filter accepts each node; otherwise a node needs all the states in it, not just
        // one. Nodes that fail are skipped, but their children are still visited.
        if (filter.Empty() || run->States.ContainsAll(filter)) {
            bool abort = false;
            callback(*this, run, data, abort);
            if (abort) return run;
        }
        // The step is taken from the node just handed to the callback, so that node must still
        // exist when the callback returns.
        run = doInit ? GetNext(run) : GetNextNoInit(run);
    }
    return nullptr;
}

// Counts the nodes before this one in tree order, visible or not. Null and the hidden root give 0,
// the same as the first node.
std::uint32_t TBaseVTree::AbsoluteIndex(PVNode node) {
    std::uint32_t result = 0;
    if (node == nullptr || node == root_) return 0;
    // The sums below read TotalCount, so counts still deferred have to be settled first.
    SettleDeferredCounts();
    while (node != root_) {
        if (!node->States.Contains(vsInitialized)) InitNode(node);
        // Stepping to an earlier sibling adds its whole subtree, itself included; stepping to a
        // parent adds one. If A has two children and B follows with b1 and b2, then b2 gets 1 for
        // b1, 1 for B and 3 for A, which makes 5.
        if (node->PrevSibling != nullptr) {
            node = node->PrevSibling;
            result += node->TotalCount;
        } else {
            node = node->Parent;
            if (node != root_) ++result;
        }
    }
    return result;
}

// Top-level nodes are at level 0, as are null and the hidden root. The level is not stored but
// counted by climbing, so the cost grows with the depth.
std::uint32_t TBaseVTree::GetNodeLevel(PVNode node) const {
    std::uint32_t level = 0;
    if (node == nullptr || node == root_) return 0;
    for (PVNode run = node->Parent; run != root_; run = run->Parent) ++level;
    return level;
}

// Looks at strict ancestors: a node is not its own parent. The hidden root counts as a parent of
// every other node, which is answered after the climb because the loop stops short of it.
bool TBaseVTree::HasAsParent(PVNode node, PVNode potentialParent) const {
    if (node == nullptr || potentialParent == nullptr || node == potentialParent || node == root_) return false;
    for (PVNode run = node->Parent; run != root_; run = run->Parent)
        if (run == potentialParent) return true;
    return potentialParent == root_;
}

// Negative means that node1 comes first, positive that node2 does. Between separate branches the
// result is a distance of sibling indexes and not just 1 or -1, so callers should test its sign.
int TBaseVTree::ComparePositions(PVNode node1, PVNode node2, bool considerChildrenAbove) const {
    cl::Assert(node1 != nullptr && node2 != nullptr, u"Nodes must never be nil.");
    if (node1 == node2) return 0;
    const bool above = considerChildrenAbove && options_->PaintOptions().Contains(toChildrenAbove);
    // The ancestor cases must be settled before the climb, which would bring both nodes to the
    // same one and make them look equal. With children above, the descendant comes first.
    if (HasAsParent(node1, node2)) return above ? -1 : 1;
    if (HasAsParent(node2, node1)) return above ? 1 : -1;
    std::uint32_t level1 = GetNodeLevel(node1);
    std::uint32_t level2 = GetNodeLevel(node2);
    for (; level1 > level2; --level1) node1 = node1->Parent;
    for (; level2 > level1; --level2) node2 = node2->Parent;
    // With both at the same depth, climbing in step ends at the two siblings whose branches hold
    // the nodes, and their order decides.
    while (node1->Parent != node2->Parent) {
        node1 = node1->Parent;
        node2 = node2->Parent;
    }
    // The indexes are widened to signed values before the subtraction, so that 1 against 4 gives
    // -3 and does not wrap.
    return static_cast<int>(static_cast<std::int64_t>(NodeIndex(node1)) - static_cast<std::int64_t>(NodeIndex(node2)));
}

// Positive when node2 lies deeper: a node at level 1 against one at level 3 gives 2. The levels
// are unsigned, so they are converted before being subtracted.
int TBaseVTree::LevelDifference(PVNode node1, PVNode node2) const {
    cl::Assert(node1 != nullptr && node2 != nullptr, u"Both nodes must be Assigned.");
    return static_cast<int>(GetNodeLevel(node2)) - static_cast<int>(GetNodeLevel(node1));
}

// Walks in tree order, so the result is sorted without a separate sort. Nothing is initialised or
// created on the way, which lets the method be const.
TNodeArray TBaseVTree::CollectFlagged(TVNodeState flag, bool resolve, std::size_t reserve) const {
    TNodeArray result;
    result.reserve(reserve);
    PVNode run = GetFirstNoInit();
    while (run != nullptr) {
        if (run->States.Contains(flag)) {
            result.push_back(run);
            // With resolve, a flagged node stands for its whole subtree, and flagged nodes below
            // it are left out. An operation on the result then does not meet a node a second time
            // through its ancestor.
            if (resolve) {
                run = NextNoInitSkippingSubtree(run);
                continue;
            }
        }
        run = GetNextNoInit(run);
    }
    return result;
}

TNodeArray TBaseVTree::GetSortedSelection(bool resolve) const {
    return CollectFlagged(vsSelected, resolve, static_cast<std::size_t>(SelectedCount()));
}

TNodeArray TBaseVTree::GetSortedCutCopySet(bool resolve) const {
    // The 100 is just the room reserved at first; the array grows beyond it when more nodes are
    // flagged.
    return CollectFlagged(vsCutOrCopy, resolve, 100);
}

// ---------------------------------------------------------------------------
// counts

std::uint32_t TBaseVTree::CheckedCount() const {
    std::uint32_t count = 0;
    // Counts the one state csCheckedNormal, so nodes in any other check state are left out. The
    // count is made afresh by a walk over all existing nodes at each call.
    for (PVNode run = GetFirstNoInit(); run != nullptr; run = GetNextNoInit(run))
        if (run->CheckState == csCheckedNormal) ++count;
    return count;
}

// Unlike GetNextCutCopy it does not ask whether a cut or copy is pending; it walks the existing
// nodes and counts the flags as they stand.
std::uint32_t TBaseVTree::CutCopyCount() const {
    std::uint32_t count = 0;
    for (PVNode run = GetFirstNoInit(); run != nullptr; run = GetNextNoInit(run))
        if (run->States.Contains(vsCutOrCopy)) ++count;
    return count;
}

} // namespace tv
