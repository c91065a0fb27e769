/*
 * Turns a tree of menu items into platform menus, and command ids and shortcuts back into clicks
 * on those items. A platform menu is built recursively, with a new popup for each shown item that
 * has children. The root item is never shown itself: it links the tree to its menu, and lookups
 * start from it. PrepareToShow belongs before building, because it changes the states that the
 * build reads.
 */
#include "classlib/gui/menus/TMenu.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/TMenuItem.h"

namespace cl {

TMenu::TMenu() : items_(new TMenuItem(nullptr)) {
    items_->menu_ = this;
}

TMenu::~TMenu() {
    FreeItems();
}

void TMenu::FreeItems() noexcept {
    if (!items_) return;
    // The link is cut and items_ emptied before the tree is freed, so the root no longer leads to
    // this menu meanwhile. A second call, such as the destructor's after a teardown, returns at
    // once.
    items_->menu_ = nullptr;
    FreeComponent(std::exchange(items_, nullptr));
}

void TMenu::SetImages(TCustomImageList* images) {
    if (images == images_) return;
    // The free notification follows the pointer, so that MenuNotification can clear images_ when
    // the list goes.
    if (images_) images_->RemoveFreeNotification(&MenuComponent());
    images_ = images;
    if (images_) images_->FreeNotification(&MenuComponent());
    MenuChanged();
}

void TMenu::MenuNotification(TComponent* component, TOperation operation) noexcept {
    if (operation == opRemove && component == images_) images_ = nullptr;
}

void TMenu::WatchRemovals(const TComponent& watcher, TItemRemovedHandler handler) {
    // Entries whose watcher has gone are dropped here as well, so they do not pile up.
    std::erase_if(removalWatches_, [&watcher](const RemovalWatch& w) { return w.Watcher == &watcher || !w.Alive; });
    removalWatches_.push_back({&watcher, Survival{&watcher}, std::move(handler)});
}

void TMenu::StopWatchingRemovals(const TComponent& watcher) noexcept {
    std::erase_if(removalWatches_, [&watcher](const RemovalWatch& w) { return w.Watcher == &watcher; });
}

// A watcher's handler may free the menu or another watcher: each runs from a
// copy of the list, and the rest are skipped once the menu began to go.
void TMenu::ItemRemoved(TMenuItem& item) {
    if (removalWatches_.empty()) return;
    const Survival menu{&MenuComponent(), &item};
    const std::vector<RemovalWatch> watches = removalWatches_;
    for (const RemovalWatch& w : watches) {
        if (!w.Alive) continue;
        w.Handler(item);
        if (!menu) return;
    }
}

TMenuItem* TMenu::FindItem(int command) {
    return command != 0 && items_ ? items_->FindCommand(command) : nullptr;
}

bool TMenu::DispatchCommand(int command) {
    TMenuItem* item = FindItem(command);
    if (!item) return false;
    item->Click();
    return true;
}

namespace {

// Searches depth first in item order, and the first match wins. A hidden item is skipped with
// everything below it. Disabled items are still returned, because the caller lets the action
// update before it tests Enabled.
TMenuItem* FindShortCut(TMenuItem& parent, TShortCut shortCut) {
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        if (!item->Visible()) continue;
        if (item->ShortCut() == shortCut) return item;
        if (TMenuItem* found = FindShortCut(*item, shortCut)) return found;
    }
    return nullptr;
}

UINT ItemType(TMenuItem& item) {
    UINT type = 0;
    if (item.IsLine()) type |= MFT_SEPARATOR;
    if (item.RadioItem()) type |= MFT_RADIOCHECK;
    if (item.OnDrawItem) type |= MFT_OWNERDRAW;
    return type;
}

UINT ItemState(TMenuItem& item) {
    UINT state = 0;
    if (item.Checked()) state |= MFS_CHECKED;
    if (!item.Enabled()) state |= MFS_DISABLED;
    if (item.Default()) state |= MFS_DEFAULT;
    return state;
}

} // namespace

bool TMenu::DispatchShortCut(TShortCut shortCut) {
    if (shortCut == scNone || !items_) return false;
    TMenuItem* item = FindShortCut(*items_, shortCut);
    if (!item) return false;
    item->InitiateAction();
    // Enabled is read only now, since the action may just have changed it. A disabled match ends
    // the search, even if another item has the same shortcut.
    if (!item->Enabled()) return false;
    item->Click();
    return true;
}

namespace {

void UpdateActions(TMenuItem& parent) {
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        item->InitiateAction();
        UpdateActions(*item);
    }
}

} // namespace

void TMenu::PrepareToShow() {
    // Actions can show or hide items, so they update before the lines are reduced.
    UpdateActions(*items_);
    if (autoLineReduction_ == maAutomatic) items_->RethinkLines();
}

// The caller must destroy the popup or insert it into another menu, which then destroys it along
// with itself.
HMENU TMenu::BuildPopupMenu(TMenuItem& item) {
    HMENU menu = ::CreatePopupMenu();
    AppendItems(menu, item);
    return menu;
}

void TMenu::AppendItems(HMENU menu, TMenuItem& parent) {
    for (int i = 0; i < parent.Count(); ++i)
        if (parent.Items(i)->Shown()) AppendItem(menu, *parent.Items(i));
}

void TMenu::AppendItem(HMENU menu, TMenuItem& item) {
    // This local copy gives the writable buffer that dwTypeData points to, and it must live until
    // the insert call.
    ustring caption = item.Caption();
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_DATA;
    info.fType = ItemType(item);
    info.fState = ItemState(item);
    info.wID = static_cast<UINT>(item.Command());
    // The entry carries a plain pointer to its item and does not keep the item alive.
    info.dwItemData = reinterpret_cast<ULONG_PTR>(&item);
    if (!item.IsLine()) {
        info.fMask |= MIIM_STRING;
        info.dwTypeData = reinterpret_cast<LPWSTR>(caption.data());
    }
    if (item.HasBitmap() && !item.Bitmap().Empty()) {
        info.fMask |= MIIM_BITMAP;
        info.hbmpItem = item.Bitmap().Handle();
    }
    // The whole submenu is built before its parent entry is inserted, so the recursion goes as
    // deep as the tree.
    if (item.Count() > 0) {
        info.fMask |= MIIM_SUBMENU;
        info.hSubMenu = BuildPopupMenu(item);
    }
    ::InsertMenuItemW(menu, static_cast<UINT>(::GetMenuItemCount(menu)), TRUE, &info);
}

} // namespace cl
