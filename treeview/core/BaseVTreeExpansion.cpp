// Expansion, visibility, sorting, the update lock and synchronous mode,
// re-initialisation, row heights and copying a tree's settings.
#include "treeview/core/TBaseVTree.h"

#include "classlib/core/ScopeGuard.h"
#include "treeview/columns/TVTHeader.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace tv {

// ---------------------------------------------------------------------------
// expanding and collapsing

void TBaseVTree::SetNodeExpanded(PVNode node, bool value) {
    // ToggleNode only flips the state, so a node already in the wanted state must be stopped here
    // or it would go the wrong way. Null and the hidden root are ignored without an error.
    if (node == nullptr || node == root_ || node->States.Contains(vsExpanded) == value) return;
    ToggleNode(node);
}

// ApplyToggle changes the node's state and totals, and ToggleViewChanged then moves the rows on
// screen. vsToggling turns away a second toggle of the same node from one of its own handlers. A
// handler may still toggle another node: wasToggling makes that inner call leave tsToggling set
// for the outer one.
void TBaseVTree::ToggleNode(PVNode node) {
    cl::Assert(node != nullptr, u"Node must not be nil.");
    if (node->States.Intersects({vsDeleting, vsToggling})) return;
    RefuseWhileFreeingOrSorting();
    OperationScope operation(*this);
    const bool wasToggling = states_.Contains(tsToggling);
    DoStateChange({tsToggling});
    node->States.Include(vsToggling);
    {
        // This runs only when a handler or a later step raises. A vsToggling left behind would
        // make the early return above refuse the node on each later call. On the normal path the
        // guard is dismissed and the same two marks are cleared below, outside the QuietScope.
        auto leaveQuietly = cl::MakeScopeGuard([this, node, wasToggling] {
            QuietScope quiet;
            node->States.Exclude(vsToggling);
            if (!wasToggling) DoStateChange({}, {tsToggling});
        });
        bool expanding = false;
        std::int64_t delta = 0;
        cl::TRect rowBefore;
        // The view follows while the toggle's state holds: an animation has
        // moved the rows on the screen already.
        if (ApplyToggle(node, expanding, delta, rowBefore)) {
            MarkCacheInvalid();
            // Under an update lock only the ranges are brought up to date. Cache validation,
            // scroll bars and repainting are left to the end of the update.
            if (updateCount_ > 0) {
                RecomputeScrollRanges();
            } else {
                QueueCacheValidation();
                ToggleViewChanged(node, static_cast<std::int32_t>(delta), expanding, rowBefore);
            }
        }
        leaveQuietly.Dismiss();
    }
    node->States.Exclude(vsToggling);
    if (!wasToggling) DoStateChange({}, {tsToggling});
}

// Returns false when DoCollapsing or DoExpanding refuses, and then neither vsExpanded nor the
// totals have changed here. Otherwise delta is the signed change of the node's total height,
// negative for a collapse, and rowBefore is filled only where ToggleMovesView asks for it.
bool TBaseVTree::ApplyToggle(PVNode node, bool& expanding, std::int64_t& delta, cl::TRect& rowBefore) {
    StopCacheValidation();
    expanding = !node->States.Contains(vsExpanded);
    if (!expanding) {
        if (!DoCollapsing(node)) return false;
        // A 20-pixel node with two visible 20-pixel children has a TotalHeight of 60, so delta is
        // 20 - 60 = -40. The cast to 64 bits matters because unsigned arithmetic would wrap here
        // instead of going negative.
        delta = static_cast<std::int64_t>(node->NodeHeight) - node->TotalHeight;
        AnimateToggle(node, delta, false);
        // FullExpand and FullCollapse set totalsDeferred_ and rebuild the heights and the visible
        // count once at their end, so the bookkeeping per node is skipped. The last argument of
        // PropagateTotalHeight tells a new height (false, as here) from a difference (true, as
        // when expanding).
        if (!totalsDeferred_) {
            PropagateTotalHeight(node, node->NodeHeight, false);
            if (IsNodeFullyVisible(node)) visibleCount_ -= CountVisibleChildren(node);
        }
        // The flag goes only after the visible children were counted, and expanding sets it before
        // counting. Both directions thus count the same open node, and what is subtracted matches
        // what was added.
        node->States.Exclude(vsExpanded);
        DoCollapsed(node);
        if (options_->AutoOptions().Contains(toAutoFreeOnCollapse) && node->ChildCount > 0) {
            DeleteChildren(node, false);
            // Keeps the node expandable: with vsHasChildren set and no children left, the next
            // expansion calls InitNodeChildren and builds them anew.
            node->States.Include(vsHasChildren);
        }
        return true;
    }
    if (!DoExpanding(node)) return false;
    // The node and its children must exist before their heights are added up below. Children that
    // were only promised by vsHasChildren are created at this point.
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    if (node->States.Contains(vsHasChildren) && node->ChildCount == 0) InitNodeChildren(node);
    // InitNode may have opened the node already through the application's
    // initial states; then there is nothing left to add.
    if (!node->States.Contains(vsExpanded)) {
        for (PVNode child = node->FirstChild; child != nullptr; child = child->NextSibling)
            if (child->States.Contains(vsVisible)) delta += child->TotalHeight;
        // The row has to be read before vsExpanded and the totals change, since with the children
        // above the node its own row moves down by their height.
        if (ToggleMovesView(node, true)) rowBefore = GetDisplayRect(node, NoColumn, false);
        AnimateToggle(node, delta, true);
        node->States.Include(vsExpanded);
        if (!totalsDeferred_) {
            PropagateTotalHeight(node, delta, true);
            if (IsNodeFullyVisible(node)) visibleCount_ += CountVisibleChildren(node);
        }
    }
    // Reached also when InitNode opened the node itself. The toggle still counts as done, with a
    // delta of 0.
    DoExpanded(node);
    return true;
}

