/*
 * Moves the fade one whole step per tick towards the end the caller names, which may change
 * between ticks.
 */
#include "skin/controls/model/MorphStepper.h"

namespace skinmodel {

bool MorphStepper::Tick(bool towardsHot) noexcept {
    if (!running_) return false;
    const int target = towardsHot ? kSteps : 0;
    if (step_ < target) {
        ++step_;
    } else if (step_ > target) {
        --step_;
    }
    // The arriving tick still returns true, so the end picture is painted.
    if (step_ == target) running_ = false;
    return true;
}

} // namespace skinmodel
