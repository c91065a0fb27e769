/*
 * Sends synthetic mouse and keyboard input and confirms that it arrived. A confirmed step notes
 * where the record of taken input stands, injects, then waits for a match past that mark; marking
 * later could miss input taken at once. The free functions inject on the calling thread, while
 * Step and PlayThroughModalLoop use a helper thread and join it before returning. A driver also
 * checks its target's message log, and remembers the last point and whether a button is owed a
 * release, which its destructor settles.
 */
#include "tests/support/gui/InputDriver.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/window/TWinControl.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace testing_support {
namespace {

using Kind = TakenInput::Kind;

// The press wins if both flags are set; flags without a left-button bit, 0 included, count as a
// move.
Kind KindOfButtons(DWORD buttons) {
    if (buttons & MOUSEEVENTF_LEFTDOWN) return Kind::LeftDown;
    if (buttons & MOUSEEVENTF_LEFTUP) return Kind::LeftUp;
    return Kind::Move;
}

bool PointerAt(cl::TPoint screen) {
    POINT p{};
    return ::GetCursorPos(&p) && p.x == screen.X && p.y == screen.Y;
}

// A move to where the pointer already is makes no message: step aside first.
void InjectStep(cl::TPoint screen, DWORD buttons) {
    // A button event makes a message even when the pointer stays put, so only a plain move needs
    // the detour.
    if (buttons == 0 && PointerAt(screen)) InjectMouse({screen.X + 1, screen.Y});
    InjectMouse(screen, buttons);
}

// How long a move waits to be seen before it is made again.
constexpr ULONGLONG kMoveAgainMs = 500;

// Polls without pumping, so it belongs on a helper thread while another thread takes the messages.
bool WaitTaken(const TakenInput& taken, std::size_t mark, Kind kind, cl::TPoint screen, int timeoutMs) {
    const DWORD start = ::GetTickCount();
    while (!taken.TakenSince(mark, kind, screen)) {
        // The unsigned difference survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 32
        // ms.
        if (static_cast<int>(::GetTickCount() - start) > timeoutMs) return false;
        ::Sleep(5);
    }
    return true;
}

} // namespace

void InjectMouse(cl::TPoint screen, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    const int w = ::GetSystemMetrics(SM_CXSCREEN) - 1;
    const int h = ::GetSystemMetrics(SM_CYSCREEN) - 1;
    // Absolute input spans 0 to 65535 over the primary screen; adding w / 2 rounds to nearest. On
    // a 1920-pixel width w is 1919, and X = 960 becomes 32785.
    input.mi.dx = (screen.X * 65535 + w / 2) / w;
    input.mi.dy = (screen.Y * 65535 + h / 2) / h;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    ::SendInput(1, &input, sizeof(input));
}

void InjectKey(WORD virtualKey) {
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    // Press and release go in one SendInput call, so no other input comes between them.
    input[0].ki.wVk = input[1].ki.wVk = virtualKey;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
}

void InjectText(std::u16string_view text) {
    std::vector<INPUT> inputs;
    for (const char16_t c : text)
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the UTF-16 unit travels in wScan and wVk stays 0. A character
            // outside the BMP goes out as two units, each pressed and released.
            input.ki.wScan = static_cast<WORD>(c);
            input.ki.dwFlags = KEYEVENTF_UNICODE | up;
            inputs.push_back(input);
        }
    if (!inputs.empty()) ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void ParkPointer() {
    const cl::TPoint corner{::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2};
    InjectMouse(corner);
    // The result is dropped: after 2000 ms this returns wherever the pointer is.
    wintest::PumpUntil([&] { return PointerAt(corner); }, 2000);
}

void InjectChord(std::initializer_list<WORD> chord) {
    std::vector<INPUT> inputs;
    for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}})
        for (std::size_t i = 0; i < chord.size(); ++i) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            // The second pass walks the chord backwards: {Ctrl, O} gives Ctrl down, O down, O up,
            // Ctrl up.
            input.ki.wVk = up ? *(chord.begin() + (chord.size() - 1 - i)) : *(chord.begin() + i);
            input.ki.dwFlags = up;
            inputs.push_back(input);
        }
    if (!inputs.empty()) ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool KeysTaken(std::initializer_list<WORD> chord, int timeoutMs) {
    // An empty chord has no first key to read below and nothing to wait for.
    if (chord.size() == 0) return true;
    const TakenInput taken;
    InjectChord(chord);
    // The first key is let go last, so its release marks the end of the whole chord.
    return wintest::PumpUntil([&] { return taken.KeyUpTakenSince(0, *chord.begin()); }, timeoutMs);
}

