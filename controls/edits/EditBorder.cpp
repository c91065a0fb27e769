#include "controls/edits/EditBorder.h"

#include "classlib/gui/handles/WindowDC.h"
#include "controls/theme/NxThemesSupport.h"

namespace nx {

namespace {

// The client area in window coordinates.
RECT InnerRect(HWND window) {
    RECT windowRect{}, client{};
    ::GetWindowRect(window, &windowRect);
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    const int dx = origin.x - windowRect.left;
    const int dy = origin.y - windowRect.top;
    return RECT{dx, dy, dx + client.right, dy + client.bottom};
}

} // namespace

bool PaintEditBorder(cl::TWinControl& control, bool singleBorder) {
    if (!control.HandleAllocated()) return false;
    const HWND window = control.Handle();
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    const int w = bounds.right - bounds.left;
    const int h = bounds.bottom - bounds.top;
    if (AppThemesActive() && singleBorder) {
        cl::WindowDC dc(window);
        const RECT inner = InnerRect(window);
        ::ExcludeClipRect(dc.Handle(), inner.left, inner.top, inner.right, inner.bottom);
        DrawThemed(window, dc.Handle(), cl::Rect(0, 0, w, h), L"edit", 1, 0);
        return true;
    }
    const int width = control.BorderWidth();
    if (width == 0) return false;
    cl::WindowDC dc(window);
    const HBRUSH brush = control.BackgroundBrush();
    for (int i = 0; i < width; ++i) {
        const RECT ring{i, i, w - i, h - i};
        ::FrameRect(dc.Handle(), &ring, brush);
    }
    return true;
}

} // namespace nx
