/*
 * Links a windowed control to its skin, paints it off screen and handles the paint and erase
 * messages. Paint goes through PaintOffScreen, which looks the element up and lets PaintPicture
 * call either DrawSkinImage or DrawDefaultImage. WndProc marks the time spent inside WM_PAINT in
 * fromWMPaint_, which the erase branch reads to tell the control's own paint from an erase sent by
 * others.
 */
#include "skin/controls/base/TbsSkinControl.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/controls/base/SkinControlMessages.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"

namespace skincontrols {

TbsSkinControl::TbsSkinControl(cl::TComponent* owner) : TCustomControl(owner) {}

TbsSkinControl::~TbsSkinControl() {
    binding_.Unlink(*this);
    if (hintImages_ != nullptr) hintImages_->RemoveFreeNotification(this);
}

void TbsSkinControl::SetSkinData(skincore::TbsSkinData* value) {
    if (binding_.Link(*this, value)) ChangeSkinData();
}

void TbsSkinControl::ChangeSkinData() {
    GetSkinData();
    Repaint();
}

void TbsSkinControl::GetSkinData() {
    binding_.Lookup();
}

void TbsSkinControl::DrawDefaultImage(skincore::TbsBitmap& target) {
    FillDefaultFace(target);
}

void TbsSkinControl::PaintOffScreen() {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    binding_.PaintPicture(
        Canvas(), cl::TSize{Width(), Height()}, [this](skincore::TbsBitmap& picture) { DrawSkinImage(picture); },
        [this](skincore::TbsBitmap& picture) { DrawDefaultImage(picture); });
}

// Makes no lookup of its own: the choice rests on what the last GetSkinData found. The picture
// gets the control's size first, though the drawing method may size it again.
void TbsSkinControl::DrawLook(skincore::TbsBitmap& picture) {
    picture.SetSize(Width(), Height());
    if (FIndex() == -1)
        DrawDefaultImage(picture);
    else
        DrawSkinImage(picture);
}

void TbsSkinControl::Paint() {
    PaintOffScreen();
}

void TbsSkinControl::SetHintImageList(cl::TCustomImageList* value) {
    if (hintImages_ != nullptr) hintImages_->RemoveFreeNotification(this);
    hintImages_ = value;
    if (value != nullptr) value->FreeNotification(this);
}

void TbsSkinControl::Notification(cl::TComponent* component, cl::TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == cl::opRemove && component == hintImages_) hintImages_ = nullptr;
    // The binding would otherwise keep a pointer to a skin that is going away, and the next paint
    // would look the element up in it.
    if (operation == cl::opRemove && component == SkinData()) binding_.SetSkinData(nullptr);
}

void TbsSkinControl::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_PAINT: {
        // The former value is put back rather than false, so a nested WM_PAINT does not clear the
        // mark while the outer one still runs; the guard does so even when painting throws.
        const bool outer = fromWMPaint_;
        fromWMPaint_ = true;
        const auto restore = cl::MakeScopeGuard([this, outer] { fromWMPaint_ = outer; });
        TCustomControl::WndProc(m);
        return;
    }
    case WM_ERASEBKGND:
        // Every paint covers the whole control.
        if (!fromWMPaint_ && m.WParam != 0 && PaintsWhenErased()) PaintWindow(reinterpret_cast<HDC>(m.WParam));
        // The base class never sees the message, so no background is filled and no flicker arises
        // between the erase and the paint. BeginPaint can send this message during WM_PAINT, and
        // the mark then prevents a second full paint.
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
