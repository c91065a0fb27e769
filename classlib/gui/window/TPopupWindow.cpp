#include "classlib/gui/window/TPopupWindow.h"

namespace cl {

TPopupWindow::TPopupWindow(TComponent* owner) : TCustomControl(owner) {
    SetVisible(false);
}

TPopupWindow::~TPopupWindow() {
    BeforeDestruction();
}

void TPopupWindow::SetOwnerWindow(HWND window) {
    if (window == ownerWindow_) return;
    ownerWindow_ = window;
    if (HandleAllocated()) RecreateWnd();
}

void TPopupWindow::SetRegion(UniqueRegion region) {
    region_ = std::move(region);
    if (HandleAllocated()) ApplyRegion();
}

void TPopupWindow::CreateParams(TCreateParams& p) {
    TCustomControl::CreateParams(p);
    // Shown after creation instead: a window created visible may be activated.
    p.Style = WS_POPUP;
    p.ExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    p.WndParent = ownerWindow_;
}

void TPopupWindow::CreateHandleDone() {
    TCustomControl::CreateHandleDone();
    if (region_) ApplyRegion();
    if (Visible()) ::ShowWindow(Handle(), SW_SHOWNA);
}

// The window takes over the region it is given, so it gets a copy.
void TPopupWindow::ApplyRegion() {
    UniqueRegion copy;
    if (region_) {
        copy.Reset(::CreateRectRgn(0, 0, 0, 0));
        ::CombineRgn(copy.Get(), region_.Get(), nullptr, RGN_COPY);
    }
    if (::SetWindowRgn(Handle(), copy.Get(), ::IsWindowVisible(Handle()))) copy.Release();
}

void TPopupWindow::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_MOUSEACTIVATE:
        m.Result = MA_NOACTIVATE;
        return;
    case CM_VISIBLECHANGED:
        // Without a parent nothing else creates the window to show.
        if (Visible() && !HandleAllocated()) {
            HandleNeeded();
            return;
        }
        break;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

} // namespace cl
