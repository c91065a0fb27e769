/*
 * Drops the skin pointer when the skin's removal is notified.
 */
#include "skin/forms/form/component/TbsSkinComponent.h"

#include "skin/core/data/TbsSkinData.h"

namespace skinforms {

void TbsSkinComponent::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    // Compares addresses only, so removing another component keeps the skin.
    if (operation == cl::opRemove && component == skinData_) skinData_ = nullptr;
}

} // namespace skinforms
