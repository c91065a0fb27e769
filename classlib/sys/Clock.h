// The time source for timers, animations and double-click windows: a seam so
// that tests drive time by hand. Ticks are milliseconds from an arbitrary start.
#pragma once

#include <cstdint>

namespace cl {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t TickCount() const = 0;

    // The process-wide clock (steady system time unless a test installs a fake).
    static Clock& Current();
    // Installs clock (not owned) or, with nullptr, restores the system clock.
    static void SetCurrent(Clock* clock) noexcept;
};

// The clock of the system: a monotonic millisecond count that wraps at 2^32.
class SystemClock : public Clock {
public:
    std::uint32_t TickCount() const override;
};

// A clock for tests: stands still until advanced.
class FakeClock : public Clock {
public:
    explicit FakeClock(std::uint32_t start = 0) noexcept : now_(start) {}
    std::uint32_t TickCount() const override { return now_; }
    void Advance(std::uint32_t milliseconds) noexcept { now_ += milliseconds; }
    void Set(std::uint32_t now) noexcept { now_ = now; }

private:
    std::uint32_t now_;
};

} // namespace cl
