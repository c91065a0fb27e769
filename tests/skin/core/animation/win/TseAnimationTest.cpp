/*
 * Exercises an animation item through its whole cycle on real windows: a freeze takes the source
 * picture of a control, the control changes, Execute takes the destination picture and plays from
 * one to the other, and Restore lets both pictures and the frozen control go. Other tests cover
 * who owns pictures and list items, and what happens when a control, form, freeze window or item
 * disappears while frozen or playing. The frozen control count, the bitmap list and the engine
 * driver are shared by the whole process. A test that leaves something behind in them would
 * disturb later ones, so several end by checking that the count is back to zero.
 */
#include "skin/core/animation/win/TseAnimation.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/window/ClientOffset.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/core/animation/win/FreezeList.h"
#include "skin/core/animation/win/TseLockControl.h"
#include "skin/core/animutil/win/ControlGeometry.h"
#include "skin/core/bitmaps/BitmapList.h"
#include "skin/core/transitions/TransitionEngine.h"
#include "tests/skin/core/support/SolidBitmap.h"
#include "tests/support/FreeWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace skincore;
using skin_core_test::SolidBitmap;

namespace {

using FormPtr = std::unique_ptr<cl::TForm, cl::ComponentDeleter>;

// The list is global, so a reading means something only against an earlier one. The ownership test
// compares readings taken around its own calls.
std::size_t LiveBitmaps() {
    return BitmapList().size();
}

} // namespace

TEST(TseAnimationTest, AWindowlessControlFreezesItsPartOfTheParent) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    auto* box = new cl::TPaintBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(30, 20, 40, 30);
    TseAnimation animation;
    animation.FreezeControl(box, cl::TRect{0, 0, 40, 30});
    ASSERT_TRUE(animation.IsControlFrozen());
    // A paint box has no window of its own, so the form that hosts it is what gets frozen, limited
    // to the box's area.
    EXPECT_EQ(animation.FrozenControl(), form.get());
    const cl::TPoint offset = cl::ClientOffsetInWindow(*form);
    // The freeze rectangle is in window coordinates: the box spans 30 to 70 across and 20 to 50
    // down in the client area, and the offset adds the window's frame and caption.
    EXPECT_EQ(animation.FreezeRect(), (cl::TRect{30 + offset.X, 20 + offset.Y, 70 + offset.X, 50 + offset.Y}));
    EXPECT_EQ(animation.SourceImage()->Width(), 40);

    // Frozen already: a second freeze changes nothing.
    animation.FreezeControl(form.get(), cl::TRect{0, 0, 10, 10});
    // The refused call asked for a width of 10, so a width still at 40 shows that the first freeze
    // was kept.
    EXPECT_EQ(animation.FreezeRect().Width(), 40);
    animation.Restore();
    EXPECT_FALSE(animation.IsControlFrozen());
    EXPECT_EQ(animation.SourceImage(), nullptr);
    EXPECT_EQ(FrozenControlCount(), 0);
}

TEST(TseAnimationTest, ThePlayEndsOnTheChangedControl) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    form->Show();
    auto* panel = new wintest::ColorPanel(form.get(), cl::clBlue);
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 80, 60);
    TseAnimation animation;
    animation.SetEffect(u"Fade");
    animation.SetTime(100);
    int starts = 0;
    int finishes = 0;
    animation.SetOnStart([&](cl::TObject*) { ++starts; });
    animation.SetOnFinish([&](cl::TObject*) { ++finishes; });
    animation.FreezeControl(panel, cl::TRect{0, 0, 80, 60});
    // Pixels lie row by row, 80 to a row, so 40 + 30 * 80 is x 40, y 30, the middle of the 80 by
    // 60 picture. The mask leaves the colour bits, with blue in the lowest byte.
    EXPECT_EQ(animation.SourceImage()->Bits()[40 + 30 * 80] & kRgbMask, 0x0000FFu);
    // The colour changes while the panel is frozen. The source picture has already been taken in
    // blue, so the red can come only from the destination picture that Execute takes.
    panel->fill = cl::clRed;
    panel->Invalidate();
    animation.Execute();
    // Execute returns after the play has ended, so both events can be counted straight away
    // without pumping messages here.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);
    ASSERT_NE(animation.DestImage(), nullptr);
    EXPECT_EQ(animation.DestImage()->Bits()[40 + 30 * 80] & kRgbMask, 0xFF0000u);
    EXPECT_EQ(animation.State(), asNormal);
    animation.Restore();
}

