/*
 * Has the parent window paint into the control's DC, with the origins moved so that the part
 * behind the control lands on it; without a window or a parent nothing is drawn.
 */
#include "controls/drawing/ParentBackground.h"

#include "classlib/gui/handles/SavedDC.h"

namespace nx {

void PaintParentBackground(cl::TWinControl& control, cl::TCanvas& canvas) {
    if (!control.HandleAllocated()) return;
    const HWND self = control.Handle();
    const HWND parent = ::GetParent(self);
    if (!parent) return;
    // For a control at (20, 30) in its parent this becomes (20, 30), and the parent's point (20,
    // 30) then falls on the control's (0, 0).
    POINT origin{0, 0};
    ::MapWindowPoints(self, parent, &origin, 1);
    const HDC dc = canvas.Handle();
    const cl::SavedDC saved(dc);
    ::OffsetWindowOrgEx(dc, origin.x, origin.y, nullptr);
    ::SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
    const auto wParam = reinterpret_cast<WPARAM>(dc);
    if (cl::TWinControl* own = cl::FindControl(parent)) {
        own->Perform(WM_ERASEBKGND, wParam, 0);
        own->Perform(WM_PAINT, wParam, 0);
        return;
    }
    ::SendMessageW(parent, WM_ERASEBKGND, wParam, 0);
    ::SendMessageW(parent, WM_PRINTCLIENT, wParam, PRF_CLIENT);
}

} // namespace nx
