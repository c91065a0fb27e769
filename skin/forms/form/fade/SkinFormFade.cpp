#include "skin/forms/form/fade/SkinFormFade.h"

#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/core/drawing/win/SkinPlatform.h"
#include "skin/core/monitors/win/MonitorRoutines.h"
#include "skin/core/platform/SkinUtilsPlatform.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/tray/FormTrayIcon.h"

#include <windows.h>

#include <algorithm>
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

bool LayeredWindowsAvailable() {
    return skincore::SkinUtils().LayeredWindowsAvailable();
}

void ProcessPendingMessages() {
    const cl::LibraryPumpScope pump;
    if (cl::Application) cl::Application->ProcessMessages();
}

} // namespace

SkinFormFade::~SkinFormFade() {
    life_.End();
    cl::TCustomForm* form = form_.Form();
    if (pending_ && form && form->HandleAllocated()) ::KillTimer(form->Handle(), kFadeTimerId);
    // Freed by a handler while its run pumped: the form stays as it would be
    // without the component, opaque.
    if (running_ && ::IsWindow(running_)) SetFormLayeredStyle(running_, false);
}

bool SkinFormFade::StillThere(const cl::Survival& fade, HWND window) const {
    if (!fade) return false;
    cl::TCustomForm* form = form_.Form();
    return form && form->HandleAllocated() && form->Handle() == window;
}

bool SkinFormFade::GoesOn(const cl::Survival& fade, HWND window, const skinframe::FadeSettings& settings) const {
    if (!StillThere(fade, window)) return false;
    if (::IsWindowVisible(window)) return true;
    EndHidden(window, settings);
    return false;
}

// The form stays hidden, as a finished fade would leave it: its next show
// fades it in from the start, and a show without a show message finds it
// opaque or at its constant alpha. Its layered border went with its hiding.
void SkinFormFade::EndHidden(HWND window, const skinframe::FadeSettings& settings) const {
    const int target = skinframe::FadeTarget(settings);
    if (target == 255)
        SetFormLayeredStyle(window, false);
    else
        skincore::SetLayeredAlpha(window, static_cast<std::uint8_t>(target));
}

void SkinFormFade::SetAlphaBlend(bool value) {
    if (value == alphaBlend_) return;
    alphaBlend_ = value;
    ApplyLive();
}

void SkinFormFade::SetAlphaBlendValue(int value) {
    value = std::clamp(value, 0, 255);
    if (value == alphaBlendValue_) return;
    alphaBlendValue_ = value;
    ApplyLive();
}

