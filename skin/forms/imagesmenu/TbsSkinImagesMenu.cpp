/*
 * Opens a popup window of image items, follows the control that opened it and reports the choice
 * through events. The Popup methods all lead to Open, which remembers the old selection and
 * creates the window; CloseUp retires that window, clears the opener and then fires the events.
 * Handlers may destroy the menu, so a Survival object is checked before members are used again.
 * Two timers serve this: one frees the retired window, the other hides the popup once its opener
 * stops acting.
 */
#include "skin/forms/imagesmenu/TbsSkinImagesMenu.h"

#include "skin/controls/hints/TbsSkinHint.h"

#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/imagesmenu/TbsImagesMenuItem.h"
#include "skin/forms/imagesmenu/TbsImagesMenuItems.h"
#include "skin/forms/imagesmenu/TbsSkinImagesMenuPopupWindow.h"
#include "skin/forms/menus/TbsSkinMenu.h"

namespace skinforms {

TbsSkinImagesMenu::TbsSkinImagesMenu(cl::TComponent* owner)
    : cl::TComponent(owner), items_(std::make_unique<TbsImagesMenuItems>(this)) {
    defaultFont_.SetName(u"Arial");
    defaultFont_.SetHeight(14);
    reaper_.SetEnabled(false);
    reaper_.SetInterval(1);
    reaper_.SetOnTimer([this](cl::TObject*) { FreeRetired(); });
    openerWatch_.SetEnabled(false);
    openerWatch_.SetInterval(TbsSkinMenu::kOpenerWatchMs);
    openerWatch_.SetOnTimer([this](cl::TObject*) { WatchOpener(); });
}

TbsSkinImagesMenu::~TbsSkinImagesMenu() {
    BeforeDestruction();
    // The window was given a reference to this menu, so it goes while the menu's members still
    // exist.
    popup_.reset();
    retired_.reset();
}

void TbsSkinImagesMenu::SetImages(cl::TCustomImageList* images) {
    // The old list is let go before the new one is registered, so setting the same list twice
    // leaves it registered.
    if (images_) images_->RemoveFreeNotification(this);
    images_ = images;
    if (images_) images_->FreeNotification(this);
}

void TbsSkinImagesMenu::SetImagesItems(const TbsImagesMenuItems& items) {
    items_->Assign(&items);
}

void TbsSkinImagesMenu::SetColumnsCount(int value) noexcept {
    // A value outside 1 to 50 is ignored and the previous count stays.
    if (value >= 1 && value <= 50) columnsCount_ = value;
}

void TbsSkinImagesMenu::SetSkinData(skincore::TbsSkinData* value) {
    if (skinData_) skinData_->RemoveFreeNotification(this);
    skinData_ = value;
    if (skinData_) skinData_->FreeNotification(this);
}

void TbsSkinImagesMenu::SetSkinHint(skincontrols::TbsSkinHint* value) {
    if (skinHint_) skinHint_->RemoveFreeNotification(this);
    skinHint_ = value;
    if (skinHint_) skinHint_->FreeNotification(this);
}

TbsImagesMenuItem* TbsSkinImagesMenu::SelectedItem() const {
    if (itemIndex_ < 0 || itemIndex_ >= items_->Count()) return nullptr;
    return items_->Item(itemIndex_);
}

void TbsSkinImagesMenu::Popup(int x, int y) {
    PopupFromRect(cl::Rect(x, y, x, y));
}

void TbsSkinImagesMenu::PopupFromRect(const cl::TRect& rect) {
    Open(nullptr, rect);
}

bool TbsSkinImagesMenu::PopupFromRect2(cl::TControl& opener, const cl::TRect& rect) {
    return Open(&opener, rect);
}

// The watch starts once the window has shown: a fade-in lets waiting messages
// run, and a close from a tick then would free the window under its showing.
// A fade step's handler may free this menu.
bool TbsSkinImagesMenu::Open(cl::TControl* opener, const cl::TRect& rect) {
    Hide();
    FreeRetired();
    const cl::Survival menu{this};
    const cl::Survival openerAlive{opener};
    // Taken before OnMenuPopup runs: an opener that acted then but no longer does afterwards
    // cancels the popup, while one that never acted is simply not watched.
    const bool acted = opener != nullptr && TbsSkinMenu::ControlActs(opener);
    if (!cl::CallOut(menu, OnMenuPopup, this)) return false;
    if (acted && (!openerAlive || !TbsSkinMenu::ControlActs(opener))) return false;
    if (!images_ || images_->Count() == 0 || items_->Count() == 0) return false;
    // CloseUp compares with this index to detect a change, and goes back to it when a choice is
    // refused.
    oldItemIndex_ = itemIndex_;
    opener_ = acted ? opener : nullptr;
    openerAlive_ = openerAlive;
    watchOpener_ = acted;
    popup_ = std::make_unique<TbsSkinImagesMenuPopupWindow>(*this);
    popup_->Show(rect);
    // The menu is checked first, because popup_ may be read only while the menu exists.
    if (!menu || !popup_) return false;
    if (watchOpener_) openerWatch_.SetEnabled(true);
    return true;
}

bool TbsSkinImagesMenu::OpenerActs() const noexcept {
    // A menu opened without a watched opener always passes; otherwise openerAlive_ is tested
    // before the pointer is used.
    return !watchOpener_ || (openerAlive_ && TbsSkinMenu::ControlActs(opener_));
}

void TbsSkinImagesMenu::WatchOpener() {
    if (!popup_) {
        openerWatch_.SetEnabled(false);
        return;
    }
    if (!OpenerActs()) Hide();
}

void TbsSkinImagesMenu::Hide() {
    if (popup_) popup_->Hide(false);
}

void TbsSkinImagesMenu::CloseUp(bool processEvents) {
    // The window may be closing from inside its own message handling: it is
    // kept until that has returned.
    if (popup_) {
        retired_ = std::move(popup_);
        reaper_.SetEnabled(true);
    }
    // An item picked after the opener stopped acting, before the watch saw
    // it, is no choice.
    if (processEvents && !OpenerActs()) {
        processEvents = false;
        itemIndex_ = oldItemIndex_;
    }
    // The opener's state is cleared before any handler runs, so a handler that opens the menu
    // again does not have its new opener wiped afterwards.
    openerWatch_.SetEnabled(false);
    opener_ = nullptr;
    openerAlive_ = cl::Survival{};
    watchOpener_ = false;
    // Each handler may free the menu, its button or their form.
    const cl::Survival menu{this};
    if (!cl::CallOut(menu, OnInternalMenuClose, this)) return;
    if (!cl::CallOut(menu, OnMenuClose, this)) return;
    if (processEvents && itemIndex_ != -1) {
        if (TbsImagesMenuItem* item = SelectedItem(); item && !cl::CallOut(menu, item->OnClick, item)) return;
        if (!cl::CallOut(menu, OnItemClick, this)) return;
    }
    // Picking the item that was already selected fires the click events but no change: old index 2
    // and new index 2 stop here.
    if (processEvents && itemIndex_ != oldItemIndex_) {
        if (!cl::CallOut(menu, OnInternalChange, this)) return;
        // Nothing may touch the menu after this call.
        cl::CallOutLast(OnChange, this);
    }
}

void TbsSkinImagesMenu::FreeRetired() {
    // Stopping the timer here makes each retirement a single shot; CloseUp starts it again for the
    // next window.
    reaper_.SetEnabled(false);
    retired_.reset();
}

void TbsSkinImagesMenu::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::opRemove) return;
    // Open refuses to show without an image list, so losing it also closes the popup; skin data
    // and hint are merely forgotten.
    if (component == images_) {
        Hide();
        images_ = nullptr;
    }
    if (component == skinData_) skinData_ = nullptr;
    if (component == skinHint_) skinHint_ = nullptr;
}

void TbsSkinImagesMenu::SetButtonEvents(std::function<void()> changed, std::function<void()> closed) {
    // An empty function becomes an empty event, because calling an empty std::function would
    // throw.
    OnInternalChange = changed ? cl::TNotifyEvent([changed](cl::TObject*) { changed(); }) : cl::TNotifyEvent();
    OnInternalMenuClose = closed ? cl::TNotifyEvent([closed](cl::TObject*) { closed(); }) : cl::TNotifyEvent();
}

bool TbsSkinImagesMenu::Chosen(int& imageIndex, cl::ustring& caption) const {
    const TbsImagesMenuItem* item = SelectedItem();
    // Without a valid selection both output arguments keep their values.
    if (item == nullptr) return false;
    imageIndex = item->ImageIndex();
    caption = item->Caption();
    return true;
}

} // namespace skinforms
