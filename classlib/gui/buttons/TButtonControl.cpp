/*
 * Turns the notifications of a BUTTON window into clicks and holds the link to an action.
 * BN_CLICKED, arriving as CN_COMMAND, goes to the virtual ButtonClicked, so a control with a check
 * can change its state there instead of clicking at once.
 */
#include "classlib/gui/buttons/TButtonControl.h"

#include <utility>

namespace cl {

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
    // The window itself reports clicks; the mouse-up path must not add one.
    ExcludeControlStyle(csClickEvents);
    SetTabStop(true);
    // The background around the button or box is its parent's.
    SetParentColor(true);
}

TButtonControl::~TButtonControl() = default;

bool TButtonControl::Checked() {
    return false;
}

void TButtonControl::SetChecked(bool) {}

TBasicAction* TButtonControl::Action() const noexcept {
    return actionLink_ ? actionLink_->Action() : nullptr;
}

void TButtonControl::SetAction(TBasicAction* action) {
    if (!action && !actionLink_) return;
    // The link object is made for the first action and then kept, so a later nullptr goes through
    // it.
    if (!actionLink_) actionLink_ = std::make_unique<TControlActionLink>(this);
    actionLink_->SetAction(action);
}

void TButtonControl::SetWordWrap(bool value) {
    if (value == wordWrap_) return;
    wordWrap_ = value;
    // BS_MULTILINE is read in CreateParams, so the window has to be made again.
    RecreateWnd();
}

void TButtonControl::ActionChange(TActionProperty property, LPARAM value) {
    if (property != apChecked) return;
    // Without this SetChecked could click and so execute the action that has just changed. The
    // former value is put back, so a caller that had disabled clicks keeps them disabled.
    const bool disabled = std::exchange(clicksDisabled_, true);
    SetChecked(value != 0);
    clicksDisabled_ = disabled;
}

void TButtonControl::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = u"BUTTON";
    if (wordWrap_) params.Style |= BS_MULTILINE;
}

void TButtonControl::ButtonClicked() {
    Click();
}

void TButtonControl::WndProc(TMessage& m) {
    if (m.Msg == CN_COMMAND) {
        if (HIWORD(m.WParam) == BN_CLICKED) ButtonClicked();
        return;
    }
    if (m.Msg == CM_ACTIONCHANGE) {
        ActionChange(static_cast<TActionProperty>(m.WParam), m.LParam);
        return;
    }
    TWinControl::WndProc(m);
}

} // namespace cl
