/*
 * Pairs one SaveDC with one RestoreDC, a null dc_ marking that nothing is left to restore.
 */
#include "classlib/gui/handles/SavedDC.h"

#include <utility>

namespace cl {

SavedDC::SavedDC(HDC dc) noexcept : dc_(dc), state_(dc ? ::SaveDC(dc) : 0) {
    if (state_ == 0) dc_ = nullptr;
}

SavedDC::SavedDC(SavedDC&& other) noexcept
    : dc_(std::exchange(other.dc_, nullptr)), state_(std::exchange(other.state_, 0)) {}

SavedDC& SavedDC::operator=(SavedDC&& other) noexcept {
    if (this != &other) {
        Restore();
        dc_ = std::exchange(other.dc_, nullptr);
        state_ = std::exchange(other.state_, 0);
    }
    return *this;
}

void SavedDC::Restore() noexcept {
    // Restoring by number also discards states that were saved later on this DC and not yet
    // restored.
    if (dc_) ::RestoreDC(dc_, state_);
    dc_ = nullptr;
    state_ = 0;
}

} // namespace cl
