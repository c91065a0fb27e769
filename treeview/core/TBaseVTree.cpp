// Construction and the node store: records, the hidden root, creation, attaching,
// detaching, deletion, moving and copying, with the totals kept exact.
#include "treeview/core/TBaseVTree.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/sys/ParallelParts.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/NodeBlock.h"
#include "treeview/core/VTWorkerThread.h"
#include "treeview/core/VTreeError.h"
#include "treeview/core/VTreeHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <optional>

namespace tv {

namespace {

TBaseVTree::Factories DefaultFactories() {
    TBaseVTree::Factories factories;
    factories.options = [](TBaseVTree& tree) { return std::make_unique<TCustomVTreeOptions>(tree); };
    factories.header = [](TBaseVTree& tree) { return std::make_unique<TVTHeader>(tree); };
    return factories;
}

std::size_t AlignToPointer(std::size_t size) {
    constexpr std::size_t alignment = alignof(void*);
    return (size + alignment - 1) / alignment * alignment;
}

void FreeNodeBlock(PVNode node) {
    NodeBlock::Free(node);
}

// Fewer blocks than this for each thread are made on the calling thread
// faster than other threads take to start on them.
constexpr std::size_t kLeastBlocksPerThread = 2;

} // namespace

TBaseVTree::TBaseVTree() : TBaseVTree(DefaultFactories()) {}

TBaseVTree::TBaseVTree(const Factories& factories) {
    SetBounds(0, 0, 200, 100);
    SetTabStop(true);
    const Factories defaults = DefaultFactories();
    header_ = factories.header ? factories.header(*this) : defaults.header(*this);
    options_ = factories.options ? factories.options(*this) : defaults.options(*this);
    colors_ = std::make_unique<TVTColors>(*this);
    scrollBarOptions_ = std::make_unique<TScrollBarOptions>(*this);
    CreateRootNode(0);
    TWorkerThread::AcquireWorkerThread();
}

TBaseVTree::~TBaseVTree() {
    EndCacheWork();
    destroying_ = true;
    // Freed by a handler of its own running operation: the operation's
    // handler lock no longer holds, its nodes go as any tree's do.
    LeaveBusyTrees();
    HandlerScope::ForgetTree(*this);
    // Clearing must be able to delete nodes whatever the options say.
    options_->SetMiscOptions(options_->MiscOptions() - TVTMiscOptions{toReadOnly});
    TWorkerThread::ReleaseWorkerThread(*this);
    try {
        Clear();
    } catch (...) {
        // An OnFreeNode handler that raises while the tree dies cannot be
        // reported to anybody; the remaining records are freed below.
    }
    std::vector<PVNode> pending{root_->FirstChild};
    while (!pending.empty()) {
        PVNode node = pending.back();
        pending.pop_back();
        while (node != nullptr) {
            PVNode next = node->NextSibling;
            if (node->FirstChild != nullptr) pending.push_back(node->FirstChild);
            FreeNodeBlock(node);
            node = next;
        }
    }
    // The window goes while the tree can still answer its last messages.
    DestroyTreeWindow();
    std::free(root_);
}

// ---------------------------------------------------------------------------
// records

std::uint32_t TBaseVTree::UserDataOffset() const {
    return static_cast<std::uint32_t>(AlignToPointer(sizeof(TVNode) + totalInternalDataSize_));
}

std::size_t TBaseVTree::NodeRecordSize() {
    if (nodeDataSize_ == -1) {
        int size = 0;
        DoGetNodeDataSize(size);
        nodeDataSize_ = std::max(size, -1);
    }
    return UserDataOffset() + static_cast<std::size_t>(std::max(nodeDataSize_, 0));
}

PVNode TBaseVTree::NewNodeRecord() {
    return InitNodeRecord(NodeBlock::New(NodeRecordSize(), 1).Record(0));
}

PVNode TBaseVTree::InitNodeRecord(void* record) const {
    PVNode node = new (record) TVNode();
    node->TotalCount = 1;
    node->NodeHeight = static_cast<std::uint16_t>(defaultNodeHeight_);
    node->TotalHeight = node->NodeHeight;
    node->States = {vsVisible};
    node->Align = 50;
    return node;
}

void TBaseVTree::CreateRootNode(std::size_t oldSize) {
    const std::size_t newSize = sizeof(TVNode) + totalInternalDataSize_;
    if (root_ == nullptr) {
        void* block = std::calloc(1, newSize);
        if (block == nullptr) throw std::bad_alloc();
        root_ = new (block) TVNode();
    } else {
        void* block = std::realloc(root_, newSize);
        if (block == nullptr) throw std::bad_alloc();
        root_ = static_cast<PVNode>(block);
        if (newSize > oldSize) std::memset(static_cast<char*>(block) + oldSize, 0, newSize - oldSize);
    }
    root_->PrevSibling = root_;
    root_->NextSibling = root_;
    // The hidden root carries its tree in the parent link (see TreeOfNode).
    root_->Parent = reinterpret_cast<PVNode>(this);
    root_->States = {vsInitialized, vsExpanded, vsHasChildren, vsVisible};
    root_->TotalCount = 1;
    root_->NodeHeight = static_cast<std::uint16_t>(defaultNodeHeight_);
    root_->TotalHeight = root_->NodeHeight;
    root_->Align = 50;
}

std::uint32_t TBaseVTree::ReserveInternalNodeData(std::uint32_t size) {
    cl::Assert(root_->FirstChild == nullptr, u"Internal data allocation must be done before any node is created.");
    const std::uint32_t offset = static_cast<std::uint32_t>(sizeof(TVNode)) + totalInternalDataSize_;
    totalInternalDataSize_ += (size + 3) / 4 * 4;
    CreateRootNode(offset);
    return offset;
}

void* TBaseVTree::GetNodeData(PVNode node) const {
    if (node == nullptr || node == root_) return nullptr;
    cl::Assert(nodeDataSize_ > 0, u"NodeDataSize not initialized.");
    return reinterpret_cast<char*>(node) + UserDataOffset();
}

void TBaseVTree::SetNodeDataSize(int value) {
    value = std::max(value, -1);
    if (value == nodeDataSize_) return;
    if (IsLoading()) {
        nodeDataSize_ = value;
        return;
    }
    const std::uint32_t rootCount = root_->ChildCount;
    // The old nodes go with the old size, so OnFreeNode still sees their data.
    Clear();
    // Nodes that survived (a read-only tree keeps them) have blocks of the old
    // size; a larger size would let callers write past them.
    if (root_->ChildCount > 0) return;
    nodeDataSize_ = value;
    SetRootNodeCount(rootCount);
}

void TBaseVTree::SetDefaultNodeHeight(std::uint32_t value) {
    if (value == 0) value = 18;
    value = std::min<std::uint32_t>(value, 0xFFFF);
    if (value == defaultNodeHeight_) return;
    defaultNodeHeight_ = value;
    const std::int64_t difference = static_cast<std::int64_t>(value) - root_->NodeHeight;
    root_->NodeHeight = static_cast<std::uint16_t>(value);
    PropagateTotalHeight(root_, difference, true);
    MarkCacheInvalid();
    if (updateCount_ == 0) {
        QueueCacheValidation();
        UpdateScrollBars(true);
        Invalidate();
    }
}

void TBaseVTree::SetBottomSpace(std::uint32_t value) {
    bottomSpace_ = value;
    RecomputeScrollRanges();
}

// ---------------------------------------------------------------------------
// totals

void TBaseVTree::PropagateTotalCount(PVNode node, std::int64_t value, bool relative) {
    const std::int64_t difference = relative ? value : value - node->TotalCount;
    if (difference == 0) return;
    if (states_.Contains(tsUpdating)) {
        // Inside an update the ancestors' counts wait for its end, which
        // counts the whole tree once: a deep chain built in one update then
        // costs one step per node, not one per level for every node.
        node->TotalCount = static_cast<std::uint32_t>(node->TotalCount + difference);
        countsDeferred_ = true;
        return;
    }
    for (PVNode run = node;; run = run->Parent) {
        run->TotalCount = static_cast<std::uint32_t>(run->TotalCount + difference);
        if (run == root_) break;
    }
}

void TBaseVTree::PropagateTotalHeight(PVNode node, std::int64_t value, bool relative) {
    const std::int64_t difference = relative ? value : value - node->TotalHeight;
    if (difference == 0) return;
    for (PVNode run = node;; run = run->Parent) {
        run->TotalHeight = static_cast<std::uint32_t>(run->TotalHeight + difference);
        if (!run->States.Contains(vsVisible) || run == root_ || !run->Parent->States.Contains(vsExpanded)) break;
    }
}

bool TBaseVTree::IsNodeFullyVisible(PVNode node) const {
    cl::Assert(node != nullptr, u"Invalid parameter.");
    return node->States.Contains(vsVisible) && (node == root_ || AncestorsExpandedAndVisible(node));
}

bool TBaseVTree::AncestorsExpandedAndVisible(PVNode node) const {
    cl::Assert(node != nullptr && node != root_, u"Invalid parameters.");
    for (PVNode run = node->Parent; run != root_; run = run->Parent)
        if (!run->States.Contains(vsExpanded) || !run->States.Contains(vsVisible)) return false;
    return true;
}

std::uint32_t TBaseVTree::CountVisibleChildren(PVNode node) const {
    // A chain of any depth: the expanded nodes still to count wait on a list.
    std::uint32_t count = 0;
    std::vector<PVNode> pending{node};
    while (!pending.empty()) {
        PVNode parent = pending.back();
        pending.pop_back();
        if (!parent->States.Contains(vsExpanded)) continue;
        for (PVNode child = parent->FirstChild; child != nullptr; child = child->NextSibling) {
            if (child->States.Contains(vsVisible)) {
                ++count;
                pending.push_back(child);
            }
        }
    }
    return count;
}

void TBaseVTree::RecomputeScrollRanges() {
    if (root_->TotalHeight < defaultNodeHeight_) root_->TotalHeight = defaultNodeHeight_;
    rangeY_ = root_->TotalHeight + bottomSpace_ - root_->NodeHeight;
    if (header_->UseColumns())
        rangeX_ = static_cast<std::uint32_t>(header_->Columns().TotalWidth());
    else if (!EventsHeldBack())
        // The widths come from the application's texts, which cannot be asked
        // for while the events are held back; the next update measures them.
        rangeX_ = WidestVisibleExtent();
}

// ---------------------------------------------------------------------------
// initialisation

void TBaseVTree::InitNode(PVNode node) {
    OperationScope operation(*this);
    // A running build reads the states of every row it passes.
    if (states_.Contains(tsValidating)) StopCacheValidation();
    const bool wasInitialized = node->States.Contains(vsInitialized);
    node->States.Include(vsInitialized);
    TVNodeInitStates initStates;
    {
        // A handler's error leaves the node to be asked again.
        auto undo = cl::MakeScopeGuard([node, wasInitialized] { node->States.Set(vsInitialized, wasInitialized); });
        DoInitNode(node->Parent == root_ ? nullptr : node->Parent, node, initStates);
        undo.Dismiss();
    }
    if (initStates.Contains(ivsDisabled)) node->States.Include(vsDisabled);
    if (initStates.Contains(ivsHasChildren)) node->States.Include(vsHasChildren);
    if (initStates.Contains(ivsSelected)) {
        TNodeArray single{node};
        AddToSelectionInternal(single, 1, false);
    }
    if (initStates.Contains(ivsMultiline)) node->States.Include(vsMultiline);
    if (node->States.Contains(vsExpanded) != initStates.Contains(ivsExpanded)) {
        if (initStates.Contains(ivsExpanded))
            ToggleNode(node);
        else if (node->States.Contains(vsHasChildren))
            InitNodeChildren(node);
    }
}

void TBaseVTree::InitNodeChildren(PVNode node) {
    if (node == nullptr || node == root_ || !node->States.Contains(vsHasChildren)) return;
    OperationScope operation(*this);
    std::uint32_t count = node->ChildCount;
    DoInitChildren(node, count);
    if (count > 0) {
        SetNodeChildCount(node, count);
        return;
    }
    DeleteChildren(node, true);
    // Children a handler of the deletion gave the node again keep it open.
    if (node->ChildCount == 0) node->States.Exclude(vsHasChildren);
}

// ---------------------------------------------------------------------------
// child counts

bool TBaseVTree::AutoSortPending() const {
    return options_->AutoOptions().Contains(toAutoSort) && header_->SortColumn() > InvalidColumn;
}

// The records are made in blocks, all of them first; then each block's
// records are zeroed, made nodes and linked to their neighbours, the blocks
// on several threads at once when there are many (see NodeBlock::Reserve);
// last the new list is joined to the children there were. A block that
// cannot be had leaves the node as it was.
std::int64_t TBaseVTree::AppendChildRecords(PVNode node, std::uint32_t firstIndex, std::uint32_t added) {
    const std::size_t recordSize = NodeRecordSize();
    std::vector<NodeBlock*> blocks;
    blocks.reserve((added + NodeBlock::kMaxRecords - 1) / NodeBlock::kMaxRecords);
    try {
        for (std::size_t made = 0; made < added; made += blocks.back()->Count())
            blocks.push_back(
                &NodeBlock::Reserve(recordSize, std::min<std::size_t>(added - made, NodeBlock::kMaxRecords)));
    } catch (...) {
        for (NodeBlock* block : blocks) NodeBlock::Discard(*block);
        throw;
    }
    const auto first = [&](std::size_t b) { return static_cast<PVNode>(blocks[b]->Record(0)); };
    const auto last = [&](std::size_t b) { return static_cast<PVNode>(blocks[b]->Record(blocks[b]->Count() - 1)); };
    PVNode before = node->LastChild;
    cl::RunInParts(blocks.size(), cl::PartsFor(blocks.size(), kLeastBlocksPerThread),
                   [&](std::size_t, std::size_t begin, std::size_t end) {
                       for (std::size_t b = begin; b < end; ++b)
                           PrepareChildRecords(
                               *blocks[b], node, firstIndex + static_cast<std::uint32_t>(b * NodeBlock::kMaxRecords),
                               b == 0 ? before : last(b - 1), b + 1 < blocks.size() ? first(b + 1) : nullptr);
                   });
    if (before != nullptr)
        before->NextSibling = first(0);
    else
        node->FirstChild = first(0);
    node->LastChild = last(blocks.size() - 1);
    node->ChildCount += added;
    return static_cast<std::int64_t>(added) * static_cast<std::uint16_t>(defaultNodeHeight_);
}

// The block's records made the children from index on of node, each linked to
// the next, the first to prev and the last to next.
void TBaseVTree::PrepareChildRecords(NodeBlock& block, PVNode node, std::uint32_t index, PVNode prev,
                                     PVNode next) const {
    block.Prepare();
    for (std::size_t i = 0; i < block.Count(); ++i) {
        PVNode child = InitNodeRecord(block.Record(i));
        child->StoredIndex = index++;
        child->Parent = node;
        child->PrevSibling = prev;
        if (prev != nullptr && i > 0) prev->NextSibling = child;
        prev = child;
    }
    prev->NextSibling = next;
}

void TBaseVTree::SetNodeChildCount(PVNode node, std::uint32_t newCount) {
    if (options_->MiscOptions().Contains(toReadOnly)) return;
    RefuseWhileSorting();
    RefuseWhileFreeing();
    if (node == nullptr) node = root_;
    if (newCount == 0) {
        DeleteChildren(node, false);
        return;
    }
    if (newCount == node->ChildCount) return;
    if (newCount > node->ChildCount) RefuseUnderDeletedNode(node);
    OperationScope operation(*this);
    // A handler's refusal during the shrink waits until every node to go has
    // gone.
    std::optional<DeletionScope> deletion;
    StopCacheValidation();
    if (newCount > node->ChildCount) {
        std::uint32_t index = AppendedChildIndex(node);
        const std::uint32_t added = newCount - node->ChildCount;
        // The flags change only once the records are had: a failed
        // allocation leaves the node as it was.
        const std::int64_t addedHeight = AppendChildRecords(node, index, added);
        node->States.Include(vsHasChildren);
        node->States -= {vsAllChildrenHidden, vsHeightMeasured};
        if (node->States.Contains(vsExpanded)) {
            PropagateTotalHeight(node, addedHeight, true);
            if (IsNodeFullyVisible(node)) visibleCount_ += added;
        }
        PropagateTotalCount(node, added, true);
        if (updateCount_ == 0 && AutoSortPending()) Sort(node, header_->SortColumn(), header_->SortDirection(), true);
        MarkCacheInvalid();
    } else {
        deletion.emplace(*this);
        while (node->ChildCount > newCount && node->LastChild != nullptr) DeleteNode(node->LastChild, true);
    }
    if (updateCount_ == 0) {
        QueueCacheValidation();
        UpdateScrollBars(true);
        Invalidate();
    }
    if (deletion) deletion->Finish();
    NotifyStructureChange(node == root_ ? nullptr : node, crChildAdded);
}

void TBaseVTree::SetRootNodeCount(std::uint32_t value) {
    if (IsLoading()) {
        // Nodes made now would meet handlers and a data size still unread.
        root_->ChildCount = value;
        DoStateChange({tsNeedRootCountUpdate});
        return;
    }
    if (value == root_->ChildCount) return;
    UpdateBlock update(*this);
    StopCacheValidation();
    SetNodeChildCount(root_, value);
    update.End();
}

// ---------------------------------------------------------------------------
// attaching and detaching

PVNode TBaseVTree::AttachNewNode(PVNode destination, TVTNodeAttachMode mode) {
    PVNode node = NewNodeRecord();
    try {
        AttachNode(node, destination, *this, mode);
    } catch (...) {
        FreeNodeBlock(node);
        throw;
    }
    return node;
}

void TBaseVTree::AttachNode(PVNode node, PVNode destination, TBaseVTree& target, TVTNodeAttachMode mode) {
    target.RefuseWhileSorting();
    if (mode != amNoWhere)
        RefuseUnderDeletedNode(mode == amInsertBefore || mode == amInsertAfter ? destination->Parent : destination);
    target.StopCacheValidation();
    PVNode parent = nullptr;
    switch (mode) {
    case amNoWhere:
        return;
    case amInsertBefore:
        parent = destination->Parent;
        node->Parent = parent;
        node->PrevSibling = destination->PrevSibling;
        node->NextSibling = destination;
        destination->PrevSibling = node;
        if (node->PrevSibling != nullptr)
            node->PrevSibling->NextSibling = node;
        else
            parent->FirstChild = node;
        node->StoredIndex = destination->StoredIndex;
        parent->StaleChildIndices = 1;
        break;
    case amInsertAfter:
        parent = destination->Parent;
        node->Parent = parent;
        node->PrevSibling = destination;
        node->NextSibling = destination->NextSibling;
        destination->NextSibling = node;
        if (node->NextSibling != nullptr)
            node->NextSibling->PrevSibling = node;
        else
            parent->LastChild = node;
        node->StoredIndex = destination->StoredIndex + 1;
        if (node->NextSibling != nullptr) parent->StaleChildIndices = 1;
        break;
    case amAddChildFirst:
        parent = destination;
        node->Parent = parent;
        node->PrevSibling = nullptr;
        node->NextSibling = parent->FirstChild;
        if (parent->FirstChild != nullptr)
            parent->FirstChild->PrevSibling = node;
        else
            parent->LastChild = node;
        parent->FirstChild = node;
        node->StoredIndex = 0;
        if (node->NextSibling != nullptr) parent->StaleChildIndices = 1;
        break;
    case amAddChildLast:
        parent = destination;
        node->Parent = parent;
        node->NextSibling = nullptr;
        node->PrevSibling = parent->LastChild;
        node->StoredIndex = AppendedChildIndex(parent);
        if (parent->LastChild != nullptr)
            parent->LastChild->NextSibling = node;
        else
            parent->FirstChild = node;
        parent->LastChild = node;
        break;
    }
    ++parent->ChildCount;
    parent->States.Include(vsHasChildren);
    target.PropagateTotalCount(parent, node->TotalCount, true);
    // Only a visible node adds to an expanded parent's height, whatever the
    // parent's own visibility.
    if (parent->States.Contains(vsExpanded) && node->States.Contains(vsVisible)) {
        target.PropagateTotalHeight(parent, node->TotalHeight, true);
        if (target.IsNodeFullyVisible(node)) target.visibleCount_ += 1 + target.CountVisibleChildren(node);
    }
    node->States -= {vsChecking, vsCutOrCopy, vsDeleting, vsClearing};
    if (parent != target.root_) {
        if (node->States.Contains(vsVisible))
            parent->States.Exclude(vsAllChildrenHidden);
        else if (parent->ChildCount == 1)
            parent->States.Include(vsAllChildrenHidden);
    }
}

void TBaseVTree::DetachNode(PVNode node, bool keepFocus, bool reindex) {
    cl::Assert(node != nullptr && node != root_, u"Node must neither be nil nor the root node.");
    RefuseWhileSorting();
    // A node of a subtree being deleted: the deletion stopped the cache
    // before its walk, which raises nothing on the way.
    if (!node->States.Contains(vsDeleting)) StopCacheValidation();
    if (node == focusedNode_ && !keepFocus) {
        if (node->States.Contains(vsDeleting)) {
            // A handler put the focus back into a subtree being deleted: it
            // goes now, and its event once the deletion's walk is over, when
            // the handler meets a whole tree.
            focusedNode_ = nullptr;
            focusLostInWalk_ = true;
        } else {
            ChangeFocusedNode(nullptr, false);
            try {
                DoFocusChange(focusedNode_, focusedColumn_);
            } catch (...) {
                DeferOrRethrow(std::current_exception());
            }
        }
    }
    if (node == rangeAnchor_) ResetSelectionAnchor();
    if (node->States.Contains(vsDeleting)) return;
    PVNode parent = node->Parent;
    // The flag is judged on the children that remain. Inside an update its
    // settling is deferred, and the deferral told before the node leaves the
    // list: a handler never meets a node half out of it.
    const bool settlesParent = parent != root_ && !parent->States.Contains(vsClearing) && parent->ChildCount > 1;
    // Only an update's end settles the flag; a count raised without the
    // update events has none.
    const bool settlingDeferred = settlesParent && states_.Contains(tsUpdating);
    if (settlingDeferred) DoStateChange({tsUpdateHiddenChildrenNeeded});
    node->States.Exclude(vsChecking);
    const bool wasFullyVisible = IsNodeFullyVisible(node);
    const bool heightCounted = parent->States.Contains(vsExpanded) && node->States.Contains(vsVisible);
    const std::uint32_t visibleInSubtree = wasFullyVisible ? 1 + CountVisibleChildren(node) : 0;
    --parent->ChildCount;
    if (parent->ChildCount == 0) {
        parent->States -= {vsHasChildren, vsAllChildrenHidden};
        if (parent != root_) parent->States.Exclude(vsExpanded);
    }
    PropagateTotalCount(parent, -static_cast<std::int64_t>(node->TotalCount), true);
    if (heightCounted) PropagateTotalHeight(parent, -static_cast<std::int64_t>(node->TotalHeight), true);
    visibleCount_ -= visibleInSubtree;

    if (node->PrevSibling != nullptr)
        node->PrevSibling->NextSibling = node->NextSibling;
    else
        parent->FirstChild = node->NextSibling;
    if (node->NextSibling != nullptr)
        node->NextSibling->PrevSibling = node->PrevSibling;
    else
        parent->LastChild = node->PrevSibling;
    // The later siblings are numbered on when an index is next read.
    if (reindex && node->NextSibling != nullptr) parent->StaleChildIndices = 1;
    if (settlesParent && !settlingDeferred) UpdateAllChildrenHidden(parent);
}

void TBaseVTree::StoreInitialUserData(PVNode node, void* userData) {
    void* data = reinterpret_cast<char*>(node) + UserDataOffset();
    std::memcpy(data, &userData, sizeof userData);
    node->States.Include(vsInitialUserData);
}

// ---------------------------------------------------------------------------
// adding

PVNode TBaseVTree::AddChild(PVNode parent, void* userData) {
    if (options_->MiscOptions().Contains(toReadOnly)) return nullptr;
    RefuseWhileSorting();
    RefuseWhileFreeing();
    OperationScope operation(*this);
    CancelEditNode();
    if (parent == nullptr) parent = root_;
    if (!parent->States.Contains(vsInitialized)) InitNode(parent);
    {
        UpdateCountRaise raise(*this);
        SetNodeChildCount(parent, parent->ChildCount + 1);
        // A state handler on the way may have hidden the rows, the new one too.
        UpdateAllChildrenHidden(parent);
    }
    PVNode result = parent->LastChild;
    const bool dataFits = nodeDataSize_ >= static_cast<int>(sizeof(void*));
    if (userData != nullptr && dataFits) StoreInitialUserData(result, userData);
    MarkCacheInvalid();
    if (updateCount_ == 0) {
        QueueCacheValidation();
        if (states_.Contains(tsStructureChangePending))
            NotifyStructureChange(parent == root_ ? nullptr : parent, crChildAdded);
        if (AutoSortPending()) Sort(parent, header_->SortColumn(), header_->SortDirection(), true);
        InvalidateToBottom(parent);
        UpdateScrollBars(true);
    }
    if (userData != nullptr && !dataFits)
        RaiseTreeError(u"Cannot set initial user data because there is not enough user data space allocated.",
                       hcTFCannotSetUserData);
    return result;
}

PVNode TBaseVTree::InsertNode(PVNode node, TVTNodeAttachMode mode, void* userData) {
    if (mode == amNoWhere) return nullptr;
    RefuseWhileSorting();
    RefuseWhileFreeing();
    OperationScope operation(*this);
    CancelEditNode();
    if (node == nullptr) node = root_;
    StopCacheValidation();
    if (node == root_) {
        if (mode == amInsertBefore)
            mode = amAddChildFirst;
        else if (mode == amInsertAfter)
            mode = amAddChildLast;
    }
    if ((mode == amAddChildFirst || mode == amAddChildLast) && !node->States.Contains(vsInitialized)) InitNode(node);
    PVNode newNode = AttachNewNode(node, mode);
    const bool dataFits = nodeDataSize_ >= static_cast<int>(sizeof(void*));
    if (userData != nullptr && dataFits) StoreInitialUserData(newNode, userData);
    MarkCacheInvalid();
    if (updateCount_ == 0) {
        QueueCacheValidation();
        if (AutoSortPending())
            Sort(mode == amInsertBefore || mode == amInsertAfter ? node->Parent : node, header_->SortColumn(),
                 header_->SortDirection(), true);
        UpdateScrollBars(true);
        InvalidateToBottom(mode == amInsertBefore ? newNode : node);
    }
    NotifyStructureChange(newNode, crNodeAdded);
    if (userData != nullptr && !dataFits)
        RaiseTreeError(u"Cannot set initial user data because there is not enough user data space allocated.",
                       hcTFCannotSetUserData);
    return newNode;
}

// ---------------------------------------------------------------------------
// deleting

void TBaseVTree::DeleteNode(PVNode node, bool reindex) {
    if (node == nullptr || node == root_ || options_->MiscOptions().Contains(toReadOnly)) return;
    cl::Assert(!states_.Contains(tsIterating), u"Deleting nodes during tree iteration leads to invalid pointers.");
    cl::Assert(freeingDepth_ == 0, u"Deleting nodes while a node is being freed leads to invalid pointers.");
    RefuseWhileSorting();
    RefuseFromHandler();
    // Another tree's node would be unlinked from this tree's counts.
    if (TreeOfNode(node) != this) throw EVTreeError(u"The node to delete is not a node of this tree.");
    OperationScope operation(*this);
    DeletionScope deletion(*this);
    PVNode parent = node->Parent;
    const bool parentClearing = parent->States.Contains(vsClearing);
    if (!parentClearing) NotifyStructureChange(parent == root_ ? nullptr : parent, crChildDeleted);
    const std::int32_t oldOffsetX = effectiveOffsetX_;
    const std::int32_t oldOffsetY = offsetY_;
    if (!node->States.Contains(vsSelected)) {
        InvalidateToBottom(parent);
    } else if (updateCount_ > 0) {
        UnmarkSelected(node);
    } else {
        const bool wasSynch = states_.Contains(tsSynchMode);
        DoStateChange({tsSynchMode});
        {
            auto leaveQuietly = cl::MakeScopeGuard([this, wasSynch] {
                QuietScope quiet;
                if (!wasSynch) DoStateChange({}, {tsSynchMode});
            });
            RemoveNodeFromSelection(node);
            leaveQuietly.Dismiss();
        }
        if (!wasSynch) DoStateChange({}, {tsSynchMode});
        InvalidateToBottom(parent);
    }
    if (states_.Contains(tsHint)) DoStateChange({}, {tsHint});
    // Until it is out of the tree no handler gives the node children again
    // (they would go with it, uncounted and never freed).
    const bool wasClearing = node->States.Contains(vsClearing);
    node->States.Include(vsClearing);
    auto unmark = cl::MakeScopeGuard([node, wasClearing] {
        if (!wasClearing) node->States.Exclude(vsClearing);
    });
    DeleteChildren(node, false);
    DetachNode(node, false, reindex);
    unmark.Dismiss();
    DoFreeNode(node);
    if (parentClearing) return;
    UpdateAllChildrenHidden(parent);
    MarkCacheInvalid();
    if (updateCount_ == 0) {
        QueueCacheValidation();
        UpdateScrollBars(true);
        if (oldOffsetX != effectiveOffsetX_ || oldOffsetY != offsetY_) Invalidate();
    }
    deletion.Finish();
}

void TBaseVTree::ForgetNode(PVNode node) {
    for (PVNode* reference : {&lastChangedNode_, &currentHotNode_, &dropTargetNode_, &lastStructureChangeNode_,
                              &checkNode_, &lastLibDragTarget_, &lastSearchNode_, &focusedNode_, &rangeAnchor_})
        if (*reference == node) *reference = nullptr;
    // A handler of the deletion (OnChange, OnFocusChanged, OnFreeNode) may
    // have selected the node again; the selection must not keep it.
    if (node->States.Contains(vsSelected)) {
        UnmarkSelected(node);
        if (updateCount_ == 0) CompactSelectionArray();
    }
}

void TBaseVTree::DoFreeNode(PVNode node) {
    // No reference of the tree may outlive the node, neither those it had
    // nor those its handler gave it.
    ForgetNode(node);
    const bool announce = OnFreeNode && node->States.Intersects({vsInitialized, vsInitialUserData});
    try {
        if (announce) {
            // A handler must not delete nodes: the deletion under way still
            // holds links to them.
            ++freeingDepth_;
            struct FreeingEnd {
                int& depth;
                ~FreeingEnd() { --depth; }
            } freeingEnd{freeingDepth_};
            TreeCallOutLast(OnFreeNode, *this, node);
        }
    } catch (...) {
        ForgetNode(node);
        FreeNodeBlock(node);
        DeferOrRethrow(std::current_exception());
        return;
    }
    ForgetNode(node);
    FreeNodeBlock(node);
}

void TBaseVTree::RefuseWhileSorting() const {
    // Asked on every link change: the message is only made when it is due.
    if (sortingDepth_ > 0)
        cl::Assert(false, u"Changing the tree's structure while it is being sorted leads to invalid pointers.");
}

void TBaseVTree::RefuseWhileFreeing() const {
    if (freeingDepth_ > 0)
        throw EVTreeError(u"Nodes cannot be made, sized, copied, sorted or counted anew while a node is being freed.");
}

void TBaseVTree::RefuseWhileFreeingOrSorting() const {
    RefuseWhileSorting();
    if (freeingDepth_ > 0)
        throw EVTreeError(u"Nodes cannot be expanded, collapsed, shown or hidden while a node is being freed.");
}

void TBaseVTree::DeferOrRethrow(std::exception_ptr error) {
    // Inside a deletion the handler's error waits until every node of it is
    // gone, so a raising handler never leaves a half-deleted subtree behind.
    if (deletionDepth_ == 0) std::rethrow_exception(error);
    if (!deferredError_) deferredError_ = error;
}

void TBaseVTree::DeleteChildren(PVNode node, bool resetHasChildren) {
    cl::Assert(node != nullptr, u"Invalid parameter.");
    if (node->ChildCount == 0 || options_->MiscOptions().Contains(toReadOnly)) return;
    cl::Assert(!states_.Contains(tsIterating), u"Deleting nodes during tree iteration leads to invalid pointers.");
    cl::Assert(freeingDepth_ == 0, u"Deleting nodes while a node is being freed leads to invalid pointers.");
    RefuseWhileSorting();
    RefuseFromHandler();
    OperationScope operation(*this);
    DeletionScope deletion(*this);
    // The focus leaves the subtree while the tree is still whole: a handler of
    // the change may open, close, show or hide rows, which the freeing below
    // could not count once it has begun.
    if (HasAsParent(focusedNode_, node)) {
        ChangeFocusedNode(nullptr, false);
        try {
            DoFocusChange(focusedNode_, focusedColumn_);
        } catch (...) {
            DeferOrRethrow(std::current_exception());
        }
    }
    // The hint goes too, before the first node: its state event may not
    // come while the nodes are half unlinked.
    if (states_.Contains(tsHint)) DoStateChange({}, {tsHint});
    const std::int32_t oldOffsetX = effectiveOffsetX_;
    const std::int32_t oldOffsetY = offsetY_;
    {
        UpdateCountRaise raise(*this);
        StopCacheValidation();
        const bool countVisible = node == root_ || (IsNodeFullyVisible(node) && node->States.Contains(vsExpanded));
        if (countVisible) visibleCount_ -= CountVisibleChildren(node);
        // A node being deleted stays marked until it is out of the tree.
        const bool wasClearing = node->States.Contains(vsClearing);
        node->States.Include(vsClearing);
        FreeSubtreeNodes(node);
        if (!wasClearing) node->States.Exclude(vsClearing);
        if (resetHasChildren) node->States.Exclude(vsHasChildren);
        if (node != root_) node->States.Exclude(vsExpanded);
        node->ChildCount = 0;
        if (node == root_) {
            root_->TotalHeight = root_->NodeHeight;
            root_->TotalCount = 1;
        } else if (!node->States.Contains(vsDeleting)) {
            PropagateTotalHeight(node, node->NodeHeight, false);
            PropagateTotalCount(node, 1, false);
        }
        node->FirstChild = nullptr;
        node->LastChild = nullptr;
        node->StaleChildIndices = 0;
    }
    if (std::exchange(focusLostInWalk_, false)) {
        try {
            DoFocusChange(focusedNode_, focusedColumn_);
        } catch (...) {
            DeferOrRethrow(std::current_exception());
        }
    }
    MarkCacheInvalid();
    if (updateCount_ == 0) {
        CompactSelectionArray();
        QueueCacheValidation();
        UpdateScrollBars(true);
        if (oldOffsetX != effectiveOffsetX_ || oldOffsetY != offsetY_)
            Invalidate();
        else
            InvalidateToBottom(node);
    }
    deletion.Finish();
    NotifyStructureChange(node, crChildDeleted);
}

void TBaseVTree::FreeSubtreeNodes(PVNode node) {
    // Children before their parent, the last child first, without one call
    // per level: the walk goes down the last children and frees on the way
    // back up. The whole subtree goes, so no totals are carried upwards.
    PVNode run = node->LastChild;
    while (run != nullptr) {
        while (run->LastChild != nullptr) {
            run->States.Include(vsDeleting);
            run = run->LastChild;
        }
        run->States.Include(vsDeleting);
        PVNode parent = run->Parent;
        PVNode previous = run->PrevSibling;
        if (previous != nullptr) previous->NextSibling = nullptr;
        parent->LastChild = previous;
        if (previous == nullptr) parent->FirstChild = nullptr;
        if (run->States.Contains(vsSelected)) UnmarkSelected(run);
        DetachNode(run, false, true);
        DoFreeNode(run);
        run = previous != nullptr || parent == node ? previous : parent;
    }
}

void TBaseVTree::ResetNodeReferences() {
    focusedNode_ = nullptr;
    currentHotNode_ = nullptr;
    dropTargetNode_ = nullptr;
    lastChangedNode_ = nullptr;
    rangeAnchor_ = nullptr;
    checkNode_ = nullptr;
    lastLibDragTarget_ = nullptr;
    lastSearchNode_ = nullptr;
}

void TBaseVTree::Clear() {
    if (options_->MiscOptions().Contains(toReadOnly) && !destroying_) return;
    RefuseWhileSorting();
    RefuseFromHandler();
    UpdateBlock update(*this);
    {
        // Inside the update: the events of its end come once the clearing
        // is over.
        OperationScope operation(*this);
        StopCacheValidation();
        if (states_.Contains(tsEditing)) CancelEditNode();
        if (states_.Intersects({tsCutPending, tsCopyPending})) DoStateChange({}, {tsCutPending, tsCopyPending});
        ClearSelection();
        ResetNodeReferences();
        DeleteChildren(root_, true);
        offsetX_ = 0;
        offsetY_ = 0;
        effectiveOffsetX_ = 0;
    }
    update.End();
}

void TBaseVTree::DeleteSelectedNodes() {
    if (SelectedCount() == 0 || options_->MiscOptions().Contains(toReadOnly)) return;
    RefuseWhileSorting();
    RefuseFromHandler();
    UpdateBlock update(*this, UpdateBlock::BeginInsideOperation{});
    {
        OperationScope operation(*this);
        // The update's start may have changed the selection.
        TNodeArray nodes = GetSortedSelection(true);
        // The siblings are numbered anew lazily, when an index is next read,
        // so each deletion asks for it: an error half way through leaves no
        // index wrong.
        for (std::size_t i = nodes.size(); i-- > 0;) DeleteNode(nodes[i], true);
    }
    update.End();
}

// ---------------------------------------------------------------------------
// moving and copying

namespace {

void ResolveTarget(TBaseVTree& self, PVNode& target, TVTNodeAttachMode& mode, TBaseVTree*& targetTree) {
    if (target == nullptr) {
        targetTree = &self;
        mode = amAddChildFirst;
        target = self.RootNode();
        return;
    }
    targetTree = TreeOfNode(target);
    cl::Assert(targetTree != nullptr, u"Invalid parameter.");
    if (target == targetTree->RootNode()) {
        if (mode == amInsertBefore)
            mode = amAddChildFirst;
        else if (mode == amInsertAfter)
            mode = amAddChildLast;
    }
}

} // namespace

void TBaseVTree::MoveTo(PVNode source, PVNode target, TVTNodeAttachMode mode, bool childrenOnly) {
    cl::Assert(source == nullptr || TreeOfNode(source) == this, u"The source tree must contain the source node.");
    const bool besideItself = childrenOnly && (mode == amInsertBefore || mode == amInsertAfter);
    if ((target == source && !besideItself) || mode == amNoWhere || source == nullptr || source == root_ ||
        options_->MiscOptions().Contains(toReadOnly))
        return;
    TBaseVTree* targetTree = nullptr;
    ResolveTarget(*this, target, mode, targetTree);
    RefuseWhileSorting();
    targetTree->RefuseWhileSorting();
    RefuseFromHandler();
    targetTree->RefuseFromHandler();
    OperationScope operation(*this);
    OperationScope targetOperation(*targetTree);
    if (!target->States.Contains(vsInitialized))
        targetTree->InitNode(target);
    else if (target->States.Contains(vsHasChildren) && target->ChildCount == 0)
        targetTree->InitNodeChildren(target);

    bool sourceGone = false;
    const bool allowed = DoNodeMoving(source, target == targetTree->root_ ? nullptr : target);
    if (allowed) {
        if (targetTree == this) {
            if (HasAsParent(target, source))
                RaiseTreeError(u"Target node cannot be a child node of the node to be moved.", hcTFWrongMoveError);
            StopCacheValidation();
            // The children that stay, when a handler's error ends the move
            // half way, are numbered anew when their indexes are next read.
            if (childrenOnly) source->StaleChildIndices = 1;
            if (!childrenOnly) {
                DetachNode(source, true, true);
                AttachNode(source, target, *this, mode);
                DoNodeMoved(source);
            } else if (mode == amAddChildFirst || mode == amInsertAfter) {
                // Each child goes right after the target or to the front, so
                // taking them from the back keeps their order.
                for (PVNode child = source->LastChild; child != nullptr;) {
                    PVNode previous = child->PrevSibling;
                    DetachNode(child, true, false);
                    AttachNode(child, target, *this, mode);
                    DoNodeMoved(child);
                    child = previous;
                }
            } else {
                for (PVNode child = source->FirstChild; child != nullptr;) {
                    PVNode next = child->NextSibling;
                    DetachNode(child, true, false);
                    AttachNode(child, target, *this, mode);
                    DoNodeMoved(child);
                    child = next;
                }
            }
        } else {
            TransferNodes(source, *targetTree, target, mode, childrenOnly, false);
            UpdateBlock update(*this);
            if (childrenOnly) {
                DeleteChildren(source, true);
            } else {
                DeleteNode(source, true);
                sourceGone = true;
            }
            update.End();
        }
    }
    MarkCacheInvalid();
    if (allowed && updateCount_ == 0) {
        QueueCacheValidation();
        UpdateScrollBars(true);
        Invalidate();
        if (targetTree != this) targetTree->Invalidate();
    }
    // A node moved into another tree no longer exists here.
    NotifyStructureChange(sourceGone ? nullptr : source, crNodeMoved);
}

void TBaseVTree::MoveTo(PVNode node, TBaseVTree& tree, TVTNodeAttachMode mode, bool childrenOnly) {
    MoveTo(node, tree.RootNode(), mode, childrenOnly);
}

PVNode TBaseVTree::CopyTo(PVNode source, PVNode target, TVTNodeAttachMode mode, bool childrenOnly) {
    cl::Assert(source == nullptr || TreeOfNode(source) == this, u"The source tree must contain the source node.");
    if (mode == amNoWhere || source == nullptr || source == root_) return nullptr;
    TBaseVTree* targetTree = nullptr;
    ResolveTarget(*this, target, mode, targetTree);
    if (targetTree->options_->MiscOptions().Contains(toReadOnly)) return nullptr;
    targetTree->RefuseWhileSorting();
    RefuseWhileFreeing();
    targetTree->RefuseWhileFreeing();
    OperationScope operation(*this);
    OperationScope targetOperation(*targetTree);
    PVNode lastKept = TransferNodes(source, *targetTree, target, mode, childrenOnly, true);
    targetTree->MarkCacheInvalid();
    if (targetTree->updateCount_ == 0) {
        targetTree->QueueCacheValidation();
        targetTree->UpdateScrollBars(true);
        targetTree->Invalidate();
    }
    targetTree->NotifyStructureChange(source, crNodeCopied);
    return childrenOnly ? target : lastKept;
}

PVNode TBaseVTree::CopyTo(PVNode source, TBaseVTree& tree, TVTNodeAttachMode mode, bool childrenOnly) {
    return CopyTo(source, tree.RootNode(), mode, childrenOnly);
}

PVNode TBaseVTree::TransferNodes(PVNode source, TBaseVTree& targetTree, PVNode target, TVTNodeAttachMode mode,
                                 bool childrenOnly, bool copy) {
    if (childrenOnly) {
        for (PVNode child = source->FirstChild; child != nullptr; child = child->NextSibling)
            PrepareWritableSubtree(child);
    } else {
        PrepareWritableSubtree(source);
    }
    cl::MemoryStream stream;
    std::uint32_t blocks = 0;
    if (childrenOnly) {
        for (PVNode child = source->FirstChild; child != nullptr; child = child->NextSibling, ++blocks)
            WriteNodeBlock(stream, child);
    } else {
        WriteNodeBlock(stream, source);
        blocks = 1;
    }
    stream.SetPosition(0);
    PVNode lastKept = nullptr;
    PVNode previous = nullptr;
    UpdateBlock update(targetTree);
    // An OnLoadNode handler may open, hide, size or add nodes while the reader
    // links the new ones by hand: then the target is counted again, unless an
    // operation of its own is still under way and counts on what it has.
    const std::uint32_t loadCallsBefore = targetTree.loadHandlerCalls_;
    const auto recount = [&targetTree, loadCallsBefore] {
        if (targetTree.loadHandlerCalls_ != loadCallsBefore && targetTree.handlerLock_ == 0)
            targetTree.RecountAfterRead();
    };
    {
        auto recountQuietly = cl::MakeScopeGuard([&recount] {
            QuietScope quiet;
            recount();
        });
        for (std::uint32_t i = 0; i < blocks; ++i) {
            // After the first block the next one follows the previous new node,
            // so several nodes keep their order in every mode.
            PVNode newNode = previous != nullptr && (mode == amInsertAfter || mode == amAddChildFirst)
                                 ? targetTree.AttachNewNode(previous, amInsertAfter)
                                 : targetTree.AttachNewNode(target, mode);
            targetTree.AddNodeFromStream(stream, 2, newNode);
            if (!copy) {
                DoNodeMoved(newNode);
                previous = newNode;
            } else if (DoNodeCopying(newNode, target == targetTree.root_ ? nullptr : target)) {
                DoNodeCopied(newNode);
                lastKept = newNode;
                previous = newNode;
            } else {
                targetTree.DeleteNode(newNode, true);
                lastKept = nullptr;
            }
        }
        recountQuietly.Dismiss();
    }
    recount();
    update.End();
    return lastKept;
}

} // namespace tv
