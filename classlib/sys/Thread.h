// A worker thread: derive, override Execute, then Start. Threads are created
// suspended; Execute polls Terminated() to stop early. The destructor asks the
// thread to terminate and joins it, so a Thread never outlives its object.
#pragma once

#include "classlib/core/components/EventHandler.h"

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

namespace cl {

class Thread {
public:
    Thread() = default;
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts Execute on a new thread; a second call does nothing.
    void Start();
    // Asks Execute to stop; it sees Terminated() become true.
    void Terminate() noexcept { terminated_ = true; }
    bool Terminated() const noexcept { return terminated_; }
    // Waits until Execute has returned (at once when never started).
    void WaitFor();
    bool Started() const noexcept { return started_; }
    bool Finished() const noexcept { return finished_; }
    // The exception that ended Execute, if any.
    std::exception_ptr FatalException() const noexcept { return fatal_; }

    // Fired on the worker thread after Execute returns.
    cl::EventHandler<void()> OnTerminate{u"OnTerminate"};

protected:
    virtual void Execute() = 0;
    // Derived destructors call this first, so the worker stops before the
    // members Execute uses are destroyed.
    void TerminateAndWait() noexcept;

private:
    void Run() noexcept;

    std::thread thread_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    bool started_ = false;
    std::exception_ptr fatal_;
};

} // namespace cl
