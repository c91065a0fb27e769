#include "classlib/core/components/ReleaseHold.h"

#include "classlib/core/components/ReleaseQueue.h"
#include "classlib/core/components/TComponent.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <type_traits>

namespace cl {

namespace {

// The holds of this thread, outermost first (not owned: they live on the
// stack). It needs no destructor at the thread's end, when this runtime may
// have given the thread's own storage back already: the first holds lie in
// place, deeper ones in a block that goes back once the stack is empty again.
class HoldStack {
public:
    ReleaseHold** begin() noexcept { return items_ ? items_ : inPlace_; }
    ReleaseHold** end() noexcept { return begin() + size_; }
    std::size_t size() const noexcept { return size_; }
    ReleaseHold* operator[](std::size_t i) noexcept { return begin()[i]; }

    // False when no room could be made.
    bool Push(ReleaseHold* hold) noexcept {
        if (size_ == Capacity() && !Grow()) return false;
        begin()[size_++] = hold;
        return true;
    }
    void Truncate(std::size_t size) noexcept {
        size_ = size;
        if (size_ != 0 || items_ == nullptr) return;
        std::free(items_);
        items_ = nullptr;
        capacity_ = 0;
    }

private:
    static constexpr std::size_t kInPlace = 64;

    std::size_t Capacity() const noexcept { return items_ ? capacity_ : kInPlace; }
    bool Grow() noexcept {
        const std::size_t capacity = Capacity() * 2;
        auto* items = static_cast<ReleaseHold**>(std::malloc(capacity * sizeof(ReleaseHold*)));
        if (items == nullptr) return false;
        std::copy(begin(), end(), items);
        std::free(items_);
        items_ = items;
        capacity_ = capacity;
        return true;
    }

    ReleaseHold* inPlace_[kInPlace];
    ReleaseHold** items_;
    std::size_t size_;
    std::size_t capacity_;
};
static_assert(std::is_trivially_destructible_v<HoldStack>);

HoldStack& Stack() {
    thread_local HoldStack stack{};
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
    static std::atomic<std::uint64_t> lastMark{0};
    mark_ = ++lastMark;
    pushed_ = Stack().Push(this);
}

ReleaseHold::~ReleaseHold() {
    if (!pushed_) return;
    HoldStack& stack = Stack();
    // Holds end in the reverse order of their making; one that ends out of
    // turn takes the holds above it with it.
    ReleaseHold** const at = std::find(stack.begin(), stack.end(), this);
    if (at == stack.end()) return;
    stack.Truncate(static_cast<std::size_t>(at - stack.begin()));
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
    HoldStack& stack = Stack();
    for (std::size_t i = 0; i < stack.size(); ++i)
        if (stack[i]->Holds(component)) return i;
    return kNone;
}

std::size_t ReleaseHold::InnermostEvent() noexcept {
    HoldStack& stack = Stack();
    for (std::size_t i = stack.size(); i > 0; --i)
        if (stack[i - 1]->eventName_ != nullptr) return i - 1;
    return kNone;
}

std::uint64_t ReleaseHold::MarkAt(std::size_t depth) noexcept {
    HoldStack& stack = Stack();
    return depth < stack.size() ? stack[depth]->mark_ : 0;
}

const char16_t* ReleaseHold::EventUnder(const TComponent* component) noexcept {
    HoldStack& stack = Stack();
    const char16_t* innermostEvent = nullptr;
    for (std::size_t i = stack.size(); i > 0; --i) {
        const ReleaseHold& hold = *stack[i - 1];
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
