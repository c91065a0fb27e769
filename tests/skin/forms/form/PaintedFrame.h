// What a skinned form paints into a memory DC of its size: its frame (the
// skin's paint-to-DC message) or its client's background, read back pixel by
// pixel, so the looks are checked without the screen.
#pragma once

#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/core/capture/CaptureMessages.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace painted_frame {

inline testing_support::ScreenCapture PaintInto(HWND window, UINT message, int width, int height) {
    HDC screen = ::GetDC(nullptr);
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(screen));
    ::ReleaseDC(nullptr, screen);
    void* bits = nullptr;
    cl::UniqueBitmap dib = testing_support::CreateDib(dc.Get(), width, height, &bits);
    HGDIOBJ old = ::SelectObject(dc.Get(), dib.Get());
    ::SendMessageW(window, message, reinterpret_cast<WPARAM>(dc.Get()), 0);
    ::GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromPixels(
        width, height, std::vector<std::uint32_t>(p, p + static_cast<std::size_t>(width) * height));
    ::SelectObject(dc.Get(), old);
    return shot;
}

inline testing_support::ScreenCapture PaintFrame(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return PaintInto(window, skincore::WM_PAINTSKINTODC, r.right - r.left, r.bottom - r.top);
}

inline testing_support::ScreenCapture PaintBackground(HWND window) {
    RECT r{};
    ::GetClientRect(window, &r);
    return PaintInto(window, WM_ERASEBKGND, r.right, r.bottom);
}

} // namespace painted_frame
