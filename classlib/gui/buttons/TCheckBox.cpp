/*
 * Keeps the check in state_ and copies it to the window with BM_SETCHECK. BS_3STATE does not
 * change the check by itself, so a user's click goes through ButtonClicked, which picks the next
 * state, and SetState, which shows it and runs Click.
 */
#include "classlib/gui/buttons/TCheckBox.h"

namespace cl {

namespace {

WPARAM CheckOf(TCheckBoxState state) {
    switch (state) {
    case cbChecked:
        return BST_CHECKED;
    case cbGrayed:
        return BST_INDETERMINATE;
    default:
        return BST_UNCHECKED;
    }
}

} // namespace

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner) {
    SetBounds(0, 0, 97, 17);
}

TCheckBox::~TCheckBox() = default;

void TCheckBox::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    params.Style |= BS_3STATE;
    if (alignment_ == taLeftJustify) params.Style |= BS_LEFTTEXT;
}

// SetAlignment makes the window again, and a new one starts unchecked, so the kept state has to be
// sent each time.
void TCheckBox::CreateHandleDone() {
    TButtonControl::CreateHandleDone();
    ::SendMessageW(Handle(), BM_SETCHECK, CheckOf(state_), 0);
}

void TCheckBox::SetState(TCheckBoxState value) {
    if (value == state_) return;
    state_ = value;
    if (HandleAllocated()) ::SendMessageW(Handle(), BM_SETCHECK, CheckOf(state_), 0);
    if (!ClicksDisabled()) Click();
}

void TCheckBox::SetAlignment(TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    RecreateWnd();
}

void TCheckBox::ButtonClicked() {
    switch (state_) {
    case cbUnchecked:
        SetState(cbChecked);
        break;
    case cbChecked:
        SetState(allowGrayed_ ? cbGrayed : cbUnchecked);
        break;
    // Grayed leads to unchecked even if allowGrayed_ was switched off in the meantime.
    case cbGrayed:
        SetState(cbUnchecked);
        break;
    }
}

} // namespace cl
