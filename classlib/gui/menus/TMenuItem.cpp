/*
 * Keeps a tree of menu items, each owning its children, and tells the menu at the root when
 * something in the tree changes. A setter such as SetCaption returns early on an equal value;
 * otherwise it stores the value and calls Changed, which climbs the parent_ chain to the root and
 * its menu_. Insert, Remove and Teardown share Detach, so items_ and parent_ are updated together.
 * A click toggles the check mark first where AutoCheck asks for it, then goes either to the linked
 * action or to OnClick.
 */
#include "classlib/gui/menus/TMenuItem.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/menus/TMenu.h"
#include "classlib/gui/menus/TMenuActionLink.h"

#include <algorithm>
#include <atomic>

namespace cl {

namespace {

// Command ids fit the 16 bits WM_COMMAND carries for menus; 0 means "none".
int NextCommand() {
    // The counter keeps growing and only the result is masked. When fetch_add returns 65535, 65536
    // & 0xFFFF gives 0, so the loop draws again and gets 1; ids therefore repeat after 65535
    // items.
    static std::atomic<int> next{0};
    int id = 0;
    while (id == 0) id = (next.fetch_add(1) + 1) & 0xFFFF;
    return id;
}

// Drops single ampersands and turns a doubled one into a literal: "&File" gives "File", "Save &&
// Exit" gives "Save & Exit". A lone ampersand at the end is dropped.
ustring WithoutAccelerators(ustring_view caption) {
    ustring result;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&')
            result += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == u'&')
            result += caption[++i];
    }
    return result;
}

} // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), command_(NextCommand()) {}

TMenuItem::~TMenuItem() {
    // Called from this destructor's body, while items_, parent_ and actionLink_ still exist and
    // virtual calls still reach this class.
    BeforeDestruction();
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(u"Menu index out of range");
    return items_[static_cast<size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    // The three checks come before any change, so a refused insert leaves both the old and the new
    // parent as they were.
    if (!item || item == this) throw EListError(u"Menu inserted twice");
    // Refuses an item that is an ancestor of this one. Such a loop in the tree would keep
    // GetParentMenu climbing forever.
    for (const TMenuItem* p = this; p; p = p->parent_)
        if (p == item) throw EListError(u"Sub-menu is not in menu");
    if (index < 0 || index > Count()) throw EListError(u"Menu index out of range");
    // An item moved within its menu stays; one moved to another menu has
    // left the first.
    TMenu* left = item->GetParentMenu();
    // Detach instead of Remove, because Remove would report the item as gone even when it lands in
    // the same menu again.
    if (item->parent_) item->parent_->Detach(item);
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    Changed();
    if (left && left != GetParentMenu()) left->ItemRemoved(*item);
}

// Items throws on a bad index before anything changes. The item leaves items_ before it is freed,
// so its own Teardown finds no parent to leave.
void TMenuItem::Delete(int index) {
    TMenuItem* item = Items(index);
    Remove(item);
    FreeComponent(item);
}

void TMenuItem::Remove(TMenuItem* item) {
    TMenu* menu = GetParentMenu();
    if (!Detach(item)) return;
    // A freed item tells through its free notification.
    if (menu && !item->IsDestroying()) menu->ItemRemoved(*item);
}

// Changed runs on the former parent, since the item has no path to the menu once parent_ is
// cleared.
bool TMenuItem::Detach(TMenuItem* item) {
    const auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    items_.erase(it);
    item->parent_ = nullptr;
    Changed();
    return true;
}

void TMenuItem::Clear() {
    while (!items_.empty()) Delete(Count() - 1);
}

int TMenuItem::IndexOf(const TMenuItem* item) const noexcept {
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Reads menu_ at the root only, so a moved subtree needs no update of its own to belong to the new
// menu.
TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* root = this;
    while (root->parent_) root = root->parent_;
    return root->menu_;
}

// Looks at direct children only and returns the first match. Both sides are stripped, so "&Open"
// finds an item captioned "O&pen".
TMenuItem* TMenuItem::Find(ustring_view caption) const {
    const ustring wanted = WithoutAccelerators(caption);
    for (TMenuItem* item : items_)
        if (WithoutAccelerators(item->caption_) == wanted) return item;
    return nullptr;
}

// Searches depth first, starting with this item. NextCommand hands out no 0, so the "nothing
// chosen" command matches no id it made.
TMenuItem* TMenuItem::FindCommand(int command) {
    if (command_ == command) return this;
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->FindCommand(command)) return found;
    return nullptr;
}

void TMenuItem::SetCaption(ustring caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed();
}

void TMenuItem::SetShortCut(TShortCut value) {
    if (value == shortCut_) return;
    shortCut_ = value;
    Changed();
}

void TMenuItem::SetChecked(bool value) {
    if (value == checked_) return;
    checked_ = value;
    // Runs before Changed, so the menu hears once, with the group already consistent. Unchecking a
    // radio item checks no other, so a group may have none checked.
    if (checked_ && radioItem_) TurnSiblingsOff();
    Changed();
}

