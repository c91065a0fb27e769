#include "skin/adapter/hooks/TbsaHook.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/gui/window/TControl.h"

namespace skinadapter {

TbsaHook::TbsaHook(cl::TControl* control, HookHandler handler) : handler_(std::move(handler)), control_(control) {
    link_ = cl::WindowProcLink(nullptr, control,
                               [this](cl::TMessage& message, const cl::TWndMethod& next) { Entry(message, next); });
}

TbsaHook::TbsaHook(HWND window, HookHandler handler, UnhookHandler onUnhook)
    : handler_(std::move(handler)), onUnhook_(std::move(onUnhook)), window_(window) {
    subclass_ = std::make_unique<cl::WindowSubclass>(
        window, [this](cl::TMessage& message, const cl::TWndMethod& next) { Entry(message, next); });
    procedureAfterHook_ = ::GetWindowLongPtrW(window, GWLP_WNDPROC);
}

TbsaHook::~TbsaHook() {
    active_ = false;
    link_.Reset();
    if (subclass_) subclass_->Remove();
}

bool TbsaHook::Unhook() noexcept {
    active_ = false;
    link_.Reset();
    if (!subclass_ || !subclass_->Attached()) return true;
    // Taking our entry out of the platform's chain would put back the
    // procedure from before us over the newer one.
    if (::GetWindowLongPtrW(window_, GWLP_WNDPROC) != procedureAfterHook_) return false;
    subclass_->Remove();
    return true;
}

void TbsaHook::Entry(cl::TMessage& message, const cl::TWndMethod& next) {
    if (!active_ || !handler_) {
        next(message);
        return;
    }
    bool passedOn = false;
    const cl::TWndMethod previous = [&](cl::TMessage& m) {
        passedOn = true;
        next(m);
    };
    // A control's hook goes at once when its control is freed, which the
    // handler may have done: then nothing of it is read.
    const cl::Survival alive{&life_};
    if (!cl::GuardBoundary([&] { handler_(message, previous); }) && !passedOn) next(message);
    if (!alive) return;
    if (window_ && message.Msg == WM_DESTROY && active_) {
        // The window goes: its owner drops what it keeps for it now, while the
        // window still answers.
        active_ = false;
        if (onUnhook_) cl::GuardBoundary([&] { onUnhook_(window_); });
    }
}

} // namespace skinadapter
