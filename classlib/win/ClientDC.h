// A DC borrowed with GetDC (a window's client area, or the screen for a null
// window) and given back with ReleaseDC to the same window. Move-only.
#pragma once

#include <windows.h>

namespace cl {

class ClientDC {
public:
    // Raises EOutOfResources when the platform has no DC to lend.
    explicit ClientDC(HWND window = nullptr);
    ClientDC(const ClientDC&) = delete;
    ClientDC& operator=(const ClientDC&) = delete;
    ClientDC(ClientDC&& other) noexcept;
    ClientDC& operator=(ClientDC&& other) noexcept;
    ~ClientDC();

    HDC Handle() const noexcept { return dc_; }
    HWND Window() const noexcept { return window_; }

private:
    void Free() noexcept;

    HWND window_ = nullptr;
    HDC dc_ = nullptr;
};

} // namespace cl
