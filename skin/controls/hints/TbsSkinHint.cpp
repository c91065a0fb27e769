#include "skin/controls/hints/TbsSkinHint.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/controls/base/TbsGraphicSkinControl.h"
#include "skin/controls/base/TbsSkinControl.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"

#include <windows.h>
#include <vector>

namespace skincontrols {

namespace {

std::vector<TbsSkinHint*>& SkinHints() {
    static std::vector<TbsSkinHint*> hints;
    return hints;
}

// The component the application's show-hint hook calls now; none before the
// first is installed.
TbsSkinHint*& HookedSkinHint() {
    static TbsSkinHint* hooked = nullptr;
    return hooked;
}

// Rows of the cursor below its hot spot, where a hint at the pointer starts.
int SkinHintCursorMargin() {
    ICONINFO info{};
    const HCURSOR cursor = GetCursor();
    if (cursor == nullptr || !GetIconInfo(cursor, &info)) return GetSystemMetrics(SM_CYCURSOR);
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof(mask), &mask);
    int height = info.hbmColor ? mask.bmHeight : mask.bmHeight / 2;
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    return height - static_cast<int>(info.yHotspot);
}

} // namespace

TbsSkinHint::TbsSkinHint(cl::TComponent* owner)
    : TComponent(owner), defaultFont_(std::make_unique<cl::TFont>()), window_(std::make_unique<TbsSkinHintWindow>()) {
    SkinHints().push_back(this);
    if (!ComponentState().Contains(cl::csDesigning)) Install();
}

TbsSkinHint::~TbsSkinHint() {
    auto& hints = SkinHints();
    std::erase(hints, this);
    if (HookedSkinHint() == this) HandOnHook();
}

// The hook calls this component, which goes: it passes to the governing
// component, else to the one made last, else no one governs any more.
void TbsSkinHint::HandOnHook() noexcept {
    TbsSkinHint*& hooked = HookedSkinHint();
    hooked = Governing();
    if (hooked == nullptr && !SkinHints().empty()) hooked = SkinHints().back();
    if (cl::Application == nullptr) return;
    if (hooked == nullptr) {
        cl::Application->OnShowHint = nullptr;
        return;
    }
    TbsSkinHint* next = hooked;
    cl::Application->OnShowHint = [next](cl::ustring& hint, bool& canShow, cl::THintInfo& info) {
        next->ShowHintHook(hint, canShow, info);
    };
}

TbsSkinHint* TbsSkinHint::Governing() noexcept {
    for (TbsSkinHint* hint : SkinHints())
        if (hint->active_) return hint;
    return nullptr;
}

void TbsSkinHint::Install() {
    if (cl::Application == nullptr) return;
    cl::Application->SetHintWindowClass([] { return std::make_unique<TbsSkinHintWindow>(); });
    // The application builds its hint window anew with the new class.
    cl::Application->SetShowHint(false);
    cl::Application->SetShowHint(true);
    cl::Application->OnShowHint = [this](cl::ustring& hint, bool& canShow, cl::THintInfo& info) {
        ShowHintHook(hint, canShow, info);
    };
    HookedSkinHint() = this;
    cl::Application->SetHintShortPause(100);
}

void TbsSkinHint::SetActive(bool value) {
    active_ = value;
    if (!value) return;
    for (TbsSkinHint* other : SkinHints())
        if (other != this && other->active_) other->SetActive(false);
    if (!ComponentState().Contains(cl::csDesigning)) Install();
}

void TbsSkinHint::ShowHintHook(cl::ustring& hint, bool& canShow, cl::THintInfo& info) {
    ClearHintLook();
    if (auto* windowed = dynamic_cast<TbsSkinControl*>(info.HintControl)) {
        hintTitle_ = windowed->HintTitle();
        hintImages_ = windowed->HintImageList();
        hintImageIndex_ = windowed->HintImageIndex();
    } else if (auto* windowless = dynamic_cast<TbsGraphicSkinControl*>(info.HintControl)) {
        hintTitle_ = windowless->HintTitle();
        hintImages_ = windowless->HintImageList();
        hintImageIndex_ = windowless->HintImageIndex();
    }
    if (OnShowHint) OnShowHint(hint, canShow, info);
}

void TbsSkinHint::ClearHintLook() noexcept {
    hintTitle_.clear();
    hintImages_ = nullptr;
    hintImageIndex_ = 0;
}

void TbsSkinHint::ActivateHint2(const cl::ustring& hint) {
    timer_.reset();
    timedText_ = hint;
    timedShown_ = false;
    ClearHintLook();
    timer_ = std::make_unique<cl::TTimer>();
    timer_->SetInterval(static_cast<unsigned>(cl::Application ? cl::Application->HintPause() : 500));
    timer_->SetOnTimer([this](cl::TObject*) { TimerFired(); });
    timer_->SetEnabled(true);
}

// The first tick shows the hint, the second hides it.
void TbsSkinHint::TimerFired() {
    if (timedShown_) {
        HideHint();
        return;
    }
    POINT at{};
    GetCursorPos(&at);
    at.y += SkinHintCursorMargin();
    window_->ActivateHint(cl::Rect(at.x, at.y, at.x, at.y), timedText_);
    timedShown_ = true;
    timer_->SetEnabled(false);
    timer_->SetInterval(static_cast<unsigned>(cl::Application ? cl::Application->HintHidePause() : 2500));
    timer_->SetEnabled(true);
}

void TbsSkinHint::HideHint() {
    // Stopped, not freed: HideHint may run inside the timer's own tick.
    if (timer_) timer_->SetEnabled(false);
    if (window_->Visible()) {
        window_->SetVisible(false);
        if (window_->HandleAllocated())
            SetWindowPos(window_->Handle(), nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    }
    ClearHintLook();
}

void TbsSkinHint::BeforeChangeSkinData() {
    HideHint();
    if (cl::Application != nullptr && Governing() == this) cl::Application->CancelHint();
}

} // namespace skincontrols
