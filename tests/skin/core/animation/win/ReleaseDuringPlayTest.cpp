// A Release() while a transition plays: the play's wait (a library pump that
// holds frees back) still sees its ticks and ends, and the free runs after it.
// Every play runs on a bounded engine and every modal loop under a watchdog,
// so that a wait which would never end fails instead of hanging.
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/core/animation/win/FreezeList.h"
#include "skin/core/animation/win/TseAnimation.h"
#include "skin/core/animation/win/TseAnimationDesignerForm.h"
#include "skin/core/animation/win/TseAnimationForm.h"
#include "skin/core/animation/win/TseLockPopup.h"
#include "skin/core/transitions/TransitionEngine.h"
#include "tests/skin/core/support/BoundedEngineDriver.h"
#include "tests/support/FreeWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <utility>

using namespace skincore;

namespace {

constexpr int kBound = 8000;
constexpr UINT kPlaySettled = WM_APP + 0x3B1;

enum class Transition { Show, Hide };

const char* NameOf(Transition transition) {
    return transition == Transition::Show ? "show transition" : "hide transition";
}

// A form whose show or hide plays an item, and a form beside it that stays.
struct TransitionStage {
    std::unique_ptr<skin_core_test::ScopedBoundedEngine> engine =
        std::make_unique<skin_core_test::ScopedBoundedEngine>();
    cl::TForm* form = nullptr;
    bool formFreed = false;
    TseAnimation* item = nullptr;
    wintest::FormPtr keeper{wintest::MakeShownForm(120, 80)};
    int settled = 0;

    explicit TransitionStage(Transition transition) {
        keeper->SetBounds(700, 400, 160, 120);
        keeper->Show();
        keeper->InstallWindowProcHook([this](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg != kPlaySettled) return next(m);
            ++settled;
        });
        form = new cl::TForm(&wintest::App());
        form->SetBounds(100, 80, 240, 160);
        form->SetColor(cl::clTeal);
        new testing_support::FreeWatch(form, formFreed);
        item = new TseAnimation(form);
        item->SetEffect(u"[ FADE ] - Fade");
        item->SetTime(300);
        auto* animator = new TseAnimationForm(form);
        if (transition == Transition::Show)
            animator->SetShowAnimation(item);
        else
            animator->SetHideAnimation(item);
        animator->Loaded();
        if (transition == Transition::Hide) {
            form->Show();
            Settle();
        }
    }
    ~TransitionStage() {
        if (!formFreed) cl::FreeComponent(form);
    }

    // Shows or hides the form, as the transition asks, until the play is over.
    void Play(Transition transition) {
        if (transition == Transition::Show)
            form->Show();
        else
            form->Hide();
        Settle();
    }

    void Settle() {
        const int before = settled;
        ::PostMessageW(keeper->Handle(), kPlaySettled, 0, 0);
        ASSERT_TRUE(wintest::PumpUntil([&] { return settled > before; }, kBound));
    }
};

} // namespace

// A splash screen the program releases from a timer while the main window's
// show or hide transition plays: the timer's tick comes inside the play's
// wait, the play ends, and the splash goes after it.
TEST(ReleaseDuringPlayTest, ATimerReleasingASplashWhileAFormsTransitionPlaysFreesItAfterThePlay) {
    for (const Transition transition : {Transition::Show, Transition::Hide}) {
        SCOPED_TRACE(NameOf(transition));
        TransitionStage stage(transition);
        auto* splash = new cl::TForm(&wintest::App());
        splash->SetBounds(420, 80, 200, 120);
        splash->Show();
        const cl::Survival splashAlive{splash};
        bool releasedInThePlay = false;
        bool aliveAtTheFinish = false;
        int finishes = 0;
        cl::TTimer timer(nullptr);
        timer.SetEnabled(false);
        timer.SetInterval(10);
        timer.SetOnTimer([&](cl::TObject*) {
            if (stage.item->State() != asExecuting) return;
            timer.SetEnabled(false);
            releasedInThePlay = true;
            splash->Release();
        });
        stage.item->SetOnStart([&](cl::TObject*) { timer.SetEnabled(true); });
        stage.item->SetOnFinish([&](cl::TObject*) {
            ++finishes;
            aliveAtTheFinish = splashAlive.Alive();
        });
        stage.Play(transition);
        EXPECT_FALSE(stage.engine->Expired()) << "the play's wait never saw its ticks";
        EXPECT_TRUE(releasedInThePlay) << "the timer never came inside the play";
        EXPECT_EQ(finishes, 1);
        EXPECT_TRUE(aliveAtTheFinish) << "freed inside the play that held it";
        EXPECT_TRUE(wintest::PumpUntil([&] { return !splashAlive; }, kBound)) << "the release never ran";
        EXPECT_EQ(FrozenControlCount(), 0);
    }
}

