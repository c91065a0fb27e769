// A saved DC state of a canvas (clip region, origin, colours, mapping), put
// back on destruction. The canvas's own font, pen and brush are taken out of
// the DC before saving and before restoring, so a restored state never holds
// them and the canvas selects them afresh. Move-only; the canvas must outlive it.
#pragma once

#include "classlib/gui/handles/SavedDC.h"

namespace cl {

class TCanvas;

class CanvasState {
public:
    explicit CanvasState(TCanvas& canvas);
    CanvasState(const CanvasState&) = delete;
    CanvasState& operator=(const CanvasState&) = delete;
    CanvasState(CanvasState&& other) noexcept;
    CanvasState& operator=(CanvasState&& other) noexcept;
    ~CanvasState() { Restore(); }

    void Restore() noexcept;

private:
    TCanvas* canvas_ = nullptr;
    SavedDC saved_;
};

} // namespace cl
