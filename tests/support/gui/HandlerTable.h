// The table every family of events is held to: each event the family raises,
// played by real input where the event starts with input, with a handler that
// does one thing a handler may do (classlib/core/components/CallOut.h): release
// the raiser, its form, its owner or its skinning component; delete another
// object the raiser refers to; hide the raiser or its container; disable it;
// move it or its container to another form; change the skin or the language;
// open a modal form. One more action deletes the raiser outright, which the
// libraries name as the caller's error. Freed memory is refilled right after
// each action. The program must go on: no fault, nothing written into a freed
// block, no hang (every wait bounded), no event from a raiser hidden, disabled,
// moved away mid-press or gone, and the form (or, once it is gone, the
// program's other form) still takes a click.
//
// A family lists its events once, as rows, and the actions its stage can take
// (a family without skins has no skin to change); HandlerCases makes the table.
#pragma once

#include "classlib/core/components/ReleaseHold.h"
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/TakenInput.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace handlertable {

enum class HandlerAction {
    ReleaseRaiser,
    ReleaseForm,
    ReleaseOwner,
    ReleaseSkinning,
    DeleteReferred,
    HideRaiser,
    HideContainer,
    Disable,
    ReparentRaiser,
    ReparentContainer,
    ChangeSkin,
    ChangeLanguage,
    OpenModal,
    // The caller's error: the raiser deleted outright, which the libraries name.
    DeleteRaiser,
};

inline const HandlerAction kEveryAction[] = {
    HandlerAction::ReleaseRaiser,     HandlerAction::ReleaseForm,    HandlerAction::ReleaseOwner,
    HandlerAction::ReleaseSkinning,   HandlerAction::DeleteReferred, HandlerAction::HideRaiser,
    HandlerAction::HideContainer,     HandlerAction::Disable,        HandlerAction::ReparentRaiser,
    HandlerAction::ReparentContainer, HandlerAction::ChangeSkin,     HandlerAction::ChangeLanguage,
    HandlerAction::OpenModal,
};

inline const char* NameOf(HandlerAction action) {
    switch (action) {
    case HandlerAction::ReleaseRaiser:
        return "ReleaseRaiser";
    case HandlerAction::ReleaseForm:
        return "ReleaseForm";
    case HandlerAction::ReleaseOwner:
        return "ReleaseOwner";
    case HandlerAction::ReleaseSkinning:
        return "ReleaseSkinning";
    case HandlerAction::DeleteReferred:
        return "DeleteReferred";
    case HandlerAction::HideRaiser:
        return "HideRaiser";
    case HandlerAction::HideContainer:
        return "HideContainer";
    case HandlerAction::Disable:
        return "Disable";
    case HandlerAction::ReparentRaiser:
        return "ReparentRaiser";
    case HandlerAction::ReparentContainer:
        return "ReparentContainer";
    case HandlerAction::ChangeSkin:
        return "ChangeSkin";
    case HandlerAction::ChangeLanguage:
        return "ChangeLanguage";
    case HandlerAction::OpenModal:
        return "OpenModal";
    case HandlerAction::DeleteRaiser:
        return "DeleteRaiser";
    }
    return "?";
}

// After these the raiser raises nothing more.
inline bool SilencesRaiser(HandlerAction action) {
    switch (action) {
    case HandlerAction::ReleaseRaiser:
    case HandlerAction::ReleaseForm:
    case HandlerAction::ReleaseOwner:
    case HandlerAction::HideRaiser:
    case HandlerAction::HideContainer:
    case HandlerAction::Disable:
    case HandlerAction::DeleteRaiser:
        return true;
    default:
        return false;
    }
}

inline bool FreesTheForm(HandlerAction action) {
    return action == HandlerAction::ReleaseForm;
}

inline bool FreesTheRaiser(HandlerAction action) {
    return action == HandlerAction::ReleaseRaiser || action == HandlerAction::ReleaseOwner ||
           action == HandlerAction::ReleaseForm || action == HandlerAction::DeleteRaiser;
}

// The form the raiser lies on, a panel of it holding (and owning) the raiser,
// and another form with a panel where the moving actions put the raiser or
// its container. Both lie over the program's other form, which takes the
// input once they are gone. The family fills in what its actions need.
struct HandlerStage {
    cl::TForm* form = nullptr;
    cl::TWinControl* container = nullptr;
    cl::TForm* otherForm = nullptr;
    cl::TWinControl* otherContainer = nullptr;
    cl::TComponent* raiser = nullptr; // null once a handler freed it

    // The family's parts of the actions; an action whose part is missing is
    // not one of the family's (see HandlerCases).
    std::function<void()> releaseSkinning;
    std::function<void()> deleteReferred;
    std::function<void()> changeSkin;
    std::function<void()> changeLanguage;
    // Where the raiser is a component that shows a window of its own while
    // it runs (a dialog): that window, or null while there is none. The
    // hide, disable and move actions take it in the raiser's place.
    std::function<cl::TControl*()> window;
    // Where the raiser is the stage's form itself: what shows, enables and
    // puts it back in its place before the check that it still answers.
    std::function<void()> bringBack;
    // What the action still has under way once the input ended (a skinning
    // component released, not yet freed, whose going changes the raiser):
    // waited for before the raiser is held to raise no more.
    std::function<bool()> settled;
    // A button on the form that counts its clicks: the form answers.
    cl::TButton* probe = nullptr;
    int probeClicks = 0;
    // What the family made for the stage and frees at its end.
    std::vector<std::function<void()>> cleanUps;
};

// How the row's input raises the event, in the raiser's client coordinates
// (or, for Call, a call the row makes itself).
struct HandlerGesture {
    enum Kind {
        Click, // pressed and let go at From
        DoubleClick, // two clicks at From
        Hold, // pressed at From, held through the repeats, let go there
        Drag, // pressed at From, dragged to To and let go there
        Keys, // Key pressed and let go with the focus on the raiser (Modifier held, if any)
        Call, // no input: Raise runs once (an event that starts from code)
        Move, // the pointer moved from From to To, no button down
        Wheel, // the wheel turned a notch towards the user at From, the focus on the raiser
        Play, // input the row plays itself through Raise (a wheel notch, a key into an
              // editor it opens), once it returns the event has come; played again as
              // the other kinds are
    };
    Kind What = Click;
    cl::TPoint From;
    cl::TPoint To;
    WORD Key = 0;
    WORD Modifier = 0;
    // Where From and To are taken, or what takes the focus for Keys; the
    // raiser when null.
    cl::TControl* Target = nullptr;
    std::function<void()> Raise;
};

// Makes the raiser on the stage and answers how to raise the event.
using HandlerMaker = std::function<cl::TComponent*(HandlerStage& stage, HandlerGesture& gesture)>;
// Sets the event's handler to call fire.
using HandlerHook = std::function<void(cl::TComponent& raiser, std::function<void()> fire)>;

struct HandlerRow {
    const char* event;
    HandlerMaker make;
    HandlerHook hook;
    // The sizes of what the frees of a row release: refilled after each.
    std::vector<std::size_t> freedSizes;
    // The action waits for this many events (a repeat's step comes second).
    int actAt = 1;
    // Whether the event comes again when its input is played again after a
    // silencing action would have let it (a one-off event does not).
    bool repeatable = true;
};

// A busy machine hands the input over late.
inline constexpr int kHandlerDeadlineMs = 8000;

inline cl::TPoint CentreOf(const cl::TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

inline void ClickAt(cl::TPoint screen) {
    using testing_support::MouseTaken;
    EXPECT_TRUE(MouseTaken(screen, 0, kHandlerDeadlineMs));
    EXPECT_TRUE(MouseTaken(screen, MOUSEEVENTF_LEFTDOWN, kHandlerDeadlineMs));
    EXPECT_TRUE(MouseTaken(screen, MOUSEEVENTF_LEFTUP, kHandlerDeadlineMs));
}

// A replay's input may find no window of the program to take it (a form the
// handler hid or disabled): it is played, and waited for this long at most.
inline constexpr int kReplayDeadlineMs = 500;

// A mark one thread sets and another awaits: the hold's thread waits on
// what the program's thread (or a loop of the platform's inside it) did.
class HoldSignal {
public:
    void Set() {
        {
            const std::lock_guard lock(guard_);
            set_ = true;
        }
        changed_.notify_all();
    }
    bool IsSet() const {
        const std::lock_guard lock(guard_);
        return set_;
    }
    // Whether it was set within timeoutMs.
    bool AwaitFor(int timeoutMs) const {
        std::unique_lock lock(guard_);
        return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return set_; });
    }

private:
    mutable std::mutex guard_;
    mutable std::condition_variable changed_;
    bool set_ = false;
};

