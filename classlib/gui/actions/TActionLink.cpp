/*
 * Copies all of a custom action's values into the client on every change, so the link need not
 * know which one changed.
 */
#include "classlib/gui/actions/TActionLink.h"

#include "classlib/gui/actions/TCustomAction.h"

namespace cl {

TCustomAction* TActionLink::CustomAction() const {
    return dynamic_cast<TCustomAction*>(Action());
}

void TActionLink::Change() {
    const TCustomAction* action = CustomAction();
    // After unlinking, the client keeps the values it last received.
    if (!action) return;
    SetCaption(action->Caption());
    SetHint(action->Hint());
    SetEnabled(action->Enabled());
    SetChecked(action->Checked());
    SetVisible(action->Visible());
    SetImageIndex(action->ImageIndex());
}

} // namespace cl
