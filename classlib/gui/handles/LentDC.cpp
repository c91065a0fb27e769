/*
 * Keeps a window and its borrowed DC as a pair that moves together, so that one object at a time
 * has the duty to give the DC back.
 */
#include "classlib/gui/handles/LentDC.h"

#include "classlib/core/Exception.h"

#include <utility>

namespace cl {

LentDC::LentDC(HWND window, HDC dc) : window_(window), dc_(dc) {
    if (!dc_) throw EOutOfResources(u"No device context is available for drawing");
}

LentDC::LentDC(LentDC&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)), dc_(std::exchange(other.dc_, nullptr)) {}

LentDC& LentDC::operator=(LentDC&& other) noexcept {
    if (this != &other) {
        // The DC held so far goes back to its own window before the pair is overwritten.
        Free();
        window_ = std::exchange(other.window_, nullptr);
        dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
}

LentDC::~LentDC() {
    Free();
}

void LentDC::Free() noexcept {
    if (dc_) ::ReleaseDC(window_, dc_);
    dc_ = nullptr;
    window_ = nullptr;
}

} // namespace cl