// What a row's handler tells the hold: that it acted, and that the raiser
// raised its event again after that.
struct HoldSignals {
    HoldSignal acted;
    HoldSignal wentOn;
};

// A held button's repeats come this often at most: the raiser that the
// action did not stop raises its event again within it.
inline constexpr int kRepeatsMs = 300;

// Presses the button at screen, waits for the action and then, with the
// button still down, for the raiser to go on (it ends at once for a raiser
// that does; a raiser the action stopped has had several repeats' time), and
// lets go. A thread of its own plays it while the program's thread pumps: the
// press may set going a loop of the platform's inside the window's procedure
// (a scroll bar's held arrow) that returns only once the button is up.
inline void PlayHold(cl::TPoint screen, const HoldSignals* signals, bool replay) {
    using Kind = testing_support::TakenInput::Kind;
    const int deadline = replay ? kReplayDeadlineMs : kHandlerDeadlineMs;
    const testing_support::TakenInput taken;
    bool pressed = false;
    bool raised = false;
    bool letGo = false;
    HoldSignal done;
    std::thread player([&] {
        testing_support::InjectMouse(screen, MOUSEEVENTF_LEFTDOWN);
        pressed = taken.AwaitTakenSince(0, Kind::LeftDown, screen, deadline);
        if (pressed && signals != nullptr) {
            raised = signals->acted.AwaitFor(kHandlerDeadlineMs);
            if (raised) static_cast<void>(signals->wentOn.AwaitFor(kRepeatsMs));
        }
        testing_support::InjectMouse(screen, MOUSEEVENTF_LEFTUP);
        letGo = taken.AwaitTakenSince(0, Kind::LeftUp, screen, deadline);
        done.Set();
    });
    const bool ended = wintest::PumpUntil([&] { return done.IsSet(); }, 3 * kHandlerDeadlineMs);
    player.join();
    if (replay) return;
    EXPECT_TRUE(ended) << "the hold never ended";
    EXPECT_TRUE(pressed) << "the press was not taken";
    if (signals != nullptr) {
        EXPECT_TRUE(raised) << "the hold never raised the event";
    }
    EXPECT_TRUE(letGo) << "the release was not taken";
}

