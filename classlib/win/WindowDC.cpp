/*
 * Ties a whole-window DC to an object's lifetime, with ownership passing on by move.
 */
#include "classlib/win/WindowDC.h"

#include "classlib/Exception.h"

#include <utility>

namespace cl {

WindowDC::WindowDC(HWND window) : window_(window), dc_(::GetWindowDC(window)) {
    // A throw here skips the destructor, and there is no DC to release.
    if (!dc_) throw EOutOfResources(u"No device context is available for drawing");
}

WindowDC::WindowDC(WindowDC&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)), dc_(std::exchange(other.dc_, nullptr)) {}

WindowDC& WindowDC::operator=(WindowDC&& other) noexcept {
    if (this != &other) {
        Free();
        window_ = std::exchange(other.window_, nullptr);
        dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
}

WindowDC::~WindowDC() { Free(); }

void WindowDC::Free() noexcept {
    // ReleaseDC needs the window the DC came from, so both are cleared only afterwards.
    if (dc_) ::ReleaseDC(window_, dc_);
    dc_ = nullptr;
    window_ = nullptr;
}

} // namespace cl
