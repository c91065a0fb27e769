// Deferred frees: components whose Release() asked to be freed once nothing on
// the stack works on them any more (ReleaseHold.h). Used on the user-interface
// thread only.
#pragma once

#include <cstddef>
#include <functional>

namespace cl {

class TComponent;

class ReleaseQueue {
public:
    // Queues component to be freed at a Drain once no hold keeps it; a
    // component freed before then is skipped. Asks the waker for a Drain.
    static void Add(TComponent* component);
    // Frees what is queued and no hold keeps, in the order it was queued. What
    // a hold keeps stays queued without asking again: the hold's end asks.
    static void Drain();
    // Whether a component is waiting to be freed.
    static bool Pending() noexcept;
    // Whether component is queued (and not yet freed).
    static bool Queued(const TComponent* component) noexcept;
    // The GUI library's way to run Drain at the next turn of the message loop
    // (a posted message). Without one, the queue drains when the outermost
    // hold ends, or at once when Release is called with no hold under way.
    static void SetWaker(std::function<void()> waker);

    // A hold ended and depth are left (ReleaseHold.h).
    static void HoldEnded(std::size_t depth) noexcept;
};

} // namespace cl
