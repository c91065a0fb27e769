#include "skin/adapter/subclasses/edits/TbsaComboListBoxSubclass.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

namespace skinadapter {

void TbsaComboListBoxSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
        down_ = true;
        oldY_ = GET_Y_LPARAM(message.LParam);
        break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        // Whoever took the capture ends the drag: the button-up may never come.
        down_ = false;
        break;
    case WM_MOUSEMOVE:
        MouseMove(message);
        break;
    case WM_MOUSEWHEEL: {
        const HWND window = WindowHandle();
        const int top = static_cast<int>(::SendMessageW(window, LB_GETTOPINDEX, 0, 0));
        const int delta = GET_WHEEL_DELTA_WPARAM(message.WParam);
        ::SendMessageW(window, LB_SETTOPINDEX, static_cast<WPARAM>(std::max(0, top + (delta > 0 ? -1 : 1))), 0);
        Handled = true;
        break;
    }
    default:
        TbsaSubclass::Dispatch(message);
        break;
    }
}

void TbsaComboListBoxSubclass::ScrollBy(int step, int selection) {
    const HWND window = WindowHandle();
    const int top = static_cast<int>(::SendMessageW(window, LB_GETTOPINDEX, 0, 0));
    ::SendMessageW(window, LB_SETTOPINDEX, static_cast<WPARAM>(std::max(0, top + step)), 0);
    ::SendMessageW(window, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

void TbsaComboListBoxSubclass::MouseMove(cl::TMessage& message) {
    if (!down_) return;
    const HWND window = WindowHandle();
    const int y = GET_Y_LPARAM(message.LParam);
    const int height = ControlHeight();
    const int count = static_cast<int>(::SendMessageW(window, LB_GETCOUNT, 0, 0));
    const int row = std::max(1, static_cast<int>(::SendMessageW(window, LB_GETITEMHEIGHT, 0, 0)));
    const int rows = height / row;
    const int top = static_cast<int>(::SendMessageW(window, LB_GETTOPINDEX, 0, 0));
    const int step = std::abs(oldY_ - y);
    if (y > 0 && y < height) {
        const LRESULT hit = ::SendMessageW(window, LB_ITEMFROMPOINT, 0, message.LParam);
        if (HIWORD(hit) == 0) ::SendMessageW(window, LB_SETCURSEL, LOWORD(hit), 0);
    } else if (y < 0 && y < oldY_ && rows < count && top - step >= 0 && step != 0) {
        ScrollBy(-step, top - step);
    } else if (y > height && y > oldY_ && rows < count && top + rows + step <= count && step != 0) {
        ScrollBy(step, std::min(count - 1, top + rows + step));
    }
    oldY_ = y;
    Handled = true;
}

} // namespace skinadapter
