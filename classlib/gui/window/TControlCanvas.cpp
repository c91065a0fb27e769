/*
 * Puts a control's canvas on one DC at a time, either bound for a paint or taken on demand. Both
 * go through SetHandle, but only a DC taken on demand is kept in ownDC_.
 */
#include "classlib/gui/window/TControlCanvas.h"

#include "classlib/gui/window/TWinControl.h"

namespace cl {

void EnterControlSurface(TCanvas& canvas, const TControl& control) {
    canvas.Translate(control.Left(), control.Top());
    canvas.IntersectClip(Rect(0, 0, control.Width(), control.Height()));
}

TControlCanvas::PaintBinding::PaintBinding(TControlCanvas& canvas, HDC dc) : canvas_(canvas) {
    // A DC the canvas took earlier goes back first, so ownDC_ never holds one DC while the canvas
    // draws on another.
    canvas_.FreeHandle();
    canvas_.Lock();
    canvas_.SetHandle(dc);
    if (canvas_.control_) canvas_.Font().Assign(canvas_.control_->Font());
}

TControlCanvas::PaintBinding::~PaintBinding() {
    canvas_.SetHandle(nullptr);
    canvas_.Unlock();
}

TControlCanvas::~TControlCanvas() {
    FreeHandle();
}

void TControlCanvas::SetControl(TControl* control) {
    if (control == control_) return;
    FreeHandle();
    control_ = control;
}

void TControlCanvas::FreeHandle() noexcept {
    SetHandle(nullptr);
    // The canvas must let go of the DC before ownDC_ releases it, or it would hold a dead handle.
    ownDC_.reset();
}

void TControlCanvas::CreateHandle() {
    if (!control_) return;
    TWinControl* windowed = dynamic_cast<TWinControl*>(control_);
    TWinControl* host = windowed ? windowed : control_->Parent();
    if (!host) return;
    const HWND window = host->Handle();
    ClientDC lent = ClientDC::TryGet(window, DCX_CACHE | DCX_CLIPSIBLINGS);
    if (!lent) return;
    const HDC dc = lent.Handle();
    ownDC_.emplace(std::move(lent));
    SetHandle(dc);
    if (!windowed) EnterControlSurface(*this, *control_);
}

} // namespace cl
