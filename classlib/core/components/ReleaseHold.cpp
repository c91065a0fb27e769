#include "classlib/core/components/ReleaseHold.h"

#include "classlib/core/components/ReleaseQueue.h"
#include "classlib/core/components/TComponent.h"

#include <algorithm>
#include <vector>

namespace cl {

namespace {

// The holds of this thread, outermost first (not owned: they live on the stack).
std::vector<ReleaseHold*>& Stack() {
    thread_local std::vector<ReleaseHold*> stack;
    return stack;
}

} // namespace

ReleaseHold::ReleaseHold(std::initializer_list<const TComponent*> components) noexcept {
    for (const TComponent* component : components)
        if (component != nullptr && count_ < kMaxHeld) components_[count_++] = component;
    Push();
}

ReleaseHold::ReleaseHold(const TComponent* component) noexcept : ReleaseHold({component}) {}

ReleaseHold::ReleaseHold(const TComponent* const* components, std::size_t count, const char16_t* eventName) noexcept
    : eventName_(eventName) {
    for (std::size_t i = 0; i < count && count_ < kMaxHeld; ++i)
        if (components[i] != nullptr) components_[count_++] = components[i];
    Push();
}

ReleaseHold::ReleaseHold(EverythingTag) noexcept : everything_(true) {
    Push();
}

void ReleaseHold::Push() noexcept {
    // Reserved ahead, so that a push never fails: the stack only grows as
    // deep as calls nest.
    std::vector<ReleaseHold*>& stack = Stack();
    if (stack.size() == stack.capacity()) {
        try {
            stack.reserve(std::max<std::size_t>(64, stack.capacity() * 2));
        } catch (...) {
            return;
        }
    }
    static std::uint64_t lastMark = 0;
    mark_ = ++lastMark;
    stack.push_back(this);
    pushed_ = true;
}

ReleaseHold::~ReleaseHold() {
    if (!pushed_) return;
    std::vector<ReleaseHold*>& stack = Stack();
    // Holds end in the reverse order of their making; one that ends out of
    // turn takes the holds above it with it.
    const auto at = std::find(stack.begin(), stack.end(), this);
    if (at == stack.end()) return;
    stack.erase(at, stack.end());
    ReleaseQueue::HoldEnded(stack.size());
}

std::size_t ReleaseHold::Depth() noexcept {
    return Stack().size();
}

bool ReleaseHold::OwnsOrContains(const TComponent* ancestor, const TComponent* component) noexcept {
    if (ancestor == nullptr || component == nullptr) return false;
    // Owners and containers form a graph whose chains meet again (a control's
    // owner is usually also its parent's form): a bounded walk with a list of
    // the components seen.
    constexpr std::size_t kMaxSeen = 64;
    std::array<const TComponent*, kMaxSeen> seen{};
    std::size_t seenCount = 0;
    std::array<const TComponent*, kMaxSeen> pending{};
    std::size_t pendingCount = 0;
    pending[pendingCount++] = component;
    while (pendingCount > 0) {
        const TComponent* at = pending[--pendingCount];
        if (at == ancestor) return true;
        if (std::find(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(seenCount), at) !=
            seen.begin() + static_cast<std::ptrdiff_t>(seenCount))
            continue;
        if (seenCount == kMaxSeen) break;
        seen[seenCount++] = at;
        for (const TComponent* up : {static_cast<const TComponent*>(at->Owner()), at->Container()})
            if (up != nullptr && pendingCount < kMaxSeen) pending[pendingCount++] = up;
    }
    return false;
}

bool ReleaseHold::Holds(const TComponent* component) const noexcept {
    if (everything_) return true;
    for (std::size_t i = 0; i < count_; ++i)
        if (OwnsOrContains(component, components_[i])) return true;
    return false;
}

std::size_t ReleaseHold::OutermostHolding(const TComponent* component) noexcept {
    const std::vector<ReleaseHold*>& stack = Stack();
    for (std::size_t i = 0; i < stack.size(); ++i)
        if (stack[i]->Holds(component)) return i;
    return kNone;
}

std::size_t ReleaseHold::InnermostEvent() noexcept {
    const std::vector<ReleaseHold*>& stack = Stack();
    for (std::size_t i = stack.size(); i > 0; --i)
        if (stack[i - 1]->eventName_ != nullptr) return i - 1;
    return kNone;
}

std::uint64_t ReleaseHold::MarkAt(std::size_t depth) noexcept {
    const std::vector<ReleaseHold*>& stack = Stack();
    return depth < stack.size() ? stack[depth]->mark_ : 0;
}

const char16_t* ReleaseHold::EventUnder(const TComponent* component) noexcept {
    const std::vector<ReleaseHold*>& stack = Stack();
    const char16_t* innermostEvent = nullptr;
    for (auto at = stack.rbegin(); at != stack.rend(); ++at) {
        const ReleaseHold& hold = **at;
        if (hold.eventName_ != nullptr && innermostEvent == nullptr) innermostEvent = hold.eventName_;
        if (hold.everything_ || innermostEvent == nullptr) continue;
        if (hold.Holds(component)) return hold.eventName_ != nullptr ? hold.eventName_ : innermostEvent;
    }
    return nullptr;
}

void ReleaseHold::Forget(const TComponent* component) noexcept {
    for (ReleaseHold* hold : Stack())
        for (std::size_t i = 0; i < hold->count_; ++i)
            if (hold->components_[i] == component) hold->components_[i] = nullptr;
}

} // namespace cl