bool TBaseVTree::ToggleMovesView(PVNode node, bool expanding) const {
    // Only an expansion with the children above reads the row as it was;
    // the other cases work from the totals alone.
    return expanding && options_->PaintOptions().Contains(toChildrenAbove) && updateCount_ == 0 &&
           !states_.Intersects({tsExpanding, tsPainting}) && node->ChildCount > 0;
}

void TBaseVTree::ToggleViewChanged(PVNode node, std::int32_t delta, bool expanded, const cl::TRect& rowBefore) {
    if (node->ChildCount == 0) {
        InvalidateNode(node);
        return;
    }
    // The ranges come first because the adjustment below compares rangeY_ with the window height.
    // The scroll bars follow last, when the offset is settled.
    RecomputeScrollRanges();
    // A node whose rows are not on screen moves nothing there; and placing it
    // as the top or bottom row would open its ancestors.
    bool repaintAll = true;
    if (!states_.Intersects({tsExpanding, tsPainting}) && IsNodeFullyVisible(node))
        repaintAll = AdjustViewAfterToggle(node, delta, expanded, rowBefore);
    UpdateScrollBars(true);
    if (repaintAll)
        Invalidate();
    else
        InvalidateToBottom(node);
}

// Returns true when the whole window has to be repainted, and false when repainting from the node
// down is enough.
bool TBaseVTree::AdjustViewAfterToggle(PVNode node, std::int32_t delta, bool expanded, const cl::TRect& rowBefore) {
    const bool childrenAbove = options_->PaintOptions().Contains(toChildrenAbove);
    // delta is negative here, so subtracting it raises the offset. If 40 pixels of rows above the
    // node vanish, delta is -40 and an offset of -200 becomes -160, which puts the node back where
    // it stood.
    if (!expanded) {
        // The rows that went were above the node: the node keeps its place.
        if (childrenAbove) SetOffsetY(offsetY_ - delta);
        return true;
    }
    // True when the node and its new rows fit the window together: a 20-pixel node with 300 pixels
    // of new rows needs 320 and fits a window of 400, but not one of 300.
    const bool fits = static_cast<std::int64_t>(node->NodeHeight) + delta <= ClientHeight();
    if (childrenAbove) {
        AdjustViewAfterExpandingAbove(node, delta, fits, rowBefore);
        return true;
    }
    if (!options_->AutoOptions().Contains(toAutoScrollOnExpand)) return true;
    // Just far enough to show the last new row, or, when the new rows cannot
    // all be shown with the node, as many of them as the window holds.
    if (fits) return ScrollIntoView(GetLastVisible(node, true), false, false);
    SetTopNode(node);
    return true;
}

// Take a 400-pixel window, an old row from 100 to 120 and a tree that fills the window. With delta
// 60, 100 - 60 is 40, so the node keeps its place. With delta 160 there is no room above, but 180
// pixels fit, so the first new row goes to the top. With delta 500 nothing fits and the node
// becomes the bottom row.
void TBaseVTree::AdjustViewAfterExpandingAbove(PVNode node, std::int32_t delta, bool fits, const cl::TRect& rowBefore) {
    const int clientHeight = ClientHeight();
    const bool rowWasShown = rowBefore.Bottom <= clientHeight;
    const bool keepPlace = !options_->AutoOptions().Contains(toAutoScrollOnExpand) || fits;
    // The client height is raised to at least 0 before the cast, since a negative value would turn
    // into a huge unsigned one and the comparison would fail.
    if (keepPlace && rangeY_ >= static_cast<std::uint32_t>(std::max(clientHeight, 0)) &&
        static_cast<std::int64_t>(rowBefore.Top) - delta >= 0 && rowWasShown) {
        // The new rows fit above the node where it stands.
        SetOffsetY(offsetY_ - delta);
    } else if (fits && rowWasShown) {
        // The topmost new row becomes the top row.
        PVNode first = GetFirstVisible(node, true);
        if (first != nullptr) SetOffsetY(offsetY_ - GetDisplayRect(first, NoColumn, false).Top);
    } else {
        SetBottomNode(node);
    }
}

