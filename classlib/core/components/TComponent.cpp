/*
 * Keeps the tree of owners and owned components and takes it down while pointers to a dying
 * component can still be dropped. Insert and Remove change the owner's list and the component's
 * back pointer together. FreeComponent runs BeforeDestruction, which marks the object as dying and
 * calls Teardown, then deletes it. Notifications run overrides that may change the lists, so the
 * notifying loops walk a snapshot or reread the end of the list on each turn.
 */
#include "classlib/core/components/TComponent.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/collections/ObjectList.h"
#include "classlib/core/components/CallerError.h"
#include "classlib/core/components/ReleaseHold.h"
#include "classlib/core/components/ReleaseQueue.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>
#include <utility>

namespace cl {

namespace {
void EraseValue(std::vector<TComponent*>& list, const TComponent* value) noexcept {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
} // namespace

TComponent::TComponent(TComponent* owner) {
    // The owner's opInsert notification runs from here, before any derived constructor body, so
    // its receivers may use the new object only as a plain TComponent.
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Returns at once after FreeComponent. Otherwise the derived parts are already gone, and the
    // virtual Teardown resolves to this class's version.
    BeforeDestruction();
}

void TComponent::SetName(ustring name) {
    const ustring old = std::exchange(name_, std::move(name));
    NameChanged(old);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount()) RaiseListIndexError(index);
    return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    const auto& list = owner_->components_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TComponent::BeginLoading() {
    state_.Include(csLoading).Include(csReading);
}

void TComponent::Loaded() {
    state_.Exclude(csLoading).Exclude(csReading);
    // A Loaded override may create or free components: walk a snapshot and
    // skip what has gone meanwhile.
    const std::vector<TComponent*> snapshot = components_;
    for (TComponent* c : snapshot)
        if (std::find(components_.begin(), components_.end(), c) != components_.end() && c->IsLoading()) c->Loaded();
}

void TComponent::InsertComponent(TComponent* component) {
    Assert(component != nullptr && component != this, u"Invalid component to insert");
    if (component->owner_ == this) return;
    // The old owner sends opRemove while it still owns the component, so a move is seen as a
    // removal followed by an insertion.
    if (component->owner_) component->owner_->RemoveComponent(component);
    Insert(component);
    if (IsLoading()) component->BeginLoading();
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (!component || component->owner_ != this) return;
    Notification(component, opRemove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::Remove(TComponent* component) noexcept {
    EraseValue(components_, component);
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // Removing last before the free clears its owner_, so its own Teardown does not notify
        // this owner a second time. With A, B, C owned, C goes first and A last.
        GuardBoundary([&] { Notification(last, opRemove); });
        Remove(last);
        FreeComponent(last);
    }
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
        component->freeNotifies_.end())
        component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    EraseValue(freeNotifies_, component);
    EraseValue(component->freeNotifies_, this);
}

TComponent* TComponent::FindComponent(ustring_view name) const {
    // Unnamed components have an empty name too, and would match.
    if (name.empty()) return nullptr;
    for (TComponent* c : components_)
        if (AnsiSameText(c->name_, name)) return c;
    return nullptr;
}

TComponent* TComponent::FindComponentDeep(ustring_view lowerName) const {
    for (TComponent* c : components_) {
        // An owner is tested before what it owns: with A owning X, and B after A, the order is A,
        // X, B. lowerName is compared as given, so "Panel" finds nothing.
        if (!c->name_.empty() && AnsiLowerCase(c->name_) == lowerName) return c;
        if (TComponent* inner = c->FindComponentDeep(lowerName)) return inner;
    }
    return nullptr;
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component) RemoveFreeNotification(component);
    const std::vector<TComponent*> snapshot = components_;
    for (TComponent* c : snapshot)
        if (c != component && std::find(components_.begin(), components_.end(), c) != components_.end())
            c->Notification(component, operation);
}

void TComponent::NotifyRemoval() noexcept {
    while (!freeNotifies_.empty()) {
        TComponent* peer = freeNotifies_.back();
        // The link goes from both sides before the call, so the peer's override finds it gone
        // already and the loop moves on.
        freeNotifies_.pop_back();
        EraseValue(peer->freeNotifies_, this);
        GuardBoundary([&] { peer->Notification(this, opRemove); });
    }
}

void TComponent::Release() {
    // Set before Add, which may drain the queue at once and delete this object when there is no
    // waker and no hold. Nothing may touch a member after Add.
    released_ = true;
    ReleaseQueue::Add(this);
}

bool TComponent::Departing() const noexcept {
    for (const TComponent* c = this; c != nullptr; c = c->owner_)
        if (c->released_ || c->IsDestroying()) return true;
    return false;
}

void TComponent::BeforeDestruction() {
    if (tornDown_) return;
    tornDown_ = true;
    // What goes with a teardown under way (an owner's components, a parent's
    // controls) was named with it, if at all.
    thread_local int teardowns = 0;
    // Checked before Forget, while the holds still name this component. Freeing a form checks the
    // form at count 0; its owned components then tear down at count 1 and are not checked.
    if (teardowns == 0) CallerError::CheckFree(*this);
    ReleaseHold::Forget(this);
    life_.End();
    // From here on ReleaseQueue::Add ignores a Release of this component.
    state_.Include(csDestroying);
    ++teardowns;
    const ScopeGuard done([] { --teardowns; });
    Teardown();
}

void TComponent::Teardown() {
    NotifyRemoval();
    GuardBoundary([&] { DestroyComponents(); });
    if (owner_) {
        // Kept in a local because an override run by the notification may clear owner_.
        TComponent* owner = owner_;
        GuardBoundary([&] { owner->Notification(this, opRemove); });
        owner->Remove(this);
    }
}

void ComponentDeleter::operator()(TComponent* component) const noexcept {
    FreeComponent(component);
}

void FreeComponent(TComponent* component) noexcept {
    if (!component) return;
    // Called before delete so that derived Teardown overrides still run; the destructor's own call
    // then finds tornDown_ set.
    GuardBoundary([&] { component->BeforeDestruction(); });
    delete component;
}

} // namespace cl
