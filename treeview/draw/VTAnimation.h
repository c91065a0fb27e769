// What the tree's animations run on: a step callback and a millisecond clock
// that a test can replace, so that a run's schedule is checked without
// waiting for real time.
#pragma once

#include <cstdint>
#include <functional>

namespace tv {

// One step of a run: the step reached and the pixels (or units) to move by;
// false stops the run.
using TVTAnimationCallback = std::function<bool(int step, int stepSize)>;

struct TVTAnimationClock {
    // Milliseconds of a free-running clock.
    std::function<std::uint32_t()> Now;
    // Returns once Now has reached target.
    std::function<void(std::uint32_t target)> WaitUntil;
    // Whether the application is ending; a run stops then.
    std::function<bool()> Terminating;

    // The platform's millisecond clock, polled while waiting.
    static TVTAnimationClock System();
};

} // namespace tv
