/*
 * Turns the freeze control into a popup tool window, through its creation styles and by swallowing
 * the painting of the non-client area.
 */
#include "skin/core/animation/win/TseLockPopup.h"

namespace skincore {

TseLockPopup::TseLockPopup(cl::TComponent* owner) : TseLockControl(owner) {}

void TseLockPopup::CreateParams(cl::TCreateParams& params) {
    TseLockControl::CreateParams(params);
    // WS_CHILD and WS_POPUP exclude each other, so the child bit must go before the popup bit is
    // set.
    params.Style = (params.Style & ~(WS_CHILD | 0x00030000u)) | WS_POPUP;
    params.ExStyle |= WS_EX_TOOLWINDOW;
}

void TseLockPopup::WndProc(cl::TMessage& message) {
    if (message.Msg == WM_NCPAINT) {
        message.Result = 0;
        return;
    }
    TseLockControl::WndProc(message);
}

} // namespace skincore
