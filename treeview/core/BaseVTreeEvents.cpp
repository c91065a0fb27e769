// The event layer: every event fires from one Do... operation with the
// tree's default answer, state changes go through DoStateChange, and changes
// are recorded and announced at once, after an update or after a delay.
#include "treeview/core/TBaseVTree.h"

#include "classlib/core/ScopeGuard.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/VTreeError.h"

#include <algorithm>
#include <iterator>

namespace tv {

namespace {

// The trees with an operation under way, the latest on top, linked through
// the trees themselves. Operations nest, so this is a stack; each thread
// that runs trees has its own.
thread_local TBaseVTree* busyTrees = nullptr;

// How many quiet scopes hold the events back on this thread.
thread_local int quietScopes = 0;

} // namespace

// The handlers running on this thread, the innermost first, linked through
// their scopes.
thread_local TBaseVTree::HandlerScope* TBaseVTree::HandlerScope::running_ = nullptr;

TBaseVTree::OperationScope::OperationScope(TBaseVTree& tree) : tree_(tree), alive_{&tree.lifeMark_} {
    if (tree_.operationDepth_++ > 0) return;
    tree_.busyBelow_ = busyTrees;
    busyTrees = &tree_;
}

TBaseVTree::OperationScope::~OperationScope() {
    if (!alive_ || --tree_.operationDepth_ > 0) return;
    tree_.LeaveBusyTrees();
}

void TBaseVTree::LeaveBusyTrees() noexcept {
    TBaseVTree** link = &busyTrees;
    while (*link != nullptr && *link != this) link = &(*link)->busyBelow_;
    if (*link != nullptr) *link = busyBelow_;
    busyBelow_ = nullptr;
    operationDepth_ = 0;
    handlerLock_ = 0;
}

TBaseVTree::HandlerScope::HandlerScope() : outer_(running_), exceptions_(std::uncaught_exceptions()) {
    for (TBaseVTree* tree = busyTrees; tree != nullptr; tree = tree->busyBelow_) ++tree->handlerLock_;
    running_ = this;
}

TBaseVTree::HandlerScope::~HandlerScope() {
    running_ = outer_;
    // The trees busy when the handler began are busy until it returns (their
    // operations enclose it), all but those it freed, which left the list.
    for (TBaseVTree* tree = busyTrees; tree != nullptr; tree = tree->busyBelow_) --tree->handlerLock_;
    if (openUpdates_.empty()) return;
    if (std::uncaught_exceptions() > exceptions_) {
        // The latest first, as the handler would have ended them; the ends
        // are no handler's, so no list notes them.
        running_ = nullptr;
        while (!openUpdates_.empty()) {
            TBaseVTree* tree = openUpdates_.back();
            openUpdates_.pop_back();
            tree->EndUpdateQuietly();
        }
        running_ = outer_;
    } else if (outer_ != nullptr) {
        // Left open on purpose: ended, if at all, by whoever called the handler.
        outer_->openUpdates_.insert(outer_->openUpdates_.end(), openUpdates_.begin(), openUpdates_.end());
    }
}

TBaseVTree::HandlerScope* TBaseVTree::HandlerScope::Current() {
    return running_;
}

void TBaseVTree::HandlerScope::UpdateEnded(TBaseVTree& tree) {
    const auto found = std::find(openUpdates_.rbegin(), openUpdates_.rend(), &tree);
    if (found != openUpdates_.rend()) openUpdates_.erase(std::next(found).base());
}

void TBaseVTree::HandlerScope::ForgetTree(TBaseVTree& tree) noexcept {
    for (HandlerScope* handler = running_; handler != nullptr; handler = handler->outer_)
        std::erase(handler->openUpdates_, &tree);
}

TBaseVTree::QuietScope::QuietScope() {
    ++quietScopes;
}

TBaseVTree::QuietScope::~QuietScope() {
    --quietScopes;
}

bool TBaseVTree::EventsHeldBack() noexcept {
    return quietScopes > 0;
}

void TBaseVTree::RefuseFromHandler() const {
    if (handlerLock_ > 0)
        throw EVTreeError(u"Nodes cannot be deleted or moved from an event while the tree operation that fired it "
                          u"is under way.");
}

void TBaseVTree::RefuseUnderDeletedNode(PVNode parent) {
    if (parent->States.Intersects({vsDeleting, vsClearing}))
        throw EVTreeError(u"The children of a node that is being deleted cannot be made or sorted.");
}

void TBaseVTree::DoStateChange(TVTreeStates enter, TVTreeStates leave) {
    const TVTreeStates actual = (enter - states_) + (states_ * leave);
    if (!actual.Empty() && OnStateChange && !EventsHeldBack()) {
        // A handler's error still lets go of the states being left (an
        // operation on its way out must not stay in them) and enters none.
        auto leaveAnyway = cl::MakeScopeGuard([this, leave] { SetTreeStates(states_ - leave); });
        TreeCallOutLast(OnStateChange, *this, enter, leave);
        leaveAnyway.Dismiss();
    }
    SetTreeStates((states_ + enter) - leave);
}

void TBaseVTree::SetTreeStates(TVTreeStates states) {
    states_ = states;
    stopValidation_.store(states_.Contains(tsStopValidation), std::memory_order_release);
}

void TBaseVTree::RecordPendingChange(bool structure, PVNode node, TChangeReason reason) {
    // The node is recorded before the state event: a handler that frees it
    // makes the tree forget it, and the change is then told without a node.
    if (structure) {
        lastStructureChangeNode_ = node;
        if (lastStructureChangeReason_ == crIgnore)
            lastStructureChangeReason_ = reason;
        else if (reason != crIgnore)
            lastStructureChangeReason_ = crAccumulated;
        if (states_.Contains(tsStructureChangePending))
            StopTreeTimer(StructureChangeTimer);
        else
            DoStateChange({tsStructureChangePending});
    } else {
        lastChangedNode_ = node;
        if (states_.Contains(tsChangePending))
            StopTreeTimer(ChangeTimer);
        else
            DoStateChange({tsChangePending});
    }
}

void TBaseVTree::NotifyChange(PVNode node) {
    if (changeHold_ > 0) {
        // The pending change's state event waits with the change: its handler
        // could free what the holding operation still reads.
        ++heldChanges_;
        lastChangedNode_ = node;
        return;
    }
    RecordPendingChange(false, node);
    if (updateCount_ > 0 || EventsHeldBack()) return;
    if (changeDelay_ == 0 || states_.Contains(tsSynchMode))
        DoChange(lastChangedNode_);
    else
        SetTreeTimer(ChangeTimer, changeDelay_);
}

void TBaseVTree::NotifyStructureChange(PVNode node, TChangeReason reason) {
    RecordPendingChange(true, node, reason);
    if (updateCount_ > 0 || EventsHeldBack()) return;
    if (changeDelay_ == 0 || states_.Contains(tsSynchMode))
        DoStructureChange(lastStructureChangeNode_, lastStructureChangeReason_);
    else
        SetTreeTimer(StructureChangeTimer, changeDelay_);
}

void TBaseVTree::DoChange(PVNode node) {
    // Held back, the change stays pending for the next chance to tell it.
    if (EventsHeldBack()) return;
    StopTreeTimer(ChangeTimer);
    // The handler may free the tree; its callers watch for that themselves.
    const cl::Survival alive{&lifeMark_};
    if (!TreeCallOut(alive, OnChange, *this, node)) return;
    DoStateChange({}, {tsChangePending});
    lastChangedNode_ = nullptr;
}

void TBaseVTree::DoStructureChange(PVNode node, TChangeReason reason) {
    if (EventsHeldBack()) return;
    StopTreeTimer(StructureChangeTimer);
    TreeCallOutLast(OnStructureChange, *this, node, reason);
    DoStateChange({}, {tsStructureChangePending});
    lastStructureChangeNode_ = nullptr;
    lastStructureChangeReason_ = crIgnore;
}

void TBaseVTree::HandleTreeTimer(int id) {
    switch (id) {
    case ChangeTimer:
        DoChange(lastChangedNode_);
        break;
    case StructureChangeTimer:
        DoStructureChange(lastStructureChangeNode_, lastStructureChangeReason_);
        break;
    default:
        // The other timers belong to the window parts (editing, scrolling,
        // drag expansion, incremental search).
        break;
    }
}

// ---------------------------------------------------------------------------
// dispatchers with their default answers

void TBaseVTree::DoGetNodeDataSize(int& size) {
    TreeCallOutLast(OnGetNodeDataSize, *this, size);
}

void TBaseVTree::DoInitNode(PVNode parent, PVNode node, TVNodeInitStates& initStates) {
    TreeCallOutLast(OnInitNode, *this, parent, node, initStates);
}

void TBaseVTree::DoInitChildren(PVNode node, std::uint32_t& childCount) {
    TreeCallOutLast(OnInitChildren, *this, node, childCount);
}

bool TBaseVTree::DoNodeMoving(PVNode node, PVNode target) {
    bool allowed = true;
    TreeCallOutLast(OnNodeMoving, *this, node, target, allowed);
    return allowed;
}

void TBaseVTree::DoNodeMoved(PVNode node) {
    TreeCallOutLast(OnNodeMoved, *this, node);
}

bool TBaseVTree::DoNodeCopying(PVNode node, PVNode target) {
    bool allowed = true;
    TreeCallOutLast(OnNodeCopying, *this, node, target, allowed);
    return allowed;
}

void TBaseVTree::DoNodeCopied(PVNode node) {
    TreeCallOutLast(OnNodeCopied, *this, node);
}

void TBaseVTree::DoFocusChange(PVNode node, TColumnIndex column) {
    TreeCallOutLast(OnFocusChanged, *this, node, column);
    // The client object's focused item moved: where it is, what it is
    // called and holds, its state, the selection and the focus itself.
    for (TVTAccessibleEvent event :
         {TVTAccessibleEvent::LocationChange, TVTAccessibleEvent::NameChange, TVTAccessibleEvent::ValueChange,
          TVTAccessibleEvent::StateChange, TVTAccessibleEvent::Selection, TVTAccessibleEvent::Focus})
        NotifyAccessible(event);
}

bool TBaseVTree::DoFocusChanging(PVNode oldNode, PVNode newNode, TColumnIndex oldColumn, TColumnIndex newColumn) {
    bool allowed = oldColumn == newColumn || header_->AllowFocus(newColumn);
    TreeCallOutLast(OnFocusChanging, *this, oldNode, newNode, oldColumn, newColumn, allowed);
    return allowed;
}

bool TBaseVTree::DoExpanding(PVNode node) {
    bool allowed = true;
    TreeCallOutLast(OnExpanding, *this, node, allowed);
    return allowed;
}

void TBaseVTree::DoExpanded(PVNode node) {
    TreeCallOutLast(OnExpanded, *this, node);
    NotifyAccessible(TVTAccessibleEvent::StateChange);
}

bool TBaseVTree::DoCollapsing(PVNode node) {
    bool allowed = true;
    TreeCallOutLast(OnCollapsing, *this, node, allowed);
    return allowed;
}

void TBaseVTree::DoCollapsed(PVNode node) {
    TreeCallOutLast(OnCollapsed, *this, node);
    NotifyAccessible(TVTAccessibleEvent::StateChange);
}

int TBaseVTree::DoCompareNodes(PVNode node1, PVNode node2, TColumnIndex column) {
    int result = 0;
    TreeCallOutLast(OnCompareNodes, *this, node1, node2, column, result);
    return result;
}

void TBaseVTree::DoUpdating(TVTUpdateState state) {
    TreeCallOutLast(OnUpdating, *this, state);
}

void TBaseVTree::DoReset(PVNode node) {
    TreeCallOutLast(OnResetNode, *this, node);
}

void TBaseVTree::DoMeasureItem(PVNode node, int& nodeHeight) {
    TreeCallOutLast(OnMeasureItem, *this, node, nodeHeight);
}

bool TBaseVTree::DoChecking(PVNode node, TCheckState& newState) {
    if (options_->MiscOptions().Contains(toReadOnly)) return false;
    bool allowed = true;
    TreeCallOutLast(OnChecking, *this, node, newState, allowed);
    return allowed;
}

void TBaseVTree::DoChecked(PVNode node) {
    TreeCallOutLast(OnChecked, *this, node);
    NotifyAccessible(TVTAccessibleEvent::StateChange);
}

void TBaseVTree::DoSaveNode(PVNode node, cl::Stream& stream) {
    TreeCallOutLast(OnSaveNode, *this, node == root_ ? nullptr : node, stream);
}

void TBaseVTree::DoLoadNode(PVNode node, cl::Stream& stream) {
    if (OnLoadNode) ++loadHandlerCalls_;
    TreeCallOutLast(OnLoadNode, *this, node == root_ ? nullptr : node, stream);
}

void TBaseVTree::DoColumnResize(TColumnIndex column) {
    if (!header_->States().Contains(hsLoading)) TreeCallOutLast(OnColumnResize, *header_, column);
}

void TBaseVTree::ColumnsChanged() {
    RecomputeScrollRanges();
    UpdateScrollBars(true);
    Invalidate();
}

// ---------------------------------------------------------------------------
// windowless defaults of the window hooks

bool TBaseVTree::CancelEditNode() {
    if (states_.Intersects({tsEditing, tsEditPending})) DoStateChange({}, {tsEditing, tsEditPending});
    return true;
}

bool TBaseVTree::EndEditNode() {
    return CancelEditNode();
}

TColumnIndex TBaseVTree::MainColumnOrNone() const {
    return header_->MainColumn();
}

} // namespace tv
