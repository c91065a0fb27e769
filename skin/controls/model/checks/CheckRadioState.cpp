/*
 * Turns clicks, key toggles and assignments into a new state plus flags that tell the control what
 * to do. Every change ends in SetChecked or SetState, which keep checked_ true exactly when state_
 * is Checked; an outcome left at its defaults asks for nothing.
 */
#include "skin/controls/model/checks/CheckRadioState.h"

namespace skinmodel {

CheckOutcome CheckRadioState::SetChecked(bool value) noexcept {
    checked_ = value;
    // Unchecking a grayed box leaves it grayed.
    if (value || state_ == CheckState::Checked) state_ = value ? CheckState::Checked : CheckState::Unchecked;
    CheckOutcome out;
    out.Repaint = true;
    out.UncheckGroup = value;
    out.Click = !radio_ || value;
    return out;
}

CheckOutcome CheckRadioState::SetState(CheckState value) noexcept {
    state_ = value;
    checked_ = value == CheckState::Checked;
    return {true, true, false};
}

CheckOutcome CheckRadioState::Toggle() noexcept {
    if (!radio_) return SetChecked(!checked_);
    if (checked_) return {};
    return SetChecked(true);
}

void CheckRadioState::MouseDown() noexcept {
    down_ = true;
    hot_ = true;
}

bool CheckRadioState::MouseMove(bool inside) noexcept {
    if (!down_ || inside == hot_) return false;
    hot_ = inside;
    return true;
}

CheckOutcome CheckRadioState::MouseUp() noexcept {
    const bool releasedOver = down_ && hot_;
    down_ = false;
    if (!releasedOver) return {};
    // With graying allowed, clicks cycle from Unchecked to Grayed, then through Toggle to Checked,
    // as Grayed counts as not checked, and back to Unchecked.
    if (allowGrayed_ && !radio_ && state_ == CheckState::Unchecked) return SetState(CheckState::Grayed);
    return Toggle();
}

} // namespace skinmodel
