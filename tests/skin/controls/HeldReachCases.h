// The ways a held control (a repeating arrow) can fall out of a person's
// reach with no word to the control itself: its container or its form hidden
// or disabled, the focus moved by code, another window activated. None of
// these takes the mouse from the control, so the capture watch cannot see
// them; the control must stop stepping all the same, and its release must
// step nothing either.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace skintest {

// A form with a panel holding the control and two edits, the first of them
// focused; the program's other form lies under it.
struct HeldStage {
    cl::TCustomForm* keeper = nullptr;
    cl::TForm* form = nullptr;
    cl::TWinControl* container = nullptr;
    cl::TEdit* focused = nullptr;
    cl::TEdit* other = nullptr;
};

struct HeldReachCase {
    const char* what;
    std::function<void(HeldStage& stage)> lose;
};

inline const HeldReachCase kHeldReachCases[] = {
    {"its container hidden", [](HeldStage& s) { s.container->SetVisible(false); }},
    {"its container disabled", [](HeldStage& s) { s.container->SetEnabled(false); }},
    {"its form hidden", [](HeldStage& s) { s.form->Hide(); }},
    {"its form disabled", [](HeldStage& s) { s.form->SetEnabled(false); }},
    {"the focus moved by code", [](HeldStage& s) { s.other->SetFocus(); }},
    {"another window activated", [](HeldStage& s) { ::SetActiveWindow(s.keeper->Handle()); }},
};

// Makes the control in the stage's container and gives the point (its client
// coordinates) the press holds.
using HeldMaker = std::function<cl::TWinControl*(HeldStage& stage, cl::TPoint& point)>;

// What a press on the held control needs, as a person's would have it: its
// form in front and active (the case before may have left another window
// active), the focus in the form's first edit, the control the window under
// the point and no button held.
inline bool HeldPressReady(const HeldStage& s, cl::TWinControl& control, cl::TPoint at, int timeoutMs) {
    const HWND form = s.form->Handle();
    return wintest::PumpUntil(
        [&] {
            return ::GetForegroundWindow() == form && ::GetActiveWindow() == form &&
                   ::GetFocus() == s.focused->Handle() && ::WindowFromPoint(POINT{at.X, at.Y}) == control.Handle() &&
                   (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0;
        },
        timeoutMs);
}

// Where each of those stands, for a failure's message.
inline std::string HeldPressState(const HeldStage& s, cl::TWinControl& control, cl::TPoint at) {
    const auto name = [&](HWND w) -> const char* {
        if (w == nullptr) return "none";
        if (w == s.form->Handle()) return "form";
        if (w == s.keeper->Handle()) return "other form";
        if (w == control.Handle()) return "control";
        if (w == s.focused->Handle()) return "first edit";
        return "another window";
    };
    POINT pointer{};
    ::GetCursorPos(&pointer);
    return (::testing::Message() << "foreground " << name(::GetForegroundWindow()) << ", active "
                                 << name(::GetActiveWindow()) << ", focus " << name(::GetFocus()) << ", capture "
                                 << name(::GetCapture()) << ", under the point "
                                 << name(::WindowFromPoint(POINT{at.X, at.Y})) << ", pointer " << pointer.x << ","
                                 << pointer.y << " for " << at.X << "," << at.Y << ", button "
                                 << ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) ? "down" : "up"))
        .GetString();
}

// Holds the control, lets the case take it out of reach once it repeats, and
// answers how far it stepped after that, by position(); its release included.
inline int StepsOutOfReach(const HeldReachCase& c, const HeldMaker& make, const std::function<int()>& position) {
    // A busy machine hands the input over late.
    constexpr int kDeadlineMs = 15000;
    wintest::FormPtr keeper{wintest::MakeShownForm(420, 320)};
    keeper->SetBounds(20, 20, 440, 360);
    keeper->Show();
    HeldStage stage;
    stage.keeper = keeper.get();
    wintest::FormPtr form{wintest::MakeShownForm(360, 240)};
    stage.form = static_cast<cl::TForm*>(form.get());
    form->Show();
    auto* container = new wintest::ColorPanel(form.get(), cl::clSilver);
    container->SetParent(form.get());
    container->SetBounds(10, 10, 280, 180);
    stage.container = container;
    stage.focused = new cl::TEdit(form.get());
    stage.focused->SetParent(form.get());
    stage.focused->SetBounds(295, 10, 60, 24);
    stage.other = new cl::TEdit(form.get());
    stage.other->SetParent(form.get());
    stage.other->SetBounds(295, 50, 60, 24);
    cl::TPoint point;
    cl::TWinControl* control = make(stage, point);
    control->HandleNeeded();
    ::SetForegroundWindow(form->Handle());
    stage.focused->SetFocus();
    const cl::TPoint at = control->ClientToScreen(point);
    const int start = position();
    EXPECT_TRUE(HeldPressReady(stage, *control, at, kDeadlineMs)) << HeldPressState(stage, *control, at);
    // Over the arrow first: input queued from before is taken ahead of this move.
    EXPECT_TRUE(testing_support::MouseTaken(at, 0, kDeadlineMs)) << HeldPressState(stage, *control, at);
    EXPECT_TRUE(testing_support::MouseTaken(at, MOUSEEVENTF_LEFTDOWN, kDeadlineMs))
        << HeldPressState(stage, *control, at);
    // The press is the control's: it holds the left button.
    EXPECT_TRUE(wintest::PumpUntil([&] { return control->ControlState().Contains(cl::csLButtonDown); }, kDeadlineMs))
        << HeldPressState(stage, *control, at);
    // Repeating now: two steps past the press.
    EXPECT_TRUE(wintest::PumpUntil([&] { return std::abs(position() - start) >= 3; }, kDeadlineMs))
        << HeldPressState(stage, *control, at) << "; steps " << std::abs(position() - start);
    c.lose(stage);
    const int lost = position();
    // A pause the check needs: several repeats' time, with no step.
    wintest::PumpFor(700);
    // A control taken out of reach ended its press (a disabled form takes
    // the release nowhere): the release is played, taken or not.
    static_cast<void>(testing_support::MouseTaken(at, MOUSEEVENTF_LEFTUP, kDeadlineMs));
    // A release that would step steps while it is handled, and it was once
    // the thread's button is up and the control holds it no more.
    EXPECT_TRUE(wintest::PumpUntil(
        [&] { return ::GetKeyState(VK_LBUTTON) >= 0 && !control->ControlState().Contains(cl::csLButtonDown); },
        kDeadlineMs));
    return std::abs(position() - lost);
}

// Every way out of reach, each with a new control: none lets it step.
inline void ExpectHeldStopsOutOfReach(const HeldMaker& make, const std::function<int()>& position) {
    for (const HeldReachCase& c : kHeldReachCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StepsOutOfReach(c, make, position), 0);
    }
}

} // namespace skintest
