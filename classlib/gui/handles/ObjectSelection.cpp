/*
 * Selects an object into a DC and remembers what it displaced; a non-null dc_ marks that there is
 * something to put back, and a move hands that duty over.
 */
#include "classlib/gui/handles/ObjectSelection.h"

#include <utility>

namespace cl {

ObjectSelection::ObjectSelection(HDC dc, HGDIOBJ object) noexcept {
    if (!dc || !object) return;
    const HGDIOBJ previous = ::SelectObject(dc, object);
    // Both values mean that nothing was selected; the members then stay null, so Active is false
    // and Restore does nothing.
    if (!previous || previous == HGDI_ERROR) return;
    dc_ = dc;
    selected_ = object;
    previous_ = previous;
}

ObjectSelection::ObjectSelection(ObjectSelection&& other) noexcept
    : dc_(std::exchange(other.dc_, nullptr)), selected_(std::exchange(other.selected_, nullptr)),
      previous_(std::exchange(other.previous_, nullptr)) {}

ObjectSelection& ObjectSelection::operator=(ObjectSelection&& other) noexcept {
    if (this != &other) {
        Restore();
        dc_ = std::exchange(other.dc_, nullptr);
        selected_ = std::exchange(other.selected_, nullptr);
        previous_ = std::exchange(other.previous_, nullptr);
    }
    return *this;
}

void ObjectSelection::Restore() noexcept {
    if (dc_) ::SelectObject(dc_, previous_);
    dc_ = nullptr;
    selected_ = nullptr;
    previous_ = nullptr;
}

} // namespace cl
