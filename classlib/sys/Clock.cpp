/*
 * Keeps the process-wide clock in an atomic pointer, where null stands for the system clock built
 * on first use.
 */
#include "classlib/sys/Clock.h"

#include <atomic>
#include <chrono>

namespace cl {

namespace {

std::atomic<Clock*> installed{nullptr};

} // namespace

Clock& Clock::Current() {
    static SystemClock system;
    Clock* clock = installed.load();
    return clock ? *clock : system;
}

void Clock::SetCurrent(Clock* clock) noexcept {
    installed.store(clock);
}

std::uint32_t SystemClock::TickCount() const {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so 4294967297 ms reads as 1.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace cl
