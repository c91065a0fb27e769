// The window tree's construction and its one window procedure.
#include "treeview/tree/TVTWindowTree.h"

#include "treeview/shared/VTreeGlobals.h"

namespace tv {

TVTWindowTree::TVTWindowTree() {
    InitTreeGlobals();
}

TVTWindowTree::TVTWindowTree(const Factories& factories) : TBaseVTree(factories) {
    InitTreeGlobals();
}

TVTWindowTree::~TVTWindowTree() = default;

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

} // namespace tv
