#include "controls/buttons/ButtonBehaviour.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/ReleaseHold.h"
#include "classlib/gui/window/TWinControl.h"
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
    if (!Acting()) {
        LetGo();
        return;
    }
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

// A hidden window keeps the focus when its container is hidden: the keys
// reach a button nobody sees.
bool ButtonBehaviour::KeyDown(WORD key) {
    if (!Acting()) return false;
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
    if (Acting()) Click();
    return true;
}

void ButtonBehaviour::FocusChanged(bool focused) {
    focused_ = focused;
    // Space held when the focus goes comes up without a click; so does a
    // press of the mouse, whose release may come long after the user turned
    // to another window.
    keyHeld_ = keyHeld_ && focused;
    if (!focused && mouseHeld_) {
        LetGo();
        return;
    }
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
    if (!Acting() || (mouseHeld_ && !HoldsMouse())) {
        LetGo();
        return;
    }
    const bool clicks = repeat_.Tick(Now());
    Schedule();
    // The timer's message is not the control's: the click's handler works on
    // the control all the same.
    const cl::ReleaseHold hold(&control_);
    if (clicks) Click();
}

// Hiding or disabling a container or the form sends the button nothing, and
// its release may never come: the repeat and the release ask this first.
bool ButtonBehaviour::Acting() const {
    for (const cl::TControl* c = &control_; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

// The window that takes the mouse for the button (its own, or its parent's
// for a windowless one) still holds it. A handler that moves the button or
// its container into another form makes that window anew, and the new one
// holds nothing: no release will come to end the repeat.
bool ButtonBehaviour::HoldsMouse() const {
    cl::TWinControl* holder = dynamic_cast<cl::TWinControl*>(&control_);
    if (holder == nullptr) holder = control_.Parent();
    return holder != nullptr && holder->HandleAllocated() && ::GetCapture() == holder->Handle();
}

// The press ends without a click and the mouse goes back, so the release
// that may still come finds nothing held.
void ButtonBehaviour::LetGo() {
    inside_ = false;
    EndPress();
    cl::TWinControl* holder = dynamic_cast<cl::TWinControl*>(&control_);
    if (holder == nullptr) holder = control_.Parent();
    if (holder != nullptr && holder->HandleAllocated() && ::GetCapture() == holder->Handle()) ::ReleaseCapture();
}

void ButtonBehaviour::Changed() {
    cl::CallOutLast(OnChange);
}

void ButtonBehaviour::Click() {
    cl::CallOutLast(OnClick);
}

} // namespace nx