TEST(TseAnimationTest, AnUnknownEffectShowsTheNewPictureAtOnce) {
    TseAnimation animation;
    // With no effect found by this name there is nothing to blend, yet the destination still
    // reaches the target and the start and finish events fire once each, so callers waiting for
    // the finish are not left hanging.
    animation.SetEffect(u"No such effect");
    int starts = 0;
    int finishes = 0;
    animation.SetOnStart([&](cl::TObject*) { ++starts; });
    animation.SetOnFinish([&](cl::TObject*) { ++finishes; });
    animation.SetSourceImage(SolidBitmap(8, 8, 0xFF000000));
    animation.SetDestImage(SolidBitmap(8, 8, 0xFF00FF00));
    TseBitmap screen;
    screen.SetSize(8, 8);
    // The target draws into a bitmap in place of a window, which lets the result be read back as
    // pixels.
    TseBitmapFrameTarget target(screen);
    animation.ExecuteImage(target, 0, 0);
    EXPECT_EQ(screen.Bits()[0], 0xFF00FF00u);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);
}

TEST(TseAnimationTest, OnlyOwnedPicturesAreFreed) {
    TseBitmap kept;
    kept.SetSize(4, 4);
    // Taken once the kept bitmap exists, so that the later differences come from the item's
    // pictures alone.
    const std::size_t before = LiveBitmaps();
    {
        TseAnimation animation;
        // Borrowing leaves ownership with the caller, while the Set calls hand the picture over to
        // the item. One borrowed source and one owned destination therefore add a single bitmap to
        // the count.
        animation.BorrowSourceImage(&kept);
        animation.SetDestImage(SolidBitmap(4, 4, 0));
        EXPECT_EQ(LiveBitmaps(), before + 1);
        animation.SetDestImage(SolidBitmap(4, 4, 0)); // the replaced one goes
        EXPECT_EQ(LiveBitmaps(), before + 1);
        // Restore frees the owned destination but merely lets go of the borrowed source, so the
        // count falls by one and both end up unset.
        animation.Restore();
        EXPECT_EQ(LiveBitmaps(), before);
        EXPECT_EQ(animation.SourceImage(), nullptr);
        // Left borrowed on purpose when the item is destroyed at the end of the scope. The bitmap
        // lives on the stack, so a destructor that freed it would corrupt memory.
        animation.BorrowDestImage(&kept);
    }
    EXPECT_EQ(LiveBitmaps(), before);
    EXPECT_EQ(kept.Width(), 4);
}

TEST(TseAnimationTest, AListOwnsItsItemsAndItemsLeaveIt) {
    auto list = std::make_unique<TseAnimationList>();
    auto* first = new TseAnimation();
    auto* second = new TseAnimation();
    // Setting the parent component is what puts an item in the list, and from then on the list
    // frees it. The raw pointers here are not deleted separately unless a test step does so.
    first->SetParentComponent(list.get());
    second->SetParentComponent(list.get());
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(first->Parent(), list.get());
    // An item freed on its own has to take itself out of the list, or the list would free it a
    // second time. The remaining item moves down to index 0.
    cl::ComponentDeleter{}(first);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Items(0), second);

    bool renamed = false;
    second->SetOnInternalChange([&](cl::TObject*) { renamed = true; });
    second->SetName(u"ShowFade");
    EXPECT_TRUE(renamed);

    TseAnimationList other;
    // Moving to another list removes the item from the first, so two lists never both own it. It
    // is moved back below to show that the other list keeps no stale entry when the owner is
    // destroyed.
    second->SetParentComponent(&other);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(other.Count(), 1);
    second->SetParentComponent(list.get());
    list.reset(); // takes second with it
    EXPECT_EQ(other.Count(), 0);
}

TEST(TseAnimationTest, AFrozenControlThatGoesAwayIsForgotten) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    auto* panel = new wintest::ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 50, 40);
    TseAnimation animation;
    animation.FreezeControl(panel, cl::TRect{0, 0, 50, 40});
    ASSERT_TRUE(animation.IsControlFrozen());
    // Freed behind the item's back while frozen. The item must drop its pointer at that moment,
    // because Execute and Restore are still called below and would otherwise reach a dead control.
    cl::ComponentDeleter{}(panel);
    EXPECT_FALSE(animation.IsControlFrozen());
    animation.Execute();
    animation.Restore();
    EXPECT_EQ(FrozenControlCount(), 0);
}

