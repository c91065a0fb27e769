/*
 * A layered popup beside a form that turns mouse input on it into sizing of that form. WndProc
 * routes the messages: while no button is held, each move renews the hit zone and cursor shape; a
 * press fixes the zone and takes the capture; further moves go to DragStep. The geometry comes
 * from LayerHitTest and LayerDragStep, fed with screen rectangles and the cursor's screen
 * position. The zone, the last cursor position and the pumping flag carry the drag from one
 * message to the next.
 */
#include "skin/forms/form/TbsFormLayerWindow.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "skin/forms/form/TbsFormLayerBorder.h"

#include <windows.h>

namespace skinforms {

namespace {

cl::TPoint LayerCursorNow() {
    POINT p{};
    ::GetCursorPos(&p);
    return {p.x, p.y};
}

LPCWSTR LayerCursorShape(skinframe::LayerHit hit) noexcept {
    using enum skinframe::LayerHit;
    switch (hit) {
    case Left:
    case Right:
        return IDC_SIZEWE;
    case Top:
    case Bottom:
        return IDC_SIZENS;
    case TopLeft:
    case BottomRight:
        return IDC_SIZENWSE;
    case TopRight:
    case BottomLeft:
        return IDC_SIZENESW;
    case None:
        break;
    }
    return IDC_ARROW;
}

} // namespace

TbsFormLayerWindow::TbsFormLayerWindow(TbsFormLayerBorder& border, cl::TCustomForm& form, skinframe::LayerWindow type,
                                       bool clickThrough, bool stayOnTop)
    : cl::TCustomControl(nullptr), border_(border), form_(form), type_(type), clickThrough_(clickThrough),
      stayOnTop_(stayOnTop) {
    SetVisible(false);
}

void TbsFormLayerWindow::CreateParams(cl::TCreateParams& params) {
    cl::TCustomControl::CreateParams(params);
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    // Without a mouse-sensitive border the mouse reaches what lies below.
    if (clickThrough_) params.ExStyle |= WS_EX_TRANSPARENT;
    if (stayOnTop_) params.ExStyle |= WS_EX_TOPMOST;
    // For a popup this names the owner, and Windows keeps an owned window above its owner.
    params.WndParent = form_.HandleAllocated() ? form_.Handle() : nullptr;
}

skinframe::LayerHit TbsFormLayerWindow::HitAtCursor() {
    if (!border_.HasFrame()) return skinframe::LayerHit::None;
    RECT window{};
    RECT form{};
    ::GetWindowRect(Handle(), &window);
    ::GetWindowRect(form_.Handle(), &form);
    skinframe::LayerHitInput input;
    input.Window = type_;
    input.WindowRect = cl::FromRECT(window);
    input.FormBounds = cl::FromRECT(form);
    // A border without a CanSize callback counts as sizable.
    input.CanSize = !border_.CanSize || border_.CanSize();
    return skinframe::LayerHitTest(border_.Data(), border_.Sizes(), input, LayerCursorNow());
}

void TbsFormLayerWindow::SetCursorShape() const {
    ::SetCursor(::LoadCursorW(nullptr, LayerCursorShape(hitMode_)));
}

void TbsFormLayerWindow::MouseDown() {
    const skinframe::LayerHit hit = HitAtCursor();
    hitMode_ = hit;
    // A form that cannot be sized (maximized among others) starts no drag.
    down_ = hit != skinframe::LayerHit::None && !::IsZoomed(form_.Handle());
    inProcessMessages_ = false;
    lastCursor_ = LayerCursorNow();
    if (down_) ::SetCapture(Handle());
}

void TbsFormLayerWindow::MouseUp() {
    // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED,
    // which leads back here; the nested call then finds no drag, so OnBorderSizing(false) is
    // reported once. Losing the capture to another window ends the drag the same way.
    const bool wasDown = down_;
    down_ = false;
    inProcessMessages_ = false;
    if (wasDown && ::GetCapture() == Handle()) ::ReleaseCapture();
    if (wasDown && border_.OnBorderSizing) border_.OnBorderSizing(false);
}

void TbsFormLayerWindow::MouseMove() {
    const cl::TPoint cursor = LayerCursorNow();
    // The first move delivered while DragStep pumps messages stops here, so it starts no step
    // inside the running one.
    if (inProcessMessages_) {
        inProcessMessages_ = false;
        lastCursor_ = cursor;
        return;
    }
    if (!down_) {
        hitMode_ = HitAtCursor();
        SetCursorShape();
        lastCursor_ = cursor;
        return;
    }
    DragStep(cursor);
    lastCursor_ = cursor;
}

void TbsFormLayerWindow::DragStep(cl::TPoint cursor) {
    RECT form{};
    ::GetWindowRect(form_.Handle(), &form);
    skinframe::DragInput input;
    input.Zone = hitMode_;
    input.Form = cl::FromRECT(form);
    // Measured from the last handled move, not from the press: a cursor going from x 100 to 103
    // and then 105 gives 3, then 2.
    input.Dx = cursor.X - lastCursor_.X;
    input.Dy = cursor.Y - lastCursor_.Y;
    input.Cursor = cursor;
    if (border_.Limits) input.Limits = border_.Limits();
    input.Border = border_.Sizes().Border;
    input.HitTestSize = border_.Data().HitTestSize;
    const std::optional<skinframe::DragStep> step = skinframe::LayerDragStep(input);
    // No step means the form stays as it is, yet MouseMove still takes this cursor position as the
    // next starting point.
    if (!step) return;
    if (border_.OnBorderSizing) border_.OnBorderSizing(true);
    if (step->MoveFrameFirst) border_.MoveWithForm2({step->Bounds.Left, step->Bounds.Top});
    ::RedrawWindow(form_.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    form_.SetBoundsRect(step->Bounds);
    lastCursor_ = cursor;
    // Set only around the pump, which lets waiting messages through between two steps of a drag.
    inProcessMessages_ = true;
    if (cl::Application) cl::Application->ProcessMessages();
    inProcessMessages_ = false;
}

void TbsFormLayerWindow::WndProc(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_MOUSEACTIVATE:
        // The click leaves the activation where it is, but the button press is still delivered and
        // can start a drag.
        message.Result = MA_NOACTIVATE;
        return;
    case WM_LBUTTONDOWN:
        MouseDown();
        return;
    case WM_MOUSEMOVE:
        MouseMove();
        return;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        MouseUp();
        return;
    case WM_SETCURSOR:
        // Uses the zone of the last move or press; TRUE ends the processing, so no default cursor
        // replaces the shape.
        SetCursorShape();
        message.Result = TRUE;
        return;
    case WM_PAINT:
    case WM_ERASEBKGND:
        // The layered picture is the whole look.
        break;
    default:
        break;
    }
    cl::TCustomControl::WndProc(message);
}

} // namespace skinforms
