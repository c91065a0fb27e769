/*
 * Paints a control through its own canvas, which borrows the DC it is handed for the length of one
 * Paint call.
 */
#include "classlib/win/CustomControl.h"

namespace cl {

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner), canvas_(std::make_unique<TControlCanvas>(this)) {
    IncludeControlState(csCustomPaint);
}

TCustomControl::~TCustomControl() {
    BeforeDestruction();
}

void TCustomControl::PaintWindow(HDC dc) {
    canvas_->FreeHandle();
    canvas_->Lock();
    canvas_->SetHandle(dc);
    try {
        canvas_->Font().Assign(Font());
        canvas_->Brush().SetColor(Color());
        Paint();
    } catch (...) {
        // The borrowed DC is detached before unlocking on this path too, so a throwing Paint
        // cannot leave the canvas holding it.
        canvas_->SetHandle(nullptr);
        canvas_->Unlock();
        throw;
    }
    canvas_->SetHandle(nullptr);
    canvas_->Unlock();
}

void TCustomControl::DestroyWnd() {
    canvas_->FreeHandle();
    TWinControl::DestroyWnd();
}

void TCustomControl::Paint() {}

} // namespace cl
