#include "skin/controls/base/TbsGraphicSkinControl.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"

namespace skincontrols {

TbsGraphicSkinControl::TbsGraphicSkinControl(cl::TComponent* owner) : TGraphicControl(owner) {
    IncludeControlStyle(cl::csOpaque);
}

TbsGraphicSkinControl::~TbsGraphicSkinControl() {
    binding_.Unlink(*this);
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

void TbsGraphicSkinControl::Notification(cl::TComponent* component, cl::TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == cl::opRemove && component == SkinData()) binding_.SetSkinData(nullptr);
}

} // namespace skincontrols