// Null and the hidden root both mean the whole tree. Nodes are initialised and their children
// created as the walk reaches them, so this can build every branch that the application supplies
// on demand.
void TBaseVTree::FullExpand(PVNode node) {
    if (root_->FirstChild == nullptr) return;
    if (node == root_) node = nullptr;
    RefuseWhileFreeingOrSorting();
    // The events of the start hold the node already: a handler's delete is
    // refused there. Those of the end come once the walk is over.
    auto opening = std::make_unique<OperationScope>(*this);
    DoStateChange({tsExpanding});
    {
        auto leaveQuietly = cl::MakeScopeGuard([this] {
            QuietScope quiet;
            DoStateChange({}, {tsExpanding});
        });
        UpdateBlock update(*this);
        {
            OperationScope operation(*this);
            // The inner scope is already held when the opening one is released, so the tree is
            // under an operation without a gap between the two.
            opening.reset();
            // Declared inside this block so that its destructor rebuilds heights and visible count
            // before update.End() computes the scroll ranges from them.
            DeferredTotals deferred(*this);
            // The first node behind the subtree, fixed before the walk starts. Children created on
            // the way lie inside the subtree and so come before it; null lets the walk run to the
            // end of the tree.
            PVNode stop = node != nullptr ? NextNoInitSkippingSubtree(node) : nullptr;
            PVNode run = node != nullptr ? node : root_->FirstChild;
            if (run != nullptr && !run->States.Contains(vsInitialized)) InitNode(run);
            while (run != nullptr && run != stop) {
                // The toggle has to come before GetNext: it may create the node's children, and
                // the walk then goes on into them.
                if (!run->States.Contains(vsExpanded)) ToggleNode(run);
                run = GetNext(run);
            }
        }
        update.End();
        leaveQuietly.Dismiss();
    }
    DoStateChange({}, {tsExpanding});
}

void TBaseVTree::FullCollapse(PVNode node) {
    if (root_->FirstChild == nullptr) return;
    if (node == root_) node = nullptr;
    RefuseWhileFreeingOrSorting();
    auto opening = std::make_unique<OperationScope>(*this);
    DoStateChange({tsCollapsing});
    {
        auto leaveQuietly = cl::MakeScopeGuard([this] {
            QuietScope quiet;
            DoStateChange({}, {tsCollapsing});
        });
        UpdateBlock update(*this);
        {
            OperationScope operation(*this);
            opening.reset();
            DeferredTotals deferred(*this);
            // ToggleNode flips, so the vsExpanded test is what keeps this walk from opening closed
            // nodes.
            auto collapsible = [](PVNode n) {
                return n->States.Contains(vsExpanded) && n->States.Contains(vsHasChildren);
            };
            // Going backwards reaches children before their parents, so inner branches are closed
            // before the ones that hold them.
            for (PVNode run = GetLastVisibleNoInit(node, true); run != nullptr && run != node;) {
                // The previous node stands before run in tree order and so never inside its
                // subtree. It survives when toAutoFreeOnCollapse deletes the children of run.
                PVNode previous = GetPreviousNoInit(run);
                if (collapsible(run)) ToggleNode(run);
                run = previous;
            }
            // The loop stops at the node itself, which is closed last, after everything below it.
            // For the whole tree node is null and this step falls away.
            if (node != nullptr && collapsible(node)) ToggleNode(node);
        }
        update.End();
        leaveQuietly.Dismiss();
    }
    DoStateChange({}, {tsCollapsing});
}

// outer_ remembers whether totals were already deferred. A nested object then does nothing at its
// end, and only the outermost one pays for the rebuild.
TBaseVTree::DeferredTotals::DeferredTotals(TBaseVTree& tree) : tree_(tree), outer_(tree.totalsDeferred_) {
    tree_.totalsDeferred_ = true;
}

TBaseVTree::DeferredTotals::~DeferredTotals() {
    if (outer_) return;
    tree_.totalsDeferred_ = false;
    tree_.RecomputeTotalHeights();
    tree_.visibleCount_ = tree_.CountVisibleChildren(tree_.root_);
}

