#include "skin/controls/base/TbsSkinControl.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/base/SkinControlMessages.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"

namespace skincontrols {

TbsSkinControl::TbsSkinControl(cl::TComponent* owner) : TCustomControl(owner) {}

TbsSkinControl::~TbsSkinControl() {
    if (SkinData() != nullptr) SkinData()->RemoveFreeNotification(this);
}

void TbsSkinControl::SetSkinData(skincore::TbsSkinData* value) {
    if (SkinData() != nullptr) SkinData()->RemoveFreeNotification(this);
    binding_.SetSkinData(value);
    if (value == nullptr) return;
    value->FreeNotification(this);
    if (!value->Empty && !ComponentState().Contains(cl::csDesigning)) ChangeSkinData();
}

void TbsSkinControl::ChangeSkinData() {
    GetSkinData();
    Repaint();
}

void TbsSkinControl::GetSkinData() {
    binding_.Lookup();
}

void TbsSkinControl::DrawDefaultImage(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(0, 0, target.Width(), target.Height()));
}

void TbsSkinControl::PaintOffScreen() {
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

void TbsSkinControl::Paint() {
    PaintOffScreen();
}

void TbsSkinControl::Notification(cl::TComponent* component, cl::TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == cl::opRemove && component == SkinData()) binding_.SetSkinData(nullptr);
}

void TbsSkinControl::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_ERASEBKGND:
        // Every paint covers the whole control.
        m.Result = 0;
        return;
    case WM_PARENTBACKGROUNDCHANGED:
        CheckParentBackground();
        return;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

} // namespace skincontrols
