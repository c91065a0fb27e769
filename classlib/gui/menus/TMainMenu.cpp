/*
 * Keeps a platform menu bar in step with the item tree by emptying and refilling the same handle
 * on each change. The items come from this menu and, while one is merged in, from a second menu
 * that is not owned and is watched through free notifications. Shortcuts are offered to the merged
 * menu first and then to this one.
 */
#include "classlib/gui/menus/TMainMenu.h"

#include "classlib/core/collections/MergeByGroup.h"
#include "classlib/gui/menus/TMenuItem.h"

namespace cl {

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner) {}

TMainMenu::~TMainMenu() {
    BeforeDestruction();
}

HMENU TMainMenu::Handle() {
    if (!handle_) {
        // The handle must be set before MenuChanged, which returns at once without one.
        handle_.Reset(::CreateMenu());
        MenuChanged();
    }
    return handle_.Get();
}

void TMainMenu::MenuChanged() {
    if (!handle_) return;
    // The handle may already sit in a window's frame, so it is refilled in place.
    while (::GetMenuItemCount(handle_.Get()) > 0) ::DeleteMenu(handle_.Get(), 0, MF_BYPOSITION);
    for (TMenuItem* item : ShownItems())
        if (item->Shown()) AppendItem(handle_.Get(), *item);
    // DeleteMenu destroyed the old popups along with their entries, so popup handles taken before
    // the refill are no longer valid.
    if (refilled_) refilled_();
}

std::vector<TMenuItem*> TMainMenu::ShownItems() {
    std::vector<TMenuItem*> own;
    for (int i = 0; i < Items().Count(); ++i) own.push_back(Items().Items(i));
    if (!merged_) return own;
    std::vector<TMenuItem*> merged;
    for (int i = 0; i < merged_->Items().Count(); ++i) merged.push_back(merged_->Items().Items(i));
    return MergeByGroup(own, merged, [](TMenuItem* item) { return item->GroupIndex(); });
}

bool TMainMenu::IsShortCut(const TMessage& message) {
    if (message.Msg != WM_KEYDOWN && message.Msg != WM_SYSKEYDOWN) return false;
    // Bit 29 of a key message's LParam is set when Alt was down as the key was pressed.
    const bool altDown = (message.LParam & (LPARAM(1) << 29)) != 0;
    const TShortCut shortCut = ShortCutFromKeyMessage(static_cast<WORD>(message.WParam), altDown);
    if (merged_ && merged_->DispatchShortCut(shortCut)) return true;
    return DispatchShortCut(shortCut);
}

void TMainMenu::Merge(TMainMenu* menu) {
    if (menu == merged_ || menu == this) return;
    if (merged_) merged_->RemoveFreeNotification(this);
    merged_ = menu;
    if (merged_) merged_->FreeNotification(this);
    MenuChanged();
}

void TMainMenu::UnMerge(TMainMenu* menu) {
    if (menu == merged_) Merge(nullptr);
}

void TMainMenu::Notification(TComponent* component, TOperation operation) {
    MenuNotification(component, operation);
    if (operation == opRemove && component == merged_) {
        merged_ = nullptr;
        MenuChanged();
    }
    TComponent::Notification(component, operation);
}

// SetImages and Merge may refill the platform menu from the items, so they run while the items
// still exist. With the handle gone, a MenuChanged call made while the items are freed does
// nothing.
void TMainMenu::Teardown() {
    SetImages(nullptr);
    Merge(nullptr);
    handle_.Reset();
    FreeItems();
    TComponent::Teardown();
}

} // namespace cl
