/*
 * Takes a cached window DC on demand and holds it in ownDC_ until FreeHandle, which also runs
 * before the control changes.
 */
#include "classlib/gui/window/ControlCanvas.h"

#include "classlib/gui/window/WinControl.h"

namespace cl {

TControlCanvas::~TControlCanvas() {
    // ownDC_ is destroyed before the base class destructor runs, so the canvas must let go of the
    // DC here.
    FreeHandle();
}

void TControlCanvas::SetControl(TControl* control) {
    if (control == control_) return;
    FreeHandle();
    control_ = control;
}

void TControlCanvas::FreeHandle() noexcept {
    SetHandle(nullptr);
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
    if (!windowed) {
        ::SetWindowOrgEx(dc, -control_->Left(), -control_->Top(), nullptr);
        ::IntersectClipRect(dc, 0, 0, control_->Width(), control_->Height());
    }
    // Moving the DC into ownDC_ keeps it from being released when this function returns.
    ownDC_.emplace(std::move(lent));
    SetHandle(dc);
}

} // namespace cl