TEST(TseAnimationTest, AnItemRefusedAFrozenControlLeavesTheOthersWindow) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    auto* panel = new wintest::ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 50, 40);
    TseAnimation first;
    // An unknown effect makes the later Execute finish at once, which keeps this test about
    // ownership of the freeze and not about playing.
    first.SetEffect(u"No such effect");
    first.FreezeControl(panel, cl::TRect{0, 0, 50, 40});
    TseLockControl* window = FreezeWindowOf(*panel);
    ASSERT_NE(window, nullptr);

    TseAnimation second;
    second.FreezeControl(panel, cl::TRect{0, 0, 50, 40});
    EXPECT_FALSE(second.IsControlFrozen());
    // Restoring an item that froze nothing must not take down the window put up by the first item.
    second.Restore();
    // Comparing the pointer shows that it is the same window and not a replacement.
    ASSERT_EQ(FreezeWindowOf(*panel), window);
    ASSERT_TRUE(first.IsControlFrozen());
    int finishes = 0;
    first.SetOnFinish([&](cl::TObject*) { ++finishes; });
    first.Execute();
    EXPECT_EQ(finishes, 1);
    first.Restore();
    EXPECT_EQ(FrozenControlCount(), 0);
}

TEST(TseAnimationTest, AFreezeWindowTakenAwayIsNoLongerHeld) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    auto* panel = new wintest::ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 50, 40);
    TseAnimation animation;
    animation.FreezeControl(panel, cl::TRect{0, 0, 50, 40});
    ASSERT_TRUE(animation.IsControlFrozen());
    // The window is removed from outside while the control itself stays alive. The item then
    // counts as not frozen, and Execute starts no play, so the start event stays silent.
    RemoveFreezeWindow(*panel);
    EXPECT_FALSE(animation.IsControlFrozen());
    int starts = 0;
    animation.SetOnStart([&](cl::TObject*) { ++starts; });
    animation.Execute();
    EXPECT_EQ(starts, 0);
    animation.Restore();
    EXPECT_EQ(FrozenControlCount(), 0);
}

// A rectangle in client coordinates is frozen where the client area lies in
// the window, cut at the client area's edge.
TEST(TseAnimationTest, AClientRectangleIsFrozenWhereTheClientLies) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    // A sizeable border gives the window a frame, so the client area starts below its top. Without
    // that gap, client and window coordinates could agree and a missing shift would go unnoticed.
    form->SetBorderStyle(cl::bsSizeable);
    const cl::TRect client = GetClientRectInWindow(*form);
    ASSERT_GT(client.Top, 0);
    // The first case only shifts: 50 by 30 at the client origin stays that size. The second
    // reaches past the client area on all four sides, as the form is only 200 by 120, and is cut
    // down to exactly that area.
    const struct {
        cl::TRect asked;
        cl::TRect frozen;
    } cases[] = {
        {{0, 0, 50, 30}, {client.Left, client.Top, client.Left + 50, client.Top + 30}},
        {{-10, -10, 500, 500}, client},
    };
    for (const auto& c : cases) {
        TseAnimation animation;
        animation.FreezeControlClient(form.get(), c.asked);
        ASSERT_TRUE(animation.IsControlFrozen());
        EXPECT_EQ(animation.FreezeRect(), c.frozen);
        EXPECT_EQ(animation.SourceImage()->Width(), c.frozen.Width());
        animation.Restore();
    }
    EXPECT_EQ(FrozenControlCount(), 0);
}

// The platform's tick and pump, counting the pumps once told to.
class CountingDriver : public TseEngineDriver {
public:
    // Wraps the default driver and forwards to it, so the play runs with real timing and real
    // messages.
    CountingDriver() : inner_(CreateDefaultEngineDriver()) {}
    bool counting = false;
    int pumps = 0;

    void SetTimerEnabled(bool enabled) override { inner_->SetTimerEnabled(enabled); }
    void Pump() override {
        // Counted before the inner pump runs. A pump that is already under way when counting is
        // switched on is therefore not included, and any count above zero means that the play
        // pumped again afterwards.
        if (counting) ++pumps;
        inner_->Pump();
    }

private:
    std::unique_ptr<TseEngineDriver> inner_;
};

