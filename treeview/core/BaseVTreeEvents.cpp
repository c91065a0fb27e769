// The event layer: every event fires from one Do... operation with the
// tree's default answer, state changes go through DoStateChange, and changes
// are recorded and announced at once, after an update or after a delay.
#include "treeview/core/TBaseVTree.h"

#include "treeview/columns/TVTHeader.h"

namespace tv {

void TBaseVTree::DoStateChange(TVTreeStates enter, TVTreeStates leave) {
    const TVTreeStates actual = (enter - states_) + (states_ * leave);
    if (OnStateChange && !actual.Empty()) OnStateChange(*this, enter, leave);
    states_ = (states_ + enter) - leave;
    stopValidation_.store(states_.Contains(tsStopValidation), std::memory_order_release);
}

void TBaseVTree::RecordPendingChange(bool structure, PVNode node, TChangeReason reason) {
    if (structure) {
        if (states_.Contains(tsStructureChangePending))
            StopTreeTimer(StructureChangeTimer);
        else
            DoStateChange({tsStructureChangePending});
        lastStructureChangeNode_ = node;
        if (lastStructureChangeReason_ == crIgnore)
            lastStructureChangeReason_ = reason;
        else if (reason != crIgnore)
            lastStructureChangeReason_ = crAccumulated;
    } else {
        if (states_.Contains(tsChangePending))
            StopTreeTimer(ChangeTimer);
        else
            DoStateChange({tsChangePending});
        lastChangedNode_ = node;
    }
}

void TBaseVTree::NotifyChange(PVNode node) {
    RecordPendingChange(false, node);
    if (updateCount_ > 0) return;
    if (changeDelay_ == 0 || states_.Contains(tsSynchMode))
        DoChange(node);
    else
        SetTreeTimer(ChangeTimer, changeDelay_);
}

void TBaseVTree::NotifyStructureChange(PVNode node, TChangeReason reason) {
    RecordPendingChange(true, node, reason);
    if (updateCount_ > 0) return;
    if (changeDelay_ == 0 || states_.Contains(tsSynchMode))
        DoStructureChange(node, lastStructureChangeReason_);
    else
        SetTreeTimer(StructureChangeTimer, changeDelay_);
}

void TBaseVTree::DoChange(PVNode node) {
    StopTreeTimer(ChangeTimer);
    if (OnChange) OnChange(*this, node);
    DoStateChange({}, {tsChangePending});
    lastChangedNode_ = nullptr;
}

void TBaseVTree::DoStructureChange(PVNode node, TChangeReason reason) {
    StopTreeTimer(StructureChangeTimer);
    if (OnStructureChange) OnStructureChange(*this, node, reason);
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
    if (OnGetNodeDataSize) OnGetNodeDataSize(*this, size);
}

void TBaseVTree::DoInitNode(PVNode parent, PVNode node, TVNodeInitStates& initStates) {
    if (OnInitNode) OnInitNode(*this, parent, node, initStates);
}

void TBaseVTree::DoInitChildren(PVNode node, std::uint32_t& childCount) {
    if (OnInitChildren) OnInitChildren(*this, node, childCount);
}

bool TBaseVTree::DoNodeMoving(PVNode node, PVNode target) {
    bool allowed = true;
    if (OnNodeMoving) OnNodeMoving(*this, node, target, allowed);
    return allowed;
}

void TBaseVTree::DoNodeMoved(PVNode node) {
    if (OnNodeMoved) OnNodeMoved(*this, node);
}

bool TBaseVTree::DoNodeCopying(PVNode node, PVNode target) {
    bool allowed = true;
    if (OnNodeCopying) OnNodeCopying(*this, node, target, allowed);
    return allowed;
}

void TBaseVTree::DoNodeCopied(PVNode node) {
    if (OnNodeCopied) OnNodeCopied(*this, node);
}

void TBaseVTree::DoFocusChange(PVNode node, TColumnIndex column) {
    if (OnFocusChanged) OnFocusChanged(*this, node, column);
    // The client object's focused item moved: where it is, what it is
    // called and holds, its state, the selection and the focus itself.
    for (TVTAccessibleEvent event :
         {TVTAccessibleEvent::LocationChange, TVTAccessibleEvent::NameChange, TVTAccessibleEvent::ValueChange,
          TVTAccessibleEvent::StateChange, TVTAccessibleEvent::Selection, TVTAccessibleEvent::Focus})
        NotifyAccessible(event);
}

bool TBaseVTree::DoFocusChanging(PVNode oldNode, PVNode newNode, TColumnIndex oldColumn, TColumnIndex newColumn) {
    bool allowed = oldColumn == newColumn || header_->AllowFocus(newColumn);
    if (OnFocusChanging) OnFocusChanging(*this, oldNode, newNode, oldColumn, newColumn, allowed);
    return allowed;
}

bool TBaseVTree::DoExpanding(PVNode node) {
    bool allowed = true;
    if (OnExpanding) OnExpanding(*this, node, allowed);
    return allowed;
}

void TBaseVTree::DoExpanded(PVNode node) {
    if (OnExpanded) OnExpanded(*this, node);
    NotifyAccessible(TVTAccessibleEvent::StateChange);
}

bool TBaseVTree::DoCollapsing(PVNode node) {
    bool allowed = true;
    if (OnCollapsing) OnCollapsing(*this, node, allowed);
    return allowed;
}

void TBaseVTree::DoCollapsed(PVNode node) {
    if (OnCollapsed) OnCollapsed(*this, node);
    NotifyAccessible(TVTAccessibleEvent::StateChange);
}

int TBaseVTree::DoCompareNodes(PVNode node1, PVNode node2, TColumnIndex column) {
    int result = 0;
    if (OnCompareNodes) OnCompareNodes(*this, node1, node2, column, result);
    return result;
}

void TBaseVTree::DoUpdating(TVTUpdateState state) {
    if (OnUpdating) OnUpdating(*this, state);
}

void TBaseVTree::DoReset(PVNode node) {
    if (OnResetNode) OnResetNode(*this, node);
}

void TBaseVTree::DoMeasureItem(PVNode node, int& nodeHeight) {
    if (OnMeasureItem) OnMeasureItem(*this, node, nodeHeight);
}

bool TBaseVTree::DoChecking(PVNode node, TCheckState& newState) {
    if (options_->MiscOptions().Contains(toReadOnly)) return false;
    bool allowed = true;
    if (OnChecking) OnChecking(*this, node, newState, allowed);
    return allowed;
}

void TBaseVTree::DoChecked(PVNode node) {
    if (OnChecked) OnChecked(*this, node);
    NotifyAccessible(TVTAccessibleEvent::StateChange);
}

void TBaseVTree::DoSaveNode(PVNode node, cl::Stream& stream) {
    if (OnSaveNode) OnSaveNode(*this, node == root_ ? nullptr : node, stream);
}

void TBaseVTree::DoLoadNode(PVNode node, cl::Stream& stream) {
    if (OnLoadNode) OnLoadNode(*this, node == root_ ? nullptr : node, stream);
}

void TBaseVTree::DoColumnResize(TColumnIndex column) {
    if (!header_->States().Contains(hsLoading) && OnColumnResize) OnColumnResize(*header_, column);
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
