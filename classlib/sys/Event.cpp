/*
 * A flag under a mutex carries the signal: a successful wait clears it before unlocking, so two
 * SetEvent calls with no wait between them release one waiter.
 */
#include "classlib/sys/Event.h"

namespace cl {

void Event::SetEvent() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        signalled_ = true;
    }
    condition_.notify_one();
}

void Event::ResetEvent() {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = false;
}

bool Event::WaitFor(std::uint32_t timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate sends a spurious wake back to waiting.
    if (!condition_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return signalled_; })) return false;
    signalled_ = false;
    return true;
}

void Event::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    condition_.wait(lock, [this] { return signalled_; });
    signalled_ = false;
}

} // namespace cl
