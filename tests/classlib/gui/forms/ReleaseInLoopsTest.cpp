// Release from a handler inside the loops a handler may start or run in: a
// modal form's own loop, a modal form opened after the release, a library's
// pump that holds frees back, the platform's move loop. The free runs once
// nothing on the stack works on what it frees; no loop reads freed memory or
// hangs (every wait here is bounded, and a watchdog ends a modal loop that
// would not end).
#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/window/services/TTimer.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/CaptionDragRelease.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

namespace {

using wintest::App;
using wintest::PumpUntil;

// Shared limit for the input helpers, the pumping waits and the watchdog's interval.
constexpr int kBound = 8000;

// The parent owns the button, so freeing the parent from within the click handler also frees the
// button whose handler is running.
cl::TButton* PlaceButton(cl::TWinControl& parent, const char16_t* caption, cl::TNotifyEvent onClick) {
    auto* button = new cl::TButton(&parent);
    button->SetParent(&parent);
    button->SetBounds(20, 20, 90, 30);
    button->SetCaption(caption);
    button->OnClick = std::move(onClick);
    return button;
}

cl::TPoint CentreOnScreen(cl::TControl& control) {
    return control.ClientToScreen({control.Width() / 2, control.Height() / 2});
}

// The point is computed once, so the press and the release hit the same spot even if the control
// moves in between. Failures are recorded without stopping, as this also runs inside handlers.
void ClickOn(cl::TControl& control) {
    const cl::TPoint at = CentreOnScreen(control);
    EXPECT_TRUE(testing_support::MouseTaken(at, 0, kBound));
    EXPECT_TRUE(testing_support::MouseTaken(at, MOUSEEVENTF_LEFTDOWN, kBound));
    EXPECT_TRUE(testing_support::MouseTaken(at, MOUSEEVENTF_LEFTUP, kBound));
}

// Ends a modal loop that is still running after the bound, so that a loop
// that would never end fails the test instead of hanging it.
class ModalWatchdog {
public:
    // The handler holds its own copy of the survival mark and asks it before touching the form,
    // which may be gone when the timer comes. It also captures this object, so the watchdog must
    // stay in place while the timer lives.
    explicit ModalWatchdog(const cl::Survival& modalAlive, cl::TCustomForm* modal) {
        timer_ = std::make_unique<cl::TTimer>(nullptr);
        timer_->SetInterval(kBound);
        timer_->SetOnTimer([this, modalAlive, modal](cl::TObject*) {
            // Switched off first, so the watchdog acts once.
            timer_->SetEnabled(false);
            fired = true;
            if (modalAlive) modal->SetModalResult(cl::mrAbort);
        });
        timer_->SetEnabled(true);
    }
    // Set even if the form no longer exists; read after ShowModal has returned.
    bool fired = false;

private:
    // Has no owner component, so the timer ends with the watchdog.
    std::unique_ptr<cl::TTimer> timer_;
};

} // namespace

TEST(ReleaseInLoopsTest, AModalFormReleasedFromItsOwnButtonEndsItsLoopAndGoesAfterItsOpenerReturns) {
    enum class Released { TheModalForm, ItsOwner };
    // Both passes must end the same way for the modal form; they differ in whether the wizard
    // survives.
    for (const Released released : {Released::TheModalForm, Released::ItsOwner}) {
        SCOPED_TRACE(released == Released::TheModalForm ? "the modal form" : "the wizard that owns it");
        wintest::FormPtr opener{wintest::MakeShownForm(240, 120)};
        opener->Show();
        // A wizard owning the modal page, released as a whole.
        auto* wizard = new cl::TForm(&App());
        const cl::Survival wizardAlive{wizard};
        cl::TCustomForm* modal = nullptr;
        cl::TModalResult result = cl::mrNone;
        bool aliveWhenTheLoopEnded = false;
        bool watchdogFired = false;
        testing_support::FreedMemoryScrub scrub;
        // Filled when the button opens the modal form. Null therefore means that it was never
        // opened, which the wait below must not take for freed.
        std::unique_ptr<cl::Survival> modalAlive;
        cl::TButton* open = PlaceButton(*opener, u"Open", [&](cl::TObject*) {
            modal = new cl::TForm(wizard);
            modal->SetBounds(opener->Left() + 260, opener->Top(), 240, 140);
            modalAlive = std::make_unique<cl::Survival>(cl::Survival{modal});
            cl::TButton* close = PlaceButton(*modal, u"Finish", [&, released](cl::TObject*) {
                if (released == Released::TheModalForm)
                    modal->Release();
                else
                    wizard->Release();
            });
            modal->OnShow = [&, close](cl::TObject*) {
                // The user's click arrives inside the modal loop.
                ::PostMessageW(modal->Handle(), WM_APP + 90, 0, 0);
            };
            // Turns the posted message into a click and swallows it; other messages go on to the
            // form. Posting matters: a sent message would be handled inside OnShow, before the
            // modal loop runs.
            modal->InstallWindowProcHook([&, close](cl::TMessage& m, const cl::TWndMethod& next) {
                if (m.Msg != WM_APP + 90) return next(m);
                ClickOn(*close);
            });
            // Has to exist before ShowModal, which blocks until the loop ends.
            const ModalWatchdog watchdog(*modalAlive, modal);
            result = modal->ShowModal();
            watchdogFired = watchdog.fired;
            // The release was asked for inside the loop, but this handler still uses the form, so
            // it must be alive here.
            aliveWhenTheLoopEnded = modalAlive->Alive();
        });
        ClickOn(*open);
        EXPECT_TRUE(PumpUntil([&] { return modalAlive != nullptr && !modalAlive->Alive(); }, kBound))
            << "the released form was never freed";
        // Done once the form is known to be gone, using the sizes of the two freed classes.
        // Untouched is asked after another round of messages, so a late write has had its chance.
        scrub.Scrub({sizeof(cl::TForm), sizeof(cl::TButton)});
        EXPECT_FALSE(watchdogFired) << "the modal loop did not end by itself";
        // No handler sets a result, so this value comes from the release. The watchdog would have
        // left mrAbort.
        EXPECT_EQ(result, cl::mrCancel);
        EXPECT_TRUE(aliveWhenTheLoopEnded) << "freed inside the loop that still held it";
        // Releasing the modal form leaves the wizard alive; releasing the wizard takes both.
        EXPECT_EQ(released == Released::ItsOwner, !wizardAlive.Alive());
        App().ProcessMessages();
        EXPECT_TRUE(scrub.Untouched());
        // Only the first pass leaves a wizard to free; in the second it has already gone with its
        // release.
        if (wizardAlive) cl::FreeComponent(wizard);
        testing_support::ParkPointer();
    }
}

