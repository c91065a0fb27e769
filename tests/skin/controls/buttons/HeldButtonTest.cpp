// A held repeating button of either kind (the windowed push button, the
// windowless tool button) by real input under Wine: it repeats at its
// RepeatInterval, and once the hold is lost (the mouse taken from it, the
// button hidden or disabled) it clicks no more, paints up, and neither a
// pointer passing over it nor a press begun elsewhere and released over it
// clicks it.
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/controls/HoldLossCases.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using skincontrols::SkinButtonProperties;

// The button's behaviour, for asking whether its repeat still runs.
template <class Button>
class WithBehaviour : public Button {
public:
    using Button::Behaviour;
    using Button::Button;
};

// A button on the form and what the test reads of it.
struct HeldButton {
    cl::TControl* control = nullptr;
    SkinButtonProperties* button = nullptr;
    nx::ButtonBehaviour* behaviour = nullptr;

    // The window that holds the mouse for it while it is pressed.
    cl::TWinControl& Holder() const {
        if (auto* windowed = dynamic_cast<cl::TWinControl*>(control)) return *windowed;
        return *control->Parent();
    }
    // Its middle in the holder's client coordinates.
    cl::TPoint MiddleInHolder() const {
        const cl::TPoint middle{control->Width() / 2, control->Height() / 2};
        if (&Holder() == control) return middle;
        return {control->Left() + middle.X, control->Top() + middle.Y};
    }
    bool PaintsDown() const { return button->CurrentFace().Face == skinmodel::StateFace::Down; }
};

struct HeldKind {
    const char* name;
    std::function<HeldButton(cl::TForm& form)> place;
    // Makes the button one that stays down (checked mode, or a group whose
    // buttons may all be up), and puts it down.
    std::function<void(cl::TControl& button, bool checkedMode)> putDown;
};

template <class Button>
void PutDownStaying(cl::TControl& control, bool checkedMode) {
    auto& button = dynamic_cast<Button&>(control);
    button.SetRepeatMode(false);
    if (checkedMode) {
        button.SetCheckedMode(true);
    } else {
        button.SetGroupIndex(1);
        button.SetAllowAllUp(true);
    }
    button.SetDown(true);
}

template <class Button>
HeldButton PlaceHeld(cl::TForm& form, skincore::TbsSkinData* skin) {
    auto* button = new WithBehaviour<Button>(&form);
    button->SetParent(&form);
    button->SetBounds(20, 20, 75, 25);
    button->SetSkinData(skin);
    button->SetCaption(u"Next");
    button->SetRepeatMode(true);
    return {button, button, &button->Behaviour()};
}

class HeldButtonTest : public ::testing::Test {
public:
    // A form of its own for each case, and a panel on it away from the button.
    HeldButton Show(const HeldKind& kind) {
        form.reset(wintest::MakeShownForm(300, 120));
        form->Show();
        other = new wintest::ColorPanel(form.get());
        other->SetParent(form.get());
        other->SetBounds(150, 60, 100, 40);
        HeldButton placed = kind.place(static_cast<cl::TForm&>(*form));
        placed.control->OnClick = [this](cl::TObject*) {
            ++clicks;
            if (onClick) onClick();
        };
        return placed;
    }

    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    const HeldKind kinds[2] = {
        {"push button", [this](cl::TForm& f) { return PlaceHeld<skincontrols::TbsSkinButton>(f, skin.get()); },
         PutDownStaying<skincontrols::TbsSkinButton>},
        {"tool button", [this](cl::TForm& f) { return PlaceHeld<skincontrols::TbsSkinSpeedButton>(f, skin.get()); },
         PutDownStaying<skincontrols::TbsSkinSpeedButton>},
    };
    wintest::FormPtr form;
    wintest::FormPtr elsewhere;
    cl::TWinControl* other = nullptr;
    cl::TWinControl* focusTaker = nullptr;
    int clicks = 0;
    std::function<void()> onClick;
};

