/*
 * Draws each frame opaque at the given position; without a canvas it fetches a window DC for that
 * one frame.
 */
#include "skin/core/transitions/win/TseWindowFrameTarget.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ClientDC.h"

namespace skincore {

bool TseWindowFrameTarget::Alive() const {
    return window_ && ::IsWindow(window_);
}

void TseWindowFrameTarget::DrawFrame(TseBitmap& frame, int x, int y) {
    frame.SetAlphaBlend(false);
    frame.SetTransparent(false);
    if (canvas_) {
        frame.Draw(*canvas_, x, y);
        return;
    }
    const cl::ClientDC dc = cl::ClientDC::TryGet(window_);
    // With no DC to be had, the frame is skipped without an error.
    if (!dc) return;
    frame.Draw(dc.Handle(), x, y);
}

} // namespace skincore
