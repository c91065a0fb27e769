/*
 * Plays one animation when the owning form is shown and another when it is hidden, by hooking the
 * form's window procedure. A show is prepared while its position change is still pending: either
 * the form is frozen under a picture of the screen and a posted message plays the transition
 * later, or the form is faded in on the spot. A hide plays to its end before the pending change
 * goes on. Both pump messages, so a handler may free the animation, this component or the form,
 * and the code checks for survivors before it touches members again. The completion flags stop
 * nested position changes from starting a second play and are cleared after a hide.
 */
#include "skin/core/animation/win/TseAnimationForm.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/window/Messages.h"
#include "skin/core/animation/win/TseAnimation.h"
#include "skin/core/animutil/win/ControlGeometry.h"
#include "skin/core/capture/win/ControlCapture.h"
#include "skin/core/drawing/win/SkinPlatform.h"
#include "skin/core/platform/SkinUtilsPlatform.h"

#include <windows.h>

#include <cmath>
#include <utility>

namespace skincore {
namespace {

// Handlers of any kind can run in here, so a caller must check that its objects are still alive
// before using them again.
void ProcessMessages() {
    const cl::LibraryPumpScope pump;
    if (cl::Application) cl::Application->ProcessMessages();
}

double Milliseconds(const LARGE_INTEGER& start, const LARGE_INTEGER& frequency) {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    // The cast makes this a floating-point division, which keeps the fraction of a second: 500,000
    // ticks at 10,000,000 per second give 50 ms, where integers would give 0.
    return std::round(static_cast<double>(now.QuadPart - start.QuadPart) / frequency.QuadPart * 1000.0);
}

// Valid only for WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED, whose LParam points to a WINDOWPOS.
UINT PositionFlags(const cl::TMessage& message) {
    return reinterpret_cast<const WINDOWPOS*>(message.LParam)->flags;
}

// The form's rectangle on screen, moved to its own origin.
cl::TRect AtOrigin(const cl::TRect& r) {
    return {0, 0, r.Width(), r.Height()};
}

} // namespace

// One pump of ours under way: the component and its form stay while it runs,
// whatever a handler releases meanwhile (the release runs after it).
class TseAnimationForm::Pumping {
public:
    explicit Pumping(TseAnimationForm& owner) : hold_{&owner, owner.HookedForm()}, watch_{&owner, owner.HookedForm()} {}
    Pumping(const Pumping&) = delete;
    Pumping& operator=(const Pumping&) = delete;

    // Both the component and its form are still there.
    bool Alive() const noexcept { return watch_.Alive(); }

private:
    // Declared first and so destroyed last. A release held back meanwhile can run at that point,
    // so nothing of the component may be used once a Pumping has gone out of scope.
    const cl::ReleaseHold hold_;
    const cl::Survival watch_;
};

TseAnimationForm::TseAnimationForm(cl::TComponent* owner)
    : cl::TComponent(owner), mask_(std::make_unique<TseBitmap>()) {}

TseAnimationForm::~TseAnimationForm() {
    BeforeDestruction();
}

void TseAnimationForm::Teardown() {
    cl::TCustomForm* hooked = HookedForm();
    // A form going takes everything of ours with it; a form that stays gets
    // its own look back.
    const bool formStays = hooked ? cl::Survival{hooked}.Alive() : Form() && cl::Survival{Form()}.Alive();
    // Unhooked before the form gets its look back, so the messages caused by the style change no
    // longer enter FormWndProc.
    link_.Reset();
    if (formStays) GiveFormBack();
    // A smart show that was begun but not ended is ended here, as the transition that would have
    // done it will not finish. The message is posted, so the form handles it after this teardown.
    if (const HWND held = std::exchange(smartShowFor_, nullptr); formStays && held && ::IsWindow(held))
        ::PostMessageW(held, WM_ENDSMARTSHOW, 0, 0);
    region_.Reset();
    cl::TComponent::Teardown();
}

void TseAnimationForm::GiveFormBack() {
    if (const std::optional<Fading> fading = std::exchange(fading_, std::nullopt); fading && ::IsWindow(fading->form)) {
        // Full opacity comes before the old style. Taking the record out of fading_ first ensures
        // that the style is restored only once.
        SetLayeredAlpha(fading->form, 255);
        ::SetWindowLongPtrW(fading->form, GWL_EXSTYLE, fading->exStyle);
    }
    // A play goes on without its pictures once they are taken (the
    // animation allows that), and its freeze window goes with them.
    cl::TCustomForm* form = Form();
    // An animation may be in use on some other control, so only one that is freezing this very
    // form is restored.
    for (TseAnimation* animation : {ShowAnimation(), HideAnimation()})
        if (form && animation && animation->IsControlFrozen() && animation->FrozenControl() == form)
            animation->Restore();
}

void TseAnimationForm::SetMask(const TseBitmap& mask) {
    // The copy is complete before the old mask goes, so even the current mask may be passed in. An
    // empty mask is stored as an empty bitmap, which keeps mask_ non-null for the unchecked uses
    // elsewhere.
    auto copy = std::make_unique<TseBitmap>();
    if (!mask.Empty()) copy->Assign(&mask);
    mask_ = std::move(copy);
    FitToMask();
}

void TseAnimationForm::SetShowAnimation(TseAnimation* animation) {
    show_ = {animation, cl::Survival{animation}};
    if (animation) FreeNotification(animation);
}

void TseAnimationForm::SetHideAnimation(TseAnimation* animation) {
    hide_ = {animation, cl::Survival{animation}};
    if (animation) FreeNotification(animation);
}

void TseAnimationForm::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::opRemove) return;
    // Two separate tests, because the same item may serve for both show and hide.
    if (component == show_.item) show_ = {};
    if (component == hide_.item) hide_ = {};
}

