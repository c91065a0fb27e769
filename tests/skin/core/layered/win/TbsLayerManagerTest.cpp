// The glow window: its fade, its styles, that it never takes activation or
// focus, and what it looks like over a window.
#include "skin/core/layered/win/TbsLayerManager.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TCustomControl.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/core/layered/win/TbsLayerWindow.h"
#include "tests/skin/core/platform/ScopedSkinUtils.h"
#include "tests/skin/core/platform/TestLibraryLoader.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <climits>
#include <vector>

using namespace skincore;

namespace {

// Screenshots of these tests share one subfolder, so a name passed here is relative to skin_core.
std::string LayerShotPath(const std::string& name) {
    return testing_support::ScreenshotPath("skin_core/" + name);
}

// A 60 x 40 glow: an orange ring whose mask is white on the ring, black inside.
struct Glow {
    cl::TBitmap image;
    cl::TBitmap mask;
    // The image is solid orange and the ring exists only in the mask. The white fill must come
    // before the black one: black covers 6..54 by 6..34 and leaves a white border 6 pixels wide on
    // each side of the 60 x 40 area.
    Glow() {
        image.SetSize(60, 40);
        mask.SetSize(60, 40);
        image.Canvas().Brush().SetColor(cl::MakeColor(255, 140, 0));
        image.Canvas().FillRect(cl::Rect(0, 0, 60, 40));
        mask.Canvas().Brush().SetColor(cl::clWhite);
        mask.Canvas().FillRect(cl::Rect(0, 0, 60, 40));
        mask.Canvas().Brush().SetColor(cl::clBlack);
        mask.Canvas().FillRect(cl::Rect(6, 6, 54, 34));
    }
};

// The window list arrives through param as a pointer to the caller's vector. Checking the process
// as well as the class name keeps glows of other running programs out of the count.
BOOL CALLBACK CollectGlowWindow(HWND window, LPARAM param) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    if (process == ::GetCurrentProcessId() && std::wstring(name) == L"TbsLayerWindow")
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    // TRUE keeps the enumeration going; FALSE would stop it at the first window and hide
    // duplicates.
    return TRUE;
}

std::vector<HWND> GlowWindows() {
    // EnumWindows returns only after the last callback, so handing it the address of a local is
    // fine.
    std::vector<HWND> found;
    ::EnumWindows(CollectGlowWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Drives the fade by hand instead of waiting for real time, and records the alpha after each tick.
// The loop ends when the manager switches its own timer off; the limit of 300 ends it for a fade
// that never stops, since even steps of 1 need only 255 ticks. A timer that is already off gives
// an empty list.
std::vector<int> FadeTicks(TbsLayerManager& manager) {
    std::vector<int> ticks;
    for (int i = 0; i < 300 && manager.Timer().Enabled(); ++i) {
        manager.Timer().Fire();
        ticks.push_back(manager.BeginAlphaBlendValue());
    }
    return ticks;
}

// Without the platform's layered-window update the picture never reaches the
// window, and the fade runs to its end all the same.
TEST(TbsLayerManagerTests, FadesInByTenthsAndStops) {
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound ? "UpdateLayeredWindow bound" : "UpdateLayeredWindow missing");
        TestLibraryLoader loader(&SystemLibraryLoader());
        if (!bound) loader.SetMissing("UpdateLayeredWindow");
        // Declared before the manager so that it is destroyed after it: the manager lives its
        // whole life under these bindings.
        const ScopedSkinUtils scope(loader);
        Glow glow;
        TbsLayerManager manager;
        EXPECT_FALSE(manager.Timer().Enabled());
        EXPECT_EQ(manager.Timer().Interval(), 25u);
        manager.Show(100, 100, glow.image, glow.mask, 255);
        EXPECT_TRUE(manager.IsVisible());
        // The step is a tenth of the end value in whole numbers, 255 / 10 = 25. Ten steps reach
        // 250, and the eleventh would give 275 but is held at 255.
        EXPECT_EQ(manager.StepAlphaBlendValue(), 25);
        EXPECT_EQ(FadeTicks(manager), (std::vector<int>{25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 255}));
        EXPECT_FALSE(manager.Timer().Enabled());
    }
}

