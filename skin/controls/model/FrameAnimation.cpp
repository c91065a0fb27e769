/*
 * Cuts one frame out of an animation strip and counts through the frames tick by tick. Tick does
 * nothing until Start has set the direction and frame count, and Stop puts the counter back to 0,
 * the value for no frame.
 */
#include "skin/controls/model/FrameAnimation.h"

namespace skinmodel {

cl::TRect AnimationFrameRect(const cl::TRect& animateRect, const cl::TRect& skinRect, int frameCount,
                             int frame) noexcept {
    if (frameCount <= 0) return {};
    if (animateRect.Width() > skinRect.Width()) {
        // Whole pixels per frame: a strip 100 wide with 3 frames gives 33 each, and the last
        // column is left out.
        const int width = animateRect.Width() / frameCount;
        return cl::Bounds(animateRect.Left + (frame - 1) * width, animateRect.Top, width, animateRect.Height());
    }
    const int height = animateRect.Height() / frameCount;
    return cl::Bounds(animateRect.Left, animateRect.Top + (frame - 1) * height, animateRect.Width(), height);
}

void FrameAnimation::Start(bool forwards, int frameCount) noexcept {
    forwards_ = forwards;
    frameCount_ = frameCount;
    current_ = forwards ? 1 : frameCount;
    running_ = true;
}

void FrameAnimation::Stop() noexcept {
    current_ = 0;
    running_ = false;
}

bool FrameAnimation::Tick() noexcept {
    if (!running_) return false;
    if (forwards_ && current_ <= frameCount_) {
        ++current_;
    } else if (!forwards_ && current_ >= 0) {
        --current_;
    }
    // Forwards past the last frame, backwards down to none: over.
    if ((forwards_ && current_ > frameCount_) || (!forwards_ && current_ <= 0)) {
        Stop();
        return false;
    }
    return true;
}

} // namespace skinmodel
