/*
 * Lets the date-time picker paint itself, then draws the skin's drop-down button over its right
 * end. Mouse moves, pointer leave and the picker's notifications set two flags, hot and dropped
 * down, and repaint the button at once. The default handling has to run before the button is
 * drawn, or the picker would cover it. Messages not taken here go on to TbsaEditSubclass.
 */
#include "skin/adapter/subclasses/edits/TbsaDateTimeSubclass.h"

#include "classlib/gui/window/Messages.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"

#include <commctrl.h>
#include <windowsx.h>

namespace skinadapter {
namespace {

constexpr UINT_PTR kDropDownTimer = 1;
constexpr UINT kDropDownQuietMs = 300;

} // namespace

bool TbsaDateTimeSubclass::TimeFormat() const {
    const HWND window = WindowHandle();
    // DTS_TIMEFORMAT is 0x0009 and shares 0x0008 with DTS_SHORTDATECENTURYFORMAT (0x000C), so a
    // nonzero test would take some date pickers for time pickers.
    return window && (::GetWindowLongPtrW(window, GWL_STYLE) & DTS_TIMEFORMAT) == DTS_TIMEFORMAT;
}

cl::TRect TbsaDateTimeSubclass::DropButtonRect() const {
    RECT client{};
    ::GetClientRect(WindowHandle(), &client);
    // With a client width of 200 and a 17-pixel scroll bar the button spans 183 to 200.
    return cl::Rect(client.right - ::GetSystemMetrics(SM_CXVSCROLL), 0, client.right, client.bottom);
}

void TbsaDateTimeSubclass::PaintDropButton(HDC dc) {
    const HWND window = WindowHandle();
    if (!window || TimeFormat()) return;
    // A null dc borrows the window's own and releases it below; a caller's DC stays the caller's.
    const HDC target = dc ? dc : ::GetDC(window);
    DrawSkinDropButton(target, Skin(), DropButtonRect(), droppedDown_, mouseOnButton_);
    if (!dc) ::ReleaseDC(window, target);
}

void TbsaDateTimeSubclass::Paint(cl::TCanvas&) {
    PaintDropButton(nullptr);
}

void TbsaDateTimeSubclass::MouseMove(cl::TMessage& message) {
    const cl::TPoint point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    const bool on = DropButtonRect().Contains(point);
    if (on == mouseOnButton_) return;
    mouseOnButton_ = on;
    PaintDropButton(nullptr);
}

void TbsaDateTimeSubclass::Notify(cl::TMessage& message) {
    CallDefaultProc(message);
    Handled = true;
    // A time picker keeps the default's result; the others answer 0.
    if (TimeFormat()) return;
    message.Result = 0;
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    if (!header) return;
    if (header->code == DTN_DROPDOWN) {
        droppedDown_ = true;
        PaintDropButton(nullptr);
        // The picker would paint its own pressed button over ours while the
        // calendar opens; drawing comes back with the timer.
        ::SendMessageW(WindowHandle(), WM_SETREDRAW, FALSE, 0);
        ::SetTimer(WindowHandle(), kDropDownTimer, kDropDownQuietMs, nullptr);
    } else if (header->code == DTN_CLOSEUP) {
        droppedDown_ = false;
        PaintDropButton(nullptr);
    }
}

void TbsaDateTimeSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        CallDefaultProc(message);
        // A paint into a given DC (a capture) gets the button there too.
        PaintDropButton(reinterpret_cast<HDC>(message.WParam));
        Handled = true;
        break;
    case WM_MOUSEMOVE:
        MouseMove(message);
        break;
    case cl::CM_MOUSELEAVE:
        // Entering needs nothing: the move that brought the pointer in has
        // already said whether it is on the button.
        mouseOnButton_ = false;
        PaintDropButton(nullptr);
        break;
    case cl::CN_NOTIFY:
        Notify(message);
        break;
    case WM_TIMER:
        ::KillTimer(WindowHandle(), kDropDownTimer);
        ::SendMessageW(WindowHandle(), WM_SETREDRAW, TRUE, 0);
        // Switching redraw on repaints nothing by itself, so the button is drawn again in its
        // current state.
        PaintDropButton(nullptr);
        break;
    default:
        TbsaEditSubclass::Dispatch(message);
        break;
    }
}

} // namespace skinadapter
