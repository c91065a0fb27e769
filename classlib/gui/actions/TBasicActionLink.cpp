/*
 * Keeps a link and its action registered with each other, whichever goes first. Switching actions
 * runs in a fixed order: ActionGoing, unregister, store, register, AssignClient.
 */
#include "classlib/gui/actions/TBasicActionLink.h"

#include "classlib/gui/actions/TBasicAction.h"

namespace cl {

TBasicActionLink::~TBasicActionLink() {
    if (action_) action_->UnRegisterChanges(this);
}

void TBasicActionLink::SetAction(TBasicAction* action) {
    if (action == action_) return;
    if (action_) {
        // Runs while action_ still points to the old action, so an override can undo what it set
        // up for it.
        ActionGoing();
        action_->UnRegisterChanges(this);
    }
    action_ = action;
    if (action_) action_->RegisterChanges(this);
    AssignClient();
}

bool TBasicActionLink::Execute(TComponent* component) {
    if (!action_) return false;
    TBasicAction* action = action_;
    action->SetActionComponent(component);
    // The destructor clears the component on every way out, also when a handler throws.
    struct ResetComponent {
        TBasicAction* action;
        ~ResetComponent() { action->SetActionComponent(nullptr); }
    } reset{action};
    return action->Execute();
}

bool TBasicActionLink::Update() {
    return action_ && action_->Update();
}

void TBasicActionLink::ActionDestroyed() noexcept {
    ActionGoing();
    action_->UnRegisterChanges(this);
    action_ = nullptr;
}

} // namespace cl