void TBaseVTree::WalkChildrenFirst(const std::function<void(PVNode)>& visit) {
    // Children before their parent, along the links: a chain of any depth
    // costs one step per node.
    PVNode run = root_;
    while (run->FirstChild != nullptr) run = run->FirstChild;
    for (;;) {
        // The links of run are read after the visit, so a visitor may change totals but not
        // NextSibling or Parent. For a root with A (holding A1 and A2) and B the order is A1, A2,
        // A, B, root.
        visit(run);
        if (run == root_) return;
        if (run->NextSibling != nullptr) {
            run = run->NextSibling;
            while (run->FirstChild != nullptr) run = run->FirstChild;
        } else {
            run = run->Parent;
        }
    }
}

void TBaseVTree::RecomputeTotalHeights() {
    WalkChildrenFirst([](PVNode node) {
        // The children's totals are already new because the walk visits them first. An open
        // 20-pixel node with a visible child of total 60 and a hidden one of 20 gets 80; closed,
        // it gets 20.
        std::uint64_t height = node->NodeHeight;
        if (node->States.Contains(vsExpanded))
            for (PVNode child = node->FirstChild; child != nullptr; child = child->NextSibling)
                if (child->States.Contains(vsVisible)) height += child->TotalHeight;
        node->TotalHeight = static_cast<std::uint32_t>(height);
    });
}

void TBaseVTree::SettleDeferredCounts() {
    if (!countsDeferred_) return;
    countsDeferred_ = false;
    WalkChildrenFirst([](PVNode node) {
        // Each node counts itself, so a leaf has 1 and the root includes the hidden root. Unlike
        // the heights, the count takes in hidden children and closed branches.
        std::uint64_t count = 1;
        for (PVNode child = node->FirstChild; child != nullptr; child = child->NextSibling) count += child->TotalCount;
        node->TotalCount = static_cast<std::uint32_t>(count);
    });
}

// ---------------------------------------------------------------------------
// visibility

bool TBaseVTree::IsVisible(PVNode node) {
    if (node == nullptr) node = root_;
    // Initialisation comes first because the application's initial states may change visibility.
    // Asking can therefore run handlers.
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    return node->States.Contains(vsVisible);
}

void TBaseVTree::SetNodeVisible(PVNode node, bool value) {
    cl::Assert(node != nullptr && node != root_, u"Invalid parameter.");
    if (node->States.Contains(vsVisible) == value) return;
    RefuseWhileFreeingOrSorting();
    OperationScope operation(*this);
    StopCacheValidation();
    // Only an update's end settles the parent's hidden-children flag; a count
    // raised without the update events has none. The deferral is told before
    // anything changes, so that its handler meets the counts whole.
    if (!value && states_.Contains(tsUpdating)) DoStateChange({tsUpdateHiddenChildrenNeeded});
    // The state handlers may have shown or hidden the node already.
    if (node->States.Contains(vsVisible) == value) return;
    // Decided after the state handlers have run. Within an update the scan of the siblings is left
    // to SettleUpdateEnd; otherwise it is done below at once.
    const bool settlingDeferred = states_.Contains(tsUpdating) && states_.Contains(tsUpdateHiddenChildrenNeeded);
    const std::uint32_t oldVisibleCount = visibleCount_;
    PVNode parent = node->Parent;
    const bool parentExpanded = parent->States.Contains(vsExpanded);
    if (value) {
        node->States.Include(vsVisible);
        // A closed parent's total holds only its own row, so a child shown or hidden inside it
        // must not touch that height.
        if (parentExpanded) PropagateTotalHeight(parent, node->TotalHeight, true);
        // The node's own row is the 1: showing an open node with three visible children raises the
        // count by 4. Under a closed or hidden ancestor none of these rows count.
        if (AncestorsExpandedAndVisible(node)) visibleCount_ += 1 + CountVisibleChildren(node);
        // One visible child is enough to clear the flag. Hiding needs the scan in
        // UpdateAllChildrenHidden, as other children may still be visible.
        parent->States.Exclude(vsAllChildrenHidden);
    } else {
        node->States.Exclude(vsVisible);
        if (parentExpanded) PropagateTotalHeight(parent, -static_cast<std::int64_t>(node->TotalHeight), true);
        if (AncestorsExpandedAndVisible(node)) visibleCount_ -= 1 + CountVisibleChildren(node);
        if (!settlingDeferred) UpdateAllChildrenHidden(parent);
    }
    MarkCacheInvalid();
    // An unchanged visible count means that the node lies in a closed or hidden branch, where
    // there is nothing to redraw.
    if (visibleCount_ != oldVisibleCount && updateCount_ == 0) {
        QueueCacheValidation();
        UpdateScrollBars(true);
        Invalidate();
    }
}

