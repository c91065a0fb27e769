/*
 * Keeps registry and link pointing at each other, so that either side can be destroyed first. A
 * link stands in links_ exactly while its sender_ names that registry, and both are changed
 * together. A notification goes from NotifyAll through Change to the OnChange handler.
 */
#include "classlib/core/collections/TChangeLink.h"

#include "classlib/core/components/CallOut.h"

#include <algorithm>

namespace cl {

ChangeLinkRegistry::~ChangeLinkRegistry() {
    for (TChangeLink* link : links_) link->sender_ = nullptr;
}

void ChangeLinkRegistry::RegisterChanges(TChangeLink* link) {
    if (!link || link->sender_ == this) return;
    // A link has one sender at most, so it leaves the old one first.
    if (link->sender_) link->sender_->UnRegisterChanges(link);
    links_.push_back(link);
    link->sender_ = this;
}

void ChangeLinkRegistry::UnRegisterChanges(TChangeLink* link) noexcept {
    if (!link || link->sender_ != this) return;
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
    link->sender_ = nullptr;
}

void ChangeLinkRegistry::NotifyAll() {
    // A handler may unregister links: walk a snapshot, skip the gone ones.
    const std::vector<TChangeLink*> snapshot = links_;
    for (TChangeLink* link : snapshot)
        if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->Change();
}

TChangeLink::~TChangeLink() {
    if (sender_) sender_->UnRegisterChanges(this);
}

void TChangeLink::Change() {
    CallOutLast(OnChange, *this);
}

} // namespace cl
