/*
 * Paints what lies behind a control onto a canvas, so that the control can look transparent. The
 * parent's background comes first, then the windowless visible siblings listed before the control
 * that overlap it, in list order. Each step shifts the DC's origin so that the control's top left
 * corner falls on 0,0, and clips to the part being painted. Parent and siblings carry csPaintCopy
 * while they paint.
 */
#include "classlib/gui/forms/CustomForm.h"
#include "classlib/gui/graphics/Canvas.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/window/WinControl.h"
#include "skin/core/drawing/win/SkinDrawing.h"

namespace {

// Reaches the parent's own window painting, which the class library keeps
// for its subclasses.
struct WindowPainter : cl::TWinControl {
    // Protected access requires the member to be named through the derived class; the resulting
    // pointer still applies to any TWinControl.
    static void Paint(cl::TWinControl& control, HDC dc) { (control.*(&WindowPainter::PaintWindow))(dc); }
};

// Marks a control as painting a copy for as long as it lives, also when the
// painting throws.
class PaintCopyMark {
public:
    explicit PaintCopyMark(cl::TControl& control) : control_(control) {
        cl::TControlState state = control_.ControlState();
        state.Include(cl::csPaintCopy);
        control_.SetControlState(state);
    }
    ~PaintCopyMark() {
        cl::TControlState state = control_.ControlState();
        state.Exclude(cl::csPaintCopy);
        control_.SetControlState(state);
    }
    PaintCopyMark(const PaintCopyMark&) = delete;
    PaintCopyMark& operator=(const PaintCopyMark&) = delete;

private:
    cl::TControl& control_;
};

void PaintParent(cl::TWinControl& parent, const cl::TRect& bounds, HDC dc) {
    // The shift and clip are confined to this call. With the control at 30,20, the parent's point
    // 30,20 lands on 0,0.
    const cl::SavedDC saved(dc);
    ::OffsetViewportOrgEx(dc, -bounds.Left, -bounds.Top, nullptr);
    const cl::TRect client = parent.ClientRect();
    ::IntersectClipRect(dc, 0, 0, client.Width(), client.Height());
    const auto wParam = reinterpret_cast<WPARAM>(dc);
    const auto* form = dynamic_cast<cl::TCustomForm*>(&parent);
    if (form && form->FormStyle() == cl::fsMDIForm) {
        // An MDI form's client area is covered by its MDICLIENT window, so that window is asked
        // for the background instead of the form.
        if (const HWND mdiClient = ::FindWindowExW(parent.Handle(), nullptr, L"MDICLIENT", nullptr))
            ::SendMessageW(mdiClient, WM_ERASEBKGND, wParam, 0);
        return;
    }
    // Erasing comes before painting, which would otherwise be wiped out. A form is only erased.
    parent.Perform(WM_ERASEBKGND, wParam, 0);
    if (!form) WindowPainter::Paint(parent, dc);
}

void PaintSibling(cl::TControl& sibling, const cl::TRect& bounds, HDC dc) {
    const PaintCopyMark mark(sibling);
    const cl::SavedDC saved(dc);
    ::OffsetViewportOrgEx(dc, sibling.Left() - bounds.Left, sibling.Top() - bounds.Top, nullptr);
    ::IntersectClipRect(dc, 0, 0, sibling.Width(), sibling.Height());
    // The DC travels in WPARAM so that the sibling paints into it.
    sibling.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
}

} // namespace

void DrawParentBackground(cl::TControl* control, cl::TCanvas& canvas) {
    if (!control || !control->Parent()) return;
    cl::TWinControl& parent = *control->Parent();
    const PaintCopyMark mark(parent);
    const cl::TRect bounds = control->BoundsRect();
    const HDC dc = canvas.Handle();
    PaintParent(parent, bounds, dc);
    for (int i = 0; i < parent.ControlCount(); ++i) {
        cl::TControl* sibling = parent.Controls(i);
        // Siblings from here on are not part of the background.
        if (sibling == control) break;
        if (sibling->IsWindowed() || !sibling->Visible()) continue;
        if (cl::IntersectRect(sibling->BoundsRect(), bounds).IsEmpty()) continue;
        PaintSibling(*sibling, bounds, dc);
    }
}
