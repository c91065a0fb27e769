/*
 * Links a windowless control to its skin and paints it. Each paint looks the element up again and
 * gives PaintPicture two callbacks, one that draws from the element and one that draws the default
 * look. The skin and the hint image list belong to others, so Notification clears the pointer when
 * either is removed, and the destructor withdraws from both.
 */
#include "skin/controls/base/TbsGraphicSkinControl.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"

namespace skincontrols {

TbsGraphicSkinControl::TbsGraphicSkinControl(cl::TComponent* owner) : TGraphicControl(owner) {
    // csOpaque declares that the control fills its whole rectangle, so whatever is drawn has to
    // cover all of it.
    IncludeControlStyle(cl::csOpaque);
}

TbsGraphicSkinControl::~TbsGraphicSkinControl() {
    binding_.Unlink(*this);
    if (hintImages_ != nullptr) hintImages_->RemoveFreeNotification(this);
}

void TbsGraphicSkinControl::SetSkinData(skincore::TbsSkinData* value) {
    if (binding_.Link(*this, value)) ChangeSkinData();
}

void TbsGraphicSkinControl::ChangeSkinData() {
    GetSkinData();
    Repaint();
}

void TbsGraphicSkinControl::GetSkinData() {
    binding_.Lookup();
}

void TbsGraphicSkinControl::DrawDefaultImage(skincore::TbsBitmap& target) {
    FillDefaultFace(target);
}

void TbsGraphicSkinControl::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    binding_.PaintPicture(
        Canvas(), cl::TSize{Width(), Height()}, [this](skincore::TbsBitmap& picture) { DrawSkinImage(picture); },
        [this](skincore::TbsBitmap& picture) { DrawDefaultImage(picture); });
}

void TbsGraphicSkinControl::SetHintImageList(cl::TCustomImageList* value) {
    // The old list is dropped first, so replacing it leaves no registration behind; passing the
    // current list again just registers it anew.
    if (hintImages_ != nullptr) hintImages_->RemoveFreeNotification(this);
    hintImages_ = value;
    if (value != nullptr) value->FreeNotification(this);
}

void TbsGraphicSkinControl::Notification(cl::TComponent* component, cl::TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == cl::opRemove && component == hintImages_) hintImages_ = nullptr;
    if (operation == cl::opRemove && component == SkinData()) binding_.SetSkinData(nullptr);
}

} // namespace skincontrols
