// The selection store: selected flags mirrored by an array sorted by node
// address, constrained additions, ranges, and the focus.
#include "treeview/core/TBaseVTree.h"

#include "treeview/columns/TVTHeader.h"
#include "treeview/core/VTreeHelpers.h"

#include <algorithm>
#include <cstdint>

namespace tv {

namespace {

// Entries marked for removal carry bit 0; node records are at least 4-byte
// aligned, so a marked entry is never a node.
PVNode Marked(PVNode node) {
    // Address 0x1000 becomes 0x1001. Marking twice changes nothing, and a marked entry must not be
    // dereferenced. It still sorts directly after its own node and before the next one, so marking
    // in place keeps the array ordered.
    return reinterpret_cast<PVNode>(reinterpret_cast<std::uintptr_t>(node) | 1u);
}

bool IsMarked(PVNode entry) {
    return (reinterpret_cast<std::uintptr_t>(entry) & 1u) != 0;
}

} // namespace

// Moves the unmarked entries to the front in their old order and returns how many there are; the
// array keeps its size. Of four entries with the second and fourth marked, the first and third
// remain and 2 is returned. An empty input gives -1, which callers must tell apart from 0, where
// all entries were marked.
int TBaseVTree::CompactSelection(TNodeArray& nodes, int count) {
    if (count == 0) return -1;
    const auto end = std::remove_if(nodes.begin(), nodes.begin() + count, IsMarked);
    return static_cast<int>(end - nodes.begin());
}

void TBaseVTree::CompactSelectionArray() {
    CompactSelectionEntries();
}

void TBaseVTree::CompactSelectionEntries() const {
    // Removing entries shifts the positions at which later runs start. Merging everything into one
    // run first leaves a single start at 0, which stays right.
    SortSelection();
    const int kept = CompactSelection(selection_, selectionCount_);
    if (kept != -1) {
        selectionCount_ = kept;
        selection_.resize(static_cast<std::size_t>(kept));
    }
    if (selectionCount_ == 0) selectionRuns_.clear();
    markedCount_ = 0;
}

// A run ends where the next one starts, and the last ends at the count: starts 0, 8 and 12 with 14
// entries give the ends 8, 12 and 14.
std::int32_t TBaseVTree::SelectionRunEnd(std::size_t run) const {
    return run + 1 < selectionRuns_.size() ? selectionRuns_[run + 1] : selectionCount_;
}

// Needs at least two runs; both callers test for that. The merged run keeps the start of the
// earlier one, so dropping the last start is all the bookkeeping there is.
void TBaseVTree::MergeLastSelectionRuns() const {
    const std::size_t last = selectionRuns_.size() - 1;
    std::inplace_merge(selection_.begin() + selectionRuns_[last - 1], selection_.begin() + selectionRuns_[last],
                       selection_.begin() + selectionCount_, NodeAddressLess);
    selectionRuns_.pop_back();
}

void TBaseVTree::SortSelection() const {
    while (selectionRuns_.size() > 1) MergeLastSelectionRuns();
}

void TBaseVTree::AppendToSelection(PVNode node) {
    // The nodes added one at a time are kept as ordered runs of falling
    // length, a run merged into the one before it once it is as long as
    // half of that: each entry takes part in a logarithmic number of merges
    // and a lookup searches a logarithmic number of runs, whatever the order
    // of the nodes' addresses.
    if (selectionCount_ == 0 || NodeAddressLess(node, selection_[static_cast<std::size_t>(selectionCount_ - 1)]))
        selectionRuns_.push_back(selectionCount_);
    // When the node sorts before the last entry a new run has just been opened at this position;
    // otherwise the entry extends the last run.
    selection_.push_back(node);
    ++selectionCount_;
    // With runs of 8 and 3 the loop stops, as 6 is less than 8. Once the second run has 4 entries,
    // 8 is no longer less than 8 and the two become one run of 12, which is then compared with the
    // run before it.
    while (selectionRuns_.size() > 1) {
        const std::size_t last = selectionRuns_.size() - 1;
        const std::int64_t lastLength = selectionCount_ - selectionRuns_[last];
        const std::int64_t previousLength = selectionRuns_[last] - selectionRuns_[last - 1];
        if (lastLength * 2 < previousLength) break;
        MergeLastSelectionRuns();
    }
}

// Compacting waits until more than half of the entries are marked, so its cost is spread over many
// removals. With 10 entries the fifth mark is kept and the sixth triggers it.
void TBaseVTree::NoteMarkedEntry() {
    ++markedCount_;
    if (markedCount_ * 2 > selectionCount_) CompactSelectionEntries();
}

// Gives callers a single sorted run without marked entries. The reference is to the store itself,
// so a later change of the selection shows through it and may move its entries.
const TNodeArray& TBaseVTree::SelectionArray() const {
    CompactSelectionEntries();
    return selection_;
}

// First means lowest address among the entries when they form one run, not first in the tree. The
// result is null when nothing is selected or every entry is marked.
PVNode TBaseVTree::FirstKeptSelected() const {
    for (int i = 0; i < selectionCount_; ++i)
        if (!IsMarked(selection_[static_cast<std::size_t>(i)])) return selection_[static_cast<std::size_t>(i)];
    return nullptr;
}

// The bounds are inclusive and a negative one means unbounded. On a hit the index is the entry's
// position; on an unbounded miss it is the place in the first run where the node would go, or 0
// when there are no runs.
bool TBaseVTree::FindInSelection(PVNode node, int& index, int lowBound, int highBound) const {
    if (lowBound >= 0 || highBound >= 0) {
        // Bounds are positions in one ordered array, so the runs have to be merged before they
        // mean anything.
        SortSelection();
        const int low = lowBound < 0 ? 0 : lowBound;
        const int high = highBound < 0 ? selectionCount_ - 1 : highBound;
        return FindInRun(node, index, low, high + 1);
    }
    int firstMiss = 0;
    for (std::size_t run = 0; run < selectionRuns_.size(); ++run) {
        if (FindInRun(node, index, selectionRuns_[run], SelectionRunEnd(run))) return true;
        if (run == 0) firstMiss = index;
    }
    index = firstMiss;
    return false;
}

bool TBaseVTree::FindInRun(PVNode node, int& index, int first, int last) const {
    const auto begin = selection_.begin() + first;
    // An upper limit below the lower one gives an empty stretch instead of a reversed one.
    const auto end = selection_.begin() + std::max(first, last);
    const auto found = std::lower_bound(begin, end, node, NodeAddressLess);
    index = static_cast<int>(found - selection_.begin());
    // A marked entry for the same node differs in bit 0, so a node that was removed is not found
    // through its leftover entry.
    return found != end && *found == node;
}

// Works in place on the caller's array: rejected entries are marked and squeezed out, and the rest
// may be sorted by address. The caller must not rely on the contents afterwards. The result is
// true when at least one node was added; repainting and telling are left to the callers.
bool TBaseVTree::AddToSelectionInternal(TNodeArray& nodes, int count, bool unconstrained) {
    const TVTSelectionOptions options = options_->SelectionOptions();
    if (unconstrained) {
        for (int i = 0; i < count; ++i) {
            int index = 0;
            // A node already in the array would be listed twice.
            if (FindInSelection(nodes[i], index))
                nodes[i] = Marked(nodes[i]);
            else
                nodes[i]->States.Include(vsSelected);
        }
    } else {
        // With no level set yet, the first node offered decides it for the whole batch and for
        // later additions.
        if (count > 0 && options.Contains(toLevelSelectConstraint) && lastSelectionLevel_ == -1)
            lastSelectionLevel_ = static_cast<std::int32_t>(GetNodeLevel(nodes[0]));
        // The anchor must be set here, because its parent is read below when no selected node can
        // decide.
        if (count > 0 && options.Contains(toSiblingSelectConstraint) && rangeAnchor_ == nullptr)
            rangeAnchor_ = nodes[0];
        // The anchor and the level may have moved on while nodes stayed
        // selected (a key that moves the focus nowhere sets the anchor but
        // clears nothing); then the nodes already selected decide, so that
        // the constraints hold on every road.
        // Only a constraint needs the first kept node (a walk past the marked
        // entries).
        const bool constrained =
            options.Contains(toLevelSelectConstraint) || options.Contains(toSiblingSelectConstraint);
        PVNode selected = count > 0 && constrained ? FirstKeptSelected() : nullptr;
        std::int32_t level = lastSelectionLevel_;
        if (selected != nullptr && options.Contains(toLevelSelectConstraint))
            level = static_cast<std::int32_t>(GetNodeLevel(selected));
        PVNode siblingParent = nullptr;
        if (options.Contains(toSiblingSelectConstraint))
            siblingParent = selected != nullptr ? selected->Parent : rangeAnchor_->Parent;
        for (int i = 0; i < count; ++i) {
            PVNode node = nodes[i];
            // The flag is set as the loop goes, so a node listed twice is rejected at its second
            // turn and is not stored twice.
            const bool rejected =
                node->States.Intersects({vsDisabled, vsSelected, vsDeleting}) ||
                (options.Contains(toLevelSelectConstraint) && static_cast<std::int32_t>(GetNodeLevel(node)) != level) ||
                (options.Contains(toSiblingSelectConstraint) && node->Parent != siblingParent);
            if (rejected)
                nodes[i] = Marked(node);
            else
                node->States.Include(vsSelected);
        }
    }
    const int kept = CompactSelection(nodes, count);
    // Covers both 0, where everything was rejected, and -1 for an empty input.
    if (kept <= 0) return false;
    const int oldCount = selectionCount_;
    // A single node goes through the runs, which avoids moving the whole array for each node added
    // on its own.
    if (kept == 1) {
        AppendToSelection(nodes[0]);
        return true;
    }
    // The merge below needs both sides as one ordered sequence each, so the store's runs are
    // joined and the new nodes sorted first.
    SortSelection();
    SortNodePointers(nodes, 0, kept - 1);
    // Merge from the back: each step moves the larger of the two tails.
    selection_.resize(static_cast<std::size_t>(oldCount + kept));
    int from = oldCount - 1;
    int add = kept - 1;
    // Stops once the new nodes are placed, as what remains of the old entries is already in
    // position. With 2 and 6 stored and 4 and 8 added, 8, 6 and 4 are written from the back and 2
    // stays where it is.
    for (int to = oldCount + kept - 1; add >= 0; --to) {
        if (from >= 0 && NodeAddressLess(nodes[add], selection_[from]))
            selection_[to] = selection_[from--];
        else
            selection_[to] = nodes[add--];
    }
    selectionCount_ = oldCount + kept;
    selectionRuns_.assign(1, 0);
    return true;
}

bool TBaseVTree::AddNodeToSelection(PVNode node) {
    cl::Assert(node != nullptr, u"Node must not be nil!");
    if (selectionLocked_) return false;
    // A local array takes the marking that AddToSelectionInternal does, so the caller's pointer is
    // not altered.
    TNodeArray single{node};
    if (!AddToSelectionInternal(single, 1, false)) return false;
    InvalidateRowIfShown(node);
    NotifyChange(node);
    return true;
}

// The array is used up by the call, as AddToSelectionInternal reorders it. A single node repaints
// its own row and is named in the change; for several the whole window is repainted and the change
// carries null.
bool TBaseVTree::AddNodesToSelection(TNodeArray& nodes, int count, bool unconstrained) {
    if (selectionLocked_ || count == 0) return false;
    PVNode single = count == 1 ? nodes[0] : nullptr;
    if (!AddToSelectionInternal(nodes, count, unconstrained)) return false;
    if (single != nullptr) {
        InvalidateNode(single);
        NotifyChange(single);
    } else {
        Invalidate();
        NotifyChange(nullptr);
    }
    return true;
}

void TBaseVTree::RemoveNodeFromSelection(PVNode node) {
    cl::Assert(node != nullptr, u"Node must not be nil!");
    if (selectionLocked_ || !node->States.Contains(vsSelected)) return;
    node->States.Exclude(vsSelected);
    int index = 0;
    if (FindInSelection(node, index)) {
        // The entry is marked rather than erased, so no other entry has to move. Its flag is
        // already off at this point, and flag and store must agree before the change is told.
        selection_[static_cast<std::size_t>(index)] = Marked(node);
        NoteMarkedEntry();
    }
    if (SelectedCount() == 0) ResetSelectionAnchor();
    NotifyChange(node);
}

// The quiet counterpart of RemoveNodeFromSelection for use in loops: it tells no change, leaves
// the anchor alone and does not compact. The callers run CompactSelectionArray after their loop. A
// null or unselected node is ignored.
void TBaseVTree::UnmarkSelected(PVNode node) {
    int index = 0;
    if (node == nullptr || !FindInSelection(node, index)) return;
    node->States.Exclude(vsSelected);
    selection_[static_cast<std::size_t>(index)] = Marked(node);
    ++markedCount_;
}

// Empties the store without telling anyone or repainting; ClearSelection adds both. Selected nodes
// lose their flag before the array is cleared, since the array is the list of which nodes carry
// it.
void TBaseVTree::DropSelection() {
    if (updateCount_ > 0) CompactSelectionArray();
    // Marked entries are skipped because they are not usable as pointers, and their nodes lost the
    // flag when they were marked.
    for (int i = 0; i < selectionCount_; ++i)
        if (!IsMarked(selection_[static_cast<std::size_t>(i)]))
            selection_[static_cast<std::size_t>(i)]->States.Exclude(vsSelected);
    selectionCount_ = 0;
    selectionRuns_.clear();
    markedCount_ = 0;
    ResetSelectionAnchor();
    selection_.clear();
    DoStateChange({}, {tsClearPending});
}

void TBaseVTree::ClearSelection() {
    if (selectionLocked_ || SelectedCount() == 0 || destroying_) return;
    // The rows have to be found while the nodes still carry vsSelected; after DropSelection
    // nothing would tell which ones to repaint.
    InvalidateSelectedRowsShown();
    DropSelection();
    NotifyChange(nullptr);
}

// Only the rows that change: a key that moves the selection one row down
// clears it first, and the whole window painted again for each of a held
// key's steps would cost more than the step.
void TBaseVTree::InvalidateSelectedRowsShown() {
    if (updateCount_ > 0 || !HandleAllocated()) return;
    int top = 0;
    const int bottom = ClientHeight();
    // Counts down the selected nodes still to be met, so the walk can end after the last one
    // instead of going on to the window's lower edge. Selected nodes out of view leave it above 0,
    // and the edge ends the walk.
    std::int32_t left = SelectedCount();
    for (PVNode run = GetNodeAt(0, 0, true, top); run != nullptr && top < bottom && left > 0;
         run = GetNextVisibleNoInit(run, true)) {
        const int height = static_cast<int>(EffectiveNodeHeight(run));
        if (run->States.Contains(vsSelected)) {
            InvalidateClientRect({0, top, ClientWidth(), top + height}, false);
            --left;
        }
        top += height;
    }
}

// The next range starts from the focused node, which may be null. A level of -1 means not yet
// decided, so the next addition under the level constraint takes it from its first node.
void TBaseVTree::ResetSelectionAnchor() {
    rangeAnchor_ = focusedNode_;
    lastSelectionLevel_ = -1;
}

// The array and its count are reset together, because CacheNodeForSelection compares the count
// with the capacity to decide on growing.
void TBaseVTree::ClearTempNodeCache() {
    tempNodeCache_.clear();
    tempNodeCount_ = 0;
}

void TBaseVTree::CacheNodeForSelection(PVNode node) {
    // Room is made for 100 nodes at first and then for a tenth more each time: 100 grows to 110,
    // and 110 to 121.
    if (tempNodeCount_ == tempNodeCache_.capacity())
        tempNodeCache_.reserve(tempNodeCount_ < 100 ? 100 : tempNodeCount_ + tempNodeCount_ / 10);
    tempNodeCache_.push_back(node);
    ++tempNodeCount_;
}

// The nodes are collected first and added in one go, so the store is merged once and one change is
// told instead of one for each node.
void TBaseVTree::SelectAll(bool visibleOnly) {
    if (selectionLocked_ || !options_->SelectionOptions().Contains(toMultiSelect)) return;
    ClearTempNodeCache();
    PVNode run = visibleOnly ? GetFirstVisible() : GetFirst();
    while (run != nullptr) {
        if (!run->States.Contains(vsSelected)) CacheNodeForSelection(run);
        run = visibleOnly ? GetNextVisible(run) : GetNext(run);
    }
    AddNodesToSelection(tempNodeCache_, static_cast<int>(tempNodeCount_));
    ClearTempNodeCache();
    Invalidate();
}

// Selected nodes are marked during the walk and the others collected. The additions wait until the
// walk is over, so a node just selected cannot be met again and switched back.
void TBaseVTree::InvertSelection(bool visibleOnly) {
    if (selectionLocked_ || !options_->SelectionOptions().Contains(toMultiSelect)) return;
    const bool wasEmpty = SelectedCount() == 0;
    ClearTempNodeCache();
    PVNode run = visibleOnly ? GetFirstVisibleNoInit() : GetFirstNoInit();
    while (run != nullptr) {
        if (run->States.Contains(vsSelected))
            UnmarkSelected(run);
        else
            CacheNodeForSelection(run);
        run = visibleOnly ? GetNextVisibleNoInit(run) : GetNextNoInit(run);
    }
    CompactSelectionArray();
    // Done before the additions, so that an emptied selection does not pass its old level and
    // anchor on to the new nodes.
    if (SelectedCount() == 0) ResetSelectionAnchor();
    bool added = false;
    if (tempNodeCount_ > 0) added = AddNodesToSelection(tempNodeCache_, static_cast<int>(tempNodeCount_));
    ClearTempNodeCache();
    Invalidate();
    // A successful addition has already told the change. This covers the case where the selection
    // had nodes before and nothing was added.
    if (!added && !wasEmpty) NotifyChange(nullptr);
}

void TBaseVTree::SetNodeSelected(PVNode node, bool value) {
    if (selectionLocked_ || node == nullptr || node == root_ || node->States.Contains(vsSelected) == value) return;
    // A node on its way out is not taken back into the selection.
    if (value && node->States.Contains(vsDeleting)) return;
    // Comparing this counter afterwards shows whether a change was reported inside the block.
    // While an outer hold is still open, changeHold_ is not 0 and nothing is told here.
    const std::uint32_t heldBefore = heldChanges_;
    {
        ChangeHold hold(*this);
        OperationScope operation(*this);
        ApplyNodeSelected(node, value);
    }
    // The change is told once the node is done with: OnChange may free it.
    if (heldChanges_ != heldBefore && changeHold_ == 0) NotifyChange(lastChangedNode_);
}

// Runs inside the hold set up by SetNodeSelected. The first node selected becomes the range
// anchor; without toMultiSelect an existing selection is cleared before the new node is added.
void TBaseVTree::ApplyNodeSelected(PVNode node, bool value) {
    if (value) {
        if (SelectedCount() == 0)
            rangeAnchor_ = node;
        else if (!options_->SelectionOptions().Contains(toMultiSelect))
            ClearSelection();
        AddNodeToSelection(node);
        const TVTreeColumns& columns = header_->Columns();
        const TColumnIndex mainColumn = header_->MainColumn();
        const bool focusedUsable =
            columns.IsValidColumn(focusedColumn_) && columns[focusedColumn_].Options().Contains(coVisible);
        // Selecting a node needs a column the focus can stand on. When the current one is invalid
        // or hidden, the main column is taken if it is visible and allows focus, otherwise what
        // GetFirstVisibleColumn returns.
        if (!focusedUsable && mainColumn >= 0) {
            const TVTColumnOptions mainOptions = columns[mainColumn].Options();
            if (mainOptions.Contains(coVisible) && mainOptions.Contains(coAllowFocus))
                focusedColumn_ = mainColumn;
            else
                focusedColumn_ = columns.GetFirstVisibleColumn(true);
        }
        // Clearing the old selection sets the anchor to the focused node, which may be null; then
        // the node itself takes over.
        if (rangeAnchor_ == nullptr) rangeAnchor_ = node;
    } else {
        RemoveNodeFromSelection(node);
        if (SelectedCount() == 0) ResetSelectionAnchor();
    }
    if (IsNodeFullyVisible(node)) InvalidateRowIfShown(node);
}

bool TBaseVTree::IsMouseSelecting() const {
    return states_.Intersects({tsDrawSelPending, tsDrawSelecting});
}

void TBaseVTree::BeginOperation() {
    // Operations nest, and just the outermost start resets the cancel flag. A cancel during an
    // inner operation therefore still holds for the outer one.
    if (operationCount_++ == 0) operationCanceled_ = false;
}

void TBaseVTree::EndOperation() {
    cl::Assert(operationCount_ > 0, u"EndOperation must not be called when no operation in progress.");
    --operationCount_;
}

void TBaseVTree::CancelOperation() {
    // Without a running operation the request is dropped, so it cannot affect the next one.
    if (operationCount_ > 0) operationCanceled_ = true;
}

// ---------------------------------------------------------------------------
// ranges over visible nodes

void TBaseVTree::SelectNodeRange(PVNode startNode, PVNode endNode, bool addOnly) {
    cl::Assert(endNode != nullptr, u"EndNode must not be nil!");
    if (selectionLocked_) return;
    // The change is told once the range and its anchor are settled: OnChange
    // may free the anchor or rebuild the tree.
    const std::uint32_t heldBefore = heldChanges_;
    {
        // Both scopes must close before the change is told, which is why they sit in a block of
        // their own.
        ChangeHold hold(*this);
        OperationScope operation(*this);
        SelectHeldNodeRange(startNode, endNode, addOnly);
    }
    if (heldChanges_ != heldBefore && changeHold_ == 0) NotifyChange(lastChangedNode_);
}

void TBaseVTree::SelectHeldNodeRange(PVNode startNode, PVNode endNode, bool addOnly) {
    ClearTempNodeCache();
    // A start that is missing or not visible is replaced by the visible node before it, or by the
    // first visible node if there is none.
    if (startNode == nullptr || !IsNodeFullyVisible(startNode)) {
        PVNode before = startNode != nullptr ? GetPreviousVisible(startNode) : nullptr;
        startNode = before != nullptr ? before : GetFirstVisible();
    }
    if (startNode == nullptr) return;
    PVNode first = startNode;
    PVNode last = endNode;
    if (ComparePositions(first, last, true) > 0) std::swap(first, last);
    // DropSelection moves the anchor to the focused node, so the old one is kept here and put back
    // at the end, provided it is selected by then.
    PVNode savedAnchor = rangeAnchor_;
    if (!addOnly) DropSelection();
    // Ends after the last node, or at the end of the visible nodes if that node is not among them.
    for (PVNode run = first; run != nullptr; run = GetNextVisible(run)) {
        CacheNodeForSelection(run);
        if (run == last) break;
    }
    AddNodesToSelection(tempNodeCache_, static_cast<int>(tempNodeCount_));
    ClearTempNodeCache();
    if (savedAnchor != nullptr && savedAnchor->States.Contains(vsSelected)) rangeAnchor_ = savedAnchor;
}

void TBaseVTree::ToggleNodeRange(PVNode startNode, PVNode endNode) {
    cl::Assert(endNode != nullptr, u"EndNode must not be nil!");
    if (selectionLocked_) return;
    if (startNode == nullptr)
        startNode = GetFirstNoInit();
    else if (!IsNodeFullyVisible(startNode))
        startNode = GetPreviousVisible(startNode);
    // A range of one row has nothing to toggle, so both ends at the same position leave the
    // selection as it is.
    if (startNode == nullptr || ComparePositions(startNode, endNode, true) == 0) return;
    PVNode first = startNode;
    PVNode last = endNode;
    if (ComparePositions(first, last, true) > 0) std::swap(first, last);
    ClearTempNodeCache();
    auto toggle = [this](PVNode node) {
        if (node->States.Contains(vsSelected))
            UnmarkSelected(node);
        else
            CacheNodeForSelection(node);
    };
    // An end is toggled just when it lies outside the anchor. With anchor 5 selected, going from 5
    // to 8 selects 6, 7 and 8 and leaves 5 alone. Going back from 8 to 6 switches off 7 and 8 but
    // not 6, so 5 and 6 remain.
    if (rangeAnchor_ == nullptr || ComparePositions(first, rangeAnchor_, true) < 0) toggle(first);
    for (PVNode run = GetNextVisible(first); run != nullptr && run != last; run = GetNextVisible(run)) toggle(run);
    if (rangeAnchor_ == nullptr || ComparePositions(last, rangeAnchor_, true) > 0) toggle(last);
    CompactSelectionArray();
    // The anchor stays part of the selection even when the range ran across it and switched it
    // off.
    if (rangeAnchor_ != nullptr && !rangeAnchor_->States.Contains(vsSelected)) CacheNodeForSelection(rangeAnchor_);
    AddNodesToSelection(tempNodeCache_, static_cast<int>(tempNodeCount_));
    ClearTempNodeCache();
}

void TBaseVTree::UnselectNodeRange(PVNode startNode, PVNode endNode) {
    cl::Assert(endNode != nullptr, u"EndNode must not be nil!");
    if (selectionLocked_) return;
    if (startNode != nullptr && !IsNodeFullyVisible(startNode)) startNode = GetPreviousVisible(startNode);
    if (startNode == nullptr) startNode = GetFirstNoInit();
    if (startNode == nullptr) return;
    PVNode first = startNode;
    PVNode last = endNode;
    if (ComparePositions(first, last, true) > 0) std::swap(first, last);
    // Nodes in the range that are not selected pass through UnmarkSelected without effect. The
    // entries are removed once after the walk, not one by one.
    for (PVNode run = first; run != nullptr; run = GetNextVisible(run)) {
        UnmarkSelected(run);
        if (run == last) break;
    }
    CompactSelectionArray();
    if (SelectedCount() == 0) ResetSelectionAnchor();
}

// ---------------------------------------------------------------------------
// focus

bool TBaseVTree::ChangeFocusedNode(PVNode node, bool ask) {
    // An open editor has to finish first; if it refuses, the focus stays and nothing else is done.
    if (states_.Contains(tsEditing) && !EndEditNode()) return false;
    if (node == root_) node = nullptr;
    // The focus handlers and OnScroll may free the tree.
    const cl::Survival alive{&lifeMark_};
    OperationScope operation(*this);
    bool changed = false;
    bool allowed = node != focusedNode_;
    if (allowed && ask) {
        allowed = DoFocusChanging(focusedNode_, node, focusedColumn_, focusedColumn_);
        if (!alive) return false;
    }
    if (allowed) {
        PVNode old = focusedNode_;
        if (old != nullptr) {
            // With automatic expansion, moving to a sibling closes the expanded node the focus
            // leaves. Toggling closes it because it is known to be expanded here.
            if (options_->AutoOptions().Contains(toAutoExpand) && node != nullptr && old->Parent == node->Parent &&
                old->States.Contains(vsExpanded))
                ToggleNode(old);
            else
                InvalidateNode(old);
        }
        focusedNode_ = node;
        changed = true;
    }
    // This part also runs when the focus did not move or the move was refused. Setting the focus
    // to the same node again therefore still expands it and scrolls it into view.
    if (focusedNode_ != nullptr) {
        if (header_->UseColumns() && !header_->Columns().IsValidColumn(focusedColumn_))
            focusedColumn_ = header_->MainColumn();
        if (options_->AutoOptions().Contains(toAutoExpand) && !focusedNode_->States.Contains(vsExpanded))
            ToggleNode(focusedNode_);
        InvalidateNode(focusedNode_);
        if (updateCount_ == 0 && HandleAllocated() && !options_->AutoOptions().Contains(toDisableAutoscrollOnFocus)) {
            // Centring follows the keyboard; under a held button the row only
            // comes into view, so the click stays on it.
            const bool center = options_->SelectionOptions().Contains(toCenterScrollIntoView) &&
                                !states_.Intersects({tsLeftButtonDown, tsMiddleButtonDown, tsRightButtonDown});
            ScrollIntoView(focusedNode_, center, true);
            // Just the local result is returned here, so true can come back from a tree that no
            // longer exists. Callers have to make their own check.
            if (!alive) return changed;
        }
    }
    // With nothing selected the anchor follows the focus, so the next range starts from where the
    // focus now is.
    if (SelectedCount() == 0) ResetSelectionAnchor();
    return changed;
}

void TBaseVTree::SetFocusedNode(PVNode node) {
    const cl::Survival alive{&lifeMark_};
    // The order matters: the survival test has to come after ChangeFocusedNode, as that call may
    // free the tree.
    if (ChangeFocusedNode(node, true) && alive) DoFocusChange(focusedNode_, focusedColumn_);
}

void TBaseVTree::SetFocusedColumn(TColumnIndex column) {
    if (column == focusedColumn_) return;
    // Without columns any index is accepted; with columns it must be a valid one or NoColumn, and
    // others are ignored.
    if (!header_->UseColumns() || header_->Columns().IsValidColumn(column) || column == NoColumn) {
        if (DoFocusChanging(focusedNode_, focusedNode_, focusedColumn_, column)) {
            // An editor left open would stand over the cell the focus left.
            CancelEditNode();
            // Both the column left and the one entered need painting, and the old one can be named
            // only until focusedColumn_ is overwritten.
            InvalidateColumn(focusedColumn_);
            InvalidateColumn(column);
            focusedColumn_ = column;
            if (focusedNode_ != nullptr && !options_->AutoOptions().Contains(toDisableAutoscrollOnFocus) &&
                ScrollIntoView(focusedNode_, false, true))
                InvalidateNode(focusedNode_);
            if (dropTargetNode_ != nullptr) InvalidateNode(dropTargetNode_);
            DoFocusChange(focusedNode_, focusedColumn_);
        }
    }
}

void TBaseVTree::FocusNodeAndColumn(PVNode node, TColumnIndex column) {
    // A column that does not allow focus leaves the current one in place, and the node may still
    // change.
    if (!header_->AllowFocus(column)) column = focusedColumn_;
    const bool changed = node != focusedNode_ || column != focusedColumn_;
    const TColumnIndex oldColumn = focusedColumn_;
    // The new column is set ahead of the node change, so DoFocusChanging is asked with the column
    // the focus is going to. If the node is not accepted, the old column is put back below.
    focusedColumn_ = column;
    const cl::Survival alive{&lifeMark_};
    ChangeFocusedNode(node, true);
    if (!alive) return;
    if (focusedNode_ == node) {
        CancelEditNode();
        // Told just when the node or the column differs from before, so focusing the same cell
        // again raises no event.
        if (changed) DoFocusChange(focusedNode_, focusedColumn_);
    } else {
        focusedColumn_ = oldColumn;
    }
}

} // namespace tv
