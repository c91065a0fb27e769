// The table every family of skinned controls is held to: each event a control
// raises, played by real input under Wine, with a handler that does one of
// the things a handler may do to what raised it (free it, its form or its
// skin; hide it or its container; disable it; change the skin), freed memory
// refilled right after. The program must go on: no fault, nothing written
// into a freed block, no event from a control hidden, disabled or gone, and
// the form (or, once it is gone, the program's other form) still takes a
// click. A table test gives its rows; the runner plays each with each action.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace skintest {

enum class HandlerAction {
    DeleteRaiser,
    DeleteForm,
    ReleaseForm,
    DeleteSkin,
    HideRaiser,
    HideContainer,
    Disable,
    ChangeSkin,
    // Not one of every table's: the raiser's own Release, for the tables
    // whose rows go on after the call-out (a menu opening).
    ReleaseRaiser,
};

inline const HandlerAction kHandlerActions[] = {
    HandlerAction::DeleteRaiser, HandlerAction::DeleteForm,    HandlerAction::ReleaseForm, HandlerAction::DeleteSkin,
    HandlerAction::HideRaiser,   HandlerAction::HideContainer, HandlerAction::Disable,     HandlerAction::ChangeSkin,
};

inline const char* NameOf(HandlerAction action) {
    switch (action) {
    case HandlerAction::DeleteRaiser:
        return "DeleteRaiser";
    case HandlerAction::DeleteForm:
        return "DeleteForm";
    case HandlerAction::ReleaseForm:
        return "ReleaseForm";
    case HandlerAction::DeleteSkin:
        return "DeleteSkin";
    case HandlerAction::HideRaiser:
        return "HideRaiser";
    case HandlerAction::HideContainer:
        return "HideContainer";
    case HandlerAction::Disable:
        return "Disable";
    case HandlerAction::ChangeSkin:
        return "ChangeSkin";
    case HandlerAction::ReleaseRaiser:
        return "ReleaseRaiser";
    }
    return "?";
}

// After these the raiser raises nothing more.
inline bool SilencesRaiser(HandlerAction action) {
    return action != HandlerAction::DeleteSkin && action != HandlerAction::ChangeSkin;
}

inline bool FreesTheForm(HandlerAction action) {
    return action == HandlerAction::DeleteForm || action == HandlerAction::ReleaseForm;
}

inline bool FreesTheRaiser(HandlerAction action) {
    return action == HandlerAction::DeleteRaiser || action == HandlerAction::ReleaseRaiser;
}

// Every table's actions and the raiser's own Release.
inline std::vector<HandlerAction> ActionsWithReleaseRaiser() {
    std::vector<HandlerAction> actions(std::begin(kHandlerActions), std::end(kHandlerActions));
    actions.push_back(HandlerAction::ReleaseRaiser);
    return actions;
}

// The form, a panel in it holding the control, the skin the control takes
// and one to change to; the panel and the form lie over the program's other
// form, which takes the input once they are gone.
struct HandlerStage {
    cl::TForm* form = nullptr;
    cl::TWinControl* container = nullptr;
    cl::TControl* raiser = nullptr; // null once a handler freed it
    std::unique_ptr<skincore::TbsSkinData> skin;
    std::unique_ptr<skincore::TbsSkinData> otherSkin = testing_support::MakeSyntheticSkin();
};

// How the row's input raises the event, in the raiser's client coordinates.
struct HandlerGesture {
    enum Kind {
        Click, // pressed and let go at From
        DoubleClick, // two clicks at From
        Hold, // pressed at From, held through the repeats, let go there
        Drag, // pressed at From, dragged to To and let go there
        Keys, // Key pressed and let go with the focus on the raiser
    };
    Kind What = Click;
    cl::TPoint From;
    cl::TPoint To;
    WORD Key = 0;
};

// Makes the raiser in the stage's container, drawn with the stage's skin, and
// answers how to raise the event.
using HandlerMaker = std::function<cl::TControl*(HandlerStage& stage, HandlerGesture& gesture)>;
// Sets the event's handler to call fire.
using HandlerHook = std::function<void(cl::TControl& raiser, std::function<void()> fire)>;
// Gives the raiser another skin.
using HandlerSkinSetter = std::function<void(cl::TControl& raiser, skincore::TbsSkinData* skin)>;

