// The fade of a button between its normal and hot pictures: a weight from 0
// (normal) to 1 (hot) that a 20 ms timer moves a fifth at a time towards where
// the button's state points. Pure: the control owns the timer and repaints.
#pragma once

#include <chrono>

namespace skinmodel {

class MorphStepper {
public:
    static constexpr std::chrono::milliseconds kInterval{20};
    static constexpr int kSteps = 5;

    // Counted in whole steps, so that a reversal lands exactly on 0 or 1.
    double Weight() const noexcept { return static_cast<double>(step_) / kSteps; }
    // The timer should exist.
    bool Running() const noexcept { return running_; }

    // Starts the timer unless it runs; the weight stays where it is.
    void Start() noexcept { running_ = true; }
    void Stop() noexcept { running_ = false; }
    // Puts the weight at one end without touching the timer.
    void Settle(bool hot) noexcept { step_ = hot ? kSteps : 0; }

    // One timer tick towards the hot picture or back; stops the timer once the
    // end is reached. True when the control repaints.
    bool Tick(bool towardsHot) noexcept;

private:
    int step_ = 0;
    bool running_ = false;
};

} // namespace skinmodel