TEST(TbsLayerManagerTests, SmallAndZeroAlpha) {
    Glow glow;
    TbsLayerManager manager;
    // A tenth of 7 is 0 in whole numbers, which would never reach the end, so the fade must move
    // by at least 1 a tick.
    manager.Show(100, 100, glow.image, glow.mask, 7);
    EXPECT_EQ(FadeTicks(manager), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Showing again without hiding starts a new fade. With an end value of 0 the timer still runs
    // for one tick, which finds the end reached and stops it.
    manager.Show(100, 100, glow.image, glow.mask, 0);
    EXPECT_EQ(FadeTicks(manager), (std::vector<int>{0}));
    EXPECT_FALSE(manager.Timer().Enabled());
}

// A skin's alpha outside 0..255 is held to that range, not wrapped into a
// byte (300 would end nearly invisible, -5 nearly opaque).
TEST(TbsLayerManagerTests, AnAlphaOutsideAByteIsHeldToIt) {
    const struct {
        int given;
        // 256 is the first value past the range, and the two INT limits would expose arithmetic
        // that overflows before the value is clamped.
        int end;
    } cases[] = {{300, 255}, {256, 255}, {-5, 0}, {INT_MIN, 0}, {INT_MAX, 255}};
    Glow glow;
    TbsLayerManager manager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        manager.Show(100, 100, glow.image, glow.mask, c.given);
        EXPECT_EQ(manager.EndAlphaBlendValue(), c.end);
        const std::vector<int> ticks = FadeTicks(manager);
        // back() on an empty vector is undefined, so an empty list has to end the test here.
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.back(), c.end);
        EXPECT_TRUE(std::all_of(ticks.begin(), ticks.end(), [](int a) { return a >= 0 && a <= 255; }));
        EXPECT_FALSE(manager.Timer().Enabled());
    }
}

TEST(TbsLayerManagerTests, TheRealTimerFadesToTheEnd) {
    Glow glow;
    TbsLayerManager manager;
    manager.Show(100, 100, glow.image, glow.mask, 200);
    // Here the message loop delivers the ticks. Steps of 20 need ten of them, nominally 250 ms at
    // the 25 ms interval.
    EXPECT_TRUE(wintest::PumpUntil([&] { return !manager.Timer().Enabled(); }));
    EXPECT_EQ(manager.BeginAlphaBlendValue(), 200);
}

TEST(TbsLayerManagerTests, ShowingTwiceLeavesOneWindowAndHideLeavesNone) {
    Glow glow;
    TbsLayerManager manager;
    manager.Show(100, 100, glow.image, glow.mask, 255);
    // The second call moves the glow while the first fade is still pending; neither a second
    // window nor the old one beside it may remain.
    manager.Show(120, 110, glow.image, glow.mask, 255);
    EXPECT_EQ(GlowWindows().size(), 1u);
    manager.Hide();
    EXPECT_TRUE(GlowWindows().empty());
    EXPECT_FALSE(manager.IsVisible());
    EXPECT_EQ(manager.LayerWindow(), nullptr);
    EXPECT_EQ(manager.Bmp(), nullptr);
    // Hiding twice and updating while nothing is shown must do nothing, and above all must not
    // create a window again.
    manager.Hide();
    manager.Update();
    EXPECT_TRUE(GlowWindows().empty());
}

