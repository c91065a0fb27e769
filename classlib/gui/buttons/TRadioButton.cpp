/*
 * Keeps the check in checked_ and copies it to the window. BS_RADIOBUTTON does not check itself or
 * clear its neighbours, so SetChecked does both, for clicks and for code.
 */
#include "classlib/gui/buttons/TRadioButton.h"

namespace cl {

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
    SetBounds(0, 0, 113, 17);
}

TRadioButton::~TRadioButton() = default;

void TRadioButton::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    params.Style |= BS_RADIOBUTTON;
    if (alignment_ == taLeftJustify) params.Style |= BS_LEFTTEXT;
}

void TRadioButton::CreateHandleDone() {
    TButtonControl::CreateHandleDone();
    ::SendMessageW(Handle(), BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::SetChecked(bool value) {
    if (value == checked_) return;
    checked_ = value;
    // The tab stop moves with the check, so Tab enters a group at its checked button.
    SetTabStop(value);
    if (HandleAllocated()) ::SendMessageW(Handle(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    // Unchecking ends here without a click, which also stops the recursion from the loop below.
    if (!value) return;
    if (TWinControl* parent = Parent()) {
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
                other->SetChecked(false);
    }
    // Comes last, so a click handler finds the siblings already unchecked.
    if (!ClicksDisabled()) Click();
}

void TRadioButton::SetAlignment(TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    RecreateWnd();
}

void TRadioButton::ButtonClicked() {
    SetChecked(true);
}

} // namespace cl
