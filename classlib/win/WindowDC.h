// A DC for a whole window, non-client area included (GetWindowDC), given back
// with ReleaseDC to the same window. Move-only.
#pragma once

#include <windows.h>

namespace cl {

class WindowDC {
public:
    // Raises EOutOfResources when the platform has no DC to lend.
    explicit WindowDC(HWND window);
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    WindowDC(WindowDC&& other) noexcept;
    WindowDC& operator=(WindowDC&& other) noexcept;
    ~WindowDC();

    HDC Handle() const noexcept { return dc_; }
    HWND Window() const noexcept { return window_; }

private:
    void Free() noexcept;

    HWND window_ = nullptr;
    HDC dc_ = nullptr;
};

} // namespace cl
