/*
 * Tracks two buttons by two indexes: active_ is the one under the pointer, captured_ the one held,
 * and -1 means neither. Press records the hold and arms a timer on the owner's window, Hover stops
 * and restarts that timer as the pointer leaves and re-enters the held button, and Release or
 * LetGo ends the hold.
 */
#include "skin/controls/base/presses/HeldButtonPair.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/controls/base/presses/MouseHoldLost.h"

#include <windows.h>

namespace skincontrols {

namespace {

constexpr cl::TColor kHeldNavy = 0x800000;
constexpr cl::TColor kHeldPressedFill = 0xB59385;
constexpr cl::TColor kHeldHotFill = 0xD2BDB6;

} // namespace

void HeldButtonPair::Hover(int part) {
    // While button 0 is held, a part of 1 is turned into -1 here, so the other button counts as no
    // button at all.
    if (captured_ != -1 && part != captured_) part = -1;
    if (part == active_) return;
    const int old = active_;
    active_ = part;
    if (old != -1) {
        At(old).MouseIn = false;
        if (At(old).Down && repeating_ && owner_.HandleAllocated()) KillTimer(owner_.Handle(), timerId_);
    }
    if (part != -1) {
        At(1 - part).MouseIn = false;
        At(part).MouseIn = true;
        if (At(part).Down && repeating_) {
            // Cleared so that the next tick steps at once; left true, that tick would be spent on
            // switching the interval.
            waiting_ = false;
            StartTimer(kReentryRepeatMs);
        }
    }
    Changed();
}

void HeldButtonPair::Press(int part) {
    Hover(part);
    if (active_ == -1) return;
    At(1 - active_).MouseIn = false;
    captured_ = active_;
    At(captured_).MouseIn = true;
    At(captured_).Down = true;
    Changed();
    if (!Repeats) return;
    repeating_ = true;
    waiting_ = true;
    StartTimer(kFirstRepeatMs);
}

void HeldButtonPair::MouseDown(cl::TMouseButton button, int part) {
    if (button == cl::mbLeft)
        Press(part);
    else
        Hover(part);
}

void HeldButtonPair::Release() {
    const int captured = captured_;
    // Cleared before any handler runs, so a further Release or LetGo finds nothing held and
    // returns.
    captured_ = -1;
    if (captured == -1) return;
    StopTimer();
    At(captured).Down = false;
    // If the pointer is elsewhere, active_ differs from the held index, so MouseIn becomes false
    // and no click follows.
    At(captured).MouseIn = captured == active_;
    Changed();
    if (At(captured).MouseIn) cl::CallOutLast(OnClick, captured);
}

void HeldButtonPair::LetGo() {
    const int captured = captured_;
    captured_ = -1;
    if (captured == -1) return;
    StopTimer();
    At(captured).Down = false;
    Changed();
}

void HeldButtonPair::Leave() {
    active_ = -1;
    bool changed = false;
    for (Button& b : buttons_) {
        changed = changed || b.MouseIn;
        b.MouseIn = false;
    }
    if (changed) Changed();
}

void HeldButtonPair::Tick(std::uintptr_t timerId) {
    if (timerId != timerId_ || !repeating_ || captured_ == -1) return;
    if (waiting_) {
        waiting_ = false;
        // The first tick, 500 ms after the press, only shortens the interval to 100 ms. The first
        // OnRepeat therefore comes about 600 ms after the press.
        StartTimer(kRepeatMs);
        return;
    }
    cl::CallOutLast(OnRepeat, captured_);
}

void HeldButtonPair::Follow(const cl::TMessage& message) {
    if (message.Msg == WM_TIMER)
        Tick(message.WParam);
    else if (MouseHoldLost(owner_, message.Msg))
        LetGo();
}

void HeldButtonPair::StartTimer(unsigned ms) {
    if (owner_.HandleAllocated()) SetTimer(owner_.Handle(), timerId_, ms, nullptr);
}

void HeldButtonPair::StopTimer() {
    if (owner_.HandleAllocated()) KillTimer(owner_.Handle(), timerId_);
    repeating_ = false;
}

void DrawDefaultHeldButton(cl::TCanvas& canvas, const cl::TRect& r, const HeldButtonPair::Button& button,
                           cl::TColor idleFrame) {
    canvas.Brush().SetColor(button.MouseIn ? kHeldNavy : idleFrame);
    canvas.FillRect(r);
    canvas.Brush().SetColor(button.MouseIn && button.Down ? kHeldPressedFill
                            : button.MouseIn              ? kHeldHotFill
                                                          : cl::clBtnFace);
    // Insetting by one pixel leaves the first fill visible as the frame: for a 16 by 10 button the
    // inner fill is 14 by 8.
    canvas.FillRect(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}

} // namespace skincontrols