// The pointer resting on the button with no mouse button down, then a press
// on the bare form released over the button: neither clicks it, and it paints up.
void ExpectIdleAfterwards(const HeldButton& placed, cl::TWinControl& bare, const int& clicks) {
    const int before = clicks;
    {
        testing_support::InputDriver hover(*placed.control);
        ASSERT_TRUE(hover.Hover());
        // What clicks a held button is its repeat timer: the hover has not
        // started it again, so nothing can click it after these messages.
        wintest::App().ProcessMessages();
        EXPECT_EQ(placed.behaviour->RepeatTimer(), nullptr) << "the pointer resting on it started the repeat";
        EXPECT_EQ(clicks, before) << "the pointer resting on it clicked it";
        EXPECT_FALSE(placed.PaintsDown()) << "it paints pressed with no button down";
    }
    const cl::TPoint over = placed.control->ClientToScreen({5, 5});
    ASSERT_TRUE(testing_support::MouseTaken(bare.ClientToScreen({5, 5}), MOUSEEVENTF_LEFTDOWN));
    ASSERT_TRUE(testing_support::MouseTaken(over));
    ASSERT_TRUE(testing_support::MouseTaken(over, MOUSEEVENTF_LEFTUP));
    EXPECT_EQ(clicks, before) << "a press on the form released over it clicked it";
    testing_support::ParkPointer();
}

TEST_F(HeldButtonTest, AHeldButtonLetsGoWhenTheMouseIsTakenFromIt) {
    for (const HeldKind& kind : kinds)
        for (const skintest::HoldLossCase& c : skintest::kHoldLossCases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.what);
            const HeldButton placed = Show(kind);
            clicks = 0;
            const int after = skintest::StepsAfterTheHoldWasLost(
                placed.Holder(), *other, placed.MiddleInHolder(), c, [this] { return clicks; }, onClick);
            EXPECT_EQ(after, 0) << "clicks after the hold was lost";
            EXPECT_EQ(placed.behaviour->RepeatTimer(), nullptr) << "the repeat still runs";
            EXPECT_FALSE(placed.PaintsDown());
            ExpectIdleAfterwards(placed, *other, clicks);
        }
}

// A repeating button whose click shows a modal form, held on: the form takes
// the mouse from it, so its repeat stops while the form shows (its click does
// not run again inside itself) and the release after the form closed does
// not click it.
TEST_F(HeldButtonTest, AModalFormItsOwnClickShowsEndsTheHold) {
    for (const HeldKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const HeldButton placed = Show(kind);
        clicks = 0;
        int depth = 0;
        int reentered = 0;
        bool shown = false;
        onClick = [&] {
            if (depth > 0) {
                ++reentered;
                return;
            }
            if (std::exchange(shown, true)) return;
            ++depth;
            wintest::FormPtr dialog(new cl::TForm(&wintest::App()));
            dialog->SetBounds(460, 200, 200, 120);
            // The form stays until the repeat stopped or ran the click again.
            cl::TTimer watch;
            watch.SetInterval(10);
            watch.SetOnTimer([&](cl::TObject*) {
                if (placed.behaviour->RepeatTimer() == nullptr || reentered > 0) dialog->SetModalResult(cl::mrOk);
            });
            watch.SetEnabled(true);
            dialog->ShowModal();
            --depth;
        };
        testing_support::InputDriver input(*placed.control);
        ASSERT_TRUE(input.PressAndHold());
        ASSERT_TRUE(wintest::PumpUntil([&] { return shown && depth == 0; }, 5000)) << "the modal form never closed";
        EXPECT_EQ(reentered, 0) << "its click ran again inside itself";
        const int before = clicks;
        ASSERT_TRUE(input.Release());
        EXPECT_EQ(clicks, before) << "the release after the modal form clicked it";
        EXPECT_FALSE(placed.PaintsDown());
        onClick = nullptr;
    }
}

