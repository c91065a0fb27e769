// The button behaviour in a windowed control fed as a button feeds it: the
// mouse's named steps (hover, press, drag off and back, release inside and
// outside, the hold lost), the keys, and the auto-repeat against a fake clock.
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/window/services/TTimer.h"
#include "controls/buttons/ButtonBehaviour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;
using nx::ButtonBehaviour;

namespace {

// A bare control that hands its mouse, key, focus and enabled events to the behaviour and counts
// the clicks it reports. The tests send it window messages, so they cover the whole way from a
// message to a click.
class BehaviourHost : public cl::TCustomControl {
public:
    BehaviourHost(cl::TComponent* owner, ButtonBehaviour::Clock clock)
        : TCustomControl(owner), behaviour(*this, std::move(clock)) {
        SetTabStop(true);
        // Clicks are left to the behaviour, so the base class must not make its own out of the
        // same mouse messages.
        ExcludeControlStyle(cl::csClickEvents);
        behaviour.OnClick = [this] { ++clicks; };
    }
    ButtonBehaviour behaviour;
    int clicks = 0;

    // The base class handles the message first, then the behaviour learns that the hold has
    // changed. Windows sends WM_CAPTURECHANGED on an ordinary ReleaseCapture too, so HoldChanged
    // must also cope with a press that has ended normally.
    void WndProc(cl::TMessage& m) override {
        TCustomControl::WndProc(m);
        if (m.Msg == WM_CAPTURECHANGED) behaviour.HoldChanged();
    }

protected:
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override {
        behaviour.MouseDown(button, x, y);
        TCustomControl::MouseDown(button, shift, x, y);
    }
    void MouseMove(cl::TShiftState shift, int x, int y) override {
        behaviour.MouseMove(x, y);
        TCustomControl::MouseMove(shift, x, y);
    }
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override {
        behaviour.MouseUp(button, x, y);
        TCustomControl::MouseUp(button, shift, x, y);
    }
    void MouseEnter() override { behaviour.MouseEnter(); }
    void MouseLeave() override { behaviour.MouseLeave(); }
    void FocusChanged(bool focused) override { behaviour.FocusChanged(focused); }
    void EnabledChanged() override { behaviour.EnabledChanged(); }
    // The key is passed by reference and the behaviour comes first, so the base class sees
    // whatever value is left in it.
    void KeyDown(WORD& key, cl::TShiftState shift) override {
        behaviour.KeyDown(key);
        TCustomControl::KeyDown(key, shift);
    }
    void KeyUp(WORD& key, cl::TShiftState shift) override {
        behaviour.KeyUp(key);
        TCustomControl::KeyUp(key, shift);
    }
};

// A form with the control under test and a second one that can take the mouse or the focus from
// it. The form is declared before both because they are created with it as owner. The clock lambda
// keeps a pointer to this struct, so it must not be copied or moved.
struct HostForm {
    // The fake clock: it stands still until a test sets it.
    ButtonBehaviour::Millis now{0};
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    BehaviourHost* host = new BehaviourHost(form.get(), [this] { return now; });
    cl::TWinControl* other = new wintest::ColorPanel(form.get());

