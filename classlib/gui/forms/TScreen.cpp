/*
 * Keeps the application-wide view of the display: the cursor in force, the hint font, the
 * registered forms and which of them is active, plus monitor and mouse queries passed on to the
 * system. Forms are held as plain pointers, so RemoveForm must run before a form goes away. The
 * first TScreen built becomes the global Screen, which other code must test for null.
 */
#include "classlib/gui/forms/TScreen.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/WinGeometry.h"

#include <algorithm>

namespace cl {

TScreen* Screen = nullptr;

namespace {

LPCWSTR StandardCursor(TCursor id) {
    switch (id) {
    case crArrow:
        return IDC_ARROW;
    case crCross:
        return IDC_CROSS;
    case crIBeam:
        return IDC_IBEAM;
    case crSizeNESW:
        return IDC_SIZENESW;
    case crSizeNS:
        return IDC_SIZENS;
    case crSizeNWSE:
        return IDC_SIZENWSE;
    case crSizeWE:
        return IDC_SIZEWE;
    case crSizeAll:
        return IDC_SIZEALL;
    case crUpArrow:
        return IDC_UPARROW;
    case crHourGlass:
        return IDC_WAIT;
    case crNo:
    case crNoDrop:
        return IDC_NO;
    case crAppStart:
        return IDC_APPSTARTING;
    case crHelp:
        return IDC_HELP;
    case crHandPoint:
        return IDC_HAND;
    case crHSplit:
        return IDC_SIZEWE;
    case crVSplit:
        return IDC_SIZENS;
    default:
        // An id without a case of its own shows the arrow instead of failing.
        return IDC_ARROW;
    }
}

} // namespace

TScreen::TScreen(TComponent* owner) : TComponent(owner), hintFont_(std::make_unique<TFont>()) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    // If the query fails, the font keeps the handle it was constructed with and only its colour is
    // set.
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        hintFont_->SetHandle(::CreateFontIndirectW(&metrics.lfStatusFont));
    hintFont_->SetColor(clInfoText);
    if (!Screen) Screen = this;
}

TScreen::~TScreen() {
    BeforeDestruction();
    // Only the registered instance clears the global; destroying a second TScreen leaves it alone.
    if (Screen == this) Screen = nullptr;
}

TCustomForm* TScreen::Forms(int index) const {
    if (index < 0 || index >= FormCount()) RaiseListIndexError(index);
    return forms_[static_cast<size_t>(index)];
}

void TScreen::SetCursor(TCursor cursor) {
    // Setting the same cursor again sends no messages.
    if (cursor == cursor_) return;
    cursor_ = cursor;
    // Show the new cursor at once: the window under the mouse picks it.
    POINT p;
    ::GetCursorPos(&p);
    // WM_SETCURSOR expects the hit-test code in the low word and the triggering mouse message in
    // the high word, so the window is asked for WM_NCHITTEST first.
    if (const HWND window = ::WindowFromPoint(p))
        ::SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                       MAKELPARAM(::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), WM_MOUSEMOVE));
}

HCURSOR TScreen::Cursors(TCursor id) const {
    // A cursor registered under an id takes precedence over the standard one. Standard cursors are
    // shared system resources and must not be destroyed by the caller.
    if (auto it = cursors_.find(id); it != cursors_.end()) return it->second.Get();
    return ::LoadCursorW(nullptr, StandardCursor(id));
}

void TScreen::SetCursors(TCursor id, HCURSOR cursor) {
    // The handle is handed to a UniqueCursor, so the caller must not destroy it afterwards.
    cursors_[id] = UniqueCursor(cursor);
}

int TScreen::Width() const {
    return ::GetSystemMetrics(SM_CXSCREEN);
}
int TScreen::Height() const {
    return ::GetSystemMetrics(SM_CYSCREEN);
}

int TScreen::PixelsPerInch() const {
    const ClientDC screen = ClientDC::TryGet();
    // This is the vertical density; at 100 percent scaling it is 96.
    return ::GetDeviceCaps(screen.Handle(), LOGPIXELSY);
}

TRect TScreen::MonitorWorkAreaOf(HWND window) const {
    // True asks for the work area, which leaves out the taskbar; MonitorAreaOf passes false for
    // the full monitor.
    return cl::MonitorAreaOf(window, true);
}

TRect TScreen::MonitorWorkAreaAt(TPoint point) const {
    return cl::MonitorAreaAt(point, true);
}

TRect TScreen::MonitorAreaOf(HWND window) const {
    return cl::MonitorAreaOf(window, false);
}

void TScreen::AddForm(TCustomForm* form) {
    // Adding a form twice keeps one entry, at its original position.
    if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) forms_.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) noexcept {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    // Both pointers are dropped together, since the active control may not outlive its form.
    // Removing an inactive form leaves them as they are.
    if (activeForm_ == form) {
        activeForm_ = nullptr;
        activeControl_ = nullptr;
    }
}

void TScreen::SetActiveForm(TCustomForm* form) noexcept {
    activeForm_ = form;
}

TPoint TMouse::CursorPos() {
    POINT p{};
    ::GetCursorPos(&p);
    return FromPOINT(p);
}

void TMouse::SetCursorPos(TPoint position) {
    ::SetCursorPos(position.X, position.Y);
}

HWND TMouse::Capture() {
    return ::GetCapture();
}

void TMouse::SetCapture(HWND window) {
    // A null window means letting go of the capture.
    if (window)
        ::SetCapture(window);
    else
        ::ReleaseCapture();
}

int TMouse::DragThreshold() {
    return ::GetSystemMetrics(SM_CXDRAG);
}

} // namespace cl
