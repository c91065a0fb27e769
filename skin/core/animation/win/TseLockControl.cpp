/*
 * Shows one borrowed picture at the window's top left corner; erasing and painting share the same
 * drawing routine, so both leave the same pixels.
 */
#include "skin/core/animation/win/TseLockControl.h"

namespace skincore {

TseLockControl::TseLockControl(cl::TComponent* owner) : cl::TCustomControl(owner) {}

void TseLockControl::DrawImage(HDC dc) {
    if (!frozenImage_ || frozenImage_->Empty()) return;
    // With blending and colour keying off, every pixel of the picture covers what lies below. The
    // settings stay changed on the borrowed bitmap.
    frozenImage_->SetAlphaBlend(false);
    frozenImage_->SetTransparent(false);
    frozenImage_->Draw(dc, 0, 0);
}

void TseLockControl::Paint() {
    DrawImage(Canvas().Handle());
}

void TseLockControl::WndProc(cl::TMessage& message) {
    if (message.Msg == WM_ERASEBKGND) {
        if (message.WParam) DrawImage(reinterpret_cast<HDC>(message.WParam));
        // A nonzero result tells Windows the background is done, even when no picture was drawn,
        // so no brush fill flashes in between.
        message.Result = 1;
        return;
    }
    cl::TCustomControl::WndProc(message);
}

} // namespace skincore
