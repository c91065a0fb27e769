/*
 * Measures, places and paints a small pop-up that shows a hint text and never takes the focus. A
 * caller first gets a size from CalcHintRect, moves that rectangle to a screen position and passes
 * it to ActivateHint, which stores the text as the caption for Paint to draw later. Measuring and
 * painting share HintTextFormat and the control's font, so lines break the same way in both.
 */
#include "classlib/gui/forms/THintWindow.h"

#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/text/win/WideText.h"

#include <algorithm>

namespace cl {

namespace {
constexpr UINT HintTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
}

ustring GetShortHint(const ustring& hint) {
    // Only the first bar splits the text: "Open|Opens a|b" gives "Open" here and "Opens a|b" in
    // GetLongHint.
    const size_t bar = hint.find(u'|');
    return bar == ustring::npos ? hint : hint.substr(0, bar);
}

ustring GetLongHint(const ustring& hint) {
    const size_t bar = hint.find(u'|');
    return bar == ustring::npos ? hint : hint.substr(bar + 1);
}

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
    SetColor(clInfoBk);
    SetVisible(false);
    if (Screen) Font().Assign(Screen->HintFont());
}

THintWindow::~THintWindow() {
    BeforeDestruction();
}

void THintWindow::CreateParams(TCreateParams& p) {
    TCustomControl::CreateParams(p);
    // Plain assignment drops the styles the base class chose, whereas the class style below is
    // only added to. With no parent window the pop-up is placed in screen coordinates.
    p.Style = WS_POPUP | WS_BORDER;
    p.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    p.ClassStyle |= CS_SAVEBITS;
    p.WndParent = nullptr;
}

TRect THintWindow::CalcHintRect(int maxWidth, const ustring& hint, void*) {
    RECT r{0, 0, maxWidth, 0};
    const ClientDC screen = ClientDC::TryGet();
    const ObjectSelection font(screen.Handle(), Font().Handle());
    ::DrawTextW(screen.Handle(), WideText(hint), static_cast<int>(hint.size()), &r, HintTextFormat | DT_CALCRECT);
    // Room for the border and a little air around the text.
    return Rect(0, 0, r.right + 6, r.bottom + 2);
}

void THintWindow::ActivateHint(TRect rect, const ustring& hint) {
    SetCaption(hint);
    if (Screen) {
        const TRect area = Screen->MonitorWorkAreaAt(rect.TopLeft());
        const int w = rect.Width();
        const int h = rect.Height();
        // The inner min pulls the right edge in and the outer max wins: in an area from 0 to 1920,
        // a hint 100 wide at 1900 moves to 1820. A hint wider than the area starts at its left
        // edge.
        rect.Left = std::max(area.Left, std::min(rect.Left, area.Right - w));
        rect.Top = std::max(area.Top, std::min(rect.Top, area.Bottom - h));
        rect.Right = rect.Left + w;
        rect.Bottom = rect.Top + h;
    }
    const HWND window = Handle();
    SetBoundsRect(rect);
    ::SetWindowPos(window, HWND_TOPMOST, rect.Left, rect.Top, rect.Width(), rect.Height(),
                   SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // The qualified call runs TControl's version directly, without virtual dispatch; SetWindowPos
    // has already shown the window without activating it.
    TControl::SetVisible(true);
    Repaint();
}

void THintWindow::ActivateHintData(TRect rect, const ustring& hint, void*) {
    ActivateHint(rect, hint);
}

bool THintWindow::IsHintMsg(const MSG& msg) {
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
    case WM_MOUSEWHEEL:
        return true;
    default:
        return false;
    }
}

void THintWindow::ReleaseHandle() {
    DestroyHandle();
}

void THintWindow::Paint() {
    TRect r = ClientRect();
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(r);
    RECT text = ToRECT(InflateRect(r, -2, -1));
    ::SetBkMode(Canvas().Handle(), TRANSPARENT);
    ::SetTextColor(Canvas().Handle(), static_cast<COLORREF>(ColorToRGB(Font().Color())));
    const ObjectSelection font(Canvas().Handle(), Font().Handle());
    ::DrawTextW(Canvas().Handle(), WideText(Caption()), static_cast<int>(Caption().size()), &text, HintTextFormat);
}

void THintWindow::WndProc(TMessage& m) {
    if (m.Msg == WM_NCHITTEST) {
        // Hit testing passes through to windows of the same thread underneath, so the hint does
        // not take their mouse input.
        m.Result = HTTRANSPARENT;
        return;
    }
    TCustomControl::WndProc(m);
}

} // namespace cl
