// The table a family of skinned controls is held to: every event it raises,
// played by real input, with a handler that does one of the things a handler
// may do to what raised it (free it, its form or its skinning component; hide
// it or its container; disable it; change the skin), freed memory refilled
// right after. The program must go on: no fault, no click or step from a
// control hidden, disabled or gone, and the form (or, once it is gone, the
// program's other form) still takes a click.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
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
    }
    return "?";
}

// After these the raiser may neither click nor step again.
inline bool SilencesRaiser(HandlerAction action) {
    return action != HandlerAction::DeleteSkin && action != HandlerAction::ChangeSkin;
}

// The form, a panel in it holding the control, and the skin the control
// takes; the panel and the form lie over the program's other form, which takes
// the input once they are gone.
struct HandlerStage {
    cl::TForm* form = nullptr;
    cl::TWinControl* container = nullptr;
    std::unique_ptr<skincore::TbsSkinData> skin;
};

// How the row's input raises the event, in the raiser's client coordinates.
struct HandlerGesture {
    enum Kind {
        Click, // pressed and let go at From
        Hold, // pressed at From, held through the repeats, let go there
        Drag, // pressed at From, dragged to To and let go there
    };
    Kind What = Click;
    cl::TPoint From;
    cl::TPoint To;
};

struct HandlerRow {
    const char* event;
    // Makes the raiser in the stage's container and answers how to raise the
    // event; the stage's skin is the raiser's.
    std::function<cl::TWinControl*(HandlerStage& stage, HandlerGesture& gesture)> make;
    // Sets the event's handler to call fire.
    std::function<void(cl::TWinControl& raiser, std::function<void()> fire)> hook;
    // The sizes of what the frees of a row release: refilled after each.
    std::vector<std::size_t> freedSizes;
    // The action waits for this many events (a repeat's step comes second).
    int actAt = 1;
};

template <std::size_t N>
std::vector<const HandlerRow*> HandlerRowsOf(const HandlerRow (&rows)[N]) {
    std::vector<const HandlerRow*> pointers;
    for (const HandlerRow& row : rows) pointers.push_back(&row);
    return pointers;
}

inline std::string HandlerRowName(const char* event, HandlerAction action) {
    std::string name = std::string(event) + "_" + NameOf(action);
    for (char& c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
    return name;
}

// A panel that counts the presses it takes: the proof that a form still works.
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

// Plays one row with one action and checks what the program did.
inline void PlayHandlerRow(const HandlerRow& row, HandlerAction action) {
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
    auto* probe = new ClickProbe(stage.form);
    probe->SetParent(stage.form);
    probe->SetBounds(295, 180, 50, 40);
    HandlerGesture gesture;
    cl::TWinControl* raiser = row.make(stage, gesture);
    raiser->HandleNeeded();
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::IsWindowVisible(raiser->Handle()) != FALSE; }));
    const HWND formWindow = stage.form->Handle();
    const HWND raiserWindow = raiser->Handle();
    const cl::TPoint from = raiser->ClientToScreen(gesture.From);
    const cl::TPoint to = raiser->ClientToScreen(gesture.To);
    const cl::TPoint probeAt = probe->ClientToScreen({25, 20});
    const cl::TPoint keeperProbeAt = keeperProbe->ClientToScreen({30, 20});

    int fired = 0;
    int firedAfterAction = 0;
    bool acted = false;
    testing_support::FreedMemoryScrub scrub;
    cl::TForm* form = stage.form;
    row.hook(*raiser, [&] {
        if (acted) {
            ++firedAfterAction;
            return;
        }
        if (++fired < row.actAt) return;
        acted = true;
        switch (action) {
        case HandlerAction::DeleteRaiser:
            delete raiser;
            break;
        case HandlerAction::DeleteForm:
            delete form;
            break;
        case HandlerAction::ReleaseForm:
            form->Release();
            break;
        case HandlerAction::DeleteSkin:
            stage.skin.reset();
            break;
        case HandlerAction::HideRaiser:
            raiser->SetVisible(false);
            break;
        case HandlerAction::HideContainer:
            stage.container->SetVisible(false);
            break;
        case HandlerAction::Disable:
            raiser->SetEnabled(false);
            break;
        case HandlerAction::ChangeSkin:
            stage.skin->ClearSkin();
            break;
        }
        std::vector<std::size_t> sizes = row.freedSizes;
        sizes.push_back(sizeof(cl::TForm));
        sizes.push_back(sizeof(skincore::TbsSkinData));
        for (const std::size_t size : sizes) scrub.Scrub({size});
    });

    // A busy machine hands the input over late.
    constexpr int kDeadlineMs = 8000;
    EXPECT_TRUE(testing_support::MouseTaken(from, MOUSEEVENTF_LEFTDOWN, kDeadlineMs));
    if (gesture.What == HandlerGesture::Hold) {
        EXPECT_TRUE(wintest::PumpUntil([&] { return acted; }, kDeadlineMs));
    }
    if (gesture.What == HandlerGesture::Drag) {
        EXPECT_TRUE(testing_support::MouseTaken(to, 0, kDeadlineMs));
    }
    if (gesture.What == HandlerGesture::Hold && acted) {
        // A pause the check needs: several repeats' time, with no step.
        wintest::PumpFor(700);
    }
    EXPECT_TRUE(
        testing_support::MouseTaken(gesture.What == HandlerGesture::Drag ? to : from, MOUSEEVENTF_LEFTUP, kDeadlineMs));
    EXPECT_TRUE(acted) << "the event never came";
    // A release queued behind the action (a Release of the form) has run.
    if (action == HandlerAction::ReleaseForm) {
        EXPECT_TRUE(wintest::PumpUntil([&] { return ::IsWindow(formWindow) == FALSE; }, kDeadlineMs));
    }
    if (SilencesRaiser(action)) {
        // A pause the check needs: a repeat's time, with no step.
        wintest::PumpFor(300);
        EXPECT_EQ(firedAfterAction, 0) << "the raiser went on after it was hidden, disabled or freed";
    }
    const bool formLives = ::IsWindow(formWindow) != FALSE;
    EXPECT_EQ(formLives, action != HandlerAction::DeleteForm && action != HandlerAction::ReleaseForm);
    if (action == HandlerAction::DeleteRaiser) {
        EXPECT_FALSE(::IsWindow(raiserWindow));
    }
    if (formLives) {
        EXPECT_TRUE(testing_support::MouseTaken(probeAt, MOUSEEVENTF_LEFTDOWN, kDeadlineMs));
        EXPECT_TRUE(testing_support::MouseTaken(probeAt, MOUSEEVENTF_LEFTUP, kDeadlineMs));
        EXPECT_EQ(probe->presses, 1) << "the form no longer takes a click";
        delete form;
    } else {
        EXPECT_TRUE(testing_support::MouseTaken(keeperProbeAt, MOUSEEVENTF_LEFTDOWN, kDeadlineMs));
        EXPECT_TRUE(testing_support::MouseTaken(keeperProbeAt, MOUSEEVENTF_LEFTUP, kDeadlineMs));
        EXPECT_EQ(keeperProbe->presses, 1) << "the program no longer takes a click";
    }
}

} // namespace skintest
