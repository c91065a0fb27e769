/*
 * Connects a control to an action in both directions: values go into the control through its
 * setters or messages, and clicks come back through a forwarder placed in OnClick. The forwarder
 * is installed when an action is linked and taken out when the action or the link goes. Its type
 * marks it as the link's own, so a handler set by the program is neither replaced nor removed.
 */
#include "classlib/gui/actions/TControlActionLink.h"

#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/window/TControl.h"

namespace cl {

namespace {

// The OnClick a link puts into its control; its type tells the link's own
// handler apart from one the program set.
struct ActionClickForwarder {
    TControlActionLink* link;
    void operator()(TObject* sender) const { link->Execute(dynamic_cast<TComponent*>(sender)); }
};

} // namespace

TControlActionLink::TControlActionLink(TControl* control) : TActionLink(control), control_(control) {}

TControlActionLink::~TControlActionLink() {
    // Needed here because the base destructor unregisters without calling ActionGoing; a forwarder
    // left behind would point to a dead link.
    RemoveClick();
}

void TControlActionLink::SetCaption(const ustring& value) {
    control_->SetCaption(value);
}

void TControlActionLink::SetHint(const ustring& value) {
    control_->SetHint(value);
}

void TControlActionLink::SetEnabled(bool value) {
    control_->SetEnabled(value);
}

void TControlActionLink::SetChecked(bool value) {
    control_->Perform(CM_ACTIONCHANGE, static_cast<WPARAM>(apChecked), value ? 1 : 0);
}

void TControlActionLink::SetVisible(bool value) {
    control_->SetVisible(value);
}

void TControlActionLink::SetImageIndex(int value) {
    // The cast keeps the sign, so an index of -1 arrives as -1.
    control_->Perform(CM_ACTIONCHANGE, static_cast<WPARAM>(apImageIndex), static_cast<LPARAM>(value));
}

void TControlActionLink::AssignClient() {
    // Without an action no forwarder goes in, so unlinking leaves OnClick as ActionGoing left it.
    if (Action()) InstallClick();
    TActionLink::AssignClient();
}

void TControlActionLink::ActionGoing() {
    RemoveClick();
}

void TControlActionLink::InstallClick() {
    if (!control_->OnClick) control_->OnClick = ActionClickForwarder{this};
}

void TControlActionLink::RemoveClick() noexcept {
    if (control_->OnClick.Holds<ActionClickForwarder>()) control_->OnClick = nullptr;
}

} // namespace cl
