// Node popup menus: the application names a menu for a node (or, when it
// asks, for one of the node's ancestors); the tree shows it at a client
// position and swallows the context-menu message that follows.
#include "classlib/gui/menus/TPopupMenuBase.h"
#include "treeview/tree/TVTWindowTree.h"

namespace tv {

cl::TPopupMenuBase* TVTWindowTree::DoGetPopupMenu(PVNode node, TColumnIndex column, cl::TPoint position) {
    if (!OnGetPopupMenu) return nullptr;
    cl::TPopupMenuBase* menu = nullptr;
    bool askParent = true;
    if (node == nullptr) {
        OnGetPopupMenu(*this, nullptr, NoColumn, position, askParent, menu);
        return menu;
    }
    for (PVNode run = node; run != nullptr && run != RootNode(); run = run->Parent) {
        OnGetPopupMenu(*this, run, column, position, askParent, menu);
        if (menu != nullptr || !askParent) break;
    }
    return menu;
}

bool TVTWindowTree::NodeHasPopupMenu(PVNode node, TColumnIndex column, cl::TPoint position) {
    return PopupMenu() != nullptr || DoGetPopupMenu(node, column, position) != nullptr;
}

void TVTWindowTree::ShowNodePopupMenu(PVNode node, TColumnIndex column, cl::TPoint position) {
    cl::TPopupMenuBase* menu = DoGetPopupMenu(node, column, position);
    if (menu == nullptr) return;
    DoStateChange({tsPopupMenuShown});
    StopTreeTimer(EditTimer);
    menu->SetPopupComponent(this);
    const cl::TPoint screen = ClientToScreen(position);
    menu->Popup(screen.X, screen.Y);
}

} // namespace tv
