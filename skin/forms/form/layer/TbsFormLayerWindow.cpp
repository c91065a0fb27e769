#include "skin/forms/form/layer/TbsFormLayerWindow.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "skin/forms/form/layer/LayerCaptionBand.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"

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
    case Caption:
    case Object:
        break;
    }
    return IDC_ARROW;
}

} // namespace

TbsFormLayerWindow::TbsFormLayerWindow(TbsFormLayerBorder& border, cl::TCustomForm& form, skinframe::LayerWindow type,
                                       bool clickThrough, bool stayOnTop)
    : cl::TPopupWindow(nullptr), border_(border), form_(form), type_(type), clickThrough_(clickThrough),
      stayOnTop_(stayOnTop) {
    if (form.HandleAllocated()) SetOwnerWindow(form.Handle());
}

TbsFormLayerWindow::~TbsFormLayerWindow() {
    // Its mark ends first: a drag step's pump watches it.
    BeforeDestruction();
}

void TbsFormLayerWindow::Retire() {
    MouseUp(false);
    retired_ = true;
    if (HandleAllocated()) ::ShowWindow(Handle(), SW_HIDE);
}

void TbsFormLayerWindow::CreateParams(cl::TCreateParams& params) {
    cl::TPopupWindow::CreateParams(params);
    params.ExStyle |= WS_EX_LAYERED;
    // Without a mouse-sensitive border the mouse reaches what lies below.
    if (clickThrough_) params.ExStyle |= WS_EX_TRANSPARENT;
    if (stayOnTop_) params.ExStyle |= WS_EX_TOPMOST;
}

LayerCaptionBand* TbsFormLayerWindow::Band() const noexcept {
    return type_ == skinframe::LayerWindow::Top && border_.FullBorder() ? border_.CaptionBand : nullptr;
}

cl::TPoint TbsFormLayerWindow::StripPointOf(cl::TPoint cursor) {
    RECT window{};
    ::GetWindowRect(Handle(), &window);
    return {cursor.X - window.left, cursor.Y - window.top};
}

skinframe::LayerHit TbsFormLayerWindow::HitAtCursor() {
    if (!border_.HasFrame()) return skinframe::LayerHit::None;
    // A full border's caption band comes first, whether or not the form sizes.
    if (LayerCaptionBand* band = Band()) {
        const skinframe::LayerHit onBand = band->TrackBand(StripPointOf(LayerCursorNow()));
        if (onBand != skinframe::LayerHit::None) return onBand;
    }
    RECT window{};
    RECT form{};
    ::GetWindowRect(Handle(), &window);
    ::GetWindowRect(form_.Handle(), &form);
    skinframe::LayerHitInput input;
    input.Window = type_;
    input.WindowRect = cl::FromRECT(window);
    input.FormBounds = cl::FromRECT(form);
    input.CanSize = !border_.CanSize || border_.CanSize();
    return skinframe::LayerHitTest(border_.Data(), border_.Sizes(), input, LayerCursorNow());
}

void TbsFormLayerWindow::SetCursorShape() const {
    ::SetCursor(::LoadCursorW(nullptr, LayerCursorShape(hitMode_)));
}

void TbsFormLayerWindow::MouseDown() {
    // A skin whose frame takes no part in sizing and moving: the strips only show.
    if (!border_.Data().HitTestEnable) return;
    const skinframe::LayerHit hit = HitAtCursor();
    hitMode_ = hit;
    inProcessMessages_ = false;
    lastCursor_ = LayerCursorNow();
    LayerCaptionBand* band = Band();
    if (band && hit == skinframe::LayerHit::Object) {
        // A button of the caption band: held until the button comes up.
        bandPressed_ = true;
        band->PressBand(StripPointOf(lastCursor_));
        ::SetCapture(Handle());
        return;
    }
    // A form that cannot be sized (maximized among others) starts no drag.
    down_ = hit != skinframe::LayerHit::None && !::IsZoomed(form_.Handle());
    if (band && down_ && hit == skinframe::LayerHit::Caption) band->PressBand(StripPointOf(lastCursor_));
    if (down_) ::SetCapture(Handle());
}

void TbsFormLayerWindow::MouseUp(bool released) {
    const bool wasDown = down_;
    const bool wasPressed = bandPressed_;
    down_ = false;
    bandPressed_ = false;
    inProcessMessages_ = false;
    if ((wasDown || wasPressed) && ::GetCapture() == Handle()) ::ReleaseCapture();
    if (wasDown && hitMode_ != skinframe::LayerHit::Caption) border_.SetSizing(false);
    // Last: the button's command may change the form and its border.
    if (wasPressed) {
        if (LayerCaptionBand* band = Band())
            band->ReleaseBand(released ? StripPointOf(LayerCursorNow()) : cl::TPoint{-1, -1});
    }
}

// Over a full border's caption band the objects light up: they go dark when
// the mouse leaves the strip.
void TbsFormLayerWindow::WatchMouseLeave() {
    if (watchingLeave_ || !Band()) return;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, Handle(), 0};
    watchingLeave_ = ::TrackMouseEvent(&track) != FALSE;
}

void TbsFormLayerWindow::DoubleClick() {
    LayerCaptionBand* band = Band();
    if (!band) return;
    const skinframe::LayerHit hit = HitAtCursor();
    band->DoubleClickBand(hit, StripPointOf(LayerCursorNow()));
}

