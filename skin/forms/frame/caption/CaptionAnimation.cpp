/*
 * Runs the caption's frame counter up after activation and down after deactivation. Activate picks
 * the starting frame and Tick moves it until it rests at frameCount_ + 1 or 0, when Busy turns
 * false and the timer can stop.
 */
#include "skin/forms/frame/caption/CaptionAnimation.h"

namespace skinframe {

bool CaptionAnimation::Activate(bool active) noexcept {
    if (active == active_) return false;
    active_ = active;
    elapsed_ = kTick;
    currentFrame_ = active ? 1 : (inactiveAnimation_ ? frameCount_ : 0);
    return true;
}

CaptionAnimation::Step CaptionAnimation::Tick() noexcept {
    if (elapsed_ < interval_) {
        elapsed_ += kTick;
        return {true, false};
    }
    // With 8 frames the counter still steps from 8 to 9, the active look, and repaints; the next
    // due tick reports not busy.
    if (active_ && currentFrame_ <= frameCount_) {
        ++currentFrame_;
    } else if (!active_ && currentFrame_ > 0) {
        --currentFrame_;
    } else {
        return {false, false};
    }
    elapsed_ = kTick;
    return {true, true};
}

cl::TRect CaptionAnimation::FrameRect(const cl::TRect& strip, int captionHeight, int frameCount, int k) noexcept {
    if (frameCount <= 0) return {};
    if (strip.Height() > captionHeight) {
        const int h = strip.Height() / frameCount;
        return cl::Rect(strip.Left, strip.Top + h * (k - 1), strip.Right, strip.Top + h * k);
    }
    const int w = strip.Width() / frameCount;
    return cl::Rect(strip.Left + w * (k - 1), strip.Top, strip.Left + w * k, strip.Bottom);
}

} // namespace skinframe
