// A button's frame animation from its skin: the frames of the element's
// animation strip (side by side when the strip is wider than the element,
// else one under the other), played forwards when the button becomes hot and
// backwards when it stops being hot, one frame a tick. Pure: the control owns
// the timer and repaints.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinmodel {

// Frame n (1-based) of frameCount in the strip animateRect of an element of
// skinRect's size.
cl::TRect AnimationFrameRect(const cl::TRect& animateRect, const cl::TRect& skinRect, int frameCount,
                             int frame) noexcept;

class FrameAnimation {
public:
    // From the first frame forwards or the last one backwards.
    void Start(bool forwards, int frameCount) noexcept;
    void Stop() noexcept;
    // One tick; false once the animation has ended (the timer goes).
    bool Tick() noexcept;

    bool Running() const noexcept { return running_; }
    bool Forwards() const noexcept { return forwards_; }
    // 0 when none.
    int CurrentFrame() const noexcept { return current_; }
    // The frame to show, while one of the strip's frames is current.
    bool ShowsFrame() const noexcept { return running_ && current_ >= 1 && current_ <= frameCount_; }

private:
    int current_ = 0;
    int frameCount_ = 0;
    bool forwards_ = true;
    bool running_ = false;
};

} // namespace skinmodel
