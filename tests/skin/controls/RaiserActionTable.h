// The table every family of skinned controls is held to: each event a control
// raises, run by real input under Wine, with a handler that does one of the
// things a handler may do to the control that raised it (free it, its form or
// its skin; hide it or its container; disable it; change its skin). Freed
// memory is refilled right after the handler, so code still reading the
// control finds nothing that looks right. Afterwards: the control raised
// nothing more once it was hidden, disabled or gone, and the form, where it
// is still there, still answers a click.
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
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skintest {

enum class RaiserAction {
    DeleteRaiser,
    DeleteForm,
    ReleaseForm,
    DeleteSkin,
    HideRaiser,
    HideContainer,
    Disable,
    ChangeSkin
};

inline constexpr RaiserAction kRaiserActions[] = {
    RaiserAction::DeleteRaiser, RaiserAction::DeleteForm,    RaiserAction::ReleaseForm, RaiserAction::DeleteSkin,
    RaiserAction::HideRaiser,   RaiserAction::HideContainer, RaiserAction::Disable,     RaiserAction::ChangeSkin,
};

inline const char* ActionName(RaiserAction action) {
    switch (action) {
    case RaiserAction::DeleteRaiser:
        return "delete the raiser";
    case RaiserAction::DeleteForm:
        return "delete its form";
    case RaiserAction::ReleaseForm:
        return "Release its form";
    case RaiserAction::DeleteSkin:
        return "delete the skin";
    case RaiserAction::HideRaiser:
        return "hide the raiser";
    case RaiserAction::HideContainer:
        return "hide its container";
    case RaiserAction::Disable:
        return "disable it";
    case RaiserAction::ChangeSkin:
        return "change the skin";
    }
    return "";
}

// After these the raiser raises nothing more.
inline bool StopsTheRaiser(RaiserAction action) {
    return action != RaiserAction::DeleteSkin && action != RaiserAction::ChangeSkin;
}

inline bool FreesTheForm(RaiserAction action) {
    return action == RaiserAction::DeleteForm || action == RaiserAction::ReleaseForm;
}

// The stage of one case: a form, a panel on it holding the raiser, a push
// button beside the panel that tells whether the form still works, the skin
// the raiser is drawn with and one to change to.
struct RaiserStage {
    cl::TForm* form = nullptr;
    cl::TWinControl* container = nullptr;
    cl::TControl* raiser = nullptr;
    skincontrols::TbsSkinButton* probe = nullptr;
    skincore::TbsSkinData* skin = nullptr; // the test's until a handler frees it
    std::unique_ptr<skincore::TbsSkinData> otherSkin = testing_support::MakeSyntheticSkin();
    HWND formWindow = nullptr;
    int probeClicks = 0;
};

// One event of a family: how its raiser is placed on the container, how a
// handler is hung on the event, and the input that raises it.
struct RaiserEvent {
    const char* name;
    // Makes the raiser, a child of stage.container drawn with stage.skin.
    std::function<cl::TControl*(RaiserStage& stage)> place;
    // Hangs handler on the event.
    std::function<void(cl::TControl& raiser, std::function<void()> handler)> hook;
    // The real input that raises the event once. It may hold the mouse
    // (a repeat): the runner lets go of it.
    std::function<void(RaiserStage& stage, cl::TPoint screen)> raise;
    // Where the input goes, in the raiser's client coordinates.
    std::function<cl::TPoint(cl::TControl& raiser)> at;
    // Gives the raiser another skin.
    std::function<void(cl::TControl& raiser, skincore::TbsSkinData* skin)> setSkin;
    // The block sizes a freed raiser leaves.
    std::size_t raiserSize;
    // The event goes on coming while the input holds (a repeat).
    bool repeats = false;
};

// Hang a handler on an event every control has.
inline void HookClick(cl::TControl& raiser, std::function<void()> handler) {
    raiser.OnClick = [handler = std::move(handler)](cl::TObject*) { handler(); };
}

inline void HookDblClick(cl::TControl& raiser, std::function<void()> handler) {
    raiser.OnDblClick = [handler = std::move(handler)](cl::TObject*) { handler(); };
}

inline void HookMouseDown(cl::TControl& raiser, std::function<void()> handler) {
    raiser.OnMouseDown = [handler = std::move(handler)](cl::TObject*, cl::TMouseButton, cl::TShiftState, int, int) {
        handler();
    };
}

inline void HookMouseUp(cl::TControl& raiser, std::function<void()> handler) {
    raiser.OnMouseUp = [handler = std::move(handler)](cl::TObject*, cl::TMouseButton, cl::TShiftState, int, int) {
        handler();
    };
}

// A fixed point of the raiser.
inline std::function<cl::TPoint(cl::TControl&)> At(int x, int y) {
    return [x, y](cl::TControl&) { return cl::TPoint{x, y}; };
}

inline void PressAt(cl::TPoint screen) {
    ASSERT_TRUE(testing_support::MouseTaken(screen));
    ASSERT_TRUE(testing_support::MouseTaken(screen, MOUSEEVENTF_LEFTDOWN));
}

inline void ReleaseAt(cl::TPoint screen) {
    ASSERT_TRUE(testing_support::MouseTaken(screen, MOUSEEVENTF_LEFTUP));
}

inline void ClickAt(RaiserStage&, cl::TPoint screen) {
    PressAt(screen);
    ReleaseAt(screen);
}

// Runs every event of a family against every action; a keeper form lies
// under the stage, so input after the stage's form went still lands on a
// window of this thread. Answers the number of cases run.
inline int RunRaiserTable(const std::vector<RaiserEvent>& events,
                          const std::function<void(const RaiserEvent&, RaiserAction)>& extraChecks = {}) {
    wintest::FormPtr keeper{wintest::MakeShownForm(300, 200)};
    keeper->Show();
    int cases = 0;
    for (const RaiserEvent& event : events)
        for (const RaiserAction action : kRaiserActions) {
            SCOPED_TRACE(std::string(event.name) + " x " + ActionName(action));
            if (const char* only = getenv("ROW"); only && std::string(event.name) + " x " + ActionName(action) != only)
                continue;
            ++cases;
            RaiserStage stage;
            stage.skin = testing_support::MakeSyntheticSkin().release();
            stage.form = wintest::MakeShownForm(300, 200);
            stage.form->Show();
            stage.formWindow = stage.form->Handle();
            auto* container = new wintest::ColorPanel(stage.form, cl::clSilver);
            container->SetParent(stage.form);
            container->SetBounds(10, 10, 180, 150);
            stage.container = container;
            stage.probe = new skincontrols::TbsSkinButton(stage.form);
            stage.probe->SetParent(stage.form);
            stage.probe->SetBounds(200, 10, 75, 25);
            stage.probe->SetSkinData(stage.skin);
            stage.probe->OnClick = [&stage](cl::TObject*) { ++stage.probeClicks; };
            stage.raiser = event.place(stage);
            stage.raiser->Repaint();
            const cl::TPoint screen = stage.raiser->ClientToScreen(event.at(*stage.raiser));
            const cl::TPoint probeAt = stage.probe->ClientToScreen({10, 10});
            int raised = 0;
            bool skinFreed = false;
            testing_support::FreedMemoryScrub scrub;
            event.hook(*stage.raiser, [&] {
                if (++raised > 1) return;
                cl::TControl* raiser = stage.raiser;
                switch (action) {
                case RaiserAction::DeleteRaiser:
                    stage.raiser = nullptr;
                    delete raiser;
                    break;
                case RaiserAction::DeleteForm:
                    stage.raiser = nullptr;
                    cl::FreeComponent(stage.form);
                    break;
                case RaiserAction::ReleaseForm:
                    stage.form->Release();
                    break;
                case RaiserAction::DeleteSkin:
                    skinFreed = true;
                    delete stage.skin;
                    break;
                case RaiserAction::HideRaiser:
                    raiser->SetVisible(false);
                    break;
                case RaiserAction::HideContainer:
                    stage.container->SetVisible(false);
                    break;
                case RaiserAction::Disable:
                    raiser->SetEnabled(false);
                    break;
                case RaiserAction::ChangeSkin:
                    event.setSkin(*raiser, stage.otherSkin.get());
                    break;
                }
                scrub.Scrub({event.raiserSize, sizeof(cl::TForm), sizeof(wintest::ColorPanel),
                             sizeof(skincore::TbsSkinData), sizeof(skincontrols::TbsSkinButton)});
            });
            event.raise(stage, screen);
            if (event.repeats) {
                EXPECT_TRUE(wintest::PumpUntil([&] { return raised >= 1; })) << "it never raised the event";
                if (StopsTheRaiser(action)) {
                    EXPECT_FALSE(wintest::PumpUntil([&] { return raised > 1; }, 500)) << "it repeated after";
                }
                ReleaseAt(screen);
            }
            if (action == RaiserAction::ReleaseForm) {
                EXPECT_TRUE(wintest::PumpUntil([&] { return !IsWindow(stage.formWindow); })) << "the form stayed";
            }
            wintest::App().ProcessMessages();
            EXPECT_TRUE(scrub.Untouched()) << "something wrote into a freed block";
            EXPECT_GE(raised, 1) << "the input never raised the event";
            const int before = raised;
            if (StopsTheRaiser(action)) {
                // The same input again reaches nothing that still raises.
                if (!FreesTheForm(action) && action != RaiserAction::DeleteRaiser) {
                    event.raise(stage, screen);
                    if (event.repeats) ReleaseAt(screen);
                }
                wintest::App().ProcessMessages();
                EXPECT_EQ(raised, before) << "it raised the event after it was hidden, disabled or gone";
            }
            if (extraChecks) extraChecks(event, action);
            const bool formLives = IsWindow(stage.formWindow) != FALSE;
            EXPECT_EQ(formLives, !FreesTheForm(action));
            if (formLives) {
                stage.container->SetVisible(true);
                ClickAt(stage, probeAt);
                EXPECT_EQ(stage.probeClicks, 1) << "the form no longer answers a click";
                cl::FreeComponent(stage.form);
            }
            if (!skinFreed) delete stage.skin;
            testing_support::ParkPointer();
        }
    return cases;
}

} // namespace skintest
