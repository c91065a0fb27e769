// The skinned form's constant alpha and its fade-in at show: the form comes
// up layered and transparent and the form's timer 1 (or the show itself, for
// a form whose thread pumps no messages) brings it in. A change of the alpha
// settings shows at once on a form already shown.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "skin/forms/frame/layer/FormFade.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <utility>

namespace cl {
class TCustomForm;
} // namespace cl

namespace skinforms {

class TbsBusinessSkinForm;

// What the fade needs of the form beyond its public face: the form itself,
// gone (nullptr) once it is being freed.
struct FadeForm {
    std::function<cl::TCustomForm*()> Form;
};

// The form's own timer that brings a form shown layered in.
constexpr unsigned kFadeTimerId = 1;

class SkinFormFade {
public:
    SkinFormFade(TbsBusinessSkinForm& owner, FadeForm form) noexcept : owner_(owner), form_(std::move(form)) {}
    SkinFormFade(const SkinFormFade&) = delete;
    SkinFormFade& operator=(const SkinFormFade&) = delete;
    ~SkinFormFade();

    // A constant alpha of AlphaBlendValue; AlphaBlendAnimation fades the form
    // in when shown (up to AlphaBlendValue with AlphaBlend, else opaque).
    bool AlphaBlend() const noexcept { return alphaBlend_; }
    void SetAlphaBlend(bool value);
    int AlphaBlendValue() const noexcept { return alphaBlendValue_; }
    void SetAlphaBlendValue(int value);
    bool AlphaBlendAnimation() const noexcept { return alphaBlendAnimation_; }
    void SetAlphaBlendAnimation(bool value) noexcept { alphaBlendAnimation_ = value; }
    // Each alpha the fade-in gives the form, in turn.
    cl::EventHandler<void(int alpha)> OnFadeStep{u"OnFadeStep"};

    skinframe::FadeSettings Settings() const noexcept;
    // The form is about to show: it comes up layered at alpha 0 and timer 1
    // is set, or it shows opaque when no fade is asked for.
    void PrepareAtShow();
    // Timer 1, or the show itself: the form ends up visible whatever the
    // settings say by now.
    void Tick();
    // Shown by a position change: a pending fade runs now, or the layered
    // style taken for the last hiding goes.
    void ShownWithoutShowMessage(bool& fadeRan);
    // A form shown with a constant alpha keeps stale pixels in the parts a
    // resize uncovered: frame and client are painted again at once.
    void RepaintAfterResize();
    // The platform's own show and hide transitions are off while the form or
    // its layered border fades.
    void DisableTransitions();
    void EnableTransitions();

private:
    bool NeedsLayeredShow() const;
    void Run(const skinframe::FadeSettings& settings);
    // The alpha settings shown at once on a form already visible.
    void ApplyLive();

    // The pump before the first step lets a handler free the form, or the
    // component and this with it: after it only what is left is touched.
    bool StillThere(const cl::Survival& fade, HWND window) const;
    // After a handler ran: the form is still there and shown. A form hidden
    // there ends its fade at once (EndHidden).
    bool GoesOn(const cl::Survival& fade, HWND window, const skinframe::FadeSettings& settings) const;
    void EndHidden(HWND window, const skinframe::FadeSettings& settings) const;

    TbsBusinessSkinForm& owner_;
    FadeForm form_;
    // Ends when this goes; a run under way watches it.
    cl::LifeMark life_;
    HWND running_ = nullptr; // the form's window while a run holds it layered
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 200;
    bool alphaBlendAnimation_ = false;
    bool pending_ = false; // shown layered at 0, waiting for its first tick
    bool transitionsOff_ = false;
};

} // namespace skinforms
