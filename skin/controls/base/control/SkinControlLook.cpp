/*
 * Joins a control to its skin element and paints it from there. A paint or a skin change looks the
 * element up first, and whether one was found then decides between DrawSkinImage and
 * DrawDefaultImage. The skin and the hint image list are plain pointers guarded by free
 * notifications registered for the control; LookNotification clears them when their component
 * goes.
 */
#include "skin/controls/base/control/SkinControlLook.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/TControl.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"

namespace skincontrols {

SkinControlLook::~SkinControlLook() {
    binding_.Unlink(control_);
    if (hintImages_ != nullptr) hintImages_->RemoveFreeNotification(&control_);
}

void SkinControlLook::SetSkinData(skincore::TbsSkinData* value) {
    // When Link returns false, as for a null or empty skin, nothing is repainted here; the next
    // paint's lookup works with the new link.
    if (binding_.Link(control_, value)) ChangeSkinData();
}

void SkinControlLook::ChangeSkinData() {
    GetSkinData();
    control_.Repaint();
}

void SkinControlLook::GetSkinData() {
    binding_.Lookup();
}

void SkinControlLook::DrawDefaultImage(skincore::TbsBitmap& target) {
    FillDefaultFace(target);
}

void SkinControlLook::PaintOffScreen() {
    if (control_.Width() <= 0 || control_.Height() <= 0) return;
    // The lookup must come first, because PaintPicture picks the drawer by whether an element is
    // bound.
    GetSkinData();
    binding_.PaintPicture(
        canvas_, cl::TSize{control_.Width(), control_.Height()},
        [this](skincore::TbsBitmap& picture) { DrawSkinImage(picture); },
        [this](skincore::TbsBitmap& picture) { DrawDefaultImage(picture); });
}

void SkinControlLook::DrawLook(skincore::TbsBitmap& picture) {
    picture.SetSize(control_.Width(), control_.Height());
    // Relies on the last lookup; unlike PaintOffScreen, this does none itself.
    if (FIndex() == -1)
        DrawDefaultImage(picture);
    else
        DrawSkinImage(picture);
}

void SkinControlLook::SetHintImageList(cl::TCustomImageList* value) {
    if (hintImages_ != nullptr) hintImages_->RemoveFreeNotification(&control_);
    hintImages_ = value;
    if (value != nullptr) value->FreeNotification(&control_);
}

void SkinControlLook::LookNotification(cl::TComponent* component, cl::TOperation operation) {
    if (operation != cl::opRemove) return;
    if (component == hintImages_) hintImages_ = nullptr;
    if (component == SkinData()) binding_.SetSkinData(nullptr);
}

} // namespace skincontrols
