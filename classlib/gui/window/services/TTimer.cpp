/*
 * Drives a notify event from a platform timer on a private hidden window. Setters that change the
 * state end in UpdateTimer, and ticks come back as WM_TIMER and go through Fire.
 */
#include "classlib/gui/window/services/TTimer.h"

namespace cl {

namespace {
constexpr UINT_PTR TimerId = 1;
} // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    window_ = std::make_unique<UtilityWindow>([this](TMessage& m) {
        if (m.Msg == WM_TIMER && m.WParam == TimerId) {
            Fire();
            return;
        }
        window_->Default(m);
    });
}

TTimer::~TTimer() {
    BeforeDestruction();
    ::KillTimer(window_->Handle(), TimerId);
}

void TTimer::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    onTimer_ = std::move(handler);
    UpdateTimer();
}

// The handler may free the timer: it runs from a copy.
void TTimer::Fire() {
    CallOutLast(onTimer_, this);
}

// Stops the timer first, then starts it only if all three conditions hold. A restart begins a full
// interval: with 1000 ms, a handler replaced 900 ms after a tick waits about another 1000.
void TTimer::UpdateTimer() {
    ::KillTimer(window_->Handle(), TimerId);
    if (enabled_ && interval_ > 0 && onTimer_) ::SetTimer(window_->Handle(), TimerId, interval_, nullptr);
}

} // namespace cl
