/*
 * Sets the creation styles of the glow's window and answers mouse activation itself.
 */
#include "skin/core/layered/win/TbsLayerWindow.h"

namespace skincore {

TbsLayerWindow::TbsLayerWindow(cl::TComponent* owner) : cl::TCustomControl(owner) {}

void TbsLayerWindow::CreateParams(cl::TCreateParams& params) {
    cl::TCustomControl::CreateParams(params);
    // Assigned, not combined: style bits set by the base class are dropped.
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT;
    params.ClassStyle |= CS_SAVEBITS;
}

void TbsLayerWindow::WndProc(cl::TMessage& message) {
    // Returning here keeps the base class from replacing the answer.
    if (message.Msg == WM_MOUSEACTIVATE) {
        message.Result = MA_NOACTIVATE;
        return;
    }
    cl::TCustomControl::WndProc(message);
}

} // namespace skincore