TEST(TbsLayerManagerTests, WindowStylesAndTopMostMode) {
    Glow glow;
    TbsLayerManager manager;
    manager.Show(100, 100, glow.image, glow.mask, 255);
    const HWND window = manager.LayerWindow()->Handle();
    // The platform adds WS_CLIPSIBLINGS to every top-level window.
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)) & ~DWORD(WS_CLIPSIBLINGS),
              DWORD(WS_POPUP | WS_VISIBLE));
    // The comparison is exact and WS_EX_NOACTIVATE is not in the set. Refusing activation
    // therefore rests on the answer to WM_MOUSEACTIVATE checked below, and letting clicks through
    // on WS_EX_TRANSPARENT together with WS_EX_LAYERED.
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)),
              DWORD(WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_LAYERED | WS_EX_TOPMOST));
    EXPECT_NE(::GetClassLongPtrW(window, GCL_STYLE) & CS_SAVEBITS, 0u);
    EXPECT_EQ(::SendMessageW(window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(window), HTCLIENT), MA_NOACTIVATE);
    // The mode changes while the glow is up, and the checks after Update use the handle read
    // before it, so the same window has to survive the change.
    manager.SetTopMostMode(false);
    manager.Update();
    EXPECT_EQ(::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    // A destroyed window would also read as an extended style of 0, so this check shows that the
    // style was really removed from a living one.
    EXPECT_TRUE(::IsWindowVisible(window));
}

// A click on the glow's opaque ring goes through to the form below it, which
// stays the foreground window with the focus.
TEST(TbsLayerManagerTests, ClickThroughLeavesFocusAndForeground) {
    wintest::App();
    cl::TCustomControl form;
    form.SetBounds(200, 200, 300, 200);
    form.SetColor(cl::MakeColor(240, 240, 240));
    form.HandleNeeded();
    int releases = 0;
    // Counts button releases that reach the form and passes every message on, so the form behaves
    // as usual.
    form.InstallWindowProcHook([&releases](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_LBUTTONUP) ++releases;
        next(m);
    });
    // Writing the whole style also clears WS_VISIBLE, hence the ShowWindow afterwards.
    // SWP_FRAMECHANGED makes the system apply the new frame.
    const HWND formWindow = form.Handle();
    ::SetWindowLongPtrW(formWindow, GWL_STYLE, WS_OVERLAPPEDWINDOW);
    ::SetWindowPos(formWindow, nullptr, 200, 200, 300, 200, SWP_FRAMECHANGED | SWP_NOZORDER);
    ::ShowWindow(formWindow, SW_SHOW);
    ::SetForegroundWindow(formWindow);
    ::SetFocus(formWindow);
    // The foreground change may take a while to arrive, and without it the comparisons at the end
    // would prove nothing.
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetForegroundWindow() == formWindow; }));
    ASSERT_TRUE(wintest::WaitUntilOnScreen(formWindow));
    const HWND foreground = ::GetForegroundWindow();
    const HWND focus = ::GetFocus();
    Glow glow;
    TbsLayerManager manager;
    // The glow covers 300..360 by 280..320, wholly inside the form's 200..500 by 200..400.
    manager.Show(300, 280, glow.image, glow.mask, 255);
    // Pixel (2, 2) lies on the 6 pixel ring. Captured pixels have red in the high byte, so 255,
    // 140, 0 reads as 0xFF8C00.
    const auto orangeRing = [](const testing_support::ScreenCapture& shot) { return shot.Pixel(2, 2) == 0xFF8C00u; };
    wintest::CaptureWhen(manager.LayerWindow()->Handle(), orangeRing, 3000);
    // The click waits for the end of the fade, when the ring is fully opaque.
    EXPECT_TRUE(wintest::PumpUntil([&] { return !manager.Timer().Enabled(); }));
    testing_support::ScreenCapture::FromScreen(RECT{180, 180, 520, 420}).SavePng(LayerShotPath("layered_glow.png"));
    ::SetCursorPos(302, 282);
    // The events carry no position and act where the cursor was just put, 2 pixels into the ring.
    // Sending both in one call keeps other input from slipping between press and release.
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, clicks, sizeof(INPUT));
    // Waiting for the release means the whole click has been handled before foreground and focus
    // are compared.
    EXPECT_TRUE(wintest::PumpUntil([&] { return releases > 0; }));
    EXPECT_EQ(::GetForegroundWindow(), foreground);
    EXPECT_EQ(::GetFocus(), focus);
    EXPECT_NE(::GetForegroundWindow(), manager.LayerWindow()->Handle());
    EXPECT_NE(::GetFocus(), manager.LayerWindow()->Handle());
}

} // namespace
