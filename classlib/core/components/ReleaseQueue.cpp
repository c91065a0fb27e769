#include "classlib/core/components/ReleaseQueue.h"

#include "classlib/core/Exception.h"
#include "classlib/core/components/ReleaseHold.h"
#include "classlib/core/components/TComponent.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace cl {

namespace {

struct Entry {
    TComponent* Component; // not owned until Drain frees it
    std::shared_ptr<const bool> Alive;
    // The depth of the call-out that asked for the free, or kNone: the free
    // never runs inside it, whatever else it works on (a modal form it opens
    // after the Release, say).
    std::size_t AskedIn;
    // That call-out's hold: once it ended, another hold at its depth is no
    // reason to wait (a free asked with nothing below the call-out would wait
    // for ever, each turn asking for the next).
    std::uint64_t AskedMark;
};

// The depth of the outermost hold that keeps the entry, or kNone.
std::size_t HeldAt(const Entry& entry) {
    const std::size_t holding = ReleaseHold::OutermostHolding(entry.Component);
    if (entry.AskedIn == ReleaseHold::kNone || ReleaseHold::Depth() <= entry.AskedIn ||
        ReleaseHold::MarkAt(entry.AskedIn) != entry.AskedMark)
        return holding;
    return holding == ReleaseHold::kNone ? entry.AskedIn : std::min(holding, entry.AskedIn);
}

struct QueueState {
    std::vector<Entry> Items;
    std::function<void()> Waker;
    bool WakePending = false;
    bool Draining = false;
    // The depth of holds at which something queued and held at the last
    // Drain is free to go: a hold ending there asks for the next Drain. No
    // Drain is asked for while holds keep everything queued, so that a pump
    // which holds frees back still sees its timers (a message posted each
    // turn would come before them for ever).
    std::size_t ResumeDepth = ReleaseHold::kNone;
};

QueueState& State() {
    static QueueState state;
    return state;
}

void Wake() {
    QueueState& state = State();
    if (state.Items.empty() || state.WakePending) return;
    if (!state.Waker) {
        if (ReleaseHold::Depth() == 0 && !state.Draining) ReleaseQueue::Drain();
        return;
    }
    state.WakePending = true;
    GuardBoundary([&] { state.Waker(); });
}

} // namespace

void ReleaseQueue::Add(TComponent* component) {
    if (component == nullptr || component->IsDestroying()) return;
    QueueState& state = State();
    if (Queued(component)) return;
    const std::size_t askedIn = ReleaseHold::InnermostEvent();
    state.Items.push_back({component, component->Life().Token(), askedIn, ReleaseHold::MarkAt(askedIn)});
    Wake();
}

void ReleaseQueue::Drain() {
    QueueState& state = State();
    state.WakePending = false;
    if (state.Draining) return;
    state.Draining = true;
    state.ResumeDepth = ReleaseHold::kNone;
    // A free may queue more (a form's teardown releasing a child): the list
    // as it stands is worked through, and what comes meanwhile gets a turn
    // of its own.
    std::vector<Entry> items = std::exchange(state.Items, {});
    std::vector<Entry> kept;
    for (Entry& queued : items) {
        if (!*queued.Alive) continue;
        const std::size_t holding = HeldAt(queued);
        if (holding == ReleaseHold::kNone) {
            FreeComponent(queued.Component);
            continue;
        }
        if (state.ResumeDepth == ReleaseHold::kNone || holding > state.ResumeDepth) state.ResumeDepth = holding;
        kept.push_back(std::move(queued));
    }
    const bool queuedMeanwhile = !state.Items.empty();
    kept.insert(kept.end(), std::make_move_iterator(state.Items.begin()), std::make_move_iterator(state.Items.end()));
    state.Items = std::move(kept);
    state.Draining = false;
    if (queuedMeanwhile) Wake();
}

bool ReleaseQueue::Pending() noexcept {
    return !State().Items.empty();
}

bool ReleaseQueue::Queued(const TComponent* component) noexcept {
    for (const Entry& queued : State().Items)
        if (queued.Component == component && *queued.Alive) return true;
    return false;
}

void ReleaseQueue::SetWaker(std::function<void()> waker) {
    QueueState& state = State();
    state.Waker = std::move(waker);
    state.WakePending = false;
    state.ResumeDepth = ReleaseHold::kNone;
    Wake();
}

void ReleaseQueue::HoldEnded(std::size_t depth) noexcept {
    QueueState& state = State();
    if (state.Items.empty() || state.Draining) return;
    if (state.ResumeDepth != ReleaseHold::kNone && depth > state.ResumeDepth) return;
    if (state.Waker == nullptr && depth > 0) return;
    state.ResumeDepth = ReleaseHold::kNone;
    Wake();
}

} // namespace cl