struct HandlerRow {
    const char* event;
    HandlerMaker make;
    HandlerHook hook;
    // The sizes of what the frees of a row release: refilled after each.
    std::vector<std::size_t> freedSizes;
    // The action waits for this many events (a repeat's step comes second).
    int actAt = 1;
    // Without it a change of skin changes the stage's skin where it is.
    HandlerSkinSetter setSkin = {};
};

// Hang a handler on an event every control has.
inline void HookClick(cl::TControl& raiser, std::function<void()> fire) {
    raiser.OnClick = [fire = std::move(fire)](cl::TObject*) { fire(); };
}

inline void HookDblClick(cl::TControl& raiser, std::function<void()> fire) {
    raiser.OnDblClick = [fire = std::move(fire)](cl::TObject*) { fire(); };
}

inline void HookMouseDown(cl::TControl& raiser, std::function<void()> fire) {
    raiser.OnMouseDown = [fire = std::move(fire)](cl::TObject*, cl::TMouseButton, cl::TShiftState, int, int) {
        fire();
    };
}

inline void HookMouseUp(cl::TControl& raiser, std::function<void()> fire) {
    raiser.OnMouseUp = [fire = std::move(fire)](cl::TObject*, cl::TMouseButton, cl::TShiftState, int, int) { fire(); };
}