// Plays the row's input once at the screen points given. A hold waits for the
// handler's signals (PlayHold). A replay (the input again after a silencing
// action) does not ask that the program takes it.
inline void PlayGesture(HandlerStage& stage, const HandlerGesture& gesture, cl::TPoint from, cl::TPoint to,
                        const HoldSignals* signals = nullptr, bool replay = false) {
    const auto MouseTaken = [replay](cl::TPoint at, DWORD flags, int deadline) {
        if (!replay) return testing_support::MouseTaken(at, flags, deadline);
        static_cast<void>(testing_support::MouseTaken(at, flags, kReplayDeadlineMs));
        return true;
    };
    switch (gesture.What) {
    case HandlerGesture::Call:
    case HandlerGesture::Play:
        if (gesture.Raise) gesture.Raise();
        return;
    case HandlerGesture::Keys: {
        // A raiser that went (or cannot take the focus) leaves the key to
        // whatever has it. A raiser whose keys go to a part of it names the
        // part as the target.
        auto* focusable = dynamic_cast<cl::TWinControl*>(
            gesture.Target != nullptr && stage.raiser != nullptr ? gesture.Target : stage.raiser);
        if (focusable != nullptr && focusable->CanFocus()) focusable->SetFocus();
        const int deadline = replay ? kReplayDeadlineMs : kHandlerDeadlineMs;
        const bool taken = gesture.Modifier != 0 ? testing_support::KeysTaken({gesture.Modifier, gesture.Key}, deadline)
                                                 : testing_support::KeysTaken({gesture.Key}, deadline);
        EXPECT_TRUE(taken || replay);
        return;
    }
    case HandlerGesture::Move:
        EXPECT_TRUE(MouseTaken(from, 0, kHandlerDeadlineMs));
        EXPECT_TRUE(MouseTaken({(from.X + to.X) / 2, (from.Y + to.Y) / 2}, 0, kHandlerDeadlineMs));
        EXPECT_TRUE(MouseTaken(to, 0, kHandlerDeadlineMs));
        return;
    case HandlerGesture::Wheel: {
        auto* focusable = dynamic_cast<cl::TWinControl*>(stage.raiser);
        if (focusable != nullptr && focusable->CanFocus()) focusable->SetFocus();
        EXPECT_TRUE(testing_support::WheelTaken(from, -1, kHandlerDeadlineMs));
        return;
    }
    case HandlerGesture::Drag:
        EXPECT_TRUE(MouseTaken(from, 0, kHandlerDeadlineMs));
        EXPECT_TRUE(MouseTaken(from, MOUSEEVENTF_LEFTDOWN, kHandlerDeadlineMs));
        EXPECT_TRUE(MouseTaken({(from.X + to.X) / 2, (from.Y + to.Y) / 2}, 0, kHandlerDeadlineMs));
        EXPECT_TRUE(MouseTaken(to, 0, kHandlerDeadlineMs));
        EXPECT_TRUE(MouseTaken(to, MOUSEEVENTF_LEFTUP, kHandlerDeadlineMs));
        return;
    case HandlerGesture::Hold:
        EXPECT_TRUE(MouseTaken(from, 0, kHandlerDeadlineMs));
        PlayHold(from, signals, replay);
        return;
    case HandlerGesture::Click:
    case HandlerGesture::DoubleClick:
        for (int i = gesture.What == HandlerGesture::DoubleClick ? 2 : 1; i > 0; --i) {
            EXPECT_TRUE(MouseTaken(from, 0, kHandlerDeadlineMs));
            EXPECT_TRUE(MouseTaken(from, MOUSEEVENTF_LEFTDOWN, kHandlerDeadlineMs));
            EXPECT_TRUE(MouseTaken(from, MOUSEEVENTF_LEFTUP, kHandlerDeadlineMs));
        }
        return;
    }
}