// What a message handed on by the play's own pump does to the playing item:
// the form that owns it goes away, or the item is restored. Either way the
// play stops at once and nothing freed is touched afterwards.
TEST(TseAnimationTest, AnItemFreedOrRestoredWhileItPlaysStopsItsPlay) {
    for (const bool freeTheForm : {true, false}) {
        SCOPED_TRACE(freeTheForm ? "the form freed" : "the item restored");
        // The engine owns the driver once it is set. The raw pointer is kept to switch on and read
        // the counter, and stays valid until the previous driver is put back.
        auto* driver = new CountingDriver;
        std::unique_ptr<TseEngineDriver> platform = SetEngineDriver(std::unique_ptr<TseEngineDriver>(driver));
        // Puts the previous driver back even when an assertion leaves the test early. The form is
        // declared later, so it is destroyed before the drivers are swapped.
        const cl::ScopeGuard putBack([&] { SetEngineDriver(std::move(platform)); });
        FormPtr form(wintest::MakeShownForm(200, 120));
        auto* panel = new wintest::ColorPanel(form.get(), cl::clBlue);
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 80, 60);
        // Owned by the form, so freeing the form in the middle of the play frees the playing item
        // as well.
        auto* animation = new TseAnimation(form.get());
        animation->SetEffect(u"Fade");
        // Long compared with the timer interval of 1, so the interruption arrives well before the
        // play could end by itself.
        animation->SetTime(2000);
        animation->FreezeControl(panel, cl::TRect{0, 0, 80, 60});
        ASSERT_TRUE(animation->IsControlFrozen());
        int finishes = 0;
        animation->SetOnFinish([&](cl::TObject*) { ++finishes; });
        cl::TTimer interruption;
        interruption.SetEnabled(false);
        interruption.SetInterval(1);
        interruption.SetOnTimer([&](cl::TObject*) {
            // Switched off first so that the handler acts once. The timer and the driver belong to
            // neither the form nor the item, so both can still be used after the form has gone.
            interruption.SetEnabled(false);
            if (freeTheForm)
                form.reset();
            else
                animation->Restore();
            driver->counting = true;
        });
        // Armed from the start event, so the interruption cannot come before the play has begun.
        animation->SetOnStart([&](cl::TObject*) { interruption.SetEnabled(true); });
        animation->Execute();
        EXPECT_EQ(driver->pumps, 0);
        EXPECT_FALSE(AnySlotActive());
        EXPECT_EQ(FrozenControlCount(), 0);
        EXPECT_EQ(form.get() == nullptr, freeTheForm);
        // The item went with the form, so its pointer is dead and the checks below apply to the
        // restored case alone. There, a play cut short still reports its finish once.
        if (freeTheForm) continue;
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(animation->State(), asNormal);
        EXPECT_EQ(animation->DestImage(), nullptr);
    }
}

