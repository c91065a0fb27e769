// An auto-reset event: SetEvent releases one waiter (or the next one to wait)
// and the event falls back to unsignalled.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace cl {

class Event {
public:
    explicit Event(bool initiallySignalled = false) : signalled_(initiallySignalled) {}

    void SetEvent();
    void ResetEvent();
    // Waits until signalled; false when timeoutMs passed first.
    bool WaitFor(std::uint32_t timeoutMs);
    void Wait();

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool signalled_;
};

} // namespace cl
