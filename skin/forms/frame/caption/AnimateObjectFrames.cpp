/*
 * Steps a frame number up or down on timer ticks. Start, Enter, Leave and PlayBackFromLast set the
 * direction and switch stepping on; Tick counts time, moves through GoToFrame and switches
 * stepping off at the end of a run.
 */
#include "skin/forms/frame/caption/AnimateObjectFrames.h"

#include <algorithm>

namespace skinframe {

AnimateObjectFrames::AnimateObjectFrames(int countFrames, int timerInterval, bool cycle) noexcept
    : countFrames_(std::max(countFrames, 1)), interval_(std::max(timerInterval, kTick)), cycle_(cycle) {}

void AnimateObjectFrames::Start() noexcept {
    elapsed_ = kTick;
    frame_ = 1;
    active_ = true;
    increment_ = true;
}

void AnimateObjectFrames::Stop() noexcept {
    GoToFrame(1);
    active_ = false;
    elapsed_ = kTick;
}

// Frame and elapsed time are kept, so an animation caught halfway turns round from where it is.
void AnimateObjectFrames::Enter() noexcept {
    active_ = true;
    increment_ = true;
}

void AnimateObjectFrames::Leave() noexcept {
    active_ = true;
    increment_ = false;
}

void AnimateObjectFrames::PlayBackFromLast() noexcept {
    frame_ = countFrames_;
    elapsed_ = kTick;
    active_ = true;
    increment_ = false;
}

// Past either end an incrementing animation starts again at 1, a
// decrementing one at the last frame.
void AnimateObjectFrames::GoToFrame(int value) noexcept {
    if (increment_)
        frame_ = value > countFrames_ ? 1 : value;
    else
        frame_ = value < 1 ? countFrames_ : value;
}

bool AnimateObjectFrames::Tick() noexcept {
    if (!active_) return false;
    // elapsed_ starts at one tick, which counts the tick that makes the change. With an interval
    // of 60 it goes 25, 50, 75 and the third tick changes the frame.
    if (elapsed_ < interval_) {
        elapsed_ += kTick;
        return false;
    }
    if (increment_) {
        GoToFrame(frame_ + 1);
        if (!cycle_ && frame_ == countFrames_) active_ = false;
    } else {
        GoToFrame(frame_ - 1);
        // Playing down ends at frame 1 even when cycle_ is set.
        if (frame_ == 1) active_ = false;
    }
    elapsed_ = kTick;
    return true;
}

cl::TRect AnimateObjectFrames::FrameRect(const cl::TRect& strip, cl::TSize frameSize, int k) noexcept {
    return cl::Bounds(strip.Left + (k - 1) * frameSize.cx, strip.Top, frameSize.cx, frameSize.cy);
}

} // namespace skinframe
