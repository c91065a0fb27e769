// The window tree's construction and its one window procedure.
#include "treeview/tree/VTWindowTree.h"

#include "treeview/shared/VTreeGlobals.h"

TVTWindowTree::TVTWindowTree() {
    InitTreeGlobals();
}

TVTWindowTree::TVTWindowTree(const Factories& factories) : TBaseVTree(factories) {
    InitTreeGlobals();
}

TVTWindowTree::~TVTWindowTree() = default;

void TVTWindowTree::WndProc(cl::TMessage& message) {
    // Editing first: an open editor ends before the click or key that ends it
    // is acted on. Hints next, so that any input hides them.
    if (EditMessage(message) || HintMessage(message) || KeyboardMessage(message) || MouseMessage(message) ||
        TransferMessage(message) || PaintMessage(message))
        return;
    TBaseVTree::WndProc(message);
}
