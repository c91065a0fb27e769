/*
 * Keeps an ordered list of actions and the matching back pointer in each action. Attach and Detach
 * change both sides together, while the public add and remove calls go through the action's own
 * setter. The image list is watched by free notification, so the pointer is dropped when that
 * component goes. Execute and update requests are offered to the list's handlers, which report
 * through a flag.
 */
#include "classlib/gui/actions/TActionList.h"

#include "classlib/core/Exception.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/actions/TCustomAction.h"
#include "classlib/gui/graphics/TCustomImageList.h"

#include <algorithm>

namespace cl {

TActionList::TActionList(TComponent* owner) : TComponent(owner) {}

TActionList::~TActionList() {
    BeforeDestruction();
}

TCustomAction* TActionList::Actions(int index) const {
    if (index < 0 || index >= ActionCount()) throw EListError(u"List index out of bounds");
    return actions_[static_cast<size_t>(index)];
}

int TActionList::IndexOf(const TCustomAction* action) const noexcept {
    const auto it = std::find(actions_.begin(), actions_.end(), action);
    return it == actions_.end() ? -1 : static_cast<int>(it - actions_.begin());
}

void TActionList::AddAction(TCustomAction* action) {
    action->SetActionList(this);
}

void TActionList::RemoveAction(TCustomAction* action) {
    // An action that belongs to another list is left there.
    if (action->ActionList() == this) action->SetActionList(nullptr);
}

void TActionList::SetImages(TCustomImageList* images) {
    if (images == images_) return;
    // The old image list must stop notifying before the pointer is replaced, since afterwards
    // nothing here refers to it.
    if (images_) images_->RemoveFreeNotification(this);
    images_ = images;
    if (images_) images_->FreeNotification(this);
}

bool TActionList::ExecuteAction(TBasicAction* action) {
    // Stays false when no handler is set or none claims the action.
    bool handled = false;
    cl::CallOutLast(OnExecute, action, handled);
    return handled;
}

bool TActionList::UpdateAction(TBasicAction* action) {
    bool handled = false;
    cl::CallOutLast(OnUpdate, action, handled);
    return handled;
}

void TActionList::UpdateActions() {
    // Handlers may add or remove actions, so the loop walks a copy. IndexOf compares pointers
    // only, which lets an action that has left be skipped without touching it.
    const std::vector<TCustomAction*> actions = actions_;
    for (TCustomAction* action : actions)
        if (IndexOf(action) >= 0) action->Update();
}

void TActionList::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component == images_) images_ = nullptr;
    TComponent::Notification(component, operation);
}

// Detach shortens the list on each pass, which ends the loop, and clears the action's back pointer
// so that no action refers to a list that is gone.
void TActionList::Teardown() {
    while (!actions_.empty()) Detach(actions_.back());
    SetImages(nullptr);
    TComponent::Teardown();
}

void TActionList::Attach(TCustomAction* action) {
    actions_.push_back(action);
    action->actionList_ = this;
}

void TActionList::Detach(TCustomAction* action) noexcept {
    actions_.erase(std::remove(actions_.begin(), actions_.end(), action), actions_.end());
    action->actionList_ = nullptr;
}

} // namespace cl
