// The two arrow buttons of a small stepping control (a spin edit, an
// up-down): which one the pointer is over, which one is held, and the repeat
// of a held button's step: after half a second, then every 100 ms, paused
// while the pointer is off it and resumed at once, every 50 ms, when it comes
// back. A press let go over its button steps once more; let go elsewhere it
// steps nothing, and so does a press the control lets go of itself or whose
// hold of the mouse is lost. The owner feeds it its mouse notifications and,
// after its own handling, every message (the timer, the hold's loss).
#pragma once

#include "classlib/core/components/CallOut.h"
#include <array>
#include <cstdint>
#include <functional>

#include "classlib/gui/window/Messages.h"

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"

namespace cl {
class TCanvas;
class TWinControl;
} // namespace cl

namespace skincontrols {

class HeldButtonPair {
public:
    static constexpr unsigned kFirstRepeatMs = 500;
    static constexpr unsigned kRepeatMs = 100;
    static constexpr unsigned kReentryRepeatMs = 50;

    struct Button {
        bool MouseIn = false;
        bool Down = false;
    };

    // The repeat runs on timer timerId of owner's window.
    HeldButtonPair(cl::TWinControl& owner, std::uintptr_t timerId) noexcept : owner_(owner), timerId_(timerId) {}

    // A button was let go over itself (index 0 or 1).
    cl::EventHandler<void(int index)> OnClick{u"OnClick"};
    // A held button's repeat came due.
    cl::EventHandler<void(int index)> OnRepeat{u"OnRepeat"};
    // A button's look changed.
    cl::EventHandler<void()> OnChange{u"OnChange"};
    // Off: a held button does not repeat.
    bool Repeats = true;

    const Button& operator[](int index) const noexcept { return buttons_[static_cast<std::size_t>(index)]; }
    // The pointer is over button part (-1: neither); while one is held the
    // other never becomes hot.
    void Hover(int part);
    // A left press over button part (-1: neither).
    void Press(int part);
    // A press of any mouse button over part: the left one holds it.
    void MouseDown(cl::TMouseButton button, int part);
    void Release();
    // The owner was disabled or hidden: a held button is let go without a
    // step, since the release of the mouse may never reach the owner.
    void LetGo();
    // The pointer left the control.
    void Leave();
    // The owner's WM_TIMER with this timer number.
    void Tick(std::uintptr_t timerId);
    // A message the owner has handled: its repeat timer ticks, and a press
    // whose hold of the mouse was lost is let go without a step.
    void Follow(const cl::TMessage& message);

private:
    void StartTimer(unsigned ms);
    void StopTimer();
    Button& At(int index) noexcept { return buttons_[static_cast<std::size_t>(index)]; }
    void Changed() const { cl::CallOutLast(OnChange); }

    cl::TWinControl& owner_;
    std::uintptr_t timerId_;
    std::array<Button, 2> buttons_{};
    int active_ = -1;
    int captured_ = -1;
    bool repeating_ = false;
    bool waiting_ = false; // the first, longer wait of a repeat
};

// A held pair's button in the default look, without its arrow: framed in
// navy and filled pressed or hot while the pointer is over it, else framed in
// idleFrame and filled with the button face.
void DrawDefaultHeldButton(cl::TCanvas& canvas, const cl::TRect& r, const HeldButtonPair::Button& button,
                           cl::TColor idleFrame);

} // namespace skincontrols
