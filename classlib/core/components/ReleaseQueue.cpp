#include "classlib/core/components/ReleaseQueue.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/TComponent.h"

#include <memory>
#include <utility>
#include <vector>

namespace cl {

namespace {

struct Queued {
    TComponent* Component; // not owned until Drain frees it
    std::shared_ptr<const bool> Alive;
};

struct QueueState {
    std::vector<Queued> Items;
    std::function<void()> Waker;
    int PumpDepth = 0;
    bool WakePending = false;
};

QueueState& State() {
    static QueueState state;
    return state;
}

void Wake() {
    QueueState& state = State();
    if (state.Items.empty() || state.WakePending || !state.Waker) return;
    state.WakePending = true;
    state.Waker();
}

} // namespace

void ReleaseQueue::Add(TComponent* component) {
    if (component == nullptr || component->IsDestroying()) return;
    QueueState& state = State();
    for (const Queued& queued : state.Items)
        if (queued.Component == component && *queued.Alive) return;
    state.Items.push_back({component, component->Life().Token()});
    Wake();
}

void ReleaseQueue::Drain() {
    QueueState& state = State();
    state.WakePending = false;
    if (state.PumpDepth > 0) return;
    // A free may queue more (a form's teardown releasing a child): take the
    // list as it stands and let those wait for the next turn.
    std::vector<Queued> items = std::exchange(state.Items, {});
    for (const Queued& queued : items)
        if (*queued.Alive) FreeComponent(queued.Component);
    Wake();
}

bool ReleaseQueue::Pending() noexcept {
    return !State().Items.empty();
}

void ReleaseQueue::SetWaker(std::function<void()> waker) {
    QueueState& state = State();
    state.Waker = std::move(waker);
    state.WakePending = false;
    Wake();
}

LibraryPumpScope::LibraryPumpScope() noexcept {
    ++State().PumpDepth;
}

LibraryPumpScope::~LibraryPumpScope() {
    QueueState& state = State();
    if (--state.PumpDepth > 0) return;
    state.WakePending = false;
    Wake();
}

bool LibraryPumpScope::Active() noexcept {
    return State().PumpDepth > 0;
}

} // namespace cl