// A modal form that closes itself once its loop runs: the handler's "open a
// modal form".
inline void RunSelfClosingModal() {
    constexpr UINT kShown = WM_APP + 87;
    wintest::FormPtr modal{new cl::TForm(&wintest::App())};
    modal->SetBounds(600, 40, 200, 120);
    modal->SetCaption(u"Modal");
    modal->OnShow = [&modal](cl::TObject*) { ::PostMessageW(modal->Handle(), kShown, 0, 0); };
    modal->InstallWindowProcHook([&modal](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg != kShown) return next(m);
        modal->SetModalResult(cl::mrOk);
    });
    modal->ShowModal();
}

// What the handler does to the stage.
inline void ActOnStage(HandlerStage& stage, HandlerAction action) {
    cl::TComponent* raiser = stage.raiser;
    auto* control = dynamic_cast<cl::TControl*>(raiser);
    if (control == nullptr && stage.window) control = stage.window();
    switch (action) {
    case HandlerAction::ReleaseRaiser:
        // Freed later, by the queue: nothing of the stage names it meanwhile.
        stage.raiser = nullptr;
        raiser->Release();
        return;
    case HandlerAction::ReleaseForm:
        stage.form->Release();
        return;
    case HandlerAction::ReleaseOwner:
        stage.raiser = nullptr;
        // The owner may be the container: the stage names it no more.
        if (raiser->Owner() == stage.container) stage.container = nullptr;
        raiser->Owner()->Release();
        return;
    case HandlerAction::ReleaseSkinning:
        stage.releaseSkinning();
        return;
    case HandlerAction::DeleteReferred:
        stage.deleteReferred();
        return;
    case HandlerAction::HideRaiser:
        if (control != nullptr) control->SetVisible(false);
        return;
    case HandlerAction::HideContainer:
        if (stage.container != nullptr) stage.container->SetVisible(false);
        return;
    case HandlerAction::Disable:
        if (control != nullptr) control->SetEnabled(false);
        return;
    case HandlerAction::ReparentRaiser:
        if (control != nullptr) control->SetParent(stage.otherContainer);
        return;
    case HandlerAction::ReparentContainer:
        if (stage.container != nullptr) stage.container->SetParent(stage.otherContainer);
        return;
    case HandlerAction::ChangeSkin:
        stage.changeSkin();
        return;
    case HandlerAction::ChangeLanguage:
        stage.changeLanguage();
        return;
    case HandlerAction::OpenModal:
        RunSelfClosingModal();
        return;
    case HandlerAction::DeleteRaiser:
        stage.raiser = nullptr;
        cl::FreeComponent(raiser);
        return;
    }
}

