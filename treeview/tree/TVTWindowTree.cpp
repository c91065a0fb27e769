// The window tree's construction and its one window procedure.
#include "treeview/tree/TVTWindowTree.h"

#include "treeview/shared/VTreeGlobals.h"
#include "treeview/tree/TVTNodeWatch.h"

namespace tv {

TVTWindowTree::TVTWindowTree() {
    InitTreeGlobals();
}

TVTWindowTree::TVTWindowTree(const Factories& factories) : TBaseVTree(factories) {
    InitTreeGlobals();
}

TVTWindowTree::~TVTWindowTree() {
    EndCacheWork();
    // The nodes go with the tree, beyond the reach of the overrides below.
    for (TVTNodeWatch* watch : nodeWatches_) watch->TreeGone();
}

void TVTWindowTree::DoFreeNode(PVNode node) {
    for (TVTNodeWatch* watch : nodeWatches_) watch->NodeFreed(node);
    TBaseVTree::DoFreeNode(node);
}

void TVTWindowTree::DoNodeMoved(PVNode node) {
    for (TVTNodeWatch* watch : nodeWatches_) watch->NodeMoved(node);
    TBaseVTree::DoNodeMoved(node);
}

void TVTWindowTree::WndProc(cl::TMessage& message) {
    // While the header runs a drag or tracks a splitter it sees every
    // message first, so that the interaction ends where it started.
    const bool headerFirst = headerInput_.Interacting();
    if (headerFirst && HeaderMessage(message)) return;
    if (AreaMessage(message, !headerFirst)) return;
    TBaseVTree::WndProc(message);
}

bool TVTWindowTree::AreaMessage(cl::TMessage& message, bool askHeader) {
    // Editing first: an open editor ends before the click or key that ends it
    // is acted on. Hints next, so that any input hides them. The header comes
    // before the mouse: a click on the header or its splitters is not the
    // nodes'.
    return EditMessage(message) || HintMessage(message) || KeyboardMessage(message) ||
           (askHeader && HeaderMessage(message)) || MouseMessage(message) || TransferMessage(message) ||
           PaintMessage(message);
}

void TVTWindowTree::Assign(TBaseVTree& source) {
    auto* tree = dynamic_cast<TVTWindowTree*>(&source);
    if (tree == nullptr || TreeOptions().MiscOptions().Contains(toReadOnly)) {
        TBaseVTree::Assign(source);
        return;
    }
    // The control's settings in the order a copy takes them (a parent flag
    // after the value it overrides); the node store's settings follow, the
    // data size before the options before the root count.
    SetAlign(tree->Align());
    SetAnchors(tree->Anchors());
    SetAutoScrollDelay(tree->AutoScrollDelay());
    SetAutoScrollInterval(tree->AutoScrollInterval());
    SetAutoSize(tree->AutoSize());
    SetBackground(tree->Background());
    SetBevelEdges(tree->BevelEdges());
    SetBevelInner(tree->BevelInner());
    SetBevelKind(tree->BevelKind());
    SetBevelOuter(tree->BevelOuter());
    SetBevelWidth(tree->BevelWidth());
    SetBiDiMode(tree->BiDiMode());
    SetBorderStyle(tree->BorderStyle());
    SetBorderWidth(tree->BorderWidth());
    SetCheckImageKind(tree->CheckImageKind());
    SetColor(tree->Color());
    SetCtl3D(tree->Ctl3D());
    SetDragImageKind(tree->DragImageKind());
    SetEnabled(tree->Enabled());
    SetFont(tree->Font());
    SetHintAnimation(tree->HintAnimation());
    SetHintMode(tree->HintMode());
    SetHotCursor(tree->HotCursor());
    SetImages(tree->Images());
    SetImeMode(tree->ImeMode());
    SetImeName(tree->ImeName());
    SetMargin(tree->Margin());
    SetNodeAlignment(tree->NodeAlignment());
    SetParentBiDiMode(tree->ParentBiDiMode());
    SetParentColor(tree->ParentColor());
    SetParentCtl3D(tree->ParentCtl3D());
    SetParentFont(tree->ParentFont());
    SetParentShowHint(tree->ParentShowHint());
    SetPopupMenu(tree->PopupMenu());
    SetShowHint(tree->ShowHint());
    SetStateImages(tree->StateImages());
    SetTabOrder(tree->TabOrder());
    SetTabStop(tree->TabStop());
    cl::TControl::SetVisible(tree->Visible());
    SetSelectionCurveRadius(tree->SelectionCurveRadius());
    SetSelectionBlendFactor(tree->SelectionBlendFactor());
    TBaseVTree::Assign(source);
}

} // namespace tv
