// The ways a held control (an arrow of the spin edit or the up-down, a
// repeating button) can lose the mouse without the release reaching it,
// played by real input: a modal form shown from the control's change event
// while it is held (a validation message) with the release made while it
// shows, other code releasing the mouse then a release elsewhere, another
// control taking the mouse, and cancel mode. After each the control must let
// go: no step more.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <utility>

namespace skintest {

struct HoldLossCase {
    const char* what;
    // Shows a modal form from the first step and lets go of the button while
    // it shows, instead of lose() after the first step.
    bool modalFromChange;
    // Takes the mouse from the control that holds it, or ends its hold, then
    // lets go of the button elsewhere.
    std::function<void(cl::TWinControl& control, cl::TWinControl& other)> lose;
};

// The release of the held button at a point of the form away from the control.
inline void ReleaseElsewhere(cl::TWinControl& other) {
    const cl::TPoint at = other.ClientToScreen({5, 5});
    EXPECT_TRUE(testing_support::MouseTaken(at, MOUSEEVENTF_LEFTUP));
}

inline const HoldLossCase kHoldLossCases[] = {
    {"a modal form from the change event, let go while it shows", true, {}},
    {"other code releases the mouse, then a release elsewhere", false,
     [](cl::TWinControl&, cl::TWinControl& other) {
         ::ReleaseCapture();
         ReleaseElsewhere(other);
     }},
    {"another control takes the mouse", false,
     [](cl::TWinControl&, cl::TWinControl& other) {
         ::SetCapture(other.Handle());
         ReleaseElsewhere(other);
         ::ReleaseCapture();
     }},
    {"cancel mode", false,
     [](cl::TWinControl& control, cl::TWinControl& other) {
         ::SendMessageW(control.Handle(), WM_CANCELMODE, 0, 0);
         ReleaseElsewhere(other);
     }},
};

// A modal form that lets go of the mouse button over itself once it shows,
// then closes: the release comes while the form is up.
inline void ShowModalAndLetGo() {
    wintest::FormPtr dialog(new cl::TForm(&wintest::App()));
    dialog->SetBounds(300, 300, 200, 120);
    dialog->OnShow = [&](cl::TObject*) { ::PostMessageW(dialog->Handle(), WM_APP + 7, 0, 0); };
    dialog->InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg != WM_APP + 7) {
            next(m);
            return;
        }
        ReleaseElsewhere(*dialog);
        dialog->SetModalResult(cl::mrOk);
    });
    dialog->ShowModal();
}

// Holds the control's button at point, lets the case take the mouse away
// after the first step and answers how many steps came after that.
// steps() counts the control's steps so far; onFirstStep is called from the
// control's change event at its first step.
inline int StepsAfterTheHoldWasLost(cl::TWinControl& control, cl::TWinControl& other, cl::TPoint point,
                                    const HoldLossCase& c, const std::function<int()>& steps,
                                    std::function<void()>& onFirstStep) {
    // A busy machine hands the input over late.
    constexpr int kDeadlineMs = 15000;
    bool shown = false;
    int lost = 0;
    onFirstStep = [&] {
        if (!c.modalFromChange || std::exchange(shown, true)) return;
        lost = steps();
        ShowModalAndLetGo();
    };
    testing_support::InputDriver input(control, kDeadlineMs);
    EXPECT_TRUE(input.PressAndHold(point));
    EXPECT_TRUE(wintest::PumpUntil([&] { return steps() >= 1; }, kDeadlineMs));
    if (c.lose) {
        lost = steps();
        c.lose(control, other);
    }
    onFirstStep = nullptr;
    // A pause the check needs: several repeats' time, with no step.
    wintest::PumpFor(600);
    return steps() - lost;
}

} // namespace skintest