void TBaseVTree::UpdateAllChildrenHidden(PVNode node) {
    // The hidden root never carries the flag.
    if (node == nullptr || node == root_) return;
    if (node->ChildCount == 0) {
        // With vsHasChildren set the children are still to be created and may turn out visible, so
        // the flag stays off until they exist.
        node->States.Set(vsAllChildrenHidden, !node->States.Contains(vsHasChildren));
        return;
    }
    bool anyVisible = false;
    for (PVNode child = node->FirstChild; child != nullptr && !anyVisible; child = child->NextSibling)
        anyVisible = child->States.Contains(vsVisible);
    node->States.Set(vsAllChildrenHidden, !anyVisible);
}

void TBaseVTree::UpdateAllChildrenHiddenForAll() {
    // The NoInit walk matters here: settling flags at the end of an update must not initialise
    // nodes.
    for (PVNode run = GetFirstNoInit(); run != nullptr; run = GetNextNoInit(run)) UpdateAllChildrenHidden(run);
}

// ---------------------------------------------------------------------------
// sorting

PVNode TBaseVTree::SortChain(PVNode& cursor, std::uint32_t count, TColumnIndex column, TSortDirection direction) {
    // A merge sort over NextSibling links: it takes count nodes from cursor, returns them as a
    // sorted chain ending in null, and leaves cursor at the node behind them. count must be at
    // least 1, since 0 would recurse without end. From 2 upwards neither half is empty; 5 splits
    // into 2 and 3.
    if (count == 1) {
        PVNode single = cursor;
        cursor = cursor->NextSibling;
        single->NextSibling = nullptr;
        return single;
    }
    PVNode first = SortChain(cursor, count / 2, column, direction);
    PVNode second = SortChain(cursor, (count + 1) / 2, column, direction);
    PVNode head = nullptr;
    // tail points at the link to be written next, first head and then the NextSibling of the last
    // node taken, so the first node needs no special case.
    PVNode* tail = &head;
    while (first != nullptr && second != nullptr) {
        const int comparison = DoCompareNodes(first, second, column);
        // Equal nodes keep their order: the second half wins only when it
        // strictly comes first.
        const bool takeSecond = direction == sdAscending ? comparison > 0 : comparison < 0;
        // A reference, so that moving source on moves first or second itself. Its NextSibling
        // address must go into tail before that step.
        PVNode& source = takeSecond ? second : first;
        *tail = source;
        tail = &source->NextSibling;
        source = source->NextSibling;
    }
    *tail = first != nullptr ? first : second;
    return head;
}

void TBaseVTree::Sort(PVNode node, TColumnIndex column, TSortDirection direction, bool doInit) {
    RefuseWhileSorting();
    RefuseWhileFreeing();
    OperationScope operation(*this);
    StopCacheValidation();
    if (states_.Contains(tsEditPending)) {
        StopTreeTimer(EditTimer);
        DoStateChange({}, {tsEditPending});
    }
    // An edit that cannot be ended calls the sort off, with the order of the children untouched.
    if (states_.Contains(tsEditing) && !EndEditNode()) return;
    if (node == nullptr) node = root_;
    RefuseUnderDeletedNode(node);
    if (!node->States.Contains(vsHasChildren)) return;
    // The children must be created and initialised before ChildCount is read and the compare
    // handler sees them. Only this level is prepared.
    if (doInit) {
        if (node->ChildCount == 0) InitNodeChildren(node);
        ValidateChildren(node, false);
    }
    if (node->ChildCount > 1) {
        // A compare handler that raises must not leave a broken chain: the
        // original order comes back before the error goes on.
        std::vector<PVNode> original;
        original.reserve(node->ChildCount);
        for (PVNode child = node->FirstChild; child != nullptr; child = child->NextSibling) original.push_back(child);
        PVNode cursor = node->FirstChild;
        PVNode run = nullptr;
        {
            // Restoring NextSibling is enough, because SortChain writes no other link: FirstChild,
            // LastChild, PrevSibling and the indices are changed only after it has succeeded.
            auto restoreOrder = cl::MakeScopeGuard([&original] {
                for (std::size_t i = 0; i < original.size(); ++i)
                    original[i]->NextSibling = i + 1 < original.size() ? original[i + 1] : nullptr;
            });
            ++sortingDepth_;
            const auto sortingEnd = cl::MakeScopeGuard([this] { --sortingDepth_; });
            run = SortChain(cursor, node->ChildCount, column, direction);
            restoreOrder.Dismiss();
        }
        node->FirstChild = run;
        PVNode previous = nullptr;
        std::uint32_t index = 0;
        // The merge left only forward links. This pass rebuilds the back links and numbers the
        // children from 0, which is why no index counts as stale afterwards.
        for (; run != nullptr; run = run->NextSibling) {
            run->PrevSibling = previous;
            run->StoredIndex = index++;
            previous = run;
        }
        node->LastChild = previous;
        node->StaleChildIndices = 0;
        MarkCacheInvalid();
    }
    if (updateCount_ == 0) {
        QueueCacheValidation();
        Invalidate();
    }
}