// Whether the family's stage can take the action (a form that raises on its
// own lies in no container).
inline bool StageTakes(const HandlerStage& stage, HandlerAction action) {
    switch (action) {
    case HandlerAction::HideContainer:
    case HandlerAction::ReparentContainer:
        return stage.container != nullptr;
    case HandlerAction::ReleaseSkinning:
        return static_cast<bool>(stage.releaseSkinning);
    case HandlerAction::DeleteReferred:
        return static_cast<bool>(stage.deleteReferred);
    case HandlerAction::ChangeSkin:
        return static_cast<bool>(stage.changeSkin);
    case HandlerAction::ChangeLanguage:
        return static_cast<bool>(stage.changeLanguage);
    default:
        return true;
    }
}

// A plain button that counts the clicks it takes: the proof that a form still
// works.
inline cl::TButton* PlaceProbe(cl::TWinControl& parent, cl::TRect bounds, int& clicks) {
    auto* probe = new cl::TButton(&parent);
    probe->SetParent(&parent);
    probe->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    probe->SetCaption(u"Probe");
    probe->OnClick = [&clicks](cl::TObject*) { ++clicks; };
    return probe;
}

// Sets up the family's stage (its skin, skinning component, the objects the
// raiser refers to) before the row makes the raiser.
using StageSetter = std::function<void(HandlerStage& stage)>;

// The program's other form, which takes the input once the stage's forms are
// gone, with its probe.
struct HandlerKeeper {
    wintest::FormPtr form{wintest::MakeShownForm(420, 320)};
    int clicks = 0;
    cl::TButton* probe = nullptr;

    HandlerKeeper() {
        form->SetBounds(20, 20, 440, 360);
        probe = PlaceProbe(*form, cl::Bounds(330, 250, 70, 30), clicks);
        form->Show();
    }
};

