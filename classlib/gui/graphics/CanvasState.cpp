/*
 * Brackets a stretch of drawing: the DC is saved on construction and put back by Restore or the
 * destructor. A null canvas_ marks an object that was moved from or already restored.
 */
#include "classlib/gui/graphics/CanvasState.h"

#include "classlib/gui/graphics/TCanvas.h"

#include <utility>

namespace cl {

CanvasState::CanvasState(TCanvas& canvas) : canvas_(&canvas), saved_((canvas.Refresh(), canvas.Handle())) {}

CanvasState::CanvasState(CanvasState&& other) noexcept
    : canvas_(std::exchange(other.canvas_, nullptr)), saved_(std::move(other.saved_)) {}

CanvasState& CanvasState::operator=(CanvasState&& other) noexcept {
    if (this != &other) {
        // Its own pending state goes back before the other's is taken over.
        Restore();
        canvas_ = std::exchange(other.canvas_, nullptr);
        saved_ = std::move(other.saved_);
    }
    return *this;
}

void CanvasState::Restore() noexcept {
    if (!canvas_) return;
    canvas_->Refresh();
    saved_.Restore();
    canvas_ = nullptr;
}

} // namespace cl
