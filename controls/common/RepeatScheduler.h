// When a held auto-repeat button clicks: once on a release over it, and while it
// is held with the pointer over it, a first wait of 500 ms and then a click
// every RepeatInterval. Pure: times come from the caller's clock, and the
// control runs its timer to NextTick.
#pragma once

#include <chrono>
#include <optional>

namespace nx {

class RepeatScheduler {
public:
    using Millis = std::chrono::milliseconds;
    static constexpr Millis kFirstDelay{500};

    Millis RepeatInterval() const noexcept { return repeatInterval_; }
    void SetRepeatInterval(Millis value) noexcept { repeatInterval_ = value; }

    // The button goes down under the pointer: the repeat starts.
    void Press(Millis now) noexcept;
    // While held, the pointer leaves the button (the repeat stops) or comes
    // back (it starts again with the first wait).
    void Leave() noexcept;
    void Enter(Millis now) noexcept;
    // The button comes up; true when the release clicks (over the button).
    bool Release(bool inside) noexcept;

    // When the timer fires next; none while no repeat runs.
    std::optional<Millis> NextTick() const noexcept;
    // The timer fired at now (a platform timer may read the clock a little
    // early, so now is not checked against NextTick); true when it clicks. The
    // first tick only turns the first wait into the repeat interval.
    bool Tick(Millis now) noexcept;

private:
    void Start(Millis now) noexcept;

    Millis repeatInterval_{100};
    Millis due_{0};
    bool held_ = false;
    bool running_ = false;
    bool waiting_ = false; // the first wait has not ended
};

} // namespace nx