void TBaseVTree::SortTreeFrom(PVNode node, TColumnIndex column, TSortDirection direction, bool doInit) {
    // Every child list in tree order, each sorted before its nodes are
    // visited; a chain of any depth is walked along the links, not by one
    // call per level.
    Sort(node, column, direction, doInit);
    for (PVNode run = node->FirstChild; run != nullptr;) {
        if (doInit && !run->States.Contains(vsInitialized)) InitNode(run);
        // Without doInit an uninitialised node is passed over together with whatever lies below
        // it.
        if (run->States.Contains(vsInitialized)) {
            Sort(run, column, direction, doInit);
            if (run->FirstChild != nullptr) {
                run = run->FirstChild;
                continue;
            }
        }
        run = NextInSubtreeAfterChildren(node, run);
    }
}

PVNode TBaseVTree::NextInSubtreeAfterChildren(PVNode top, PVNode node) {
    while (node != top && node->NextSibling == nullptr) node = node->Parent;
    // Null once the climb has reached top, so a walk never strays to the siblings of top. From the
    // last grandchild under A it goes to A's next sibling B.
    return node == top ? nullptr : node->NextSibling;
}

void TBaseVTree::SortTree(TColumnIndex column, TSortDirection direction, bool doInit) {
    RefuseWhileSorting();
    OperationScope operation(*this);
    {
        // While the count is up, the Sort calls for the single levels skip their repaint. It drops
        // at the end of this block, so one repaint below serves them all.
        UpdateCountRaise raise(*this);
        if (column > InvalidColumn) SortTreeFrom(root_, column, direction, doInit);
        MarkCacheInvalid();
    }
    if (updateCount_ == 0) {
        QueueCacheValidation();
        Invalidate();
    }
}

// ---------------------------------------------------------------------------
// update lock and synchronous mode

void TBaseVTree::BeginUpdate() {
    const bool outermost = updateCount_ == 0;
    // The event first: a handler's error leaves drawing and the count alone.
    if (!destroying_) DoUpdating(outermost ? usBegin : usUpdate);
    // Only the outermost update has an end that settles the tree; one begun
    // inside a count raised without the update events (a deletion's, say)
    // ends with that count, and a state left behind would defer every later
    // total.
    if (updateCount_++ == 0) {
        if (!destroying_) SuspendTreeDrawing();
        // If a handler of the tsUpdating change raises, the caller gets no update to end, so the
        // count and the drawing are put back here.
        auto undo = cl::MakeScopeGuard([this] {
            --updateCount_;
            if (!destroying_) ResumeTreeDrawing();
        });
        DoStateChange({tsUpdating});
        undo.Dismiss();
    }
    if (HandlerScope* handler = HandlerScope::Current()) handler->UpdateBegun(*this);
}

void TBaseVTree::EndUpdate() {
    if (updateCount_ > 0) --updateCount_;
    if (HandlerScope* handler = HandlerScope::Current()) handler->UpdateEnded(*this);
    if (destroying_) return;
    // tsUpdating is set only by an outermost BeginUpdate. A count raised by other means ends
    // without this settling.
    if (updateCount_ == 0 && states_.Contains(tsUpdating)) {
        {
            // A state handler's error leaves the rest of the settling to be
            // done quietly: no update state stays without an update.
            auto settleQuietly = cl::MakeScopeGuard([this] {
                QuietScope quiet;
                SettleUpdateEnd();
            });
            // If this raises, the guard runs it a second time quietly. That works because each
            // deferred piece is tied to a flag that is cleared once settled, and the remaining
            // steps can be repeated.
            SettleUpdateEnd();
            settleQuietly.Dismiss();
        }
        if (EventsHeldBack()) {
            // The changes stay pending; the next update's end tells them.
            ResumeTreeDrawing();
            Invalidate();
            return;
        }
        std::exception_ptr error;
        try {
            if (states_.Contains(tsStructureChangePending))
                DoStructureChange(lastStructureChangeNode_, lastStructureChangeReason_);
            if (states_.Contains(tsChangePending)) DoChange(lastChangedNode_);
        } catch (...) {
            // Sorting, drawing and painting follow also a change handler's error.
            error = std::current_exception();
        }
        {
            // Runs when this block is left, after the sort, so the rows are drawn in their final
            // order; it also runs when the sort raises.
            const auto resume = cl::MakeScopeGuard([this] {
                ResumeTreeDrawing();
                Invalidate();
            });
            if (options_->AutoOptions().Contains(toAutoSort)) {
                if (error == nullptr) {
                    SortTree(header_->SortColumn(), header_->SortDirection(), true);
                } else {
                    try {
                        SortTree(header_->SortColumn(), header_->SortDirection(), true);
                    } catch (...) {
                        // The change handler's error is the one the caller sees.
                    }
                }
            }
        }
        if (error != nullptr) std::rethrow_exception(error);
    }
    DoUpdating(updateCount_ == 0 ? usEnd : usUpdate);
}

