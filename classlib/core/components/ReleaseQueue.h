// Deferred frees: components whose Release() asked to be freed once the call-out
// under way has returned, and the library pumps during which no such free may run.
// Used on the user-interface thread only.
#pragma once

#include <functional>

namespace cl {

class TComponent;

class ReleaseQueue {
public:
    // Queues component to be freed at the next Drain; a component freed before
    // then is skipped. Asks the waker for a Drain.
    static void Add(TComponent* component);
    // Frees what is queued, in the order it was queued, unless a library pump
    // runs: then the outermost pump's end asks for the Drain again.
    static void Drain();
    // Whether a component is waiting to be freed.
    static bool Pending() noexcept;
    // The GUI library's way to run Drain at the next turn of the message loop
    // (a posted message); without one, a windowless program drains for itself.
    static void SetWaker(std::function<void()> waker);
};

// Marks a library's own message pump (a show, a fade, an animation, a menu
// opening) for its length: frees asked for meanwhile (Release, CM_RELEASE) wait
// until the outermost such pump has ended, since the code around the pump still
// holds the objects they would free.
class LibraryPumpScope {
public:
    LibraryPumpScope() noexcept;
    ~LibraryPumpScope();
    LibraryPumpScope(const LibraryPumpScope&) = delete;
    LibraryPumpScope& operator=(const LibraryPumpScope&) = delete;

    static bool Active() noexcept;
};

} // namespace cl
