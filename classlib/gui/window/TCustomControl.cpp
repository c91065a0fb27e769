#include "classlib/gui/window/TCustomControl.h"

namespace cl {

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner), canvas_(std::make_unique<TControlCanvas>(this)) {
    IncludeControlState(csCustomPaint);
}

TCustomControl::~TCustomControl() {
    BeforeDestruction();
}

void TCustomControl::PaintWindow(HDC dc) {
    const auto binding = canvas_->BindPaintDC(dc);
    canvas_->Brush().SetColor(Color());
    Paint();
}

void TCustomControl::DestroyWnd() {
    canvas_->FreeHandle();
    TWinControl::DestroyWnd();
}

void TCustomControl::WndProc(TMessage& m) {
    // A DC taken for drawing outside WM_PAINT belongs to the window going away.
    if (m.Msg == WM_DESTROY) canvas_->FreeHandle();
    TWinControl::WndProc(m);
}

void TCustomControl::Paint() {}

} // namespace cl