void TBaseVTree::SettleUpdateEnd() {
    // Counts and hidden-children flags are settled before tsUpdating is cleared, so that a handler
    // of that state change meets them up to date.
    SettleDeferredCounts();
    if (states_.Contains(tsUpdateHiddenChildrenNeeded)) {
        UpdateAllChildrenHiddenForAll();
        DoStateChange({}, {tsUpdateHiddenChildrenNeeded});
    }
    DoStateChange({}, {tsUpdating});
    // A handler of the state event may have changed the structure while
    // the counts and the hidden-children flags were still deferred.
    SettleDeferredCounts();
    if (states_.Contains(tsUpdateHiddenChildrenNeeded)) {
        UpdateAllChildrenHiddenForAll();
        DoStateChange({}, {tsUpdateHiddenChildrenNeeded});
    }
    CompactSelectionArray();
    MarkCacheInvalid();
    QueueCacheValidation();
    RecomputeScrollRanges();
    UpdateScrollBars(false);
}

void TBaseVTree::EndUpdateQuietly() {
    QuietScope quiet;
    EndUpdate();
}

void TBaseVTree::BeginSynch() {
    if (!destroying_) {
        // Only the outermost call stops timers and delivers pending changes. Inner ones just
        // report usSynch.
        if (synchUpdateCount_ > 0) {
            DoUpdating(usSynch);
        } else {
            DoUpdating(usBeginSynch);
            for (int timer :
                 {ChangeTimer, StructureChangeTimer, ExpandTimer, EditTimer, HeaderTimer, ScrollTimer, SearchTimer})
                StopTreeTimer(timer);
            lastSearchNode_ = nullptr;
            DoStateChange({}, {tsEditPending, tsIncrementalSearching, tsScrolling, tsScrollPending});
            // The timers for these pending changes were stopped above, so the changes are
            // delivered now, structure first.
            if (states_.Contains(tsStructureChangePending))
                DoStructureChange(lastStructureChangeNode_, lastStructureChangeReason_);
            if (states_.Contains(tsChangePending)) DoChange(lastChangedNode_);
        }
    }
    // Raised after the events, so an error in one of their handlers leaves the count as it was.
    ++synchUpdateCount_;
    DoStateChange({tsSynchMode});
}

void TBaseVTree::EndSynch() {
    if (synchUpdateCount_ > 0) --synchUpdateCount_;
    if (destroying_) return;
    if (synchUpdateCount_ > 0) {
        DoUpdating(usSynch);
    } else {
        DoStateChange({}, {tsSynchMode});
        DoUpdating(usEndSynch);
    }
}

// ---------------------------------------------------------------------------
// initialising again

void TBaseVTree::ReinitNode(PVNode node, bool recursive) {
    OperationScope operation(*this);
    if (node != nullptr && node != root_) {
        // Dropping vsHeightMeasured makes the next MeasureItemHeight ask for the height again.
        node->States -= {vsChecking, vsCutOrCopy, vsDeleting, vsHeightMeasured};
        InitNode(node);
    }
    if (recursive) ReinitChildren(node, true);
}

void TBaseVTree::ReinitChildren(PVNode node, bool recursive) {
    if (node == nullptr) node = root_;
    OperationScope operation(*this);
    InitNodeChildren(node);
    // With recursive set this goes depth first, creating each node's children before looking at
    // FirstChild; otherwise it follows the direct children only.
    for (PVNode run = node->FirstChild; run != nullptr;) {
        ReinitNode(run, false);
        if (recursive) {
            InitNodeChildren(run);
            if (run->FirstChild != nullptr) {
                run = run->FirstChild;
                continue;
            }
        }
        run = recursive ? NextInSubtreeAfterChildren(node, run) : run->NextSibling;
    }
}

void TBaseVTree::ResetNode(PVNode node) {
    CancelEditNode();
    if (node == nullptr || node == root_) {
        Clear();
        return;
    }
    RefuseFromHandler();
    OperationScope operation(*this);
    DoReset(node);
    DeleteChildren(node, false);
    // Without vsInitialized the node is set up afresh by the next call that needs it initialised.
    node->States -= {vsInitialized, vsChecking, vsCutOrCopy, vsDeleting, vsHeightMeasured};
    // A handler of the deletion's structure change may have given the node
    // children again; they keep it open and counted.
    if (node->ChildCount == 0) node->States -= {vsExpanded, vsHasChildren};
    InvalidateNode(node);
}