// Nothing to show before the form is on the screen, nor while a fade is on
// its way: the fade reads the settings when it runs.
void SkinFormFade::ApplyLive() {
    cl::TCustomForm* form = form_.Form();
    if (!form || !form->HandleAllocated() || pending_ || !LayeredWindowsAvailable()) return;
    HWND window = form->Handle();
    if (!::IsWindowVisible(window)) return;
    const int alpha = alphaBlend_ ? alphaBlendValue_ : 255;
    if (alpha < 255) {
        SetFormLayeredStyle(window, true);
        skincore::SetLayeredAlpha(window, static_cast<std::uint8_t>(alpha));
    } else {
        SetFormLayeredStyle(window, false);
        ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    TbsFormLayerBorder& border = owner_.LayerBorder();
    if (owner_.LayerBorderInUse() && border.Visible()) border.CheckFormAlpha(alpha, true);
}

skinframe::FadeSettings SkinFormFade::Settings() const noexcept {
    skinframe::FadeSettings settings;
    settings.AlphaBlend = alphaBlend_;
    settings.Animation = alphaBlendAnimation_;
    settings.AnimationForAllWindows = owner_.SkinData() && owner_.SkinData()->AnimationForAllWindows;
    settings.AlphaBlendValue = alphaBlendValue_;
    return settings;
}

void SkinFormFade::DisableTransitions() {
    if (!skincore::IsWindowsVistaOrLater() || transitionsOff_) return;
    skincore::EnableWindowTransitions(form_.Form()->Handle(), false);
    transitionsOff_ = true;
}

void SkinFormFade::EnableTransitions() {
    if (!skincore::IsWindowsVistaOrLater() || !transitionsOff_) return;
    skincore::EnableWindowTransitions(form_.Form()->Handle(), true);
    transitionsOff_ = false;
}

// A form with the layered border and no fade of its own still comes up
// transparent for a moment, so its border comes up with it.
bool SkinFormFade::NeedsLayeredShow() const {
    return skincore::IsWindowsVistaOrLater() && owner_.LayerBorderInUse() && !skinframe::FadesAtShow(Settings());
}

void SkinFormFade::PrepareAtShow() {
    alphaBlendValue_ = skinframe::AlphaValueAtShow(Settings());
    if (!LayeredWindowsAvailable()) return;
    cl::TCustomForm& form = *form_.Form();
    HWND window = form.Handle();
    if (!skinframe::FadesAtShow(Settings()) && !NeedsLayeredShow()) {
        // Layered only for its last hiding: it shows opaque.
        SetFormLayeredStyle(window, false);
        return;
    }
    DisableTransitions();
    SetFormLayeredStyle(window, true);
    skincore::SetLayeredAlpha(window, 0);
    TbsFormLayerBorder& border = owner_.LayerBorder();
    if (owner_.LayerBorderInUse() && (::IsWindowVisible(window) || form.Tag() == kRestoredFromTrayTag)) {
        border.CheckFormAlpha(0, false);
        border.ShowWithForm();
    }
    pending_ = true;
    ::SetTimer(window, kFadeTimerId, kFadeTimerIntervalMs, nullptr);
}

void SkinFormFade::Tick() {
    cl::TCustomForm& form = *form_.Form();
    HWND window = form.Handle();
    ::KillTimer(window, kFadeTimerId);
    const bool pending = pending_;
    pending_ = false;
    const skinframe::FadeSettings settings = Settings();
    if (!pending && !FormIsLayered(window)) return;
    if (!LayeredWindowsAvailable() || !skinframe::FadesAtShow(settings)) {
        SetFormLayeredStyle(window, false);
        TbsFormLayerBorder& border = owner_.LayerBorder();
        if (owner_.LayerBorderInUse() && border.Visible()) {
            border.SetActiveFlag(form.Active());
            border.CheckFormAlpha(255, true);
        }
        return;
    }
    Run(settings);
}

void SkinFormFade::Run(const skinframe::FadeSettings& settings) {
    cl::TCustomForm& form = *form_.Form();
    HWND window = form.Handle();
    TbsFormLayerBorder& layer = owner_.LayerBorder();
    const bool border = owner_.LayerBorderInUse() && layer.Visible();
    if (border) layer.SetActiveFlag(form.Active());
    const bool animated = settings.Animation || settings.AnimationForAllWindows;
    const std::vector<int> steps = skinframe::FadeSteps(settings);
    const cl::Survival fade{&life_};
    if (animated) {
        running_ = window;
        ProcessPendingMessages();
        if (!fade) return;
        running_ = nullptr;
        if (!GoesOn(fade, window, settings)) return;
    }
    // A busy loop on the tick counter: the fade takes the same time whatever
    // the message traffic.
    DWORD last = ::GetTickCount() - kFadeStepIntervalMs - 1;
    for (std::size_t i = 0; i < steps.size();) {
        if (animated && ::GetTickCount() - last <= kFadeStepIntervalMs) continue;
        last = ::GetTickCount();
        skincore::SetLayeredAlpha(window, static_cast<std::uint8_t>(steps[i]));
        if (border) layer.CheckFormAlpha(steps[i], true);
        if (OnFadeStep && (!cl::CallOut(fade, OnFadeStep, steps[i]) || !GoesOn(fade, window, settings))) return;
        ++i;
    }
    if (border && !layer.FullBorder()) layer.SetBoundsWithForm();
    if (skinframe::FadeTarget(settings) == 255) {
        SetFormLayeredStyle(window, false);
        if (border) layer.CheckFormAlpha(255, true);
    }
}

void SkinFormFade::ShownWithoutShowMessage(bool& fadeRan) {
    fadeRan = pending_;
    if (pending_) {
        owner_.LayerBorder().ShowForFade();
        Tick();
        return;
    }
    // Shown without its show message: the style it took for its last hiding
    // goes here.
    if (!alphaBlend_) SetFormLayeredStyle(form_.Form()->Handle(), false);
}

void SkinFormFade::RepaintAfterResize() {
    if (!alphaBlend_ || alphaBlendValue_ >= 255 || !LayeredWindowsAvailable()) return;
    ::SendMessageW(form_.Form()->Handle(), WM_NCPAINT, 1, 0);
    form_.Form()->Repaint();
}

} // namespace skinforms