inline cl::TPoint CentreOf(const cl::TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// A busy machine hands the input over late.
inline constexpr int kHandlerDeadlineMs = 8000;

// Plays the row's input once at the screen points given. A hold waits for
// the action (acted) and then, with the button still down, for several
// repeats' time, so that a step after it would come.
inline void PlayHandlerGesture(const HandlerStage& stage, const HandlerGesture& gesture, cl::TPoint from, cl::TPoint to,
                               const std::function<bool()>& acted = {}) {
    using testing_support::MouseTaken;
    switch (gesture.What) {
    case HandlerGesture::Keys: {
        // A raiser that went (or cannot take the focus) leaves the key to
        // whatever has it.
        auto* focusable = dynamic_cast<cl::TWinControl*>(stage.raiser);
        if (focusable != nullptr && focusable->Visible() && focusable->Enabled()) focusable->SetFocus();
        EXPECT_TRUE(testing_support::KeysTaken({gesture.Key}, kHandlerDeadlineMs));
        return;
    }
    case HandlerGesture::Drag:
        EXPECT_TRUE(MouseTaken(from, MOUSEEVENTF_LEFTDOWN, kHandlerDeadlineMs));
        EXPECT_TRUE(MouseTaken(to, 0, kHandlerDeadlineMs));
        EXPECT_TRUE(MouseTaken(to, MOUSEEVENTF_LEFTUP, kHandlerDeadlineMs));
        return;
    case HandlerGesture::Hold:
        EXPECT_TRUE(MouseTaken(from, 0, kHandlerDeadlineMs));
        EXPECT_TRUE(MouseTaken(from, MOUSEEVENTF_LEFTDOWN, kHandlerDeadlineMs));
        if (acted) {
            EXPECT_TRUE(wintest::PumpUntil(acted, kHandlerDeadlineMs)) << "the hold never raised the event";
            // A pause the check needs: several repeats' time, with no step.
            if (acted()) wintest::PumpFor(700);
        }
        EXPECT_TRUE(MouseTaken(from, MOUSEEVENTF_LEFTUP, kHandlerDeadlineMs));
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

// What the handler does to the stage.
inline void ActOnStage(HandlerStage& stage, const HandlerRow& row, HandlerAction action) {
    cl::TControl* raiser = stage.raiser;
    switch (action) {
    case HandlerAction::DeleteRaiser:
        stage.raiser = nullptr;
        delete raiser;
        return;
    case HandlerAction::DeleteForm:
        stage.raiser = nullptr;
        cl::FreeComponent(stage.form);
        return;
    case HandlerAction::ReleaseForm:
        stage.form->Release();
        return;
    case HandlerAction::ReleaseRaiser:
        // Freed later, by the queue: nothing of the stage names it meanwhile.
        stage.raiser = nullptr;
        raiser->Release();
        return;
    case HandlerAction::DeleteSkin:
        stage.skin.reset();
        return;
    case HandlerAction::HideRaiser:
        raiser->SetVisible(false);
        return;
    case HandlerAction::HideContainer:
        stage.container->SetVisible(false);
        return;
    case HandlerAction::Disable:
        raiser->SetEnabled(false);
        return;
    case HandlerAction::ChangeSkin:
        if (row.setSkin)
            row.setSkin(*raiser, stage.otherSkin.get());
        else
            stage.skin->ClearSkin();
        return;
    }
}

// A panel that counts the presses it takes: the proof that the program's
// other form still works.
class ClickProbe : public wintest::ColorPanel {
public:
    explicit ClickProbe(cl::TComponent* owner) : ColorPanel(owner, cl::clGreen) {}
    int presses = 0;

protected:
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override {
        ++presses;
        ColorPanel::MouseDown(button, shift, x, y);
    }
};

inline void ClickOnce(cl::TPoint screen) {
    EXPECT_TRUE(testing_support::MouseTaken(screen, 0, kHandlerDeadlineMs));
    EXPECT_TRUE(testing_support::MouseTaken(screen, MOUSEEVENTF_LEFTDOWN, kHandlerDeadlineMs));
    EXPECT_TRUE(testing_support::MouseTaken(screen, MOUSEEVENTF_LEFTUP, kHandlerDeadlineMs));
}

// Plays one row with one action and checks what the program did; then runs
// the table's own check, if it has one.
inline void PlayHandlerRow(const HandlerRow& row, HandlerAction action, const std::function<void()>& ownCheck = {}) {
    // The other form lies under the stage, so input over a freed stage still
    // reaches a window of this thread.
    wintest::FormPtr keeper{wintest::MakeShownForm(420, 320)};
    keeper->SetBounds(20, 20, 440, 360);
    auto* keeperProbe = new ClickProbe(keeper.get());
    keeperProbe->SetParent(keeper.get());
    keeperProbe->SetBounds(330, 250, 60, 40);
    keeper->Show();

    HandlerStage stage;
    stage.skin = testing_support::MakeSyntheticSkin();
    stage.form = wintest::MakeShownForm(360, 240);
    stage.form->Show();
    auto* container = new wintest::ColorPanel(stage.form, cl::clSilver);
    container->SetParent(stage.form);
    container->SetBounds(10, 10, 280, 180);
    stage.container = container;
    // A skinned button beside the panel: the proof that the form still works.
    int probeClicks = 0;
    auto* probe = new skincontrols::TbsSkinButton(stage.form);
    probe->SetParent(stage.form);
    probe->SetBounds(295, 180, 55, 30);
    probe->SetSkinData(stage.skin.get());
    probe->OnClick = [&probeClicks](cl::TObject*) { ++probeClicks; };
    HandlerGesture gesture;
    stage.raiser = row.make(stage, gesture);
    cl::TControl* const raiser = stage.raiser;
    const cl::Survival raiserAlive{raiser};
    auto* const windowed = dynamic_cast<cl::TWinControl*>(raiser);
    if (windowed != nullptr) {
        windowed->HandleNeeded();
        ASSERT_TRUE(wintest::PumpUntil([&] { return ::IsWindowVisible(windowed->Handle()) != FALSE; }));
    }
    raiser->Repaint();
    const HWND formWindow = stage.form->Handle();
    const HWND raiserWindow = windowed != nullptr ? windowed->Handle() : nullptr;
    const cl::TPoint from = raiser->ClientToScreen(gesture.From);
    const cl::TPoint to = raiser->ClientToScreen(gesture.To);
    const cl::TPoint probeAt = probe->ClientToScreen({25, 15});
    const cl::TPoint keeperProbeAt = keeperProbe->ClientToScreen({30, 20});

    int fired = 0;
    int firedAfterAction = 0;
    bool acted = false;
    testing_support::FreedMemoryScrub scrub;
    row.hook(*raiser, [&] {
        if (acted) {
            ++firedAfterAction;
            return;
        }
        if (++fired < row.actAt) return;
        acted = true;
        ActOnStage(stage, row, action);
        std::vector<std::size_t> sizes = row.freedSizes;
        sizes.insert(sizes.end(), {sizeof(cl::TForm), sizeof(wintest::ColorPanel), sizeof(skincore::TbsSkinData),
                                   sizeof(skincontrols::TbsSkinButton)});
        for (const std::size_t size : sizes) scrub.Scrub({size});
    });

    PlayHandlerGesture(stage, gesture, from, to, [&] { return acted; });
    EXPECT_TRUE(acted) << "the event never came";
    // A release queued behind the action (a Release of the form) has run.
    if (action == HandlerAction::ReleaseForm) {
        EXPECT_TRUE(wintest::PumpUntil([&] { return ::IsWindow(formWindow) == FALSE; }, kHandlerDeadlineMs));
    }
    if (action == HandlerAction::ReleaseRaiser) {
        EXPECT_TRUE(wintest::PumpUntil([&] { return !raiserAlive; }, kHandlerDeadlineMs)) << "never freed";
        scrub.Scrub({sizeof(skincontrols::TbsSkinButton)});
        for (const std::size_t size : row.freedSizes) scrub.Scrub({size});
    }
    wintest::App().ProcessMessages();
    EXPECT_TRUE(scrub.Untouched()) << "something wrote into a freed block";
    if (SilencesRaiser(action)) {
        // A pause the check needs: a repeat's time, with no step.
        wintest::PumpFor(300);
        // The same input again reaches nothing that still raises.
        if (!FreesTheForm(action) && !FreesTheRaiser(action)) {
            PlayHandlerGesture(stage, gesture, from, to);
        }
        wintest::App().ProcessMessages();
        EXPECT_EQ(firedAfterAction, 0) << "the raiser went on after it was hidden, disabled or freed";
    }
    if (ownCheck) ownCheck();
    const bool formLives = ::IsWindow(formWindow) != FALSE;
    EXPECT_EQ(formLives, !FreesTheForm(action));
    if (FreesTheRaiser(action) && raiserWindow != nullptr) {
        EXPECT_FALSE(::IsWindow(raiserWindow));
    }
    if (formLives) {
        stage.container->SetVisible(true);
        ClickOnce(probeAt);
        EXPECT_EQ(probeClicks, 1) << "the form no longer takes a click";
        cl::FreeComponent(stage.form);
    } else {
        ClickOnce(keeperProbeAt);
        EXPECT_EQ(keeperProbe->presses, 1) << "the program no longer takes a click";
    }
    testing_support::ParkPointer();
}

template <std::size_t N>
std::vector<const HandlerRow*> HandlerRowsOf(const HandlerRow (&rows)[N]) {
    std::vector<const HandlerRow*> pointers;
    for (const HandlerRow& row : rows) pointers.push_back(&row);
    return pointers;
}

// A table's test: one case a row and an action.
class HandlerTable : public ::testing::TestWithParam<std::tuple<const HandlerRow*, HandlerAction>> {
protected:
    void Play(const std::function<void()>& ownCheck = {}) {
        const auto [row, action] = GetParam();
        PlayHandlerRow(*row, action, ownCheck);
    }
};

// Every row of a table with every action (or the actions given), for
// INSTANTIATE_TEST_SUITE_P.
template <std::size_t N>
auto HandlerCases(const HandlerRow (&rows)[N]) {
    return ::testing::Combine(::testing::ValuesIn(HandlerRowsOf(rows)), ::testing::ValuesIn(kHandlerActions));
}

template <std::size_t N>
auto HandlerCases(const HandlerRow (&rows)[N], const std::vector<HandlerAction>& actions) {
    return ::testing::Combine(::testing::ValuesIn(HandlerRowsOf(rows)), ::testing::ValuesIn(actions));
}

// A case's name: the row's event and the action, in letters, digits and _.
inline std::string HandlerCaseName(const ::testing::TestParamInfo<HandlerTable::ParamType>& info) {
    std::string name = std::string(std::get<0>(info.param)->event) + "_" + NameOf(std::get<1>(info.param));
    for (char& c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
    return name;
}

} // namespace skintest
