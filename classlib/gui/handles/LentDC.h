// A device context lent by a window (GetDC, GetDCEx or GetWindowDC) and given
// back with ReleaseDC to the same window when it goes. Move-only; ClientDC and
// WindowDC say which of the window's DCs is borrowed, and their TryGet asks
// without raising.
#pragma once

#include <windows.h>

namespace cl {

class LentDC {
public:
    LentDC(const LentDC&) = delete;
    LentDC& operator=(const LentDC&) = delete;
    LentDC(LentDC&& other) noexcept;
    LentDC& operator=(LentDC&& other) noexcept;
    ~LentDC();

    HDC Handle() const noexcept { return dc_; }
    HWND Window() const noexcept { return window_; }
    // False only for a DC asked for with TryGet that the window did not lend.
    explicit operator bool() const noexcept { return dc_ != nullptr; }

protected:
    struct NoThrow {};
    // Takes the DC the window lent; raises EOutOfResources when it lent none.
    LentDC(HWND window, HDC dc);
    // Takes the DC the window lent, if any, for callers that go without drawing.
    LentDC(HWND window, HDC dc, NoThrow) noexcept : window_(window), dc_(dc) {}

private:
    void Free() noexcept;

    HWND window_ = nullptr;
    HDC dc_ = nullptr;
};

} // namespace cl
