/*
 * Adds the default, cancel and modal result behaviour to the button control. The default flag
 * reaches the window through the creation style or, once a handle exists, through BM_SETSTYLE.
 */
#include "classlib/gui/buttons/TButton.h"

#include "classlib/gui/forms/TCustomForm.h"

namespace cl {

TButton::TButton(TComponent* owner) : TButtonControl(owner) {
    SetBounds(0, 0, 75, 25);
}

TButton::~TButton() = default;

void TButton::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    params.Style |= default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::SetDefault(bool value) {
    if (value == default_) return;
    default_ = value;
    if (HandleAllocated()) ::SendMessageW(Handle(), BM_SETSTYLE, value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::Click() {
    // The form gets its result before the base Click runs, so code run by that click can still
    // replace it.
    if (TCustomForm* form = GetParentForm(); form && modalResult_ != mrNone) form->SetModalResult(modalResult_);
    TButtonControl::Click();
}

void TButton::WndProc(TMessage& m) {
    if (m.Msg == CM_DIALOGKEY) {
        const bool answers = (m.WParam == VK_RETURN && default_) || (m.WParam == VK_ESCAPE && cancel_);
        if (answers && CanFocus() && Showing()) {
            Click();
            m.Result = 1;
        }
        // The message ends here even when this button does not answer.
        return;
    }
    TButtonControl::WndProc(m);
}

} // namespace cl
