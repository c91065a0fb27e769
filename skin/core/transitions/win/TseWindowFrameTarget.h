// Frames of a transition put on a window: through a canvas the caller keeps
// (a freeze window's, a paint box's) or a DC of the window itself. The window
// handle tells whether the target still exists, so a run stops rather than
// paint into a destroyed window.
#pragma once

#include "skin/core/transitions/TseFrameTarget.h"

#include <windows.h>

namespace cl {
class TCanvas;
}

namespace skincore {

class TseWindowFrameTarget : public TseFrameTarget {
public:
    // canvas may be null; it must live as long as the window does.
    TseWindowFrameTarget(HWND window, cl::TCanvas* canvas) noexcept : window_(window), canvas_(canvas) {}

    bool Alive() const override;
    void DrawFrame(TseBitmap& frame, int x, int y) override;

private:
    HWND window_;
    cl::TCanvas* canvas_;
};

} // namespace skincore
