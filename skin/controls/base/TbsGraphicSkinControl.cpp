#include "skin/controls/base/TbsGraphicSkinControl.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"

namespace skincontrols {

TbsGraphicSkinControl::TbsGraphicSkinControl(cl::TComponent* owner) : TGraphicControl(owner) {
    IncludeControlStyle(cl::csOpaque);
}

TbsGraphicSkinControl::~TbsGraphicSkinControl() {
    if (SkinData() != nullptr) SkinData()->RemoveFreeNotification(this);
}

void TbsGraphicSkinControl::SetSkinData(skincore::TbsSkinData* value) {
    if (SkinData() != nullptr) SkinData()->RemoveFreeNotification(this);
    binding_.SetSkinData(value);
    if (value == nullptr) return;
    value->FreeNotification(this);
    if (!value->Empty && !ComponentState().Contains(cl::csDesigning)) ChangeSkinData();
}

void TbsGraphicSkinControl::ChangeSkinData() {
    GetSkinData();
    Repaint();
}

void TbsGraphicSkinControl::GetSkinData() {
    binding_.Lookup();
}

void TbsGraphicSkinControl::DrawDefaultImage(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(0, 0, target.Width(), target.Height()));
}

void TbsGraphicSkinControl::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    if (binding_.HasElement())
        DrawSkinImage(picture);
    else
        DrawDefaultImage(picture);
    picture.Draw(Canvas().Handle(), 0, 0);
}

void TbsGraphicSkinControl::Notification(cl::TComponent* component, cl::TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == cl::opRemove && component == SkinData()) binding_.SetSkinData(nullptr);
}

} // namespace skincontrols
