/*
 * Runs the handlers of a shared command and passes its changes on to the registered links. Links
 * enter and leave the list themselves; when the action is torn down, it makes the remaining ones
 * let go.
 */
#include "classlib/gui/actions/TBasicAction.h"

#include "classlib/gui/actions/TBasicActionLink.h"

#include <algorithm>

namespace cl {

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) {}

TBasicAction::~TBasicAction() {
    BeforeDestruction();
}

bool TBasicAction::Execute() {
    if (!OnExecute) return false;
    CallOutLast(OnExecute, this);
    return true;
}

bool TBasicAction::Update() {
    if (!OnUpdate) return false;
    CallOutLast(OnUpdate, this);
    return true;
}

void TBasicAction::RegisterChanges(TBasicActionLink* link) {
    // A link is listed once, so it gets one Change call per change.
    if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* link) noexcept {
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

void TBasicAction::Change() {
    // A link may unlink itself while it takes the new values.
    const std::vector<TBasicActionLink*> links = links_;
    // The check against the current list skips a link that left during the loop; one that joined
    // waits for the next change.
    for (TBasicActionLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->Change();
}

// ActionDestroyed unregisters the link, so the list shrinks until the loop ends.
void TBasicAction::Teardown() {
    while (!links_.empty()) links_.back()->ActionDestroyed();
    TComponent::Teardown();
}

} // namespace cl