// Plays one row with one action on a stage the family made (its form shown,
// its probe placed) and checks what the program did; then runs the table's
// own check, if it has one.
inline void PlayRowOnStage(const HandlerRow& row, HandlerAction action, HandlerStage& stage, HandlerKeeper& keeper,
                           const std::function<void(HandlerStage&)>& ownCheck = {}) {
    HandlerGesture gesture;
    stage.raiser = row.make(stage, gesture);
    cl::TComponent* const raiser = stage.raiser;
    const cl::Survival raiserAlive{raiser};
    auto* const control = dynamic_cast<cl::TControl*>(raiser);
    auto* const windowed = dynamic_cast<cl::TWinControl*>(raiser);
    if (windowed != nullptr && windowed->Visible()) {
        windowed->HandleNeeded();
        ASSERT_TRUE(wintest::PumpUntil([&] { return ::IsWindowVisible(windowed->Handle()) != FALSE; }));
    }
    if (control != nullptr) control->Repaint();
    const HWND formWindow = stage.form->Handle();
    // The frees that take the form with them: the form's own, and the
    // raiser's or its owner's where they own or contain the form.
    const bool raiserHoldsForm = cl::ReleaseHold::OwnsOrContains(raiser, stage.form);
    const bool ownerHoldsForm =
        raiser->Owner() != nullptr && cl::ReleaseHold::OwnsOrContains(raiser->Owner(), stage.form);
    const bool freesForm =
        FreesTheForm(action) ||
        (raiserHoldsForm && (action == HandlerAction::ReleaseRaiser || action == HandlerAction::DeleteRaiser)) ||
        (ownerHoldsForm && action == HandlerAction::ReleaseOwner);
    cl::TControl* target = gesture.Target != nullptr ? gesture.Target : control;
    const cl::TPoint from = target != nullptr ? target->ClientToScreen(gesture.From) : gesture.From;
    const cl::TPoint to = target != nullptr ? target->ClientToScreen(gesture.To) : gesture.To;
    const cl::TPoint keeperProbeAt = keeper.probe->ClientToScreen({35, 15});
    int fired = 0;
    int firedAfterAction = 0;
    // Awaited by the thread that plays a hold.
    HoldSignals signals;
    bool gestureDone = false;
    int firedAfterGesture = 0;
    testing_support::FreedMemoryScrub scrub;
    testing_support::ExpectCallerErrors named;
    row.hook(*raiser, [&] {
        if (gestureDone) ++firedAfterGesture;
        if (signals.acted.IsSet()) {
            ++firedAfterAction;
            signals.wentOn.Set();
            return;
        }
        if (++fired < row.actAt) return;
        signals.acted.Set();
        ActOnStage(stage, action);
        std::vector<std::size_t> sizes = row.freedSizes;
        sizes.insert(sizes.end(), {sizeof(cl::TForm), sizeof(wintest::ColorPanel), sizeof(cl::TButton)});
        for (const std::size_t size : sizes) scrub.Scrub({size});
    });

    PlayGesture(stage, gesture, from, to, &signals);
    EXPECT_TRUE(signals.acted.IsSet()) << "the event never came";
    if (stage.settled) {
        EXPECT_TRUE(wintest::PumpUntil(stage.settled, kHandlerDeadlineMs));
    }
    gestureDone = true;
    // A release queued behind the action has run by the loop's next turns.
    if (FreesTheRaiser(action) && action != HandlerAction::DeleteRaiser) {
        EXPECT_TRUE(wintest::PumpUntil([&] { return !raiserAlive; }, kHandlerDeadlineMs)) << "never freed";
        for (const std::size_t size : row.freedSizes) scrub.Scrub({size});
        scrub.Scrub({sizeof(wintest::ColorPanel)});
    }
    if (freesForm) {
        EXPECT_TRUE(wintest::PumpUntil([&] { return ::IsWindow(formWindow) == FALSE; }, kHandlerDeadlineMs));
    }
    wintest::App().ProcessMessages();
    EXPECT_TRUE(scrub.Untouched()) << "something wrote into a freed block";
    EXPECT_EQ(action == HandlerAction::DeleteRaiser ? 1 : 0, named.Count())
        << "an outright delete of the raiser is named, and nothing else is";
    // A pause the check needs: a repeat's time, with no step once the input
    // has ended.
    wintest::PumpFor(150);
    EXPECT_EQ(firedAfterGesture, 0) << "the raiser went on after the input had ended";
    if (SilencesRaiser(action)) {
        // The same input again reaches nothing that still raises.
        if (row.repeatable && !freesForm && !FreesTheRaiser(action) && gesture.What != HandlerGesture::Call)
            PlayGesture(stage, gesture, from, to, nullptr, true);
        wintest::App().ProcessMessages();
        EXPECT_EQ(firedAfterAction, 0) << "the raiser went on after it was hidden, disabled or freed";
    }
    if (ownCheck) ownCheck(stage);
    const bool formLives = ::IsWindow(formWindow) != FALSE;
    EXPECT_EQ(formLives, !freesForm);
    if (formLives) {
        if (stage.container != nullptr) stage.container->SetVisible(true);
        if (stage.bringBack) stage.bringBack();
        const int probeClicks = stage.probeClicks;
        ClickAt(stage.probe->ClientToScreen({30, 15}));
        EXPECT_TRUE(wintest::PumpUntil([&] { return stage.probeClicks == probeClicks + 1; }, kHandlerDeadlineMs))
            << "the form no longer takes a click";
        cl::FreeComponent(stage.form);
    } else {
        ClickAt(keeperProbeAt);
        EXPECT_TRUE(wintest::PumpUntil([&] { return keeper.clicks == 1; }, kHandlerDeadlineMs))
            << "the program no longer takes a click";
    }
    for (auto& cleanUp : stage.cleanUps) cleanUp();
    testing_support::ParkPointer();
}

