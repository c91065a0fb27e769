// Shows a skin bitmap in a borderless window, captures what the screen shows
// and keeps it as a PNG under the build's screenshots/skin_core folder, so that
// composed pictures can be looked at.
#pragma once

#include "skin/core/bitmaps/TbsBitmap.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"

#include <windows.h>

#include <string>

namespace skinshot {

inline LRESULT CALLBACK ShotProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(window, &paint);
        auto* bitmap = reinterpret_cast<skincore::TbsBitmap*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        ::BitBlt(dc, 0, 0, bitmap->Width(), bitmap->Height(), bitmap->DC(), 0, 0, SRCCOPY);
        ::EndPaint(window, &paint);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// Whether the capture holds the bitmap's colours, every eighth pixel looked at.
inline bool ShowsBitmap(const testing_support::ScreenCapture& shot, skincore::TbsBitmap& bitmap) {
    if (shot.Width() != bitmap.Width() || shot.Height() != bitmap.Height()) return false;
    for (int y = 0; y < bitmap.Height(); y += 8) {
        for (int x = 0; x < bitmap.Width(); x += 8) {
            if (shot.Pixel(x, y) != (*bitmap.PixelPtr(x, y) & 0xFFFFFFu)) return false;
        }
    }
    return true;
}

// The capture of the bitmap as the screen showed it.
inline testing_support::ScreenCapture Shoot(skincore::TbsBitmap& bitmap, const std::string& name) {
    static const ATOM atom = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ShotProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ZyrSkinShot";
        return ::RegisterClassW(&wc);
    }();
    (void)atom;
    const HWND window =
        ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"ZyrSkinShot", L"", WS_POPUP, 0, 0, bitmap.Width(),
                          bitmap.Height(), nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&bitmap));
    ::ShowWindow(window, SW_SHOWNOACTIVATE);
    ::UpdateWindow(window);
    // Until the screen shows the bitmap: the X server maps a new window a
    // little later, and what is painted before is lost.
    testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(window);
    const DWORD start = ::GetTickCount();
    while (!ShowsBitmap(shot, bitmap) && ::GetTickCount() - start < 3000) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::InvalidateRect(window, nullptr, FALSE);
        ::UpdateWindow(window);
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        shot = testing_support::ScreenCapture::FromWindow(window);
    }
    shot.SavePng(testing_support::ScreenshotPath("skin_core/" + name + ".png"));
    ::DestroyWindow(window);
    return shot;
}

} // namespace skinshot