bool KeyHeldTaken(WORD virtualKey, int repeats, int timeoutMs) {
    // One press per repeat plus the release: 3 gives down, down, down, up. repeats must not be
    // negative, as -1 would leave back() without an element.
    std::vector<INPUT> inputs(static_cast<std::size_t>(repeats) + 1);
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
    }
    inputs.back().ki.dwFlags = KEYEVENTF_KEYUP;
    const TakenInput taken;
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return wintest::PumpUntil([&] { return taken.KeyUpTakenSince(0, virtualKey); }, timeoutMs);
}

bool MouseTaken(cl::TPoint screen, DWORD flags, int timeoutMs) {
    const TakenInput taken;
    InjectStep(screen, flags);
    return wintest::PumpUntil([&] { return taken.TakenSince(0, KindOfButtons(flags), screen); }, timeoutMs);
}

bool WheelTaken(cl::TPoint screen, int notches, int timeoutMs) {
    const TakenInput taken;
    // The wheel event sent below has no move in it and acts where the pointer is, so the pointer
    // goes first.
    InjectStep(screen, 0);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // A notch is 120, so -2 notches give -240; the cast keeps its bits in the unsigned field.
    input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    ::SendInput(1, &input, sizeof(input));
    return wintest::PumpUntil([&] { return taken.TakenSince(0, Kind::Wheel, screen); }, timeoutMs);
}

InputDriver::InputDriver(cl::TControl& target, int timeoutMs) : target_(target), timeoutMs_(timeoutMs), log_(target) {}

InputDriver::~InputDriver() {
    // The button goes up before the pointer leaves, or parking would be a drag.
    LetGo();
    ParkPointer();
}

void InputDriver::LetGo() {
    if (!held_) return;
    held_ = false;
    POINT p{};
    ::GetCursorPos(&p);
    // Released at the pointer's real position rather than at_, so that letting go adds no drag.
    InjectMouse({p.x, p.y}, MOUSEEVENTF_LEFTUP);
    // GetKeyState follows the messages this thread has taken, and negative means down, so this
    // waits until the release is taken, not just sent.
    wintest::PumpUntil([] { return ::GetKeyState(VK_LBUTTON) >= 0; }, timeoutMs_);
}

bool InputDriver::Hover(cl::TPoint client) {
    const std::size_t from = log_.Entries().size();
    at_ = client;
    return Step("hover", OnScreen(client), 0, [&] { return SawMoveAt(from, client); });
}

bool InputDriver::PressAndHold(cl::TPoint client) {
    if (!Hover(client)) return false;
    const std::size_t from = log_.Entries().size();
    // Set before the step, so the destructor still lets go after a press that was sent but not
    // seen in time.
    held_ = true;
    // A press soon after another at the same place can arrive as a double-click message instead.
    return Step("press and hold", OnScreen(client), MOUSEEVENTF_LEFTDOWN,
                [&] { return Saw(from, WM_LBUTTONDOWN) || Saw(from, WM_LBUTTONDBLCLK); });
}

bool InputDriver::DragOff(cl::TPoint client) {
    EXPECT_FALSE(Inside(client)) << "drag off to a point on the target";
    const std::size_t from = log_.Entries().size();
    // Read before the move, whose handling could change the capture. Without capture the target
    // need not hear a move outside it, so being taken is enough.
    const bool holds = HoldsMouse();
    at_ = client;
    return Step("drag off", OnScreen(client), 0, [&] { return !holds || SawMoveAt(from, client); });
}

bool InputDriver::MoveBack(cl::TPoint client) {
    const std::size_t from = log_.Entries().size();
    at_ = client;
    return Step("move back", OnScreen(client), 0, [&] { return SawMoveAt(from, client); });
}

bool InputDriver::Release() {
    const std::size_t from = log_.Entries().size();
    // Worked out before the release, which often ends the capture. If another window holds the
    // mouse, the target is not expected to see the release.
    const bool targetSees = HoldsMouse() || (Inside(at_) && ::GetCapture() == nullptr);
    held_ = false;
    return Step("release", OnScreen(at_), MOUSEEVENTF_LEFTUP,
                [&] { return ::GetKeyState(VK_LBUTTON) >= 0 && (!targetSees || Saw(from, WM_LBUTTONUP)); });
}

bool InputDriver::Click(cl::TPoint client) {
    return PressAndHold(client) && Release();
}

