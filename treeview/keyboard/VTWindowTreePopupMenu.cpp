// Node popup menus: the application names a menu for a node (or, when it
// asks, for one of the node's ancestors); the tree shows it at a client
// position and swallows the context-menu message that follows.
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/menus/TPopupMenuBase.h"
#include "treeview/tree/TVTNodeWatch.h"
#include "treeview/tree/TVTWindowTree.h"

namespace tv {

cl::TPopupMenuBase* TVTWindowTree::DoGetPopupMenu(PVNode node, TColumnIndex column, cl::TPoint position) {
    if (!OnGetPopupMenu) return nullptr;
    cl::TPopupMenuBase* menu = nullptr;
    bool askParent = true;
    if (node == nullptr) {
        TreeCallOutLast(OnGetPopupMenu, *this, nullptr, NoColumn, position, askParent, menu);
        return menu;
    }
    // The handler may delete the node it is asked about, or free the tree:
    // a tree that went shows no menu.
    TVTNodeWatch asked(*this);
    for (PVNode run = node; run != nullptr && run != RootNode(); run = run->Parent) {
        asked.Watch(run);
        if (!TreeCallOut(cl::Survival{this}, OnGetPopupMenu, *this, run, column, position, askParent, menu))
            return nullptr;
        if (menu != nullptr || !askParent || !asked.Alive(run)) break;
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