TEST(ReleaseInLoopsTest, AReleaseFollowedByAModalFormInOneHandlerFreesAfterTheHandlerReturns) {
    wintest::FormPtr opener{wintest::MakeShownForm(240, 120)};
    opener->Show();
    auto* splash = new cl::TForm(&App());
    splash->SetBounds(300, 300, 160, 80);
    splash->Show();
    const cl::Survival splashAlive{splash};
    bool aliveInTheLoop = false;
    bool aliveAfterTheLoop = false;
    cl::TButton* open = PlaceButton(*opener, u"Open", [&](cl::TObject*) {
        // The free is pending from here on, while the modal loop below runs nested in the same
        // handler.
        splash->Release();
        wintest::FormPtr modal{new cl::TForm(&App())};
        modal->SetBounds(opener->Left() + 260, opener->Top(), 200, 120);
        modal->OnShow = [&](cl::TObject*) { ::PostMessageW(modal->Handle(), WM_APP + 91, 0, 0); };
        modal->InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg != WM_APP + 91) return next(m);
            // The loop's turns take the queue's wake meanwhile.
            PumpUntil([] { return false; }, 0);
            // Two rounds of pumping give the pending free every opportunity to run too early
            // before the mark is read.
            App().ProcessMessages();
            aliveInTheLoop = splashAlive.Alive();
            modal->SetModalResult(cl::mrOk);
        });
        modal->ShowModal();
        // The modal loop has ended but the click handler has not, so the splash form must still
        // exist.
        aliveAfterTheLoop = splashAlive.Alive();
    });
    ClickOn(*open);
    EXPECT_TRUE(aliveInTheLoop);
    EXPECT_TRUE(aliveAfterTheLoop);
    // Back in the test no handler is left on the stack, so pumping may now carry out the free.
    EXPECT_TRUE(PumpUntil([&] { return !splashAlive; }, kBound)) << "the release never ran";
    testing_support::ParkPointer();
}

TEST(ReleaseInLoopsTest, APumpThatHoldsFreesBackStillSeesItsTimers) {
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    form->Show();
    auto* splash = new cl::TForm(&App());
    const cl::Survival splashAlive{splash};
    bool ticked = false;
    cl::TTimer timer(nullptr);
    timer.SetInterval(30);
    timer.SetOnTimer([&](cl::TObject*) { ticked = true; });
    {
        // As a transition's wait: it pumps until its timer comes.
        const cl::LibraryPumpScope transition;
        splash->Release();
        // Started after the release, so the tick has to come through while a free is already
        // waiting.
        timer.SetEnabled(true);
        EXPECT_TRUE(PumpUntil([&] { return ticked; }, kBound)) << "the pump never saw its timer";
        // The scope is still open: the pump delivered the timer but must not have run the free.
        EXPECT_TRUE(splashAlive.Alive());
    }
    timer.SetEnabled(false);
    EXPECT_TRUE(PumpUntil([&] { return !splashAlive; }, kBound));
}

TEST(ReleaseInLoopsTest, AFormReleasedWhileTheUserDragsItByItsCaptionGoesWhenTheDragEnds) {
    auto* form = new cl::TForm(&App());
    form->SetBounds(100, 100, 240, 140);
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    const cl::Survival formAlive{form};
    // Saved now because the form may not be asked for it once it has been freed.
    const HWND window = form->Handle();
    RECT frame{};
    ::GetWindowRect(window, &frame);
    // Sixty pixels in from the left edge and about half a caption down: with a window top of 100
    // and a caption height of 20, y is 112.
    const cl::TPoint grip{frame.left + 60, frame.top + ::GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
    // Confirms that the platform sees the caption at this point; elsewhere a press would not start
    // the move loop.
    ASSERT_EQ(::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(grip.X, grip.Y)), HTCAPTION);
    const auto drag = testing_support::CaptionDragRelease::Play(*form, grip, kBound);
    EXPECT_TRUE(drag.played);
    EXPECT_TRUE(drag.releasedInTheLoop) << "the timer never came inside the move loop";
    EXPECT_TRUE(drag.aliveAtTheLoopsEnd) << "freed inside the move loop";
    EXPECT_TRUE(PumpUntil([&] { return !formAlive; }, kBound)) << "the release never ran";
    EXPECT_FALSE(::IsWindow(window));
    testing_support::ParkPointer();
}
