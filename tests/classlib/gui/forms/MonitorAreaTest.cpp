// Monitor areas: Xvfb gives one 1280 x 1024 screen, so the nearest monitor of
// a window or point is that screen, with the system's work area inside it.
#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/forms/TScreen.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

TEST(MonitorArea, TheNearestMonitorIsTheScreenWithItsWorkArea) {
    const wintest::FormPtr form(wintest::MakeShownForm(100, 60));
    const HWND window = form->Handle();
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const cl::TRect workArea{work.left, work.top, work.right, work.bottom};
    const cl::TRect full{0, 0, 1280, 1024};
    EXPECT_EQ(cl::MonitorAreaOf(window, false), full);
    EXPECT_EQ(cl::MonitorAreaOf(window, true), workArea);
    EXPECT_EQ(cl::MonitorAreaAt({5000, -300}, false), full);
    EXPECT_EQ(cl::MonitorAreaAt({10, 10}, true), workArea);
    // The screen object answers the same.
    ASSERT_NE(cl::Screen, nullptr);
    EXPECT_EQ(cl::Screen->MonitorAreaOf(window), full);
    EXPECT_EQ(cl::Screen->MonitorWorkAreaOf(window), workArea);
}