void TBaseVTree::ValidateNode(PVNode node, bool recursive) {
    if (node == nullptr) node = root_;
    OperationScope operation(*this);
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    if (!recursive) return;
    for (PVNode run = node;;) {
        // Children on demand must be created before FirstChild is read, or the walk would miss
        // them. A recursive call on the root therefore builds the whole tree.
        if (HasChildrenOnDemandFor(run)) InitNodeChildren(run);
        run = run->FirstChild != nullptr ? run->FirstChild : NextInSubtreeAfterChildren(node, run);
        if (run == nullptr) return;
        if (!run->States.Contains(vsInitialized)) InitNode(run);
    }
}

void TBaseVTree::ValidateChildren(PVNode node, bool recursive) {
    if (node == nullptr) node = root_;
    OperationScope operation(*this);
    if (HasChildrenOnDemandFor(node)) InitNodeChildren(node);
    for (PVNode child = node->FirstChild; child != nullptr; child = child->NextSibling) ValidateNode(child, recursive);
}

bool TBaseVTree::HasChildrenOnDemandFor(PVNode node) {
    return node->States.Contains(vsHasChildren) && node->ChildCount == 0;
}

std::uint32_t TBaseVTree::TotalCount() {
    // Counting can create every node of the tree, so the update count is held up meanwhile.
    UpdateCountRaise raise(*this);
    ValidateNode(root_, true);
    SettleDeferredCounts();
    // The hidden root counts itself: with three nodes its total is 4 and the result 3.
    return root_->TotalCount - 1;
}

// ---------------------------------------------------------------------------
// row heights

std::uint32_t TBaseVTree::EffectiveNodeHeight(PVNode node) {
    if (node == nullptr || node == root_) return 0;
    if (options_->MiscOptions().Contains(toVariableNodeHeight)) {
        if (!node->States.Contains(vsInitialized)) InitNode(node);
        MeasureItemHeight(node);
    }
    return node->NodeHeight;
}

void TBaseVTree::MeasureItemHeight(PVNode node) {
    if (node->States.Contains(vsHeightMeasured)) return;
    OperationScope operation(*this);
    // Set before the handler is called, so that a handler asking for this node's height gets the
    // current value instead of starting another measurement.
    node->States.Include(vsHeightMeasured);
    int height = node->NodeHeight;
    DoMeasureItem(node, height);
    if (height != node->NodeHeight) ChangeNodeHeight(node, static_cast<std::uint32_t>(std::max(height, 0)));
}

void TBaseVTree::ChangeNodeHeight(PVNode node, std::uint32_t value) {
    // NodeHeight has 16 bits. A value of 70000 becomes 65535 here; the bare cast below would turn
    // it into 4464.
    value = std::min<std::uint32_t>(value, 0xFFFF);
    if (node == nullptr || node == root_ || value == node->NodeHeight || options_->MiscOptions().Contains(toReadOnly))
        return;
    RefuseWhileSorting();
    RefuseWhileFreeing();
    StopCacheValidation();
    // Signed, since a row may shrink: from 20 to 18 gives -2, which is passed on as a difference,
    // so the heights of open children in the total are kept.
    const std::int64_t difference = static_cast<std::int64_t>(value) - node->NodeHeight;
    node->NodeHeight = static_cast<std::uint16_t>(value);
    PropagateTotalHeight(node, difference, true);
    UpdateEditorBounds();
    if (!states_.Contains(tsValidating) && IsNodeFullyVisible(node)) {
        MarkCacheInvalid();
        if (updateCount_ == 0) {
            QueueCacheValidation();
            InvalidateToBottom(node);
            UpdateScrollBars(true);
        }
    }
}

// ---------------------------------------------------------------------------
// settings

void TBaseVTree::Assign(TBaseVTree& source) {
    if (options_->MiscOptions().Contains(toReadOnly)) return;
    changeDelay_ = source.changeDelay_;
    colors_->Assign(*source.colors_);
    SetDefaultNodeHeight(source.defaultNodeHeight_);
    defaultPasteMode_ = source.defaultPasteMode_;
    header_->Assign(*source.header_);
    indent_ = source.indent_;
    SetNodeDataSize(source.nodeDataSize_);
    source.options_->AssignTo(*options_);
    // Takes over only the number of top-level nodes, not their contents or children. Default
    // height and node data size have been set by then.
    SetRootNodeCount(source.RootNodeCount());
    scrollBarOptions_->Assign(*source.scrollBarOptions_);
}

} // namespace tv
