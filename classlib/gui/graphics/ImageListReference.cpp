/*
 * Keeps a change link and a free notification on one image list at a time. Set moves both from the
 * old list to the new, and both it and the list's removal end in Changed, which fires OnChange.
 */
#include "classlib/gui/graphics/ImageListReference.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCustomImageList.h"

namespace cl {

ImageListReference::ImageListReference(TComponent& owner) : owner_(owner) {
    link_.OnChange = [this](TChangeLink&) { Changed(); };
}

ImageListReference::~ImageListReference() {
    if (images_) images_->RemoveFreeNotification(&owner_);
}

void ImageListReference::Set(TCustomImageList* images) {
    if (images == images_) return;
    if (images_) {
        images_->UnRegisterChanges(&link_);
        images_->RemoveFreeNotification(&owner_);
    }
    images_ = images;
    if (images_) {
        images_->RegisterChanges(&link_);
        images_->FreeNotification(&owner_);
    }
    Changed();
}

bool ImageListReference::Notification(TComponent* component, TOperation operation) {
    if (operation != opRemove || component != images_) return false;
    // The list is going away, so it is only forgotten here, not unregistered from.
    images_ = nullptr;
    Changed();
    return true;
}

void ImageListReference::Changed() {
    cl::CallOutLast(OnChange);
}

} // namespace cl
