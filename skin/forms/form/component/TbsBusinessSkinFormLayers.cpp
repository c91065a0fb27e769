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

void TbsBusinessSkinForm::ConnectLayerBorder() {
    fullBorderCaption_ = std::make_unique<FullBorderCaption>(*this);
    layerBorder_->CaptionBand = fullBorderCaption_.get();
    layerBorder_->FormAlphaBlend = [this] { return fade_->AlphaBlend(); };
    layerBorder_->CanSize = [this] {
        const bool normal = WindowState() == cl::wsNormal && form_->HandleAllocated() && !::IsZoomed(form_->Handle()) &&
                            !::IsIconic(form_->Handle());
        return normal && !RollUpState() && (LayerSizeableBorder(form_->BorderStyle()) || state_->AlwaysResize());
    };
    // Only the caption shows: a full frame rolled up, or a form other than the
    // main one minimized to its caption on the bottom row.
    layerBorder_->Collapsed = [this] {
        return (layerBorder_->FullBorder() && RollUpState()) || (WindowState() == cl::wsMinimized && !IsMainForm());
    };
    layerBorder_->Limits = [this] {
        const skinframe::SizeLimits limits = state_->SizeLimitsNow();
        return skinframe::DragLimits{limits.GetMinWidth(), limits.GetMaxWidth(), limits.GetMinHeight(),
                                     limits.GetMaxHeight()};
    };
    layerBorder_->InUse = [this] { return LayerBorderInUse(); };
    layerBorder_->FormMaximized = [this] { return WindowState() == cl::wsMaximized; };
}

} // namespace skinforms
