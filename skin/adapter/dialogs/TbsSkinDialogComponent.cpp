/*
 * Holds two skin pointers it does not own and relies on free notifications to clear them. Both
 * setters and the destructor must allow for one skin filling both roles.
 */
#include "skin/adapter/dialogs/TbsSkinDialogComponent.h"

#include "skin/core/data/TbsSkinData.h"

namespace skinadapter {

TbsSkinDialogComponent::TbsSkinDialogComponent(cl::TComponent* owner) : cl::TComponent(owner) {}

TbsSkinDialogComponent::~TbsSkinDialogComponent() {
    // For a shared skin this call keeps the notification, since the other pointer still matches;
    // the next call removes it.
    SetSkinData(nullptr);
    SetCtrlSkinData(nullptr);
}

// A skin that still serves as the other one keeps its notification.
void TbsSkinDialogComponent::SetSkinData(skincore::TbsSkinData* value) {
    if (skinData_ && skinData_ != ctrlSkinData_) skinData_->RemoveFreeNotification(this);
    skinData_ = value;
    // Registering after the removal keeps a skin that is set again registered.
    if (value) value->FreeNotification(this);
}

void TbsSkinDialogComponent::SetCtrlSkinData(skincore::TbsSkinData* value) {
    if (ctrlSkinData_ && ctrlSkinData_ != skinData_) ctrlSkinData_->RemoveFreeNotification(this);
    ctrlSkinData_ = value;
    if (value) value->FreeNotification(this);
}

void TbsSkinDialogComponent::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::opRemove) return;
    // Two separate tests, as one freed skin may have to leave both fields.
    if (component == skinData_) skinData_ = nullptr;
    if (component == ctrlSkinData_) ctrlSkinData_ = nullptr;
}

} // namespace skinadapter