// A control with a parent is frozen by a child window that paints at once,
// pumping messages: a handler run there (a message posted to another form)
// frees the frozen control, its parent, its form or the freezing item, at
// once or by Release(), which frees once the freeze has returned. Nothing
// freed is touched, no freeze window stays over what is left, and an item
// that stays holds nothing frozen and freezes again.
TEST(TseAnimationTest, AHandlerInTheFreezeWindowsPumpMayFreeTheControlItsParentItsFormOrTheItem) {
    // Messages from WM_APP upwards are left to applications, so the system does not send this one
    // itself.
    constexpr UINT kFreeNow = WM_APP + 0x2E1;
    enum class Frees { Control, Parent, Form, Item };
    const struct {
        const char* name;
        Frees frees;
    } cases[] = {{"the frozen control", Frees::Control},
                 {"its parent", Frees::Parent},
                 {"its form", Frees::Form},
                 {"the item", Frees::Item}};
    // Two ways of freeing times four victims gives eight runs, each with fresh forms and flags.
    for (const bool released : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (released ? ", released" : ", freed at once"));
            FormPtr form(wintest::MakeShownForm(200, 120));
            form->Show();
            // The control sits inside the panel but is owned by the form, as are the panel and the
            // item, so freeing the form takes all three.
            auto* panel = new wintest::ColorPanel(form.get(), cl::clSilver);
            panel->SetParent(form.get());
            panel->SetBounds(5, 5, 150, 100);
            auto* control = new wintest::ColorPanel(form.get(), cl::clBlue);
            control->SetParent(panel);
            control->SetBounds(10, 10, 80, 60);
            auto* animation = new TseAnimation(form.get());
            bool controlFreed = false;
            bool itemFreed = false;
            // The watches record in plain flags what has been freed, since a pointer to a freed
            // component cannot be asked.
            new testing_support::FreeWatch(control, controlFreed);
            new testing_support::FreeWatch(animation, itemFreed);
            testing_support::FreedMemoryScrub scrub;
            // The handler lives on a separate form, so the message can still be handled to its end
            // after the tested form has been freed.
            FormPtr messenger(wintest::MakeShownForm(60, 40));
            bool acted = false;
            messenger->InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
                if (m.Msg != kFreeNow) return next(m);
                acted = true;
                cl::TComponent* freed = nullptr;
                switch (c.frees) {
                case Frees::Control:
                    freed = control;
                    break;
                case Frees::Parent:
                    freed = panel;
                    break;
                case Frees::Form:
                    freed = form.get();
                    break;
                case Frees::Item:
                    freed = animation;
                    break;
                }
                // Release only schedules the freeing, so there is no freed memory to scrub yet.
                // That is done after the release has run.
                if (released) {
                    freed->Release();
                    return;
                }
                // The form is freed through its smart pointer, which is thereby emptied and will
                // not free it again at the end of the run.
                if (c.frees == Frees::Form)
                    form.reset();
                else
                    cl::FreeComponent(freed);
                // Runs straight after the freeing, before control returns to the freeze code, so
                // that a later write through a stale pointer can show up. The sizes are those of
                // the objects that may have gone.
                scrub.Scrub(
                    {sizeof(wintest::ColorPanel), sizeof(TseAnimation), sizeof(TseLockControl), sizeof(cl::TForm)});
            });
            bool formFreed = false;
            bool panelFreed = false;
            new testing_support::FreeWatch(form.get(), formFreed);
            new testing_support::FreeWatch(panel, panelFreed);
            ::PostMessageW(messenger->Handle(), kFreeNow, 0, 0);
            // The message posted just before is still waiting in the queue, so the handler runs
            // when this call pumps messages.
            animation->FreezeControl(control, cl::TRect{0, 0, 80, 60});
            // Without this the remaining checks would pass even if the handler had never run
            // inside the freeze.
            ASSERT_TRUE(acted) << "the freeze pumped no message";
            if (released) {
                // A reference, so the wait below sees the flag change when the release finally
                // runs.
                const bool& freed = c.frees == Frees::Control  ? controlFreed
                                    : c.frees == Frees::Parent ? panelFreed
                                    : c.frees == Frees::Form   ? formFreed
                                                               : itemFreed;
                // Not inside the freeze's pump, which held it: once the loop turns.
                EXPECT_FALSE(freed) << "freed inside the freeze that held it";
                ASSERT_TRUE(wintest::PumpUntil([&freed] { return freed; })) << "the release never ran";
                // The released form has already destroyed itself, so the smart pointer has to give
                // up its address without freeing it.
                if (c.frees == Frees::Form) static_cast<void>(form.release());
                scrub.Scrub(
                    {sizeof(wintest::ColorPanel), sizeof(TseAnimation), sizeof(TseLockControl), sizeof(cl::TForm)});
            }
            EXPECT_EQ(FrozenControlCount(), 0) << "a freeze window stayed";
            EXPECT_TRUE(scrub.Untouched());
            // True also when the form went, because the form owns the item. Past this point the
            // item, and with it the form, is known to be alive.
            if (itemFreed) continue;
            EXPECT_FALSE(animation->IsControlFrozen());
            animation->Restore();
            // If the control was freed, the surviving form is frozen in its place. Either one
            // shows that the item is left fit for another freeze.
            cl::TControl* still = controlFreed ? static_cast<cl::TControl*>(form.get()) : control;
            animation->FreezeControl(still, cl::TRect{0, 0, 20, 20});
            EXPECT_TRUE(animation->IsControlFrozen());
            animation->Restore();
            EXPECT_EQ(FrozenControlCount(), 0);
        }
}
