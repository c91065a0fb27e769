/*
 * Paints an edit's frame in window coordinates, where (0, 0) is the window's corner, not the
 * client area's. The themed frame is tried first, then rings for the control's own border width.
 * The result tells the caller whether anything was painted.
 */
#include "controls/edits/EditBorder.h"

#include "classlib/gui/handles/WindowDC.h"
#include "classlib/gui/window/TThemeServices.h"

namespace nx {

namespace {

// The client area in window coordinates.
RECT InnerRect(HWND window) {
    RECT windowRect{}, client{};
    ::GetWindowRect(window, &windowRect);
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    // A window at (100, 100) whose client area starts at (102, 102) on screen gives an offset of 2
    // both ways.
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
    if (cl::ThemeServices().ThemesEnabled() && singleBorder) {
        cl::WindowDC dc(window);
        // Clipped out so that drawing the themed part over the whole window leaves the edit's text
        // alone.
        const RECT inner = InnerRect(window);
        ::ExcludeClipRect(dc.Handle(), inner.left, inner.top, inner.right, inner.bottom);
        const cl::TRect all = cl::Rect(0, 0, w, h);
        cl::ThemeServices().DrawWindowPart(window, L"edit", dc.Handle(), EP_EDITTEXT, 0, all, &all);
        return true;
    }
    const int width = control.BorderWidth();
    if (width == 0) return false;
    cl::WindowDC dc(window);
    const HBRUSH brush = control.BackgroundBrush();
    for (int i = 0; i < width; ++i) {
        // Each ring lies one pixel further in: for 100 by 20 and a width of 2, (0, 0, 100, 20) and
        // then (1, 1, 99, 19).
        const RECT ring{i, i, w - i, h - i};
        ::FrameRect(dc.Handle(), &ring, brush);
    }
    return true;
}

} // namespace nx
