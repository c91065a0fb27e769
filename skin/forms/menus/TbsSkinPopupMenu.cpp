#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include "classlib/gui/menus/TMenuItem.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"

namespace skinforms {

TbsSkinPopupMenu::TbsSkinPopupMenu(cl::TComponent* owner) : cl::TPopupMenu(owner) {}

void TbsSkinPopupMenu::SetSkinData(skincore::TbsSkinData* value) {
    if (skinData_ == value) return;
    if (skinData_) skinData_->RemoveFreeNotification(this);
    skinData_ = value;
    if (skinData_) skinData_->FreeNotification(this);
}

void TbsSkinPopupMenu::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TPopupMenu::Notification(component, operation);
    if (operation == cl::opRemove && component == skinData_) skinData_ = nullptr;
}

SkinMenuHost* TbsSkinPopupMenu::Host() const {
    if (host_) return host_;
    if (componentForm_) return SkinMenuHost::ForOwner(componentForm_);
    return SkinMenuHost::ForOwner(Owner());
}

void TbsSkinPopupMenu::Popup(int x, int y) {
    Open(nullptr, cl::TRect{x, y, x, y}, false);
}

// A control's own menu shows only in a skin: with none found on the menu or
// its form, it stays shut (OnPopup has run).
void TbsSkinPopupMenu::Popup2(cl::TControl& control, int x, int y) {
    Open(&control, cl::TRect{x, y, x, y}, false, true);
}

void TbsSkinPopupMenu::PopupFromRect(const cl::TRect& r, bool popupUp) {
    Open(nullptr, r, popupUp);
}

bool TbsSkinPopupMenu::PopupFromRect2(cl::TControl& control, const cl::TRect& screenRect, bool popupUp) {
    return Open(&control, screenRect, popupUp);
}

void TbsSkinPopupMenu::Popup2(cl::TControl& control, cl::TPoint screenPoint,
                              std::vector<skincontrols::SkinMenuItem> items) {
    SetItems(control, std::move(items));
    Open(&control, cl::TRect{screenPoint.X, screenPoint.Y, screenPoint.X, screenPoint.Y}, false);
}

// An empty caption is a separator line. A menu still open shows the old items:
// it closes before they go.
void TbsSkinPopupMenu::SetItems(cl::TControl& control, std::vector<skincontrols::SkinMenuItem> items) {
    if (SkinMenuHost* host = Host(); host && host->Engine().LevelCount() > 0) host->CloseMenu();
    Items().Clear();
    for (skincontrols::SkinMenuItem& entry : items) {
        auto* item = new cl::TMenuItem();
        item->SetCaption(entry.Caption.empty() ? cl::ustring(u"-") : std::move(entry.Caption));
        item->SetEnabled(entry.Enabled);
        if (entry.Action)
            item->OnClick = [action = std::move(entry.Action), target = &control](cl::TObject*) {
                action();
                target->Perform(skincontrols::WM_SKINMENUCOMMANDDONE, 0, 0);
            };
        Items().Add(item);
    }
}

// A menu without skin data takes its form's at the first popup and keeps it.
// OnMenuClose goes to the engine after it opened, so that a menu the popup
// closed first fires its own handler, not this one.
bool TbsSkinPopupMenu::Open(cl::TControl* control, const cl::TRect& r, bool popupUp, bool onlySkinned) {
    // OnPopup may free the menu or the control, or hide, disable or release
    // the control or its form: a menu for it does not open then.
    const cl::Survival menu{this, control};
    const bool acted = TbsSkinMenu::ControlActs(control);
    DoPopup();
    if (!menu || (acted && !TbsSkinMenu::ControlActs(control))) return false;
    SkinMenuHost* host = Host();
    if (!host) return false;
    if (!skinData_) SetSkinData(host->FormSkin());
    if (onlySkinned && !skinData_) return false;
    popupPoint_ = cl::TPoint{r.Left, r.Top};
    if (!host->Show(control, skinData_, r, Items(), popupUp)) return false;
    if (OnMenuClose) host->Engine().OnMenuClose = OnMenuClose;
    return true;
}

} // namespace skinforms