// A handler that releases the playing form and then has its window made
// again (a style change does that) while the show or hide transition plays:
// the play ends, nothing of the old window is used, and the form goes after.
TEST(ReleaseDuringPlayTest, AFormReleasedAndItsWindowMadeAgainWhileItsTransitionPlaysGoesAfterThePlay) {
    for (const Transition transition : {Transition::Show, Transition::Hide}) {
        SCOPED_TRACE(NameOf(transition));
        TransitionStage stage(transition);
        testing_support::FreedMemoryScrub scrub;
        const HWND before = stage.form->Handle();
        bool acted = false;
        stage.item->SetOnStart([&](cl::TObject*) {
            acted = true;
            stage.form->Release();
            stage.form->RecreateWnd();
            scrub.Scrub({sizeof(cl::TForm), sizeof(TseAnimationForm), sizeof(TseAnimation), sizeof(TseLockPopup)});
        });
        stage.Play(transition);
        EXPECT_TRUE(acted) << "the transition never started";
        EXPECT_FALSE(stage.engine->Expired()) << "the play's wait never ended";
        EXPECT_TRUE(wintest::PumpUntil([&] { return stage.formFreed; }, kBound)) << "the release never ran";
        EXPECT_FALSE(::IsWindow(before));
        EXPECT_EQ(FrozenControlCount(), 0);
        EXPECT_TRUE(scrub.Untouched());
    }
}

// The same inside an item's own play over a frozen control: the item, the
// frozen control or its form released, and the frozen control's parent (which
// holds the freeze window) made again.
TEST(ReleaseDuringPlayTest, AReleaseThenANewWindowDuringAnItemsPlayEndsThePlayAndFreesAfter) {
    enum class Released { Item, Control, Form };
    const struct {
        const char* name;
        Released released;
    } cases[] = {{"the item", Released::Item}, {"the frozen control", Released::Control}, {"the form", Released::Form}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        skin_core_test::ScopedBoundedEngine engine;
        auto* form = wintest::MakeShownForm(240, 160);
        form->Show();
        bool formFreed = false;
        new testing_support::FreeWatch(form, formFreed);
        auto* panel = new wintest::ColorPanel(form, cl::clSilver);
        panel->SetParent(form);
        panel->SetBounds(5, 5, 200, 140);
        auto* control = new wintest::ColorPanel(form, cl::clBlue);
        control->SetParent(panel);
        control->SetBounds(10, 10, 100, 80);
        auto* item = new TseAnimation(form);
        item->SetEffect(u"[ FADE ] - Fade");
        item->SetTime(300);
        bool itemFreed = false;
        bool controlFreed = false;
        new testing_support::FreeWatch(item, itemFreed);
        new testing_support::FreeWatch(control, controlFreed);
        testing_support::FreedMemoryScrub scrub;
        item->SetOnStart([&](cl::TObject*) {
            switch (c.released) {
            case Released::Item:
                item->Release();
                break;
            case Released::Control:
                control->Release();
                break;
            case Released::Form:
                form->Release();
                break;
            }
            panel->RecreateWnd();
            scrub.Scrub({sizeof(cl::TForm), sizeof(wintest::ColorPanel), sizeof(TseAnimation), sizeof(TseLockControl)});
        });
        const cl::Survival itemAlive{item};
        item->FreezeControl(control, cl::TRect{0, 0, 100, 80});
        ASSERT_TRUE(item->IsControlFrozen());
        control->fill = cl::clYellow;
        item->Execute();
        EXPECT_FALSE(engine.Expired()) << "the play's wait never ended";
        if (itemAlive) item->Restore();
        const auto gone = [&] {
            switch (c.released) {
            case Released::Item:
                return itemFreed;
            case Released::Control:
                return controlFreed;
            case Released::Form:
                return formFreed;
            }
            return false;
        };
        EXPECT_TRUE(wintest::PumpUntil(gone, kBound)) << "the release never ran";
        EXPECT_EQ(FrozenControlCount(), 0);
        EXPECT_FALSE(AnySlotActive());
        EXPECT_TRUE(scrub.Untouched());
        if (!formFreed) cl::FreeComponent(form);
    }
}