cl::TCustomForm* TseAnimationForm::Form() const {
    return dynamic_cast<cl::TCustomForm*>(Owner());
}

// The form whose messages are hooked. It can differ from Form(), the present owner, once the
// component has moved to another form.
cl::TCustomForm* TseAnimationForm::HookedForm() const {
    return dynamic_cast<cl::TCustomForm*>(link_.Target());
}

// Moved into another form since it was loaded, it leaves the first one.
void TseAnimationForm::Loaded() {
    cl::TComponent::Loaded();
    // The form is fitted to its mask at design time too, while the hook below is set only in a
    // running program.
    FitToMask();
    cl::TCustomForm* form = Form();
    if (!form || ComponentState().Contains(cl::csDesigning)) return;
    if (HookedForm() == form) return;
    link_ = cl::WindowProcLink(
        this, form, [this](cl::TMessage& message, const cl::TWndMethod& next) { FormWndProc(message, next); });
}

void TseAnimationForm::FitToMask() {
    cl::TCustomForm* form = Form();
    if (form && !mask_->Empty() && mask_->Width() > 0 && mask_->Height() > 0)
        form->SetBounds(form->Left(), form->Top(), mask_->Width(), mask_->Height());
}

// Chooses between the two ways of showing: true freezes the form under a screen picture, false
// fades it as a layered window. The form must exist, as it is used unchecked.
bool TseAnimationForm::UseGrabPath() {
    cl::TCustomForm* form = Form();
    if (form->BorderStyle() == cl::bsNone) return true;
    if (!IsCompositionEnabled()) return true;
    return ::SendMessageW(form->Handle(), WM_QUERYSKINNABLEFORM, 0, 0) == GrabPathReply;
}

// Looks at composition alone, so a form without a border that was shown by the grab path is still
// faded out on hiding.
bool TseAnimationForm::UseFadeOut() {
    return IsCompositionEnabled();
}

void TseAnimationForm::SetFormOpacity(HWND form, std::uint8_t alpha) {
    SetLayeredAlpha(form, alpha);
}

// Leaves region_ as the mask's shape, or on the grab path as the window's own region or its full
// rectangle. On the fade path without a mask it stays empty, and PrepareShow relies on that to
// choose the fade.
void TseAnimationForm::UpdateRegion() {
    region_.Reset();
    cl::TCustomForm* form = Form();
    const int w = form->Width();
    const int h = form->Height();
    if (!mask_->Empty()) {
        region_ = CreateRegionFromPicture(ConstSkinPixels(mask_->Bits(), mask_->Width(), mask_->Height()), w, h,
                                          maskColor_, maskMode_);
    }
    if (region_) {
        // CombineRgn needs an existing region as its destination. Starting from the full rectangle
        // also cuts the mask's shape to the window, and region_ keeps its own handle for the
        // freeze.
        const HRGN shape = ::CreateRectRgn(0, 0, w, h);
        ::CombineRgn(shape, shape, region_.Get(), RGN_AND);
        ::SetWindowRgn(form->Handle(), shape, TRUE); // the window owns the copy
        return;
    }
    if (!UseGrabPath()) return;
    // GetWindowRgn fills a region that must already exist. It returns ERROR for a window without
    // one, and the full rectangle is then used.
    region_.Reset(::CreateRectRgn(0, 0, w, h));
    if (::GetWindowRgn(form->Handle(), region_.Get()) == ERROR) region_.Reset(::CreateRectRgn(0, 0, w, h));
}

