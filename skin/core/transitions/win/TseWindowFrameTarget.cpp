#include "skin/core/transitions/win/TseWindowFrameTarget.h"

#include "classlib/gui/graphics/Canvas.h"

namespace se {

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
    const HDC dc = ::GetDC(window_);
    if (!dc) return;
    frame.Draw(dc, x, y);
    ::ReleaseDC(window_, dc);
}

} // namespace se
