// The skinning component's services for the form as a whole window: the
// constant alpha and the fade-in at show (timer 1), the skin's layered border
// kept with the form, minimizing to the tray, the inactive client's picture,
// and the messages the skin data, the tray icon and the form animation send
// about them.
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

constexpr DWORD kFadeStepIntervalMs = 5;
constexpr UINT kFadeTimerIntervalMs = 1;

bool FormIsLayered(HWND window) {
    return (::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
}

void SetFormLayeredStyle(HWND window, bool on) {
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
    const LONG_PTR wanted = on ? style | WS_EX_LAYERED : style & ~static_cast<LONG_PTR>(WS_EX_LAYERED);
    if (wanted != style) ::SetWindowLongPtrW(window, GWL_EXSTYLE, wanted);
}

bool LayerSizeableBorder(cl::TFormBorderStyle style) noexcept {
    return style == cl::bsSizeable || style == cl::bsSizeToolWin;
}

void ProcessLayerPendingMessages() {
    if (cl::Application) cl::Application->ProcessMessages();
}

} // namespace

bool TbsBusinessSkinForm::LayeredWindowsAvailable() const noexcept {
    return skincore::SkinUtils().LayeredWindowsAvailable();
}

// --- the layered border

bool TbsBusinessSkinForm::LayerBorderInUse() const {
    return skinData_ && !skinData_->Empty && skinData_->ShowLayeredBorders() && skinData_->LayerFrame &&
           skinData_->LayerFrame->PictureIndex != -1 && LayeredWindowsAvailable() && skinSupport_ &&
           skinData_->SkinnableForm() && !alwaysDisableLayeredFrames_ && form_->BorderStyle() != cl::bsNone &&
           form_->FormStyle() != cl::fsMDIChild && !smartEffectsShow_;
}

bool TbsBusinessSkinForm::FullBorderInUse() const {
    return layerBorder_->FullBorder() && LayerBorderInUse();
}

void TbsBusinessSkinForm::ConnectLayerBorder() {
    fullBorderCaption_ = std::make_unique<FullBorderCaption>(*this);
    layerBorder_->CaptionBand = fullBorderCaption_.get();
    layerBorder_->FormAlphaBlend = [this] { return alphaBlend_; };
    layerBorder_->CanSize = [this] {
        const bool normal = windowState_ == cl::wsNormal && form_->HandleAllocated() && !::IsZoomed(form_->Handle()) &&
                            !::IsIconic(form_->Handle());
        return normal && !rollUp_.RolledUp() && LayerSizeableBorder(form_->BorderStyle());
    };
    // Only the caption shows: a full frame rolled up, or a form other than the
    // main one minimized to its caption on the bottom row.
    layerBorder_->Collapsed = [this] {
        return (layerBorder_->FullBorder() && rollUp_.RolledUp()) || (windowState_ == cl::wsMinimized && !IsMainForm());
    };
    layerBorder_->Limits = [this] {
        const skinframe::SizeLimits limits = SizeLimitsNow();
        return skinframe::DragLimits{limits.GetMinWidth(), limits.GetMaxWidth(), limits.GetMinHeight(),
                                     limits.GetMaxHeight()};
    };
    layerBorder_->InUse = [this] { return LayerBorderInUse(); };
    layerBorder_->FormMaximized = [this] { return windowState_ == cl::wsMaximized; };
}

// A form shown with a constant alpha keeps stale pixels in the parts a resize
// uncovered: frame and client are painted again at once.
void TbsBusinessSkinForm::RepaintTranslucentAfterResize() {
    if (!alphaBlend_ || alphaBlendValue_ >= 255 || !LayeredWindowsAvailable()) return;
    ::SendMessageW(form_->Handle(), WM_NCPAINT, 1, 0);
    form_->Repaint();
}

// The skin switched its layered borders on or off.
void TbsBusinessSkinForm::ChangeLayeredBorders() {
    const bool visible = form_->HandleAllocated() && ::IsWindowVisible(form_->Handle());
    SaveOldBounds();
    if (LayerBorderInUse()) {
        if (!visible || layerBorder_->Visible()) return;
        if (skincore::IsWindowsVistaOrLater() && !disableDWMAnimation_) {
            skincore::EnableWindowTransitions(form_->Handle(), false);
            disableDWMAnimation_ = true;
        }
        layerBorder_->SetActiveFlag(formActive_);
        layerBorder_->ShowWithForm();
        RestoreOldBounds();
        return;
    }
    if (layerBorder_->Visible()) layerBorder_->Hide();
    RestoreOldBounds();
    if (skincore::IsWindowsVistaOrLater() && disableDWMAnimation_) {
        skincore::EnableWindowTransitions(form_->Handle(), true);
        disableDWMAnimation_ = false;
    }
}