// Returns false only when the component or its form is gone, and the caller must then touch no
// member. The last step may fall short of the end value, so the caller sets full opacity or hides
// the window itself.
bool TseAnimationForm::Fade(HWND form, int time, bool rising) {
    const cl::Survival watch{this, HookedForm()};
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&start);
    double t = 0;
    // A time of zero or less skips the loop, which also avoids dividing by zero.
    while (t < time) {
        // With a time of 200 and t at 50 this is 63.75, rounded to 64: alpha 64 when rising, 191
        // when falling.
        const auto step = static_cast<std::uint8_t>(std::lround(t / time * 255));
        SetFormOpacity(form, rising ? step : static_cast<std::uint8_t>(255 - step));
        ProcessMessages();
        if (!watch) return false;
        // Hidden meanwhile: nothing is left to fade.
        if (!::IsWindowVisible(form)) break;
        t = Milliseconds(start, frequency);
    }
    return true;
}

void TseAnimationForm::BeginSmartShow(HWND form) {
    // Noted before the message is sent, so Teardown can end the smart show if the component goes
    // in between.
    smartShowFor_ = form;
    ::SendMessageW(form, WM_BEGINSMARTSHOW, 0, 0);
}

void TseAnimationForm::EndSmartShow(HWND form) {
    // Cleared before sending, so a teardown caused by the message does not post a second end.
    smartShowFor_ = nullptr;
    ::SendMessageW(form, WM_ENDSMARTSHOW, 0, 0);
}