    HostForm() {
        host->SetParent(form.get());
        // Messages use the control's own coordinates, so points from 0 to 59 across and 0 to 29
        // down are inside, whatever its place on the form.
        host->SetBounds(10, 10, 60, 30);
        other->SetParent(form.get());
        other->SetBounds(100, 10, 60, 30);
        form->Show();
    }
    HWND Window() { return host->Handle(); }
    // SendMessageW returns after the message is handled, so the result can be checked at once. The
    // cast keeps the low 16 bits: -5 travels as 0xFFFB and reads as -5 again when taken as a
    // signed value.
    void Send(UINT msg, int x = 0, int y = 0, WPARAM keys = 0) {
        ::SendMessageW(Window(), msg, keys, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    }
    // Goes straight to the host's window, whether or not it has the focus; the 1 is the repeat
    // count.
    void Key(WORD key, bool down) { ::SendMessageW(Window(), down ? WM_KEYDOWN : WM_KEYUP, key, 1); }
};

} // namespace

TEST(ButtonBehaviourTest, MouseStepsShowHoverAndPressAndClickOnlyOnAReleaseInside) {
    HostForm f;
    const ButtonBehaviour& b = f.host->behaviour;
    struct Step {
        const char* name;
        std::function<void()> act;
        bool hot, pressed;
        int clicks;
    };
    // Each row starts from the state the one before left, and the click counts are running totals.
    // The release without a press is at a point inside, yet hot stays false, since no move has
    // brought the mouse back. Losing the hold ends the press but leaves hot as it was.
    const Step steps[] = {
        {"hover", [&] { f.Send(WM_MOUSEMOVE, 10, 10); }, true, false, 0},
        {"press", [&] { f.Send(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON); }, true, true, 0},
        {"drag off", [&] { f.Send(WM_MOUSEMOVE, -5, 40, MK_LBUTTON); }, false, false, 0},
        {"drag back", [&] { f.Send(WM_MOUSEMOVE, 20, 10, MK_LBUTTON); }, true, true, 0},
        {"release inside", [&] { f.Send(WM_LBUTTONUP, 20, 10); }, true, false, 1},
        {"press again", [&] { f.Send(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON); }, true, true, 1},
        {"drag off again", [&] { f.Send(WM_MOUSEMOVE, 70, 10, MK_LBUTTON); }, false, false, 1},
        {"release outside", [&] { f.Send(WM_LBUTTONUP, 70, 10); }, false, false, 1},
        {"a release without a press", [&] { f.Send(WM_LBUTTONUP, 10, 10); }, false, false, 1},
        {"press to lose the hold", [&] { f.Send(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON); }, true, true, 1},
        {"another window takes the mouse", [&] { ::SetCapture(f.other->Handle()); }, true, false, 1},
        {"the release after it",
         [&] {
             ::ReleaseCapture();
             // The press ended when the other window took the mouse, so a release inside must not
             // count as a click.
             f.Send(WM_LBUTTONUP, 10, 10);
         },
         true, false, 1},
        {"leave", [&] { f.Send(WM_MOUSELEAVE); }, false, false, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(b.Hot(), s.hot);
        EXPECT_EQ(b.Pressed(), s.pressed);
        EXPECT_EQ(b.State().Pressed, s.pressed);
        EXPECT_EQ(f.host->clicks, s.clicks);
    }
    // A hold left behind would keep sending the mouse to one window after the test.
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST(ButtonBehaviourTest, SpaceHeldPressesAndItsReleaseOrEnterClicks) {
    HostForm f;
    const ButtonBehaviour& b = f.host->behaviour;
    f.host->SetFocus();
    ASSERT_TRUE(b.State().Focused);
    struct Step {
        const char* name;
        std::function<void()> act;
        bool pressed;
        int clicks;
    };
    // Space clicks when it comes up, and its repeated key-down neither clicks nor ends the press.
    // Enter clicks on the way down and shows no press. Once the focus has gone the press is
    // dropped, so the last key-up adds nothing to the 2 clicks although it still reaches the host.
    const Step steps[] = {
        {"space down", [&] { f.Key(VK_SPACE, true); }, true, 0},
        {"the keyboard repeats it", [&] { f.Key(VK_SPACE, true); }, true, 0},
        {"space up", [&] { f.Key(VK_SPACE, false); }, false, 1},
        {"enter", [&] { f.Key(VK_RETURN, true); }, false, 2},
        {"space down before the focus goes", [&] { f.Key(VK_SPACE, true); }, true, 2},
        {"the focus goes", [&] { f.other->SetFocus(); }, false, 2},
        {"space up elsewhere", [&] { f.Key(VK_SPACE, false); }, false, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(b.Pressed(), s.pressed);
        EXPECT_EQ(f.host->clicks, s.clicks);
    }
    EXPECT_FALSE(b.State().Focused);
}

// The timer runs to the next tick of the repeat: 500 ms after the press, then
// the repeat interval; the ticks come from the test, on a fake clock.
TEST(ButtonBehaviourTest, HeldRepeatButtonClicksAfterTheFirstWaitThenEveryInterval) {
    HostForm f;
    ButtonBehaviour& b = f.host->behaviour;
    b.SetRepeatMode(true);
    b.SetRepeatInterval(100ms);
    // Sets the clock before firing the timer, because the behaviour takes the time from that
    // clock. No real time has to pass.
    auto tick = [&](int at) {
        f.now = ButtonBehaviour::Millis{at};
        ASSERT_NE(b.RepeatTimer(), nullptr);
        b.RepeatTimer()->Fire();
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        unsigned wait; // the timer's interval, 0 = no timer
        int clicks;
    };
    // The tick at 500 ends the first wait without a click and shortens the interval to 100, so the
    // clicks come at 600 and 700. Dragging off stops the timer, and coming back starts a full wait
    // of 500 again. The release inside then adds one click, 2 to 3.
    const Step steps[] = {
        {"press", [&] { f.Send(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON); }, 500, 0},
        {"the first wait ends", [&] { tick(500); }, 100, 0},
        {"first repeat", [&] { tick(600); }, 100, 1},
        {"second repeat", [&] { tick(700); }, 100, 2},
        {"dragged off", [&] { f.Send(WM_MOUSEMOVE, -5, 10, MK_LBUTTON); }, 0, 2},
        {"back on at 800",
         [&] {
             f.now = 800ms;
             f.Send(WM_MOUSEMOVE, 10, 10, MK_LBUTTON);
         },
         500, 2},
        {"released inside", [&] { f.Send(WM_LBUTTONUP, 10, 10); }, 0, 3},
        {"a quick press", [&] { f.Send(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON); }, 500, 3},
        {"and release click once", [&] { f.Send(WM_LBUTTONUP, 10, 10); }, 0, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        // Fetched again after each step, because the timer exists only while a repeat is pending;
        // null is compared as 0.
        const cl::TTimer* timer = b.RepeatTimer();
        EXPECT_EQ(timer ? timer->Interval() : 0u, s.wait);
        EXPECT_EQ(f.host->clicks, s.clicks);
    }
}

TEST(ButtonBehaviourTest, DisablingEndsThePressWithoutAClick) {
    HostForm f;
    ButtonBehaviour& b = f.host->behaviour;
    b.SetRepeatMode(true);
    // Hover and press come first, so that both flags are set before disabling has to clear them.
    f.Send(WM_MOUSEMOVE, 10, 10);
    f.Send(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    ASSERT_TRUE(b.Pressed());
    f.host->SetEnabled(false);
    EXPECT_FALSE(b.Pressed());
    EXPECT_FALSE(b.Hot());
    EXPECT_FALSE(b.State().Enabled);
    EXPECT_EQ(b.RepeatTimer(), nullptr);
    // Enabled again before the release, so that a click could come through if the press had
    // outlived the disabling.
    f.host->SetEnabled(true);
    f.Send(WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(f.host->clicks, 0);
}
