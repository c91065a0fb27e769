/*
 * Acquires the DC on construction and releases it exactly once, whichever object holds it last.
 */
#include "classlib/win/ClientDC.h"

#include "classlib/Exception.h"

#include <utility>

namespace cl {

ClientDC::ClientDC(HWND window) : window_(window), dc_(::GetDC(window)) {
    if (!dc_) throw EOutOfResources(u"No device context is available for drawing");
}

// The source is left with null handles, so its destructor releases nothing.
ClientDC::ClientDC(ClientDC&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)), dc_(std::exchange(other.dc_, nullptr)) {}

ClientDC& ClientDC::operator=(ClientDC&& other) noexcept {
    if (this != &other) {
        // The DC already held goes back before the members are overwritten, or it would leak.
        Free();
        window_ = std::exchange(other.window_, nullptr);
        dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
}

ClientDC::~ClientDC() { Free(); }

void ClientDC::Free() noexcept {
    if (dc_) ::ReleaseDC(window_, dc_);
    dc_ = nullptr;
    window_ = nullptr;
}

} // namespace cl