void TseAnimationForm::PrepareShow() {
    if (!ShowAnimation() || showAnimationComplete_ || ShowAnimation()->IsControlFrozen()) return;
    cl::TCustomForm* form = Form();
    UpdateRegion();
    if (UseGrabPath() || region_) {
        const cl::TRect bounds = form->BoundsRect();
        // The form is not on the screen yet, so the grab shows what lies behind it. That becomes
        // the start picture, and ExecuteShow later plays from it to the form.
        ShowAnimation()->FreezeControl(form, AtOrigin(bounds), GrabScreenToSeBitmap(bounds), region_.Get());
        return;
    }
    const HWND handle = form->Handle();
    const LONG_PTR exStyle = ::GetWindowLongPtrW(handle, GWL_EXSTYLE);
    ::SetWindowLongPtrW(handle, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    // Keeps the original style where GiveFormBack can find it if the fade is cut short.
    fading_ = Fading{handle, exStyle};
    SetFormOpacity(handle, 0);
    // Set before ShowWindow, which sends a position change back through the hook. The nested
    // PrepareShow then returns at once, and so does the ExecuteShow posted later.
    showAnimationComplete_ = true;
    const int time = ShowAnimation()->Time();
    const Pumping pumping(*this);
    ::ShowWindow(handle, SW_SHOW);
    if (!pumping.Alive() || !Fade(handle, time, true)) return;
    SetFormOpacity(handle, 255);
    ::SetWindowLongPtrW(handle, GWL_EXSTYLE, exStyle);
    fading_.reset();
    showAnimationComplete_ = true;
}

void TseAnimationForm::ExecuteShow() {
    // Goes on only when PrepareShow has frozen the form. A show that was faded in has nothing left
    // to play here.
    if (!ShowAnimation() || showAnimationComplete_ || !ShowAnimation()->IsControlFrozen()) return;
    // Read before the play, while the form is certain to be there.
    const HWND handle = Form()->Handle();
    const Pumping pumping(*this);
    ShowAnimation()->Execute();
    if (!pumping.Alive()) return;
    ::Sleep(50);
    // A handler during the play may have freed the animation.
    if (ShowAnimation()) ShowAnimation()->Restore();
    region_.Reset();
    EndSmartShow(handle);
}

void TseAnimationForm::ExecuteHide() {
    if (!SkinUtils().LayeredWindowsAvailable() || !HideAnimation() || hideAnimationComplete_ ||
        HideAnimation()->IsControlFrozen())
        return;
    // Set before anything is played, because hiding the window below comes back through the hook
    // and would start the hide again.
    hideAnimationComplete_ = true;
    cl::TCustomForm* form = Form();
    const HWND handle = form->Handle();
    const LONG_PTR exStyle = ::GetWindowLongPtrW(handle, GWL_EXSTYLE);
    if (UseFadeOut()) {
        const Pumping pumping(*this);
        ::SetWindowLongPtrW(handle, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
        fading_ = Fading{handle, exStyle};
        if (!Fade(handle, HideAnimation()->Time(), false)) return;
        ::ShowWindow(handle, SW_HIDE);
        ::SetWindowLongPtrW(handle, GWL_EXSTYLE, exStyle);
        // The record is dropped only once the window is hidden and has its style back. Hiding
        // first keeps the form from flashing up opaque when the layered style goes.
        fading_.reset();
        return;
    }
    const cl::TRect bounds = form->BoundsRect();
    UpdateRegion();
    std::unique_ptr<TseBitmap> desktop;
    {
        ::SetWindowLongPtrW(handle, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
        // A window that has just become layered is not shown until its attributes are set, so the
        // grab gets what lies behind the form. The guard puts the style back even if the grab
        // throws, and the freeze below then captures the form itself as the start picture.
        const cl::ScopeGuard restoreStyle([handle, exStyle] { ::SetWindowLongPtrW(handle, GWL_EXSTYLE, exStyle); });
        ::Sleep(50);
        desktop = GrabScreenToSeBitmap(bounds);
    }
    HideAnimation()->FreezeControl(form, AtOrigin(bounds), nullptr, region_.Get());
    if (!HideAnimation() || !HideAnimation()->IsControlFrozen()) return;
    HideAnimation()->SetDestImage(std::move(desktop));
    const Pumping pumping(*this);
    HideAnimation()->Execute();
    if (!pumping.Alive()) return;
    ::ShowWindow(handle, SW_HIDE);
    // The freeze window goes after the form is hidden, otherwise the form would show again for a
    // moment.
    if (HideAnimation()) HideAnimation()->Restore();
}

void TseAnimationForm::ChangingPosition(cl::TMessage& message) {
    const cl::Survival component{this};
    auto* position = reinterpret_cast<WINDOWPOS*>(message.LParam);
    if ((position->flags & SWP_SHOWWINDOW) && !showExec_) {
        cl::TCustomForm* form = Form();
        const cl::Survival formLife{form};
        // Noted beforehand to tell a form hidden by a handler during the fade from one that was
        // not visible to begin with.
        const bool shown = form && form->Visible();
        PrepareShow();
        // A handler in the fade hid the form: the show under way must not
        // put it back on the screen.
        if (formLife && shown && !form->Visible()) position->flags &= ~SWP_SHOWWINDOW;
    }
    // The component is tested first, since PrepareShow may have pumped messages and this object
    // may be gone.
    if (component && (position->flags & SWP_HIDEWINDOW) && !hideExec_) ExecuteHide();
}

void TseAnimationForm::FormWndProc(cl::TMessage& message, const cl::TWndMethod& next) {
    cl::TCustomForm* form = HookedForm();
    // Owned by another form since: this one's messages pass untouched.
    if (form != Form()) return next(message);
    // A handler inside a pump of ours may free the form, or only this
    // component: the rest of the chain runs as long as the form is there.
    const cl::Survival component{this};
    const cl::Survival formLife{form};
    // Taken now because the handle is still needed after the rest of the chain has run.
    const HWND handle = form ? form->Handle() : nullptr;
    switch (message.Msg) {
    case WM_DESTROY:
        link_.Reset();
        break;
    case WM_SHOWWINDOW:
        // The form skinning holds its layered border back from here until the
        // show's transition ends: without a show animation no end would come.
        if (message.WParam > 0 && !showExec_ && ShowAnimation()) BeginSmartShow(handle);
        break;
    case WM_WINDOWPOSCHANGING:
        ChangingPosition(message);
        break;
    default:
        break;
    }
    if (!formLife) return;
    next(message);
    if (!component) return;
    switch (message.Msg) {
    case WM_WINDOWPOSCHANGED:
        // Posted, so the transition starts only after the show has been fully processed. With the
        // once option the flag is set already here, yet the posted play still runs, as ExecuteShow
        // does not look at it; only later shows are skipped.
        if ((PositionFlags(message) & SWP_SHOWWINDOW) && !showExec_) {
            ::PostMessageW(handle, WM_RUNSHOWANIMATION, 0, 0);
            if (showAnimationExecOnce_ && ShowAnimation()) showExec_ = true;
        }
        if ((PositionFlags(message) & SWP_HIDEWINDOW) && !hideExec_) {
            ::PostMessageW(handle, WM_AFTERHIDEANIMATION, 0, 0);
            if (hideAnimationExecOnce_ && HideAnimation()) hideExec_ = true;
        }
        break;
    case WM_RUNSHOWANIMATION:
        ExecuteShow();
        break;
    case WM_AFTERHIDEANIMATION:
        // The hide is over, so both animations may play again on the next show and hide.
        showAnimationComplete_ = false;
        hideAnimationComplete_ = false;
        break;
    default:
        break;
    }
}

} // namespace skincore
