/*
 * Opens a paint cycle on construction and closes it from whichever object holds the window last.
 */
#include "classlib/gui/handles/PaintDC.h"

#include <utility>

namespace cl {

PaintDC::PaintDC(HWND window) : window_(window) {
    // Clearing the window after a failed BeginPaint makes Free skip EndPaint.
    if (!::BeginPaint(window, &paint_)) window_ = nullptr;
}

PaintDC::PaintDC(PaintDC&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)), paint_(std::exchange(other.paint_, PAINTSTRUCT{})) {}

PaintDC& PaintDC::operator=(PaintDC&& other) noexcept {
    if (this != &other) {
        Free();
        window_ = std::exchange(other.window_, nullptr);
        paint_ = std::exchange(other.paint_, PAINTSTRUCT{});
    }
    return *this;
}

PaintDC::~PaintDC() {
    Free();
}

void PaintDC::Free() noexcept {
    // EndPaint needs the record that BeginPaint filled in, so it is cleared afterwards.
    if (window_) ::EndPaint(window_, &paint_);
    window_ = nullptr;
    paint_ = PAINTSTRUCT{};
}

} // namespace cl
