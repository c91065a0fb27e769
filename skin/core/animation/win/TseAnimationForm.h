// Plays a transition when its form is shown (and, when asked, hidden). On the
// grab path it photographs the screen where the form will appear, holds that
// picture in a freeze window while the form appears beneath, and plays from it
// to the form; on the fade path it raises the form's opacity from 0 to 255.
// It hooks the form through a link in the form's window-procedure chain and
// removes only that link, so other hooks come and go in any order. Its fades
// and transitions pump messages inside the form's own message handling: a
// Release of the form arriving meanwhile waits until the pump has ended, a
// form freed outright by a handler leaves the component touching nothing,
// and the component freed alone gives the form back as it would be without it
// (a layered border held back for the show's transition comes in then). It
// hooks the form that owns it when loaded; loaded again in another form, it
// hooks that one.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/core/animutil/AnimationUtils.h"
#include "skin/core/bitmaps/SeBitmap.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace cl {
class TCustomForm;
}

namespace skincore {

class TseAnimation;

constexpr unsigned WM_QUERYSKINNABLEFORM = 45490;
constexpr unsigned WM_BEGINSMARTSHOW = 45491;
constexpr unsigned WM_ENDSMARTSHOW = 45492;
constexpr unsigned WM_RUNSHOWANIMATION = 45488;
constexpr unsigned WM_AFTERHIDEANIMATION = 45489;
constexpr long GrabPathReply = 12853;
constexpr long FadePathReply = 12852;

class TseAnimationForm : public cl::TComponent {
    CL_CLASS(TseAnimationForm, cl::TComponent)
public:
    explicit TseAnimationForm(cl::TComponent* owner = nullptr);
    ~TseAnimationForm() override;

    // The shape of the form; a picture resizes the form to its size.
    const TseBitmap& Mask() const noexcept { return *mask_; }
    void SetMask(const TseBitmap& mask);
    cl::TColor MaskColor() const noexcept { return maskColor_; }
    void SetMaskColor(cl::TColor color) noexcept { maskColor_ = color; }
    TseMaskMode MaskMode() const noexcept { return maskMode_; }
    void SetMaskMode(TseMaskMode mode) noexcept { maskMode_ = mode; }

    // Not owned; an animation that goes away is forgotten.
    TseAnimation* ShowAnimation() const noexcept { return show_.Get(); }
    void SetShowAnimation(TseAnimation* animation);
    TseAnimation* HideAnimation() const noexcept { return hide_.Get(); }
    void SetHideAnimation(TseAnimation* animation);
    bool ShowAnimationExecOnce() const noexcept { return showAnimationExecOnce_; }
    void SetShowAnimationExecOnce(bool value) noexcept { showAnimationExecOnce_ = value; }
    bool HideAnimationExecOnce() const noexcept { return hideAnimationExecOnce_; }
    void SetHideAnimationExecOnce(bool value) noexcept { hideAnimationExecOnce_ = value; }

    // The form's shape while an animation is prepared, or none.
    HRGN Region() const noexcept { return region_.Get(); }

    // Fits the form to the mask and hooks the owner form.
    void Loaded() override;

protected:
    // The photograph-and-transition path, else the fade.
    virtual bool UseGrabPath();
    // A fade-out on hiding when the desktop composes windows.
    virtual bool UseFadeOut();
    virtual void SetFormOpacity(HWND form, std::uint8_t alpha);

    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void Teardown() override;

private:
    cl::TCustomForm* Form() const;
    // The form whose window procedure holds the hook, or nullptr.
    cl::TCustomForm* HookedForm() const;
    void FormWndProc(cl::TMessage& message, const cl::TWndMethod& next);
    // The show or hide starting.
    void ChangingPosition(cl::TMessage& message);
    void FitToMask();
    void UpdateRegion();
    void PrepareShow();
    void ExecuteShow();
    void ExecuteHide();
    // Opacity rising (or falling) over the animation's time, pumping messages;
    // false when a handler freed the component or the form meanwhile.
    bool Fade(HWND form, int time, bool rising);
    // The form as it would be without the component, when the component goes
    // during a play: opaque in its own style, with no freeze window of ours.
    void GiveFormBack();
    // The show's transition told the form to hold its layered border back:
    // the end is told too, by the transition or by the component going.
    void BeginSmartShow(HWND form);
    void EndSmartShow(HWND form);
    class Pumping;

    // A fade under way: the form is layered, its own style kept here.
    struct Fading {
        HWND form = nullptr;
        LONG_PTR exStyle = 0;
    };
    HWND smartShowFor_ = nullptr; // the form's window while its border is held back
    std::optional<Fading> fading_;

    std::unique_ptr<TseBitmap> mask_;
    cl::TColor maskColor_ = cl::clBlack;
    TseMaskMode maskMode_ = mmExclude;
    // An item is watched, not only told to this component: moved out of the
    // form that holds the item, the component is no longer told of its free.
    struct HeldAnimation {
        TseAnimation* item = nullptr; // not owned
        cl::Survival life;
        TseAnimation* Get() const noexcept { return item && life.Alive() ? item : nullptr; }
    };
    HeldAnimation show_;
    bool showAnimationComplete_ = false;
    HeldAnimation hide_;
    bool hideAnimationComplete_ = false;
    cl::UniqueRegion region_;
    cl::WindowProcLink link_; // to the owner form
    bool showAnimationExecOnce_ = false;
    bool hideAnimationExecOnce_ = false;
    bool showExec_ = false;
    bool hideExec_ = false;
};

} // namespace skincore