// The animation editor's preview, played from its button in the modal
// editor, with a timer that releases the editor or the item while it plays:
// the preview ends, the editor's loop ends, and the free runs after.
TEST(ReleaseDuringPlayTest, ATimerReleasingTheEditorOrItsItemWhileThePreviewPlaysFreesAfterThePreview) {
    enum class Released { Editor, Item };
    for (const Released released : {Released::Editor, Released::Item}) {
        SCOPED_TRACE(released == Released::Editor ? "the editor" : "the item");
        wintest::App();
        skin_core_test::ScopedBoundedEngine engine;
        auto* item = new TseAnimation(nullptr);
        item->SetEffect(u"[ FADE ] - Fade");
        item->SetTime(300);
        bool itemFreed = false;
        new testing_support::FreeWatch(item, itemFreed);
        const cl::Survival itemAlive{item};
        TseAnimationDesignerForm* editor = nullptr;
        bool editorFreed = false;
        bool releasedInThePlay = false;
        bool aliveAtTheFinish = false;
        int finishes = 0;
        bool watchdogFired = false;
        cl::TTimer release(nullptr);
        release.SetEnabled(false);
        release.SetInterval(10);
        release.SetOnTimer([&](cl::TObject*) {
            if (!itemAlive || item->State() != asExecuting) return;
            release.SetEnabled(false);
            releasedInThePlay = true;
            if (released == Released::Editor)
                editor->Release();
            else
                item->Release();
        });
        item->SetOnStart([&](cl::TObject*) { release.SetEnabled(true); });
        item->SetOnFinish([&](cl::TObject*) {
            ++finishes;
            aliveAtTheFinish = released == Released::Editor ? !editorFreed : !itemFreed;
        });
        // Opens the preview once the editor is up; ends the loop after the bound.
        cl::TTimer open(nullptr);
        open.SetInterval(50);
        open.SetOnTimer([&](cl::TObject*) {
            editor =
                dynamic_cast<TseAnimationDesignerForm*>(cl::FindControl(::FindWindowW(nullptr, L"Animation editor")));
            if (editor == nullptr) return;
            open.SetEnabled(false);
            new testing_support::FreeWatch(editor, editorFreed);
            editor->PreviewButton().Click();
        });
        cl::TTimer watchdog(nullptr);
        watchdog.SetInterval(kBound);
        watchdog.SetOnTimer([&](cl::TObject*) {
            watchdog.SetEnabled(false);
            watchdogFired = true;
            if (editor != nullptr && !editorFreed) editor->SetModalResult(cl::mrAbort);
        });
        open.SetEnabled(true);
        // Released, the editor ends its loop as cancelled; told of its item's
        // free, it closes.
        item->ShowDesigner();
        watchdog.SetEnabled(false);
        open.SetEnabled(false);
        EXPECT_FALSE(engine.Expired()) << "the preview's wait never saw its ticks";
        EXPECT_FALSE(watchdogFired) << "the editor's loop never ended";
        EXPECT_TRUE(releasedInThePlay) << "the timer never came inside the preview";
        EXPECT_EQ(finishes, 1);
        EXPECT_TRUE(aliveAtTheFinish) << "freed inside the preview that held it";
        EXPECT_TRUE(editorFreed);
        if (released == Released::Item) {
            EXPECT_TRUE(wintest::PumpUntil([&] { return itemFreed; }, kBound)) << "the release never ran";
        }
        if (itemAlive) cl::FreeComponent(item);
    }
}
