/*
 * Draws into a control's canvas whatever its parent would show at that spot. The canvas origin is
 * first moved so that code drawing in the parent's client coordinates lands in the right place;
 * then the parent draws itself under a clip, and its windowless children that lie under the
 * control draw over that. Canvas states and paint marks are held in scoped objects, so their order
 * of declaration and their blocks decide when each change ends. A windowed control without a
 * parent object asks its platform parent window instead.
 */
#include "classlib/gui/window/ParentBackground.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/ClientOffset.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "classlib/gui/window/TWinControl.h"

namespace cl {

namespace {

// Marks a control as painting a copy for as long as it lives, also when the
// painting throws.
class PaintCopyMark {
public:
    explicit PaintCopyMark(TControl& control) : control_(control) {
        TControlState state = control_.ControlState();
        state.Include(csPaintCopy);
        control_.SetControlState(state);
    }
    ~PaintCopyMark() {
        TControlState state = control_.ControlState();
        state.Exclude(csPaintCopy);
        control_.SetControlState(state);
    }
    // A copy would clear the flag at its own end while the first mark still stands.
    PaintCopyMark(const PaintCopyMark&) = delete;
    PaintCopyMark& operator=(const PaintCopyMark&) = delete;

private:
    TControl& control_;
};

// The control's client origin in its parent's client area.
TPoint ClientOriginInParent(TControl& control) {
    // A control at Left 10, Top 20 whose client area starts 2 pixels inside its window gives (12,
    // 22).
    const TPoint edge = ClientOffsetInWindow(control);
    return {control.Left() + edge.X, control.Top() + edge.Y};
}

// Windowed siblings have windows of their own to paint in. Both rectangles are in the parent's
// client coordinates, so they can be compared directly.
bool PaintsUnder(const TControl& sibling, const TControl& control) {
    return !sibling.IsWindowed() && sibling.Visible() &&
           !IntersectRect(sibling.BoundsRect(), control.BoundsRect()).IsEmpty();
}

void PaintOwnParent(TWinControl& parent, TCanvas& canvas) {
    const TRect client = parent.ClientRect();
    // The caller has already moved the origin, so this rectangle is in the parent's client
    // coordinates. The clip stays on the canvas until the caller's saved state ends.
    canvas.IntersectClip(Rect(0, 0, client.Width(), client.Height()));
    const auto wParam = reinterpret_cast<WPARAM>(canvas.Handle());
    const auto* form = dynamic_cast<TCustomForm*>(&parent);
    if (form && form->FormStyle() == fsMDIForm) {
        if (const HWND mdiClient = ::FindWindowExW(parent.Handle(), nullptr, L"MDICLIENT", nullptr))
            ::SendMessageW(mdiClient, WM_ERASEBKGND, wParam, 0);
        return;
    }
    parent.Perform(WM_ERASEBKGND, wParam, 0);
    if (!form) parent.PaintSurface(canvas.Handle());
}

void PaintSibling(TControl& sibling, TCanvas& canvas) {
    const PaintCopyMark mark(sibling);
    const CanvasState saved = canvas.Save();
    EnterControlSurface(canvas, sibling);
    // The DC travels in wParam, so the sibling paints into this canvas rather than on the parent's
    // window.
    sibling.Perform(WM_PAINT, reinterpret_cast<WPARAM>(canvas.Handle()), 0);
}

void PaintSiblingsUnder(TControl& control, TWinControl& parent, TCanvas& canvas) {
    // List order is paint order. With windowless A, B and C all overlapping, a call for B paints A
    // alone; were B windowed, A and C would both be painted.
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* sibling = parent.Controls(i);
        if (sibling == &control) {
            // Windowless siblings paint on the parent's surface, under every
            // child window; after a windowless control they lie above it.
            if (!control.IsWindowed()) break;
            continue;
        }
        if (PaintsUnder(*sibling, control)) PaintSibling(*sibling, canvas);
    }
}

void PaintPlatformParent(TWinControl& control, TCanvas& canvas) {
    const HWND self = control.Handle();
    const HWND parent = ::GetParent(self);
    if (!parent) return;
    POINT origin{0, 0};
    ::MapWindowPoints(self, parent, &origin, 1);
    const CanvasState saved = canvas.Save();
    // If the control's client corner lies at (30, 40) in the parent, the origin moves by (-30,
    // -40), and the parent's point (30, 40) falls on the canvas's (0, 0).
    canvas.Translate(-origin.x, -origin.y);
    const auto wParam = reinterpret_cast<WPARAM>(canvas.Handle());
    ::SendMessageW(parent, WM_ERASEBKGND, wParam, 0);
    ::SendMessageW(parent, WM_PRINTCLIENT, wParam, PRF_CLIENT);
}

} // namespace

void PaintParentBackground(TControl& control, TCanvas& canvas) {
    TWinControl* parent = control.Parent();
    if (!parent) {
        if (control.IsWindowed()) PaintPlatformParent(static_cast<TWinControl&>(control), canvas);
        return;
    }
    const PaintCopyMark mark(*parent);
    const TPoint origin = ClientOriginInParent(control);
    const CanvasState saved = canvas.Save();
    canvas.Translate(-origin.X, -origin.Y);
    {
        // This inner state ends the parent's clip before the siblings paint, while the moved
        // origin stays in force for them.
        const CanvasState clip = canvas.Save();
        PaintOwnParent(*parent, canvas);
    }
    PaintSiblingsUnder(control, *parent, canvas);
}

} // namespace cl
