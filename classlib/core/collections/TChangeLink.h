// A registration for change notices of a shared object (an image list): the
// object calls Change on every registered link; the link's owner sets OnChange.
// A link unregisters itself from its sender when it goes.
#pragma once

#include "classlib/core/components/EventHandler.h"

#include <functional>
#include <vector>

namespace cl {

class TChangeLink;

// What a shared object keeps: the registered links (not owned).
class ChangeLinkRegistry {
public:
    ChangeLinkRegistry() = default;
    ChangeLinkRegistry(const ChangeLinkRegistry&) = delete;
    ChangeLinkRegistry& operator=(const ChangeLinkRegistry&) = delete;
    ~ChangeLinkRegistry();

    void RegisterChanges(TChangeLink* link);
    void UnRegisterChanges(TChangeLink* link) noexcept;
    // Calls Change on each link registered now.
    void NotifyAll();
    int Count() const noexcept { return static_cast<int>(links_.size()); }

private:
    std::vector<TChangeLink*> links_;
};

class TChangeLink {
public:
    TChangeLink() = default;
    TChangeLink(const TChangeLink&) = delete;
    TChangeLink& operator=(const TChangeLink&) = delete;
    virtual ~TChangeLink();

    // The object whose changes this link receives (its registry); nullptr when none.
    ChangeLinkRegistry* Sender() const noexcept { return sender_; }
    virtual void Change();

    cl::EventHandler<void(TChangeLink&)> OnChange{u"OnChange"};

private:
    friend class ChangeLinkRegistry;
    ChangeLinkRegistry* sender_ = nullptr; // not owned
};

} // namespace cl