// held_ is not updated here, so a script that presses the button must release it too. An empty
// script succeeds.
bool InputDriver::PlayThroughModalLoop(const std::vector<ScreenStep>& steps) {
    std::atomic<bool> done{false};
    std::atomic<int> failedStep{-1};
    std::thread player([&] {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const std::size_t mark = taken_.Count();
            InjectStep(steps[i].screen, steps[i].buttons);
            if (!WaitTaken(taken_, mark, KindOfButtons(steps[i].buttons), steps[i].screen, timeoutMs_)) {
                failedStep = static_cast<int>(i);
                // A loop left waiting for the button would never return.
                InjectMouse(steps[i].screen, MOUSEEVENTF_LEFTUP);
                break;
            }
        }
        done = true;
    });
    // One timeout more than the steps need, so the player gives up first and can name the step: 4
    // steps at 2000 ms allow 10000 ms.
    const int budget = timeoutMs_ * static_cast<int>(steps.size() + 1);
    const bool finished = wintest::PumpUntil([&] { return done.load(); }, budget);
    // failedStep is final only after the join, which also keeps the captured locals alive for the
    // thread.
    player.join();
    if (!finished || failedStep >= 0) {
        ADD_FAILURE() << "modal step \"" << (failedStep >= 0 ? steps[failedStep].name : std::string("?"))
                      << "\" not taken within " << timeoutMs_ << " ms";
        return false;
    }
    return true;
}

bool InputDriver::Step(const char* name, cl::TPoint screen, DWORD buttons, const std::function<bool()>& seen) {
    const std::size_t mark = taken_.Count();
    const Kind kind = KindOfButtons(buttons);
    // Set once the step is seen or given up: the injector waits on it.
    const HANDLE over = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Runs on leaving the scope, after the join, so the handle outlasts the injector's wait.
    const auto closeOver = cl::MakeScopeGuard([over] { ::CloseHandle(over); });
    // A move that the window system dropped (a pointer warp of an earlier
    // test reaching the display late can swallow it) is made again after a
    // while; a press or release is made once, as a second would be a click
    // of its own.
    std::thread injector([screen, buttons, over, timeout = timeoutMs_] {
        const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(timeout);
        for (ULONGLONG now = ::GetTickCount64();; now = ::GetTickCount64()) {
            InjectStep(screen, buttons);
            // With a 2000 ms timeout an unseen move goes out at about 0, 500, 1000 and 1500 ms;
            // with 300 ms, just once.
            const ULONGLONG left = end > now ? end - now : 0;
            if (::WaitForSingleObject(over, static_cast<DWORD>(std::min(left, kMoveAgainMs))) == WAIT_OBJECT_0 ||
                buttons != 0 || ::GetTickCount64() >= end)
                return;
        }
    });
    // seen() is asked only once the thread has taken this input; the pumping is what lets the
    // target handle it.
    const bool ok = wintest::PumpUntil([&] { return taken_.TakenSince(mark, kind, screen) && seen(); }, timeoutMs_);
    ::SetEvent(over);
    // The event just set ends the injector's wait early, so the join need not sit out up to 500
    // ms.
    injector.join();
    if (!ok) ADD_FAILURE() << "step \"" << name << "\" not seen within " << timeoutMs_ << " ms; " << log_.Listing();
    return ok;
}

cl::TPoint InputDriver::Centre() {
    return {target_.ClientWidth() / 2, target_.ClientHeight() / 2};
}

cl::TPoint InputDriver::OnScreen(cl::TPoint client) {
    return target_.ClientToScreen(client);
}

bool InputDriver::HoldsMouse() {
    // Capture belongs to a window, so a windowless target is judged by its parent's handle; no
    // parent or no handle means false.
    auto* windowed = dynamic_cast<cl::TWinControl*>(&target_);
    cl::TWinControl* owner = windowed ? windowed : target_.Parent();
    return owner && owner->HandleAllocated() && ::GetCapture() == owner->Handle();
}

bool InputDriver::Inside(cl::TPoint client) {
    // The far edges are outside: a 60 by 40 target contains (59, 39) but not (60, 39).
    return client.X >= 0 && client.Y >= 0 && client.X < target_.ClientWidth() && client.Y < target_.ClientHeight();
}

// Coordinates are signed 16-bit halves of lParam: X = -5 is stored as 0xFFFB and read back as -5.
// The exact match also skips the sidestep made by InjectStep.
bool InputDriver::SawMoveAt(std::size_t from, cl::TPoint client) const {
    const auto& entries = log_.Entries();
    for (std::size_t i = from; i < entries.size(); ++i)
        if (entries[i].msg == WM_MOUSEMOVE && GET_X_LPARAM(entries[i].lParam) == client.X &&
            GET_Y_LPARAM(entries[i].lParam) == client.Y)
            return true;
    return false;
}

bool InputDriver::Saw(std::size_t from, UINT msg) const {
    const auto& entries = log_.Entries();
    for (std::size_t i = from; i < entries.size(); ++i)
        if (entries[i].msg == msg) return true;
    return false;
}

} // namespace testing_support
