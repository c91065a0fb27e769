/*
 * Plays mouse gestures on a button in a shown form and checks the clicks raised, the mouse capture
 * and the logged messages. Each case has its own form, button and driver, so no press or click
 * count carries over to the next.
 */
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/StdControlTestSupport.h"

#include "controls/buttons/TNxButton.h"

#include <gtest/gtest.h>

#include <functional>

using testing_support::InputDriver;

// Real presses on a plain button: a release over it clicks, a release after
// dragging off does not, unless the pointer came back first.
TEST(InputDriverOnButton, ClickOnlyWhenReleasedOverTheButton) {
    struct Case {
        const char* name;
        // Each step reports success, and the && chains stop at the first that fails, so
        // ASSERT_TRUE ends the test before a half-played gesture is judged by its clicks.
        std::function<bool(InputDriver&)> play;
        int clicks;
    };
    const Case cases[] = {
        {"press and release", [](InputDriver& d) { return d.Click(); }, 1},
        {"press, drag off, release",
         [](InputDriver& d) {
             // The point (150, 60) is outside the button's 80 by 26 in both directions.
             return d.PressAndHold() && d.DragOff({150, 60}) && d.Release();
         },
         0},
        {"press, drag off, move back, release",
         [](InputDriver& d) {
             return d.PressAndHold() && d.DragOff({150, 60}) && d.MoveBack() && d.Release();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = stdtest::ShownForm(240, 120);
        auto* button = new nx::TNxButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(10, 10, 80, 26);
        int clicks = 0;
        button->OnClick = [&](cl::TObject*) { ++clicks; };
        InputDriver driver(*button);
        ASSERT_TRUE(c.play(driver));
        EXPECT_EQ(clicks, c.clicks);
        // The capture must be gone after the release, whether or not it clicked.
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_TRUE(driver.Log().ArrivedInOrder({WM_LBUTTONDOWN, WM_LBUTTONUP}));
    }
}

// While held, the button holds the mouse, so it hears the pointer leave it.
TEST(InputDriverOnButton, AHeldButtonHearsTheDragOff) {
    auto form = stdtest::ShownForm(240, 120);
    auto* button = new nx::TNxButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(10, 10, 80, 26);
    InputDriver driver(*button);
    ASSERT_TRUE(driver.PressAndHold());
    EXPECT_EQ(::GetCapture(), button->Handle());
    ASSERT_TRUE(driver.DragOff({150, 60}));
    const auto moves = driver.Log().Of(WM_MOUSEMOVE);
    ASSERT_FALSE(moves.empty());
    // WM_MOUSEMOVE carries client coordinates, so with the capture held the last move reads as a
    // point beyond the button's own size.
    EXPECT_EQ(moves.back().lParam, MAKELPARAM(150, 60));
}