// A button that stays down, under a release whose press began on the bare
// form: it stays down and does not click; its own press and release then put
// it up with a click.
TEST_F(HeldButtonTest, AReleaseWhosePressBeganElsewhereLeavesADownButtonDown) {
    for (const HeldKind& kind : kinds)
        for (const bool checkedMode : {true, false}) {
            SCOPED_TRACE(std::string(kind.name) + (checkedMode ? ", checked mode" : ", a group that may be all up"));
            const HeldButton placed = Show(kind);
            kind.putDown(*placed.control, checkedMode);
            clicks = 0;
            const cl::TPoint over = placed.control->ClientToScreen({10, 10});
            ASSERT_TRUE(testing_support::MouseTaken(form->ClientToScreen({270, 10}), MOUSEEVENTF_LEFTDOWN));
            ASSERT_TRUE(testing_support::MouseTaken(over));
            ASSERT_TRUE(testing_support::MouseTaken(over, MOUSEEVENTF_LEFTUP));
            EXPECT_TRUE(placed.button->Down()) << "the release put it up";
            EXPECT_EQ(clicks, 0) << "the release clicked it";
            testing_support::InputDriver input(*placed.control);
            ASSERT_TRUE(input.Click({10, 10}));
            EXPECT_FALSE(placed.button->Down());
            EXPECT_EQ(clicks, 1);
        }
}

// A checked-mode button whose click on the press shows a modal form, the
// mouse button let go while the form shows: the button stays down, and the
// next click puts it up with a click, as after any press.
TEST_F(HeldButtonTest, ACheckedModeButtonWhosePressLostItsHoldGoesUpOnTheNextClick) {
    for (const HeldKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const HeldButton placed = Show(kind);
        kind.putDown(*placed.control, true);
        placed.button->RefreshButton();
        ASSERT_FALSE(placed.button->Down());
        clicks = 0;
        onClick = [this] {
            if (clicks == 1) skintest::ShowModalAndLetGo();
        };
        // The press alone: the mouse button comes up over the modal form.
        const cl::TPoint over = placed.control->ClientToScreen({10, 10});
        ASSERT_TRUE(testing_support::MouseTaken(over));
        ASSERT_TRUE(testing_support::MouseTaken(over, MOUSEEVENTF_LEFTDOWN));
        ASSERT_TRUE(wintest::PumpUntil([&] { return clicks == 1; }));
        onClick = nullptr;
        EXPECT_TRUE(placed.button->Down());
        EXPECT_EQ(clicks, 1);
        testing_support::InputDriver input(*placed.control);
        ASSERT_TRUE(input.Click({10, 10}));
        EXPECT_FALSE(placed.button->Down()) << "the release it waited for never came, and it still waits";
        EXPECT_EQ(clicks, 2);
    }
}

// The button held until it repeats, then disabled or hidden under the held
// mouse button, which is let go; the button back: no click came after, and a
// click on it clicks once.
TEST_F(HeldButtonTest, AButtonDisabledOrHiddenWhileHeldStopsClicking) {
    enum class Away { Disabled, Hidden };
    for (const HeldKind& kind : kinds)
        for (const Away away : {Away::Disabled, Away::Hidden}) {
            SCOPED_TRACE(std::string(kind.name) + (away == Away::Disabled ? ", disabled" : ", hidden"));
            const HeldButton placed = Show(kind);
            placed.button->SetRepeatInterval(30);
            clicks = 0;
            int held = 0;
            {
                testing_support::InputDriver input(*placed.control);
                ASSERT_TRUE(input.PressAndHold());
                ASSERT_TRUE(wintest::PumpUntil([&] { return clicks >= 3; })) << "it never repeated";
                if (away == Away::Disabled)
                    placed.control->SetEnabled(false);
                else
                    placed.control->SetVisible(false);
                held = clicks;
                EXPECT_FALSE(wintest::PumpUntil([&] { return clicks > held; }, 500)) << "it clicked while away";
                // The driver lets go of the mouse button where the pointer is.
            }
            EXPECT_EQ(clicks, held) << "the release clicked it";
            if (away == Away::Disabled)
                placed.control->SetEnabled(true);
            else
                placed.control->SetVisible(true);
            EXPECT_FALSE(placed.PaintsDown());
            testing_support::InputDriver input(*placed.control);
            ASSERT_TRUE(input.Click());
            ASSERT_TRUE(wintest::PumpUntil([&] { return clicks > held; }));
            EXPECT_EQ(clicks, held + 1);
        }
}

