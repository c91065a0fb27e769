#include "skin/controls/lists/TbsPopupListBox.h"

#include "classlib/gui/forms/TApplication.h"
#include "skin/core/drawing/win/SkinPlatform.h"

#include <windows.h>

#include <algorithm>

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
    ApplyBlend();
    SetWindowPos(Handle(), HWND_TOPMOST, origin.X, origin.Y, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
    shown_ = true;
    SyncScrollBar();
    if (blend_.On && blend_.Animation) FadeIn();
}

// The window is layered only while blending; a changed alpha is applied, or
// with the animation the list starts from 0.
void TbsPopupListBox::ApplyBlend() {
    const HWND window = Handle();
    if (blend_.On != layered_) {
        const LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
        SetWindowLongPtrW(window, GWL_EXSTYLE,
                          blend_.On ? ex | WS_EX_LAYERED : ex & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
        layered_ = blend_.On;
    }
    if (!blend_.On || appliedAlpha_ == blend_.Value) return;
    appliedAlpha_ = blend_.Animation ? 0 : blend_.Value;
    skincore::SetLayeredAlpha(window, appliedAlpha_);
}

// Fifteen steps or so, one every 5 ms at most, the messages pumped between.
void TbsPopupListBox::FadeIn() {
    if (cl::Application) cl::Application->ProcessMessages();
    const int step = std::max(blend_.Value / 15, 1);
    int alpha = 0;
    DWORD last = GetTickCount();
    while (alpha < blend_.Value) {
        if (GetTickCount() - last > 5) {
            alpha = std::min(alpha + step, static_cast<int>(blend_.Value));
            skincore::SetLayeredAlpha(Handle(), static_cast<std::uint8_t>(alpha));
            last = GetTickCount();
        }
        if (cl::Application) cl::Application->ProcessMessages();
        if (!HandleAllocated()) return;
    }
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
