// The skinning component's side of the skin's layered border: whether it is
// in use for this form, and what the border asks of the form.
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "skin/core/animation/win/TseAnimationForm.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/core/drawing/win/SkinPlatform.h"
#include "skin/core/monitors/win/MonitorRoutines.h"
#include "skin/core/platform/SkinUtilsPlatform.h"
#include "skin/forms/form/caption/CaptionQuickButtons.h"
#include "skin/forms/form/layer/FullBorderCaption.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/tray/FormTrayIcon.h"

#include <windows.h>

#include <vector>

namespace skinforms {

namespace {

bool LayerSizeableBorder(cl::TFormBorderStyle style) noexcept {
    return style == cl::bsSizeable || style == cl::bsSizeToolWin;
}

// The outer bounds include the layered border only while it shows and takes
// the mouse or carries the caption.
bool BoundsIncludeBorder(const TbsFormLayerBorder& border, bool inUse) {
    return inUse && border.Visible() && (!border.Data().BorderRect.IsEmpty() || border.FullBorder());
}

} // namespace

// --- the layered border

bool TbsBusinessSkinForm::LayerBorderInUse() const {
    return skinData_ && !skinData_->Empty && skinData_->ShowLayeredBorders() && skinData_->LayerFrame &&
           skinData_->LayerFrame->PictureIndex != -1 && skincore::SkinUtils().LayeredWindowsAvailable() &&
           skinSupport_ && skinnableForm_ && !layers_->AlwaysDisableLayeredFrames() && !layers_->PreviewMode() &&
           form_->BorderStyle() != cl::bsNone && form_->FormStyle() != cl::fsMDIChild && !layers_->SmartShowRunning();
}

bool TbsBusinessSkinForm::FullBorderInUse() const {
    return layerBorder_->FullBorder() && LayerBorderInUse();
}

void TbsBusinessSkinForm::Move(int x, int y) {
    if (BoundsIncludeBorder(*layerBorder_, LayerBorderInUse())) {
        x += layerBorder_->Sizes().Border.Left;
        y += layerBorder_->Sizes().Border.Top;
    }
    form_->SetBounds(x, y, form_->Width(), form_->Height());
}

void TbsBusinessSkinForm::SetBounds(int x, int y, int width, int height) {
    if (!BoundsIncludeBorder(*layerBorder_, LayerBorderInUse())) return form_->SetBounds(x, y, width, height);
    const skinframe::BorderSizes& b = layerBorder_->Sizes().Border;
    form_->SetBounds(x + b.Left, y + b.Top, width - b.Left - b.Right, height - b.Top - b.Bottom);
}

// Only the caption shows: a full frame rolled up (not rolled up and then
// maximized), or a form other than the main one minimized to its caption on
// the bottom row.
bool TbsBusinessSkinForm::CollapsedToCaption() const {
    return (layerBorder_->FullBorder() && state_->ShownRolledUp()) ||
           (WindowState() == cl::wsMinimized && !IsMainForm());
}

void TbsBusinessSkinForm::ConnectLayerBorder() {
    fullBorderCaption_ = std::make_unique<FullBorderCaption>(
        *this, FullBorderCaptionForm{[this]() -> CaptionQuickButtons& { return *quickCaption_; }});
    layerBorder_->CaptionBand = fullBorderCaption_.get();
    layerBorder_->FormAlphaBlend = [this] { return fade_->AlphaBlend(); };
    layerBorder_->CanSize = [this] {
        const bool normal = WindowState() == cl::wsNormal && form_->HandleAllocated() && !::IsZoomed(form_->Handle()) &&
                            !::IsIconic(form_->Handle());
        return normal && !RollUpState() && (LayerSizeableBorder(form_->BorderStyle()) || state_->AlwaysResize());
    };
    layerBorder_->Collapsed = [this] { return CollapsedToCaption(); };
    layerBorder_->Limits = [this] {
        const skinframe::SizeLimits limits = state_->SizeLimitsNow();
        return skinframe::DragLimits{limits.GetMinWidth(), limits.GetMaxWidth(), limits.GetMinHeight(),
                                     limits.GetMaxHeight()};
    };
    layerBorder_->StripPressed = [this] {
        CloseSkinMenus();
        if (cl::TWinControl* control = form_->ActiveControl()) control->Perform(cl::CM_CANCELMODE);
    };
    layerBorder_->InUse = [this] { return LayerBorderInUse(); };
    layerBorder_->FormMaximized = [this] { return WindowState() == cl::wsMaximized; };
}

} // namespace skinforms
