// How a push button answers the mouse and the keys, apart from how it looks:
// hot while the pointer is over it, pressed while the left button holds it
// with the pointer inside or while Space is held, a click on a release inside
// (and on Enter, and on Space coming up), auto-repeat while held (through the
// portable repeat timing and a timer of its own). The control owns it and
// feeds it from its notification methods; the behaviour tells it to repaint
// (OnChange) and to click (OnClick). The mouse is held between press and
// release by the class library (the control's window, or a windowless
// control's parent); a press whose hold is lost ends without a click.
// Windowed and windowless controls use it alike; plain and skinned buttons share it.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/window/TControl.h"
#include "controls/common/ControlState.h"
#include "controls/common/RepeatScheduler.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>

namespace cl {
class TTimer;
}

namespace nx {

class ButtonBehaviour {
public:
    using Millis = std::chrono::milliseconds;
    using Clock = std::function<Millis()>;

    // control: not owned, outlives the behaviour. clock: the time the repeat
    // runs by; the system's tick count when empty.
    explicit ButtonBehaviour(cl::TControl& control, Clock clock = {});
    ~ButtonBehaviour();
    ButtonBehaviour(const ButtonBehaviour&) = delete;
    ButtonBehaviour& operator=(const ButtonBehaviour&) = delete;

    cl::EventHandler<void()> OnChange{u"OnChange"};
    cl::EventHandler<void()> OnClick{u"OnClick"};

    bool RepeatMode() const noexcept { return repeatMode_; }
    void SetRepeatMode(bool value);
    Millis RepeatInterval() const noexcept { return repeat_.RepeatInterval(); }
    void SetRepeatInterval(Millis value) noexcept { repeat_.SetRepeatInterval(value); }

    // --- fed by the control
    void MouseEnter();
    void MouseLeave();
    void MouseDown(cl::TMouseButton button, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(cl::TMouseButton button, int x, int y);
    // Space and Enter; true when the key was the button's.
    bool KeyDown(WORD key);
    bool KeyUp(WORD key);
    void FocusChanged(bool focused);
    void EnabledChanged();
    // After the class library handled a change of the mouse's holder: a press
    // that no longer holds the mouse ends without a click.
    void HoldChanged();

    // --- state
    bool Hot() const noexcept { return inside_; }
    bool Pressed() const noexcept { return (mouseHeld_ && inside_) || keyHeld_; }
    bool KeyHeld() const noexcept { return keyHeld_; }
    bool MouseHeld() const noexcept { return mouseHeld_; }
    // The control and every container up to its form shown and enabled: a
    // press goes on acting only while this holds.
    bool Acting() const;
    // Enabled, focused, hot and pressed; the control adds checked and default.
    nx::ControlState State() const;
    // The auto-repeat's timer while a repeat runs (its interval the wait to
    // the next tick), else nullptr.
    cl::TTimer* RepeatTimer() const noexcept;

private:
    Millis Now() const;
    bool Contains(int x, int y) const;
    void SetInside(bool inside);
    // The window that takes the mouse for the button still holds it.
    bool HoldsMouse() const;
    void LetGo();
    void EndPress();
    void Schedule();
    void RepeatTick();
    void Changed();
    void Click();

    cl::TControl& control_;
    Clock clock_;
    nx::RepeatScheduler repeat_;
    std::unique_ptr<cl::TTimer> timer_;
    bool repeatMode_ = false;
    bool inside_ = false;
    bool mouseHeld_ = false;
    bool keyHeld_ = false;
    bool focused_ = false;
};

} // namespace nx
