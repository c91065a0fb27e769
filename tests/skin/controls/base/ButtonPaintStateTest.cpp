// A windowless skinned button gets the same behaviour on its parent's surface:
// the parent holds the mouse for it and tells it of enter and leave, and its
// paint state carries the behaviour's hover and press with its own down and
// default flags.
#include "tests/support/gui/WinTestSupport.h"

#include "skin/controls/base/faces/ButtonPaintState.h"

#include <gtest/gtest.h>

#include <functional>

using skincontrols::ButtonBehaviour;

namespace {

// Stands in for a skinned button without a window: it hands the mouse calls it receives to a
// ButtonBehaviour and keeps down and showsDefault itself, so a test can compare the combined paint
// state.
class WindowlessButton : public cl::TGraphicControl {
public:
    explicit WindowlessButton(cl::TComponent* owner) : TGraphicControl(owner), behaviour(*this) {
        // With the control's own click events off, clicks counts what the behaviour reports
        // through OnClick and nothing else.
        ExcludeControlStyle(cl::csClickEvents);
        behaviour.OnClick = [this] { ++clicks; };
    }
    ButtonBehaviour behaviour;
    int clicks = 0;
    bool down = false;
    bool showsDefault = false;

    // Built afresh on each call, so a change to down or showsDefault shows at once, without any
    // mouse message.
    nx::ControlState PaintState() const { return skincontrols::ButtonPaintState(behaviour, down, showsDefault); }

protected:
    // The behaviour hears of the press before the base class does; MouseMove and MouseUp keep the
    // same order.
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override {
        behaviour.MouseDown(button, x, y);
        TGraphicControl::MouseDown(button, shift, x, y);
    }
    void MouseMove(cl::TShiftState shift, int x, int y) override {
        behaviour.MouseMove(x, y);
        TGraphicControl::MouseMove(shift, x, y);
    }
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override {
        behaviour.MouseUp(button, x, y);
        TGraphicControl::MouseUp(button, shift, x, y);
    }
    void MouseEnter() override { behaviour.MouseEnter(); }
    void MouseLeave() override { behaviour.MouseLeave(); }
};

nx::ControlState Expected(bool hot, bool pressed, bool checked = false, bool isDefault = false) {
    nx::ControlState state;
    state.Hot = hot;
    state.Pressed = pressed;
    state.Checked = checked;
    state.Default = isDefault;
    return state;
}

} // namespace

TEST(ButtonPaintStateTest, AWindowlessButtonPressedThroughItsParent) {
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    auto* button = new WindowlessButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(20, 20, 60, 25);
    form->Show();
    const HWND surface = form->Handle();
    // Coordinates are client coordinates of the form, as the button has no window to send to. The
    // button covers x 20 to 79 and y 20 to 44, so (30, 30) is on it and (150, 80) is off it.
    auto send = [&](UINT msg, int x, int y, WPARAM keys = 0) {
        ::SendMessageW(surface, msg, keys, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        nx::ControlState expected;
        int clicks;
    };
    // The steps share one button and run in order, each starting from the state the last one left;
    // clicks is the running total, not the clicks of that step.
    const Step steps[] = {
        {"hover", [&] { send(WM_MOUSEMOVE, 30, 30); }, Expected(true, false), 0},
        {"press", [&] { send(WM_LBUTTONDOWN, 30, 30, MK_LBUTTON); }, Expected(true, true), 0},
        // The parent holds the mouse for the button, so the move off reaches it.
        {"drag off", [&] { send(WM_MOUSEMOVE, 150, 80, MK_LBUTTON); }, Expected(false, false), 0},
        {"release off", [&] { send(WM_LBUTTONUP, 150, 80); }, Expected(false, false), 0},
        {"press and release on it",
         [&] {
             // The step before left the pointer off the button, so it has to move back on first.
             // The release at (35, 30) is another point than the press but still on the button, so
             // it counts as a click.
             send(WM_MOUSEMOVE, 30, 30);
             send(WM_LBUTTONDOWN, 30, 30, MK_LBUTTON);
             send(WM_LBUTTONUP, 35, 30);
         },
         Expected(true, false), 1},
        {"down and the default look",
         [&] {
             // No message is sent here: hot stays true from the step before, and only the two
             // flags change.
             button->down = true;
             button->showsDefault = true;
         },
         Expected(true, false, true, true), 1},
        {"the mouse leaves the parent", [&] { ::SendMessageW(surface, WM_MOUSELEAVE, 0, 0); },
         Expected(false, false, true, true), 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(button->PaintState(), s.expected);
        EXPECT_EQ(button->clicks, s.clicks);
    }
    // After the last release no window of this thread may still hold the mouse.
    EXPECT_EQ(::GetCapture(), nullptr);
}