// The other form a row's raiser or container may be moved to, shown at left
// on the screen with a container filling it: the stage's, until the caller
// lets the form go.
inline wintest::FormPtr PlaceOtherForm(HandlerStage& stage, int left) {
    wintest::FormPtr otherForm{wintest::MakeShownForm(300, 200)};
    otherForm->SetBounds(left, 300, 320, 240);
    otherForm->Show();
    stage.otherForm = static_cast<cl::TForm*>(otherForm.get());
    auto* otherContainer = new wintest::ColorPanel(otherForm.get(), cl::clTeal);
    otherContainer->SetParent(otherForm.get());
    otherContainer->SetBounds(0, 0, 300, 200);
    stage.otherContainer = otherContainer;
    return otherForm;
}

// Plays one row with one action on the table's usual stage (a form with a
// panel holding the raiser, another form to move to) and checks what the
// program did; then runs the table's own check, if it has one.
inline void PlayHandlerRow(const HandlerRow& row, HandlerAction action, const StageSetter& setUp,
                           const std::function<void(HandlerStage&)>& ownCheck = {}) {
    HandlerKeeper keeper;
    HandlerStage stage;
    stage.form = wintest::MakeShownForm(360, 240);
    stage.form->Show();
    auto* container = new wintest::ColorPanel(stage.form, cl::clSilver);
    container->SetParent(stage.form);
    container->SetBounds(10, 10, 280, 180);
    stage.container = container;
    const wintest::FormPtr otherForm = PlaceOtherForm(stage, 480);
    stage.probe = PlaceProbe(*stage.form, cl::Bounds(295, 180, 60, 30), stage.probeClicks);
    if (setUp) setUp(stage);
    if (!StageTakes(stage, action)) GTEST_SKIP() << "not an action of this family";
    PlayRowOnStage(row, action, stage, keeper, ownCheck);
}

template <std::size_t N>
std::vector<const HandlerRow*> RowsOf(const HandlerRow (&rows)[N]) {
    std::vector<const HandlerRow*> pointers;
    for (const HandlerRow& row : rows) pointers.push_back(&row);
    return pointers;
}

// A table's test: one case a row and an action.
class HandlerTable : public ::testing::TestWithParam<std::tuple<const HandlerRow*, HandlerAction>> {};

// Every row with every action given, for INSTANTIATE_TEST_SUITE_P.
template <std::size_t N>
auto HandlerCases(const HandlerRow (&rows)[N], const std::vector<HandlerAction>& actions) {
    return ::testing::Combine(::testing::ValuesIn(RowsOf(rows)), ::testing::ValuesIn(actions));
}

// A case's name: the row's event and the action, in letters, digits and _.
inline std::string HandlerCaseName(const ::testing::TestParamInfo<HandlerTable::ParamType>& info) {
    std::string name = std::string(std::get<0>(info.param)->event) + "_" + NameOf(std::get<1>(info.param));
    for (char& c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
    return name;
}

} // namespace handlertable