// The button held until it repeats, then what holds it taken away without a
// word to the button itself (its panel or form hidden or disabled), or the
// push button's focus taken (moved by code, or another window activated):
// the repeat stops, the button paints up, and the release does not click.
TEST_F(HeldButtonTest, AHeldButtonStopsWhenItsContainerOrFormGoesOrItLosesTheFocus) {
    struct Case {
        const char* what;
        std::function<void(HeldButtonTest& test, cl::TWinControl& container)> away;
        std::function<void(HeldButtonTest& test, cl::TWinControl& container)> back;
        bool pushButtonOnly;
    };
    const Case cases[] = {
        {"its panel hidden", [](HeldButtonTest&, cl::TWinControl& c) { c.SetVisible(false); },
         [](HeldButtonTest&, cl::TWinControl& c) { c.SetVisible(true); }, false},
        {"its panel disabled", [](HeldButtonTest&, cl::TWinControl& c) { c.SetEnabled(false); },
         [](HeldButtonTest&, cl::TWinControl& c) { c.SetEnabled(true); }, false},
        {"its form hidden", [](HeldButtonTest& t, cl::TWinControl&) { t.form->Hide(); },
         [](HeldButtonTest& t, cl::TWinControl&) { t.form->Show(); }, false},
        {"its form disabled", [](HeldButtonTest& t, cl::TWinControl&) { t.form->SetEnabled(false); },
         [](HeldButtonTest& t, cl::TWinControl&) { t.form->SetEnabled(true); }, false},
        {"the focus moved by code", [](HeldButtonTest& t, cl::TWinControl&) { t.focusTaker->SetFocus(); }, {}, true},
        {"another window activated",
         [](HeldButtonTest& t, cl::TWinControl&) {
             t.elsewhere.reset(wintest::MakeShownForm(120, 80));
             t.elsewhere->SetBounds(500, 300, 160, 120);
             t.elsewhere->Show();
             SetForegroundWindow(t.elsewhere->Handle());
             SetActiveWindow(t.elsewhere->Handle());
         },
         [](HeldButtonTest& t, cl::TWinControl&) { t.elsewhere.reset(); }, true},
    };
    for (const HeldKind& kind : kinds)
        for (const Case& c : cases) {
            if (c.pushButtonOnly && &kind != &kinds[0]) continue;
            SCOPED_TRACE(std::string(kind.name) + ", " + c.what);
            form.reset(wintest::MakeShownForm(300, 120));
            form->Show();
            other = new wintest::ColorPanel(form.get());
            other->SetParent(form.get());
            other->SetBounds(200, 60, 90, 40);
            auto* panel = new wintest::ColorPanel(form.get(), cl::clSilver);
            panel->SetParent(form.get());
            panel->SetBounds(5, 5, 150, 100);
            focusTaker = new wintest::KeyTarget(form.get());
            focusTaker->SetParent(form.get());
            focusTaker->SetBounds(200, 10, 40, 20);
            HeldButton placed = kind.place(static_cast<cl::TForm&>(*form));
            placed.control->SetParent(panel);
            placed.control->OnClick = [this](cl::TObject*) { ++clicks; };
            placed.button->SetRepeatInterval(30);
            clicks = 0;
            int held = 0;
            {
                testing_support::InputDriver input(*placed.control);
                ASSERT_TRUE(input.PressAndHold());
                ASSERT_TRUE(wintest::PumpUntil([&] { return clicks >= 3; })) << "it never repeated";
                c.away(*this, *panel);
                held = clicks;
                EXPECT_FALSE(wintest::PumpUntil([&] { return clicks > held; }, 500)) << "it clicked while away";
                EXPECT_EQ(placed.behaviour->RepeatTimer(), nullptr) << "the repeat still runs";
                EXPECT_FALSE(placed.PaintsDown());
                if (c.back) c.back(*this, *panel);
                // The driver lets go of the mouse button where the pointer is.
            }
            wintest::App().ProcessMessages();
            EXPECT_EQ(clicks, held) << "the release clicked it";
            testing_support::InputDriver input(*placed.control);
            ASSERT_TRUE(input.Click());
            ASSERT_TRUE(wintest::PumpUntil([&] { return clicks > held; }));
            EXPECT_EQ(clicks, held + 1);
        }
}

