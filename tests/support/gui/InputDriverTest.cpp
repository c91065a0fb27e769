#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using testing_support::InputDriver;

namespace {

wintest::FormPtr ShownFormWithBox(wintest::ColorBox*& box) {
    wintest::FormPtr form(wintest::MakeShownForm(200, 120));
    box = new wintest::ColorBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(20, 20, 60, 40);
    form->Show();
    EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    return form;
}

} // namespace

// A windowless control hears each step through its parent, at its own
// coordinates, and the pointer leaves the form when the driver goes.
TEST(InputDriver, WindowlessTargetSeesEachStepInItsOwnCoordinates) {
    wintest::ColorBox* box = nullptr;
    const auto form = ShownFormWithBox(box);
    {
        InputDriver driver(*box);
        ASSERT_TRUE(driver.Hover({5, 6}));
        ASSERT_TRUE(driver.PressAndHold({30, 20}));
        EXPECT_TRUE(driver.Held());
        ASSERT_TRUE(driver.DragOff({100, 60}));
        ASSERT_TRUE(driver.MoveBack({10, 10}));
        ASSERT_TRUE(driver.Release());
        EXPECT_TRUE(driver.Log().ArrivedInOrder({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP}));
        const auto moves = driver.Log().Of(WM_MOUSEMOVE);
        ASSERT_FALSE(moves.empty());
        EXPECT_EQ(moves.front().lParam, MAKELPARAM(5, 6));
        EXPECT_EQ(driver.Log().Of(WM_LBUTTONDOWN).front().lParam, MAKELPARAM(30, 20));
        EXPECT_EQ(driver.Log().Of(WM_LBUTTONUP).front().lParam, MAKELPARAM(10, 10));
    }
    EXPECT_GE(::GetKeyState(VK_LBUTTON), 0);
    POINT parked{};
    ::GetCursorPos(&parked);
    EXPECT_EQ(::WindowFromPoint(parked) == form->Handle(), false);
}

// A step the target cannot see fails the test in bounded time and names itself.
TEST(InputDriver, AStepNotSeenFailsNamingIt) {
    wintest::ColorBox* box = nullptr;
    const auto form = ShownFormWithBox(box);
    auto* covered = new wintest::ColorBox(form.get());
    covered->SetParent(form.get());
    covered->SetBounds(100, 20, 40, 40);
    covered->SetVisible(false); // under the pointer, the form hears it instead
    InputDriver driver(*covered, 300);
    EXPECT_NONFATAL_FAILURE(driver.Hover(), "step \"hover\" not seen within 300 ms");
}

// A caption drag runs the platform's move loop inside the press: the script
// plays from a helper thread while that loop takes its steps.
TEST(InputDriver, PlaysThroughTheMoveLoopOfACaptionDrag) {
    BOOL fullDrag = FALSE;
    ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &fullDrag, 0);
    ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
    wintest::FormPtr form(wintest::MakeShownForm(200, 120));
    form->Show();
    EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    RECT frame{};
    ::GetWindowRect(form->Handle(), &frame);
    const cl::TPoint grip{frame.left + 60, frame.top + ::GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
    ASSERT_EQ(::SendMessageW(form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(grip.X, grip.Y)), HTCAPTION);
    {
        InputDriver driver(*form);
        EXPECT_TRUE(driver.PlayThroughModalLoop({{"over the caption", grip, 0},
                                                 {"press", grip, MOUSEEVENTF_LEFTDOWN},
                                                 {"drag", {grip.X + 40, grip.Y + 30}, 0},
                                                 {"release", {grip.X + 40, grip.Y + 30}, MOUSEEVENTF_LEFTUP}}));
    }
    RECT moved{};
    ::GetWindowRect(form->Handle(), &moved);
    EXPECT_EQ(moved.left - frame.left, 40);
    EXPECT_EQ(moved.top - frame.top, 30);
    ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, fullDrag, nullptr, 0);
}