// The tray icon showed this main form again: it and the forms that stay on
// top come above the border's windows.
void TbsBusinessSkinForm::ShowLayeredBorderAfterTray() {
    if (form_->Tag() != kRestoredFromTrayTag) return;
    if (LayerBorderInUse() && cl::Application && cl::Application->MainForm()) {
        ::SetForegroundWindow(cl::Application->MainForm()->Handle());
        for (int i = 0; cl::Screen && i < cl::Screen->FormCount(); ++i) {
            cl::TCustomForm* other = cl::Screen->Forms(i);
            if (other->FormStyle() == cl::fsStayOnTop && other->HandleAllocated() && ::IsWindowVisible(other->Handle()))
                ::SetForegroundWindow(other->Handle());
        }
    }
    form_->SetTag(0);
}

void TbsBusinessSkinForm::EndSmartShow() {
    if (!smartEffectsShow_) return;
    smartEffectsShow_ = false;
    const bool shown = ::IsWindowVisible(form_->Handle()) || form_->Tag() == kRestoredFromTrayTag;
    if (!shown || !LayerBorderInUse()) return;
    ProcessLayerPendingMessages();
    layerBorder_->SetActiveFlag(true);
    layerBorder_->ShowWithFormAnimation();
}

// --- alpha and the fade-in

skinframe::FadeSettings TbsBusinessSkinForm::FadeSettingsNow() const noexcept {
    skinframe::FadeSettings settings;
    settings.AlphaBlend = alphaBlend_;
    settings.Animation = alphaBlendAnimation_;
    settings.AnimationForAllWindows = skinData_ && skinData_->AnimationForAllWindows;
    settings.AlphaBlendValue = alphaBlendValue_;
    return settings;
}

// A form with the layered border and no fade of its own still comes up
// transparent for a moment, so its border comes up with it.
bool TbsBusinessSkinForm::NeedsLayeredShow() const {
    return skincore::IsWindowsVistaOrLater() && LayerBorderInUse() && !skinframe::FadesAtShow(FadeSettingsNow());
}

// The form comes up layered and transparent; timer 1 (or the show itself,
// below) brings it in.
void TbsBusinessSkinForm::PrepareFadeAtShow() {
    alphaBlendValue_ = skinframe::AlphaValueAtShow(FadeSettingsNow());
    if (!LayeredWindowsAvailable()) return;
    HWND window = form_->Handle();
    if (!skinframe::FadesAtShow(FadeSettingsNow()) && !NeedsLayeredShow()) {
        // Layered only for its last hiding: it shows opaque.
        SetFormLayeredStyle(window, false);
        return;
    }
    if (skincore::IsWindowsVistaOrLater() && !disableDWMAnimation_) {
        skincore::EnableWindowTransitions(window, false);
        disableDWMAnimation_ = true;
    }
    SetFormLayeredStyle(window, true);
    skincore::SetLayeredAlpha(window, 0);
    if (LayerBorderInUse() && (::IsWindowVisible(window) || form_->Tag() == kRestoredFromTrayTag)) {
        layerBorder_->CheckFormAlpha(0, false);
        layerBorder_->ShowWithForm();
    }
    fadePending_ = true;
    ::SetTimer(window, kFadeTimerId, kFadeTimerIntervalMs, nullptr);
}

// Timer 1 always goes here, and whatever the settings say by now the form
// ends up visible: a fade no longer asked for leaves it opaque.
void TbsBusinessSkinForm::FadeTick() {
    HWND window = form_->Handle();
    ::KillTimer(window, kFadeTimerId);
    const bool pending = fadePending_;
    fadePending_ = false;
    const skinframe::FadeSettings settings = FadeSettingsNow();
    if (!pending && !FormIsLayered(window)) return;
    if (!LayeredWindowsAvailable() || !skinframe::FadesAtShow(settings)) {
        SetFormLayeredStyle(window, false);
        if (LayerBorderInUse() && layerBorder_->Visible()) {
            layerBorder_->SetActiveFlag(form_->Active());
            layerBorder_->CheckFormAlpha(255, true);
        }
        return;
    }
    RunFade(settings);
}

