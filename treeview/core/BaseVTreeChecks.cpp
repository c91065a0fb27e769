// Check states: the next state of a click, applying it, and tri-state and
// radio-button propagation between parents, children and siblings.
#include "treeview/core/TBaseVTree.h"

#include "classlib/core/ScopeGuard.h"

#include <vector>

namespace tv {

namespace {

bool IsCheckBoxType(TCheckType type) {
    return type == ctTriStateCheckBox || type == ctCheckBox;
}

} // namespace

TCheckState TBaseVTree::NextCheckState(TCheckType checkType, TCheckState checkState) const {
    switch (checkType) {
    case ctTriStateCheckBox:
    case ctCheckBox:
        return checkState == csCheckedNormal ? csUncheckedNormal : csCheckedNormal;
    case ctRadioButton:
        return csCheckedNormal;
    case ctButton:
        return csUncheckedNormal;
    case ctNone:
        break;
    }
    return checkState;
}

void TBaseVTree::ChangeNodeCheckState(PVNode node, TCheckState value) {
    if (node->CheckState == value || node->States.Contains(vsDisabled)) return;
    OperationScope operation(*this);
    TCheckState newState = value;
    if (DoChecking(node, newState)) ApplyCheckClick(node, newState);
}

void TBaseVTree::ApplyCheckClick(PVNode node, TCheckState newState) {
    OperationScope operation(*this);
    if (ApplyCheckState(node, newState)) DoChecked(node);
}

void TBaseVTree::BeginChecking(PVNode node) {
    // The state's event first: a handler's error marks nothing.
    if (checkPropagationCount_ == 0) DoStateChange({tsCheckPropagation});
    ++checkPropagationCount_;
    node->States.Include(vsChecking);
}

void TBaseVTree::EndChecking(PVNode node) {
    node->States.Exclude(vsChecking);
    if (--checkPropagationCount_ == 0) DoStateChange({}, {tsCheckPropagation});
}

bool TBaseVTree::ApplyCheckState(PVNode node, TCheckState value) {
    // A node already being changed stops the recursion through it.
    if (node->States.Contains(vsChecking)) return false;
    // A tri-state box hands its state down to its children, and theirs to
    // their own, before it settles on what they took: a chain of any depth
    // is walked with the nodes still to settle on a list of our own.
    std::vector<CheckCascade> pending;
    // A handler's error ends the checking of every node still on the list.
    const auto unwind = cl::MakeScopeGuard([&] {
        QuietScope quiet;
        for (const CheckCascade& cascade : pending) EndChecking(cascade.node);
    });
    BeginChecking(node);
    // On the list before its cascade starts, which may ask the application.
    pending.push_back({node, value, nullptr, false});
    pending.back() = StartCheckCascade(node, value);
    bool result = true;
    while (!pending.empty()) {
        CheckCascade& cascade = pending.back();
        if (PVNode child = cascade.nextChild) {
            cascade.nextChild = child->NextSibling;
            TCheckState childState = cascade.value;
            if (!IsCheckBoxType(child->CheckType) || child->CheckState == childState ||
                child->States.Contains(vsDisabled) || !DoChecking(child, childState) ||
                child->States.Contains(vsChecking))
                continue;
            BeginChecking(child);
            pending.push_back({child, childState, nullptr, false});
            pending.back() = StartCheckCascade(child, childState);
            continue;
        }
        CheckCascade settled = cascade;
        SettleCheckState(settled);
        // Only the node the change began with hands it up; the children of
        // a cascade have their parent still being changed.
        if (pending.size() == 1) result = PropagateFromCheckedNode(settled.node, settled.value);
        RepaintNode(settled.node);
        pending.pop_back();
        EndChecking(settled.node);
        if (!pending.empty()) DoChecked(settled.node);
    }
    return result;
}

TBaseVTree::CheckCascade TBaseVTree::StartCheckCascade(PVNode node, TCheckState value) {
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    const bool cascades = node->CheckType == ctTriStateCheckBox &&
                          options_->AutoOptions().Contains(toAutoTristateTracking) &&
                          (value == csCheckedNormal || value == csUncheckedNormal);
    return {node, value, cascades ? node->FirstChild : nullptr, cascades && node->FirstChild != nullptr};
}

void TBaseVTree::SettleCheckState(CheckCascade& cascade) {
    PVNode node = cascade.node;
    if (cascade.countsChildren) {
        bool anyChecked = false;
        bool anyMixed = false;
        bool anyUnchecked = false;
        for (PVNode child = node->FirstChild; child != nullptr; child = child->NextSibling) {
            if (!IsCheckBoxType(child->CheckType)) continue;
            anyChecked = anyChecked || child->CheckState == csCheckedNormal;
            anyMixed = anyMixed || child->CheckState == csMixedNormal;
            anyUnchecked = anyUnchecked || child->CheckState == csUncheckedNormal;
        }
        if (anyMixed)
            cascade.value = csMixedNormal;
        else if (anyChecked)
            cascade.value = anyUnchecked ? csMixedNormal : csCheckedNormal;
    }
    if (node->CheckType == ctRadioButton && cascade.value == csCheckedNormal) {
        for (PVNode sibling = node->Parent->FirstChild; sibling != nullptr; sibling = sibling->NextSibling)
            if (sibling != node && sibling->CheckType == ctRadioButton) sibling->CheckState = csUncheckedNormal;
        Invalidate();
    }
    node->CheckState = cascade.value;
}

bool TBaseVTree::PropagateFromCheckedNode(PVNode node, TCheckState value) {
    PVNode parent = node->Parent;
    if (parent != root_ && !parent->States.Contains(vsInitialized)) InitNode(parent);
    // The node is one step of a propagation already running upwards: the
    // running walk goes on from it.
    if (node == checkWalkStep_) {
        checkWalkStep_ = nullptr;
        return true;
    }
    if (options_->AutoOptions().Contains(toAutoTristateTracking) &&
        !parent->States.Intersects({vsChecking, vsDisabled}) && IsCheckBoxType(node->CheckType) && parent != root_ &&
        parent->CheckType == ctTriStateCheckBox)
        return PropagateCheckStateToParent(node, value);
    return true;
}

bool TBaseVTree::PropagateCheckStateToParent(PVNode node, TCheckState newState) {
    // Each ancestor is settled once, from the bottom up, in a loop: handing
    // the change on from every level as well as from its parent would visit
    // the top of a chain of n levels 2^(n-1) times.
    const PVNode outerStep = checkWalkStep_;
    const auto walkEnd = cl::MakeScopeGuard([this, outerStep] { checkWalkStep_ = outerStep; });
    for (;;) {
        PVNode parent = node->Parent;
        std::uint32_t count = 0;
        std::uint32_t checked = 0;
        bool mixed = false;
        for (PVNode child = parent->FirstChild; child != nullptr; child = child->NextSibling) {
            if (!IsCheckBoxType(child->CheckType)) continue;
            ++count;
            const TCheckState state = child == node ? newState : child->CheckState;
            if (state == csCheckedNormal || state == csCheckedPressed) ++checked;
            if (state == csMixedNormal) mixed = true;
        }
        TCheckState state = csUncheckedNormal;
        if (checked > 0 || mixed) state = checked < count ? csMixedNormal : csCheckedNormal;
        if (!DoChecking(parent, state)) return false;
        checkWalkStep_ = parent;
        ApplyCheckClick(parent, state);
        checkWalkStep_ = outerStep;
        PVNode grandParent = parent->Parent;
        if (grandParent != root_ && !grandParent->States.Contains(vsInitialized)) InitNode(grandParent);
        if (grandParent == root_ || grandParent->States.Intersects({vsChecking, vsDisabled}) ||
            grandParent->CheckType != ctTriStateCheckBox)
            return true;
        node = parent;
        newState = state;
    }
}

void TBaseVTree::ClearChecked() {
    OperationScope operation(*this);
    for (PVNode run = GetFirstNoInit(); run != nullptr; run = GetNextNoInit(run))
        if (run->CheckState != csUncheckedNormal) ChangeNodeCheckState(run, csUncheckedNormal);
}

TCheckState TBaseVTree::CheckState(PVNode node) const {
    cl::Assert(node != nullptr && node != root_, u"Node must neither be nil nor the root node.");
    return node->CheckState;
}

void TBaseVTree::SetCheckState(PVNode node, TCheckState value) {
    cl::Assert(node != nullptr && node != root_, u"Node must neither be nil nor the root node.");
    ChangeNodeCheckState(node, value);
}

} // namespace tv
