// The BeginPaint / EndPaint bracket of one WM_PAINT: the DC and the paint
// record live as long as this object. Move-only.
#pragma once

#include <windows.h>

namespace cl {

class PaintDC {
public:
    explicit PaintDC(HWND window);
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    PaintDC(PaintDC&& other) noexcept;
    PaintDC& operator=(PaintDC&& other) noexcept;
    ~PaintDC();

    HDC Handle() const noexcept { return paint_.hdc; }
    HWND Window() const noexcept { return window_; }
    const PAINTSTRUCT& PaintStruct() const noexcept { return paint_; }
    // The part of the client area that needs painting.
    const RECT& PaintRect() const noexcept { return paint_.rcPaint; }

private:
    void Free() noexcept;

    HWND window_ = nullptr;
    PAINTSTRUCT paint_{};
};

} // namespace cl