// Writes checked_ directly, because SetChecked would notify the menu once per sibling; the caller
// calls Changed afterwards. With checked radio items in groups 1, 1 and 2, checking the first
// clears the second and leaves the third.
void TMenuItem::TurnSiblingsOff() {
    if (!parent_) return;
    for (TMenuItem* sibling : parent_->items_)
        if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->checked_ = false;
}

void TMenuItem::SetRadioItem(bool value) {
    if (value == radioItem_) return;
    radioItem_ = value;
    if (checked_ && radioItem_) TurnSiblingsOff();
    Changed();
}

void TMenuItem::SetGroupIndex(int value) {
    if (value == groupIndex_) return;
    groupIndex_ = value;
    // A checked radio item that joins another group wins over the one checked there.
    if (checked_ && radioItem_) TurnSiblingsOff();
    Changed();
}

void TMenuItem::SetDefault(bool value) {
    if (value == default_) return;
    default_ = value;
    // Keeps at most one default among the siblings when one is set; the others are cleared
    // directly, and the single Changed below covers them.
    if (default_ && parent_)
        for (TMenuItem* sibling : parent_->items_)
            if (sibling != this) sibling->default_ = false;
    Changed();
}

void TMenuItem::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    Changed();
}

void TMenuItem::SetVisible(bool value) {
    if (value == visible_) return;
    visible_ = value;
    Changed();
}

void TMenuItem::SetImageIndex(int value) {
    if (value == imageIndex_) return;
    imageIndex_ = value;
    Changed();
}

TBitmap& TMenuItem::Bitmap() {
    // Asking for the bitmap makes HasBitmap true from then on, so use HasBitmap for a mere test.
    if (!bitmap_) bitmap_ = std::make_unique<TBitmap>();
    return *bitmap_;
}

TBasicAction* TMenuItem::Action() const {
    return actionLink_ ? actionLink_->Action() : nullptr;
}

void TMenuItem::SetAction(TBasicAction* action) {
    if (!action) {
        actionLink_.reset();
        return;
    }
    if (!actionLink_) actionLink_ = std::make_unique<TMenuActionLink>(this);
    actionLink_->SetAction(action);
}

void TMenuItem::InitiateAction() {
    if (actionLink_) actionLink_->Update();
}

// Works in one pass plus a correction for the tail. For "-", Open, "-", "-", Exit, "-" the first
// line is hidden as leading, the second is shown, the third is hidden as doubled, and the last is
// shown in the loop and then hidden below.
bool TMenuItem::RethinkLines() {
    bool changed = false;
    bool lastWasLine = true; // a line at the top of a submenu is hidden too
    TMenuItem* lastShownLine = nullptr;
    for (TMenuItem* item : items_) {
        // Invisible items are skipped entirely, so two lines with only invisible items between
        // them count as doubled.
        if (!item->visible_) continue;
        if (item->IsLine()) {
            const bool hide = lastWasLine;
            changed |= item->lineHidden_ != hide;
            item->lineHidden_ = hide;
            if (!hide) lastShownLine = item;
            lastWasLine = true;
        } else {
            lastWasLine = false;
            lastShownLine = nullptr;
            changed |= item->RethinkLines();
        }
    }
    // Still set only when no visible ordinary item followed that line. A hidden double after it
    // does not replace it, so Open, "-", "-" ends with both lines hidden.
    if (lastShownLine) {
        changed |= !lastShownLine->lineHidden_;
        lastShownLine->lineHidden_ = true;
    }
    return changed;
}

void TMenuItem::Click() {
    if (!enabled_) return;
    // The check mark changes before the action or handler runs, so either sees the new state.
    if (autoCheck_ && !(actionLink_ && actionLink_->CustomAction())) SetChecked(!checked_);
    if (actionLink_ && actionLink_->Action()) {
        actionLink_->Execute(this);
        return;
    }
    CallOutLast(OnClick, this);
}

bool TMenuItem::DoDrawItem(TCanvas& canvas, const TRect& rect, bool selected) {
    if (!OnDrawItem) return false;
    CallOutLast(OnDrawItem, this, canvas, rect, selected);
    return true;
}

void TMenuItem::Changed() {
    if (TMenu* menu = GetParentMenu()) menu->MenuChanged();
}

void TMenuItem::Teardown() {
    actionLink_.reset();
    // Each child is unlinked before it is freed; otherwise its Teardown would call Remove on this
    // item while the loop is emptying items_.
    while (!items_.empty()) {
        TMenuItem* item = items_.back();
        items_.pop_back();
        item->parent_ = nullptr;
        FreeComponent(item);
    }
    // An item freed on its own leaves its parent here, so no dangling pointer stays in the
    // parent's items_.
    if (parent_) parent_->Remove(this);
    TComponent::Teardown();
}

} // namespace cl