// The button held until it repeats, and its third click moves its panel into
// another form, where the button goes on under the held mouse button: once
// that is let go no click comes, the button paints up, and in its new form a
// click clicks it once.
TEST_F(HeldButtonTest, AButtonWhoseClickMovesItsContainerToAnotherFormStopsAtTheRelease) {
    for (const HeldKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        form.reset(wintest::MakeShownForm(300, 120));
        form->Show();
        elsewhere.reset(wintest::MakeShownForm(300, 120));
        elsewhere->SetBounds(420, 100, 320, 160);
        elsewhere->Show();
        auto* panel = new wintest::ColorPanel(form.get(), cl::clSilver);
        panel->SetParent(form.get());
        panel->SetBounds(5, 5, 150, 100);
        HeldButton placed = kind.place(static_cast<cl::TForm&>(*form));
        placed.control->SetParent(panel);
        placed.button->SetRepeatInterval(30);
        clicks = 0;
        placed.control->OnClick = [&](cl::TObject*) {
            if (++clicks == 3) panel->SetParent(elsewhere.get());
        };
        {
            testing_support::InputDriver input(*placed.control);
            ASSERT_TRUE(input.PressAndHold());
            ASSERT_TRUE(wintest::PumpUntil([&] { return clicks >= 3; })) << "it never repeated";
            ASSERT_EQ(panel->Parent(), elsewhere.get());
            // The driver lets go of the mouse button where the pointer is.
        }
        const int released = clicks;
        EXPECT_FALSE(wintest::PumpUntil([&] { return clicks > released; }, 500)) << "it clicked after the release";
        EXPECT_EQ(placed.behaviour->RepeatTimer(), nullptr) << "the repeat still runs";
        EXPECT_FALSE(placed.PaintsDown());
        testing_support::InputDriver input(*placed.control);
        ASSERT_TRUE(input.Click());
        ASSERT_TRUE(wintest::PumpUntil([&] { return clicks > released; }));
        EXPECT_EQ(clicks, released + 1);
    }
}

// Both kinds start at 100 ms between repeated clicks and take the interval
// they are given.
TEST_F(HeldButtonTest, EachKindRepeatsAtItsRepeatInterval) {
    for (const HeldKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const HeldButton placed = Show(kind);
        EXPECT_EQ(placed.button->RepeatInterval(), 100);
        placed.button->SetRepeatInterval(30);
        EXPECT_EQ(placed.button->RepeatInterval(), 30);
        clicks = 0;
        testing_support::InputDriver input(*placed.control);
        ASSERT_TRUE(input.PressAndHold());
        ASSERT_TRUE(wintest::PumpUntil([&] { return clicks >= 2 && placed.behaviour->RepeatTimer() != nullptr; }));
        const cl::TTimer* timer = placed.behaviour->RepeatTimer();
        ASSERT_NE(timer, nullptr);
        EXPECT_LE(timer->Interval(), 30u) << "the wait to the next repeated click";
        ASSERT_TRUE(input.Release());
    }
}

} // namespace