void TbsBusinessSkinForm::RunFade(const skinframe::FadeSettings& settings) {
    HWND window = form_->Handle();
    const bool border = LayerBorderInUse() && layerBorder_->Visible();
    if (border) layerBorder_->SetActiveFlag(form_->Active());
    const bool animated = settings.Animation || settings.AnimationForAllWindows;
    const std::vector<int> steps = skinframe::FadeSteps(settings);
    if (animated) ProcessLayerPendingMessages();
    // A busy loop on the tick counter: the fade takes the same time whatever
    // the message traffic.
    DWORD last = ::GetTickCount() - kFadeStepIntervalMs - 1;
    for (std::size_t i = 0; i < steps.size();) {
        if (animated && ::GetTickCount() - last <= kFadeStepIntervalMs) continue;
        last = ::GetTickCount();
        skincore::SetLayeredAlpha(window, static_cast<std::uint8_t>(steps[i]));
        if (border) layerBorder_->CheckFormAlpha(steps[i], true);
        if (OnFadeStep) OnFadeStep(steps[i]);
        ++i;
    }
    if (border && !layerBorder_->FullBorder()) layerBorder_->SetBoundsWithForm();
    if (skinframe::FadeTarget(settings) == 255) {
        SetFormLayeredStyle(window, false);
        if (border) layerBorder_->CheckFormAlpha(255, true);
    }
}

// --- the tray

void TbsBusinessSkinForm::SetTrayIcon(FormTrayIcon* value) {
    trayIcon_ = value;
    if (!trayIcon_) return;
    if (!alwaysShowInTray_) trayIcon_->SetIconVisible(false);
    trayIcon_->SetMinimizeToTray(false);
}

void TbsBusinessSkinForm::MinimizeToTray() {
    if (!trayIcon_) return;
    trayIcon_->SetMinimizeToTray(true);
    trayIcon_->SetIconVisible(true);
    if (cl::Application) cl::Application->Minimize();
    if (OnMinimizeToTray) OnMinimizeToTray(this);
}

void TbsBusinessSkinForm::RestoreFromTray() {
    if (!trayIcon_) return;
    trayIcon_->SetMinimizeToTray(false);
    trayIcon_->ShowMainForm();
    if (cl::Application) cl::Application->Restore();
    if (!alwaysShowInTray_) trayIcon_->SetIconVisible(false);
    if (OnRestoreFromTray) OnRestoreFromTray(this);
    CheckAppLayeredBorders();
}

// A visible plain form (not the main one, not staying on top) of the
// application.
bool TbsBusinessSkinForm::IsOtherPlainForm(cl::TCustomForm& other) const {
    return &other != form_ && other.HandleAllocated() && ::IsWindowVisible(other.Handle()) &&
           other.FormStyle() != cl::fsStayOnTop && other.FormStyle() != cl::fsMDIChild;
}

// The main form's layered border came up again: the other forms the user
// sees are shown again, so they stay above its strips, then the main form.
void TbsBusinessSkinForm::CheckAppLayeredBorders() {
    if (!cl::Application || cl::Application->MainForm() != form_ || !cl::Screen || !LayerBorderInUse()) return;
    std::vector<cl::TCustomForm*> others;
    for (int i = 0; i < cl::Screen->FormCount(); ++i)
        if (IsOtherPlainForm(*cl::Screen->Forms(i))) others.push_back(cl::Screen->Forms(i));
    if (others.empty()) return;
    for (cl::TCustomForm* other : others) other->Show();
    if (::IsWindowVisible(form_->Handle())) form_->Show();
}

// --- the inactive client

void TbsBusinessSkinForm::ShowClientInActiveEffect() {
    HideClientInActiveEffect();
    inActivePanel_ = std::make_unique<TbsClientInActivePanel>(nullptr);
    inActivePanel_->ShowPanel(form_, clientInActiveEffectType_);
}

void TbsBusinessSkinForm::HideClientInActiveEffect() {
    if (!inActivePanel_) return;
    inActivePanel_->HidePanel();
    inActivePanel_.reset();
}

// --- following the form's window

void TbsBusinessSkinForm::LayerWindowPosChanged(const WINDOWPOS& pos) {
    if ((pos.flags & SWP_SHOWWINDOW) != 0) {
        // Within the show itself: a form whose thread pumps no messages (a
        // progress window) is brought in all the same.
        if (fadePending_) {
            layerBorder_->ShowForFade();
            FadeTick();
        } else {
            // Shown without its show message: the style it took for its
            // last hiding goes here.
            if (!alphaBlend_) SetFormLayeredStyle(form_->Handle(), false);
            layerBorder_->ShowAfterFormShow();
        }
    } else if ((pos.flags & SWP_HIDEWINDOW) != 0) {
        layerBorder_->Hide();
    } else {
        layerBorder_->FollowForm(pos);
    }
}

void TbsBusinessSkinForm::LayerActivationChanged(bool active) {
    if (clientInActiveEffect_ && ::IsWindowVisible(form_->Handle())) {
        if (active)
            HideClientInActiveEffect();
        else
            ShowClientInActiveEffect();
    }
    layerBorder_->FormActivation(active);
}

} // namespace skinforms