// A right click on the band's title opens the form's system menu.
void TbsFormLayerWindow::RightClick() {
    LayerCaptionBand* band = Band();
    if (!band || HitAtCursor() != skinframe::LayerHit::Caption) return;
    band->RightClickBand(LayerCursorNow());
}

// The strip never takes the activation; a press on it brings its form forward.
void TbsFormLayerWindow::MouseActivate() {
    if (!border_.Data().HitTestEnable) return;
    if (form_.HandleAllocated() && ::GetActiveWindow() != form_.Handle()) form_.Show();
}

void TbsFormLayerWindow::MouseMove() {
    const cl::TPoint cursor = LayerCursorNow();
    if (inProcessMessages_) {
        inProcessMessages_ = false;
        lastCursor_ = cursor;
        return;
    }
    if (!border_.Data().HitTestEnable) return;
    if ((down_ || bandPressed_) && !FormTakesInput()) return MouseUp(false);
    if (bandPressed_) {
        if (LayerCaptionBand* band = Band()) band->TrackBand(StripPointOf(cursor));
        lastCursor_ = cursor;
        return;
    }
    if (!down_) {
        hitMode_ = HitAtCursor();
        SetCursorShape();
        WatchMouseLeave();
        lastCursor_ = cursor;
        return;
    }
    const bool stays = hitMode_ == skinframe::LayerHit::Caption ? CaptionStep(cursor) : DragStep(cursor);
    if (stays) lastCursor_ = cursor;
}

// The caption band moves the form; the frame moves first when the form goes
// down, so no gap opens above it.
bool TbsFormLayerWindow::CaptionStep(cl::TPoint cursor) {
    RECT form{};
    ::GetWindowRect(form_.Handle(), &form);
    const int dx = cursor.X - lastCursor_.X;
    const int dy = cursor.Y - lastCursor_.Y;
    if (dx == 0 && dy == 0) return true;
    const cl::TPoint at{form.left, form.top};
    LayerCaptionBand* band = Band();
    const std::optional<cl::TPoint> snapped = band ? band->SnapBandMove({at.X + dx, at.Y + dy}, cursor) : std::nullopt;
    const std::optional<cl::TPoint> to = skinframe::LayerCaptionMoveTo(at, dx, dy, snapped);
    if (!to) return true;
    if (dy > 0) border_.MoveWithForm2(*to);
    form_.SetBounds(to->X, to->Y, form.right - form.left, form.bottom - form.top);
    border_.MoveWithForm();
    lastCursor_ = cursor;
    return PumpWhileStepping();
}

// The form and its border may go in a handler the pump runs (the strip with
// them): nothing of the strip is touched after that.
bool TbsFormLayerWindow::PumpWhileStepping() {
    const cl::Survival strip{this};
    inProcessMessages_ = true;
    {
        const cl::LibraryPumpScope pump;
        if (cl::Application) cl::Application->ProcessMessages();
    }
    if (!strip || retired_) return false;
    inProcessMessages_ = false;
    return true;
}

bool TbsFormLayerWindow::DragStep(cl::TPoint cursor) {
    RECT form{};
    ::GetWindowRect(form_.Handle(), &form);
    skinframe::DragInput input;
    input.Zone = hitMode_;
    input.Form = cl::FromRECT(form);
    input.Dx = cursor.X - lastCursor_.X;
    input.Dy = cursor.Y - lastCursor_.Y;
    input.Cursor = cursor;
    if (border_.Limits) input.Limits = border_.Limits();
    input.Border = border_.Sizes().Border;
    input.HitTestSize = border_.Data().HitTestSize;
    const std::optional<skinframe::DragStep> step = skinframe::LayerDragStep(input);
    if (!step) return true;
    border_.SetSizing(true);
    if (step->MoveFrameFirst) border_.MoveWithForm2({step->Bounds.Left, step->Bounds.Top});
    ::RedrawWindow(form_.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const cl::Survival strip{this};
    form_.SetBoundsRect(step->Bounds);
    if (!strip || retired_) return false;
    lastCursor_ = cursor;
    if (!FormTakesInput()) {
        MouseUp(false);
        return true;
    }
    return PumpWhileStepping();
}

bool TbsFormLayerWindow::FormTakesInput() {
    return form_.Visible() && form_.Enabled() && form_.HandleAllocated() && ::IsWindowVisible(form_.Handle()) &&
           ::IsWindowEnabled(form_.Handle());
}

void TbsFormLayerWindow::WndProc(cl::TMessage& message) {
    if (retired_) return cl::TPopupWindow::WndProc(message);
    switch (message.Msg) {
    case WM_MOUSEACTIVATE:
        MouseActivate();
        break; // the popup answers that it takes no activation
    case WM_LBUTTONDOWN:
        if (border_.StripPressed) border_.StripPressed();
        MouseDown();
        return;
    case WM_RBUTTONDOWN:
        if (border_.StripPressed) border_.StripPressed();
        return;
    case WM_LBUTTONDBLCLK:
        DoubleClick();
        return;
    case WM_MOUSEMOVE:
        MouseMove();
        return;
    case WM_MOUSELEAVE:
        watchingLeave_ = false;
        if (LayerCaptionBand* band = Band(); band && !bandPressed_) band->TrackBand({-1, -1});
        return;
    case WM_LBUTTONUP:
        MouseUp(true);
        return;
    case WM_RBUTTONUP:
        RightClick();
        return;
    case WM_CAPTURECHANGED:
        MouseUp(false);
        return;
    case WM_SETCURSOR:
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
    cl::TPopupWindow::WndProc(message);
}

} // namespace skinforms
