// Reading the screen once it shows what a test is after. Under Wine the X
// server maps a new window a little later, and a repaint reaches it a little
// after the window painted (what is painted before a window is mapped is
// lost, and a capture then reads black): tests that read the screen wait for
// the window's own pixels, for what the control paints, or for a picture that
// holds still.
#pragma once

#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/TWinControl.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace wintest {

// Pumps, repainting the window, until its capture shows anything but black or
// timeoutMs passed; returns whether it did. What was queued is handled first,
// whether or not the window is on the screen already.
inline bool WaitUntilOnScreen(HWND window, int timeoutMs = 3000) {
    App().ProcessMessages();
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

// Whether two captures hold the same pixels.
inline bool SamePixels(const testing_support::ScreenCapture& a, const testing_support::ScreenCapture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// Pumps until the window shows something and has shown the same for stillMs
// (a fade, an animation or a late paint has ended), or timeoutMs passed;
// returns whether it did. For a window painted by a process of its own, or
// pictures kept for review, where no test code renders what should show.
inline bool WaitUntilStill(HWND window, int stillMs = 150, int timeoutMs = 10000) {
    testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(window);
    ULONGLONG since = ::GetTickCount64();
    return PumpUntil(
        [&] {
            testing_support::ScreenCapture next = testing_support::ScreenCapture::FromWindow(window);
            const ULONGLONG now = ::GetTickCount64();
            if (!SamePixels(next, shot)) {
                shot = std::move(next);
                since = now;
                return false;
            }
            bool shows = false;
            for (int y = 0; y < shot.Height() && !shows; y += 4)
                for (int x = 0; x < shot.Width() && !shows; x += 4) shows = shot.Pixel(x, y) != 0;
            return shows && now - since >= static_cast<ULONGLONG>(stillMs);
        },
        timeoutMs);
}

// The window as the screen shows it, frame included, once it holds still
// (WaitUntilStill).
inline testing_support::ScreenCapture CaptureWhenStill(HWND window, int stillMs = 150, int timeoutMs = 10000) {
    WaitUntilStill(window, stillMs, timeoutMs);
    return testing_support::ScreenCapture::FromWindow(window);
}

// Which pixels of the window's client area its window region shows (all
// when it has none), row by row.
inline std::vector<bool> ClientPixelsShown(HWND window, int width, int height) {
    const cl::UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
    if (::GetWindowRgn(window, region.Get()) == ERROR)
        return std::vector<bool>(static_cast<std::size_t>(width) * height, true);
    std::vector<bool> shown(static_cast<std::size_t>(width) * height, false);
    RECT frame{};
    ::GetWindowRect(window, &frame);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    // The region is in window coordinates; its rectangles cover what shows.
    ::OffsetRgn(region.Get(), frame.left - origin.x, frame.top - origin.y);
    std::vector<char> data(::GetRegionData(region.Get(), 0, nullptr));
    if (data.empty() ||
        !::GetRegionData(region.Get(), static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data())))
        return shown;
    const auto* header = reinterpret_cast<const RGNDATA*>(data.data());
    const auto* rects = reinterpret_cast<const RECT*>(header->Buffer);
    for (DWORD i = 0; i < header->rdh.nCount; ++i)
        for (int y = std::max(0L, rects[i].top); y < std::min<LONG>(height, rects[i].bottom); ++y)
            for (int x = std::max(0L, rects[i].left); x < std::min<LONG>(width, rects[i].right); ++x)
                shown[static_cast<std::size_t>(y) * width + x] = true;
    return shown;
}

// What the screen shows of the windowed control's client area, read once it
// shows what the control paints through its own paint path (or timeoutMs
// passed; within its window region, when it has one): a repaint reaches the X
// server a little after the control painted. For a control whose picture
// holds still.
inline testing_support::ScreenCapture CaptureClientAsPainted(cl::TWinControl& control, int timeoutMs = 3000) {
    const testing_support::ScreenCapture painted = testing_support::RenderControl(control);
    const std::vector<bool> shown = ClientPixelsShown(control.Handle(), painted.Width(), painted.Height());
    const auto onScreen = [&] {
        POINT origin{0, 0};
        ::ClientToScreen(control.Handle(), &origin);
        return testing_support::ScreenCapture::FromScreen(
            RECT{origin.x, origin.y, origin.x + painted.Width(), origin.y + painted.Height()});
    };
    const auto showsPainted = [&](const testing_support::ScreenCapture& shot) {
        if (shot.Width() != painted.Width() || shot.Height() != painted.Height()) return false;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (shown[static_cast<std::size_t>(y) * shot.Width() + x] && shot.Pixel(x, y) != painted.Pixel(x, y))
                    return false;
        return true;
    };
    testing_support::ScreenCapture shot = onScreen();
    PumpUntil(
        [&] {
            shot = onScreen();
            return showsPainted(shot);
        },
        timeoutMs);
    return shot;
}

// The window as the screen shows it, frame included, read once its client
// area shows what the control paints (CaptureClientAsPainted).
inline testing_support::ScreenCapture CaptureAsPainted(cl::TWinControl& control, int timeoutMs = 3000) {
    CaptureClientAsPainted(control, timeoutMs);
    return testing_support::ScreenCapture::FromWindow(control.Handle());
}

} // namespace wintest
