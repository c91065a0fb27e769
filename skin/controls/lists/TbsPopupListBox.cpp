#include "skin/controls/lists/TbsPopupListBox.h"

#include "classlib/gui/forms/TApplication.h"
#include "skin/core/drawing/win/SkinPlatform.h"

#include <windows.h>

#include <algorithm>

namespace skincontrols {

TbsPopupListBox::TbsPopupListBox(cl::TComponent* owner) : TbsSkinListBox(owner), popup_(new cl::TPopupWindow(nullptr)) {
    SetParent(popup_.get());
}

// The list leaves the popup before the popup goes, which would free it.
TbsPopupListBox::~TbsPopupListBox() {
    life_.End();
    BeforeDestruction();
}

bool TbsPopupListBox::ShowAt(cl::TPoint origin) {
    popup_->SetBounds(origin.X, origin.Y, Width(), Height());
    SetBounds(0, 0, Width(), Height());
    HandleNeeded();
    ApplyBlend();
    SetWindowPos(popup_->Handle(), HWND_TOPMOST, origin.X, origin.Y, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
    popup_->SetVisible(true);
    shown_ = true;
    SyncScrollBar();
    return !(blend_.On && blend_.Animation) || FadeIn();
}

// The window is layered only while blending; a changed alpha is applied, or
// with the animation the list starts from 0.
void TbsPopupListBox::ApplyBlend() {
    const HWND window = popup_->Handle();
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

// Fifteen steps or so, one every 5 ms at most, the messages pumped between;
// a list closed meanwhile fades no further.
bool TbsPopupListBox::FadeIn() {
    const cl::Survival alive{&life_};
    const auto pump = [&alive] {
        if (cl::Application) cl::Application->ProcessMessages();
        return alive.Alive();
    };
    if (!pump()) return false;
    const int step = std::max(blend_.Value / 15, 1);
    int alpha = 0;
    DWORD last = GetTickCount();
    while (alpha < blend_.Value && shown_ && HandleAllocated()) {
        if (GetTickCount() - last > 5) {
            alpha = std::min(alpha + step, static_cast<int>(blend_.Value));
            skincore::SetLayeredAlpha(popup_->Handle(), static_cast<std::uint8_t>(alpha));
            last = GetTickCount();
        }
        if (!pump()) return false;
    }
    return true;
}

void TbsPopupListBox::HideList() {
    popup_->SetVisible(false);
    shown_ = false;
}

} // namespace skincontrols
