// Waiting for a window just shown to reach the screen. Under Wine the X server
// maps a new window a little later; what is painted before that is lost, and a
// capture then reads black, so tests that read the screen wait for the first
// pixels of the window's own.
#pragma once

#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <windows.h>

namespace wintest {

// Pumps, repainting the window, until its capture shows anything but black or
// timeoutMs passed; returns whether it did.
inline bool WaitUntilOnScreen(HWND window, int timeoutMs = 3000) {
    return PumpUntil(
        [window] {
            ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(window);
            for (int y = 0; y < shot.Height(); y += 4)
                for (int x = 0; x < shot.Width(); x += 4)
                    if (shot.Pixel(x, y) != 0) return true;
            return false;
        },
        timeoutMs);
}

// Reads the window from the screen until the check passes on the capture or
// timeoutMs passed, and returns the last capture: a repaint reaches the X
// server a little later under load.
template <typename Check>
testing_support::ScreenCapture CaptureWhen(HWND window, Check check, int timeoutMs = 1000) {
    testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(window);
    PumpUntil(
        [&] {
            shot = testing_support::ScreenCapture::FromWindow(window);
            return check(shot);
        },
        timeoutMs);
    return shot;
}

} // namespace wintest
