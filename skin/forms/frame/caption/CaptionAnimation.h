// The caption title's activation animation as a pure stepper: activating plays
// the frames forwards and then shows the active look, deactivating (when the
// skin asks for it) plays them back down. Driven by the form's 25 ms timer.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinframe {

class CaptionAnimation {
public:
    static constexpr int kTick = 25; // milliseconds per timer tick

    CaptionAnimation(int frameCount, int animateInterval, bool inactiveAnimation) noexcept
        : frameCount_(frameCount), interval_(animateInterval), inactiveAnimation_(inactiveAnimation) {}

    // The form's activation changed; false when it had not.
    bool Activate(bool active) noexcept;

    struct Step {
        bool Busy = false; // the timer keeps running
        bool Repaint = false; // a new frame is to be shown
    };
    Step Tick() noexcept;

    bool Active() const noexcept { return active_; }
    // 0: no frame; 1..frame count: that frame; frame count + 1: the active look.
    int CurrentFrame() const noexcept { return currentFrame_; }
    bool ShowsFrame() const noexcept { return currentFrame_ >= 1 && currentFrame_ <= frameCount_; }
    // The title keeps the look of the state being left while frames show.
    bool TitleLooksActive() const noexcept { return ShowsFrame() ? !active_ : active_; }

    // Frame k of the animation strip: stacked when the strip is taller than
    // the caption picture, else side by side.
    static cl::TRect FrameRect(const cl::TRect& strip, int captionHeight, int frameCount, int k) noexcept;

private:
    int frameCount_;
    int interval_;
    bool inactiveAnimation_;
    bool active_ = false;
    int currentFrame_ = 0;
    int elapsed_ = 0;
};

} // namespace skinframe
