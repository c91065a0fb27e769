#include "skin/controls/lists/TbsPopupListBox.h"

#include <windows.h>

namespace skincontrols {

TbsPopupListBox::TbsPopupListBox(cl::TComponent* owner) : TbsSkinListBox(owner) {
    SetVisible(false);
    ListBox().MessageFilter = [](cl::TMessage& m) {
        if (m.Msg != WM_MOUSEACTIVATE) return false;
        m.Result = MA_NOACTIVATE;
        return true;
    };
}

void TbsPopupListBox::CreateParams(cl::TCreateParams& params) {
    TbsSkinListBox::CreateParams(params);
    params.Style = (params.Style & ~static_cast<DWORD>(WS_CHILD | WS_VISIBLE)) | WS_POPUP;
    params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
}

void TbsPopupListBox::ShowAt(cl::TPoint origin) {
    SetBounds(origin.X, origin.Y, Width(), Height());
    SetWindowPos(Handle(), HWND_TOPMOST, origin.X, origin.Y, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
    shown_ = true;
    SyncScrollBar();
}

void TbsPopupListBox::HideList() {
    if (!HandleAllocated()) return;
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    shown_ = false;
}

void TbsPopupListBox::WndProc(cl::TMessage& message) {
    if (message.Msg == WM_MOUSEACTIVATE) {
        message.Result = MA_NOACTIVATE;
        return;
    }
    TbsSkinListBox::WndProc(message);
}

} // namespace skincontrols
