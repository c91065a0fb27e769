/*
 * Paints a windowless control on the DC that arrives in WM_PAINT and turns state changes into
 * invalidation.
 */
#include "classlib/gui/window/TGraphicControl.h"

namespace cl {

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), canvas_(std::make_unique<TControlCanvas>(this)) {}

TGraphicControl::~TGraphicControl() {
    BeforeDestruction();
}

void TGraphicControl::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_PAINT:
        HandlePaint(m);
        return;
    case CM_ENABLEDCHANGED:
        Invalidate();
        break;
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
        Invalidate();
        return;
    default:
        break;
    }
    TControl::WndProc(m);
}

void TGraphicControl::HandlePaint(TMessage& m) {
    const HDC dc = reinterpret_cast<HDC>(m.WParam);
    // The control has no window to take a paint DC from, so without one in WParam there is nothing
    // to draw on.
    if (!dc) return;
    const auto binding = canvas_->BindPaintDC(dc);
    Paint();
}

void TGraphicControl::Paint() {}

} // namespace cl
