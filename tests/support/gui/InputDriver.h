// Real mouse input for window tests, in steps named after the state each one
// leaves the pointer in: hovering, pressed and held, dragged off, moved back,
// released. Each step is injected from a helper thread (input sent from the
// thread that owns the window can deadlock inside the platform's modal loops)
// and waits, pumping messages, until the thread has taken the input from its
// queue and the target has seen what it should, never longer than the time
// given; a step not seen in time fails the test and names the step.
// Points are in the target's client coordinates; a point off the target must
// lie over a window of the test's thread, or the target must hold the mouse.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/TakenInput.h"

#include <windows.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cl {
class TControl;
}

namespace testing_support {

// The pointer moved to a screen point, with the button flags given
// (MOUSEEVENTF_LEFTDOWN, ...) pressed or released there.
void InjectMouse(cl::TPoint screen, DWORD flags = 0);
// A key pressed and released on the keyboard (virtual-key code), to the
// window with the focus.
void InjectKey(WORD virtualKey);
// Keys pressed and released as KeysTaken presses them, without waiting: input
// that stays in the queue while the thread is busy.
void InjectChord(std::initializer_list<WORD> chord);
// Each character of the text typed as a key press and release.
void InjectText(std::u16string_view text);
// The pointer put in the screen's far corner, away from the forms later tests
// show and read from the screen; returns once the platform has it there.
void ParkPointer();
// The pointer moved to a screen point with the button flags given, as
// InjectMouse does, and messages pumped until this thread has taken that input
// from its queue, whichever loop took it; false when timeoutMs passed first.
// The point must lie over a window of this thread, or one of them must hold
// the mouse: input for another thread's window is never taken here.
bool MouseTaken(cl::TPoint screen, DWORD flags = 0, int timeoutMs = 2000);
// Keys pressed and released on the keyboard (virtual-key codes), each held
// down until the next one is pressed (a chord, Ctrl before O) and let go in
// the reverse order, and messages pumped until this thread has taken the last
// release; false when timeoutMs passed first. The window with the focus must
// be one of this thread's.
bool KeysTaken(std::initializer_list<WORD> chord, int timeoutMs = 2000);
// A key held down as the keyboard repeats it, pressed repeats times before its
// release, all at once, and messages pumped until this thread has taken the
// release; false when timeoutMs passed first. The window with the focus must
// be one of this thread's.
bool KeyHeldTaken(WORD virtualKey, int repeats, int timeoutMs);
// The pointer moved to a screen point and the wheel turned there by notches
// (negative: towards the user, down the content), and messages pumped until
// this thread has taken the wheel's message; false when timeoutMs passed first.
bool WheelTaken(cl::TPoint screen, int notches, int timeoutMs = 2000);

class InputDriver {
public:
    explicit InputDriver(cl::TControl& target, int timeoutMs = 2000);
    InputDriver(const InputDriver&) = delete;
    InputDriver& operator=(const InputDriver&) = delete;
    // Lets go of a button still held and parks the pointer.
    ~InputDriver();

    // The pointer over the point, no button held: the target saw the move.
    bool Hover(cl::TPoint client);
    bool Hover() { return Hover(Centre()); }
    // Hovering there, then the left button pressed and held: the target saw the press.
    bool PressAndHold(cl::TPoint client);
    bool PressAndHold() { return PressAndHold(Centre()); }
    // With the button held, the pointer moved off the target to the point
    // (outside its client area); a target holding the mouse saw the move.
    bool DragOff(cl::TPoint client);
    // With the button held, the pointer back over the target: it saw the move.
    bool MoveBack(cl::TPoint client);
    bool MoveBack() { return MoveBack(Centre()); }
    // The left button let go where the pointer is: the thread saw the
    // release, and the target did when the pointer was over it or it held the mouse.
    bool Release();
    // Press and release over the point.
    bool Click(cl::TPoint client);
    bool Click() { return Click(Centre()); }

    // What the target received while the driver lived.
    const MessageLog& Log() const noexcept { return log_; }
    bool Held() const noexcept { return held_; }

    // One step of a script played through a modal loop.
    struct ScreenStep {
        std::string name;
        cl::TPoint screen;
        DWORD buttons; // 0 for a move, MOUSEEVENTF_LEFTDOWN or MOUSEEVENTF_LEFTUP
    };
    // Plays the steps from a helper thread while this thread pumps messages,
    // so a modal loop that a step starts (a move or size loop, a menu) runs
    // here and takes the later steps; each step waits until the loop has taken
    // it. True when every step was taken in time.
    bool PlayThroughModalLoop(const std::vector<ScreenStep>& steps);

private:
    cl::TPoint Centre();
    cl::TPoint OnScreen(cl::TPoint client);
    bool HoldsMouse();
    bool Inside(cl::TPoint client);
    // Injects the input from a helper thread and pumps until this thread took
    // it and seen() holds.
    bool Step(const char* name, cl::TPoint screen, DWORD buttons, const std::function<bool()>& seen);
    void LetGo();
    bool SawMoveAt(std::size_t from, cl::TPoint client) const;
    bool Saw(std::size_t from, UINT msg) const;

    cl::TControl& target_;
    int timeoutMs_;
    TakenInput taken_;
    MessageLog log_;
    bool held_ = false;
    cl::TPoint at_{};
};

} // namespace testing_support
