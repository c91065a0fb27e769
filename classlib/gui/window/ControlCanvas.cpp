#include "classlib/gui/window/ControlCanvas.h"

#include "classlib/gui/window/WinControl.h"

namespace cl {

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* control) {
    if (control == control_) return;
    FreeHandle();
    control_ = control;
}

void TControlCanvas::FreeHandle() noexcept {
    const HDC own = ownDC_;
    SetHandle(nullptr);
    if (own) ::ReleaseDC(dcWindow_, own);
    ownDC_ = nullptr;
    dcWindow_ = nullptr;
}

void TControlCanvas::CreateHandle() {
    if (!control_) return;
    TWinControl* windowed = dynamic_cast<TWinControl*>(control_);
    TWinControl* host = windowed ? windowed : control_->Parent();
    if (!host) return;
    const HWND window = host->Handle();
    const HDC dc = ::GetDCEx(window, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    if (!dc) return;
    if (!windowed) {
        ::SetWindowOrgEx(dc, -control_->Left(), -control_->Top(), nullptr);
        ::IntersectClipRect(dc, 0, 0, control_->Width(), control_->Height());
    }
    ownDC_ = dc;
    dcWindow_ = window;
    SetHandle(dc);
}

} // namespace cl
