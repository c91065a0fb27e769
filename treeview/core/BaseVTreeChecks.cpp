// Check states: the next state of a click, applying it, and tri-state and
// radio-button propagation between parents, children and siblings.
#include "treeview/core/TBaseVTree.h"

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
    TCheckState newState = value;
    if (DoChecking(node, newState)) ApplyCheckClick(node, newState);
}

void TBaseVTree::ApplyCheckClick(PVNode node, TCheckState newState) {
    if (ApplyCheckState(node, newState)) DoChecked(node);
}

bool TBaseVTree::ApplyCheckState(PVNode node, TCheckState value) {
    // A node already being changed stops the recursion through it.
    if (node->States.Contains(vsChecking)) return false;
    node->States.Include(vsChecking);
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    if (checkPropagationCount_ == 0) DoStateChange({tsCheckPropagation});
    ++checkPropagationCount_;
    struct CheckingEnd {
        TBaseVTree& tree;
        PVNode node;
        ~CheckingEnd() {
            node->States.Exclude(vsChecking);
            if (--tree.checkPropagationCount_ == 0) tree.DoStateChange({}, {tsCheckPropagation});
        }
    } end{*this, node};

    const bool tracking = options_->AutoOptions().Contains(toAutoTristateTracking);
    if (node->CheckType == ctTriStateCheckBox && tracking && (value == csCheckedNormal || value == csUncheckedNormal) &&
        node->FirstChild != nullptr) {
        for (PVNode child = node->FirstChild; child != nullptr; child = child->NextSibling)
            if (IsCheckBoxType(child->CheckType)) ChangeNodeCheckState(child, value);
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
            value = csMixedNormal;
        else if (anyChecked)
            value = anyUnchecked ? csMixedNormal : csCheckedNormal;
    }
    if (node->CheckType == ctRadioButton && value == csCheckedNormal) {
        for (PVNode sibling = node->Parent->FirstChild; sibling != nullptr; sibling = sibling->NextSibling)
            if (sibling != node && sibling->CheckType == ctRadioButton) sibling->CheckState = csUncheckedNormal;
        Invalidate();
    }
    node->CheckState = value;
    PVNode parent = node->Parent;
    if (parent != root_ && !parent->States.Contains(vsInitialized)) InitNode(parent);
    bool result = true;
    if (tracking && !parent->States.Intersects({vsChecking, vsDisabled}) && IsCheckBoxType(node->CheckType) &&
        parent != root_ && parent->CheckType == ctTriStateCheckBox)
        result = PropagateCheckStateToParent(node, value);
    RepaintNode(node);
    return result;
}

bool TBaseVTree::PropagateCheckStateToParent(PVNode node, TCheckState newState) {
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
    ApplyCheckClick(parent, state);
    PVNode grandParent = parent->Parent;
    if (grandParent != root_ && !grandParent->States.Contains(vsInitialized)) InitNode(grandParent);
    if (grandParent != root_ && !grandParent->States.Intersects({vsChecking, vsDisabled}) &&
        grandParent->CheckType == ctTriStateCheckBox)
        return PropagateCheckStateToParent(parent, state);
    return true;
}

void TBaseVTree::ClearChecked() {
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
