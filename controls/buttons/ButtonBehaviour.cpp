#include "controls/buttons/ButtonBehaviour.h"

#include "classlib/gui/window/services/TTimer.h"

#include <algorithm>

namespace nx {

ButtonBehaviour::ButtonBehaviour(cl::TControl& control, Clock clock) : control_(control), clock_(std::move(clock)) {}

ButtonBehaviour::~ButtonBehaviour() = default;

ButtonBehaviour::Millis ButtonBehaviour::Now() const {
    if (clock_) return clock_();
    return Millis{static_cast<Millis::rep>(::GetTickCount64())};
}

bool ButtonBehaviour::Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < control_.Width() && y < control_.Height();
}

void ButtonBehaviour::SetRepeatMode(bool value) {
    if (value == repeatMode_) return;
    repeatMode_ = value;
    if (!value) {
        repeat_.Release(false);
        Schedule();
    }
}

nx::ControlState ButtonBehaviour::State() const {
    nx::ControlState state;
    state.Enabled = control_.Enabled();
    state.Focused = focused_;
    state.Hot = inside_;
    state.Pressed = Pressed();
    return state;
}

cl::TTimer* ButtonBehaviour::RepeatTimer() const noexcept {
    return timer_ && timer_->Enabled() ? timer_.get() : nullptr;
}

// --- mouse

void ButtonBehaviour::MouseEnter() {
    SetInside(true);
}

void ButtonBehaviour::MouseLeave() {
    SetInside(false);
}

void ButtonBehaviour::SetInside(bool inside) {
    if (inside == inside_) return;
    inside_ = inside;
    if (mouseHeld_ && repeatMode_) {
        if (inside)
            repeat_.Enter(Now());
        else
            repeat_.Leave();
        Schedule();
    }
    Changed();
}

void ButtonBehaviour::MouseDown(cl::TMouseButton button, int x, int y) {
    if (button != cl::mbLeft || !control_.Enabled()) return;
    mouseHeld_ = true;
    inside_ = Contains(x, y);
    if (repeatMode_) {
        repeat_.Press(Now());
        Schedule();
    }
    Changed();
}

void ButtonBehaviour::MouseMove(int x, int y) {
    if (mouseHeld_) SetInside(Contains(x, y));
}

void ButtonBehaviour::MouseUp(cl::TMouseButton button, int x, int y) {
    if (button != cl::mbLeft || !mouseHeld_) return;
    const bool inside = Contains(x, y);
    mouseHeld_ = false;
    inside_ = inside;
    repeat_.Release(inside);
    Schedule();
    Changed();
    if (inside) Click();
}

void ButtonBehaviour::HoldChanged() {
    if (!mouseHeld_ || control_.ControlState().Contains(cl::csLButtonDown)) return;
    EndPress();
}

void ButtonBehaviour::EndPress() {
    mouseHeld_ = false;
    keyHeld_ = false;
    repeat_.Release(false);
    Schedule();
    Changed();
}

// --- keys, focus, enabled

bool ButtonBehaviour::KeyDown(WORD key) {
    if (!control_.Enabled()) return false;
    if (key == VK_SPACE) {
        if (!keyHeld_) {
            keyHeld_ = true;
            Changed();
        }
        // The keyboard's own repeat repeats the click.
        if (repeatMode_) Click();
        return true;
    }
    if (key == VK_RETURN) {
        Click();
        return true;
    }
    return false;
}

bool ButtonBehaviour::KeyUp(WORD key) {
    if (key != VK_SPACE || !keyHeld_) return false;
    keyHeld_ = false;
    Changed();
    Click();
    return true;
}

void ButtonBehaviour::FocusChanged(bool focused) {
    focused_ = focused;
    // Space held when the focus goes comes up without a click.
    keyHeld_ = keyHeld_ && focused;
    Changed();
}

void ButtonBehaviour::EnabledChanged() {
    if (!control_.Enabled()) {
        inside_ = false;
        EndPress();
        return;
    }
    Changed();
}

// --- repeat

void ButtonBehaviour::Schedule() {
    const auto next = repeat_.NextTick();
    if (!next) {
        if (timer_) timer_->SetEnabled(false);
        return;
    }
    if (!timer_) {
        timer_ = std::make_unique<cl::TTimer>();
        timer_->SetEnabled(false);
        timer_->SetOnTimer([this](cl::TObject*) { RepeatTick(); });
    }
    const auto wait = std::max<Millis::rep>((*next - Now()).count(), 1);
    timer_->SetInterval(static_cast<unsigned>(wait));
    timer_->SetEnabled(true);
}

// The click comes last: its handler may free the control and this with it.
void ButtonBehaviour::RepeatTick() {
    const bool clicks = repeat_.Tick(Now());
    Schedule();
    if (clicks) Click();
}

void ButtonBehaviour::Changed() {
    if (OnChange) OnChange();
}

void ButtonBehaviour::Click() {
    if (OnClick) OnClick();
}

} // namespace nx
