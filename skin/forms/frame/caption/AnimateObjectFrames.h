// The frames of an animated caption object as a pure stepper: the current
// frame, its direction and whether it runs. The form's 25 ms timer steps it; a
// frame lasts the smallest multiple of 25 ms not below the object's interval.
// An object in button style plays forwards while the mouse is on it and back
// down when the mouse leaves.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinframe {

class AnimateObjectFrames {
public:
    static constexpr int kTick = 25; // milliseconds per timer tick

    AnimateObjectFrames(int countFrames, int timerInterval, bool cycle) noexcept;

    int Frame() const noexcept { return frame_; } // 1-based
    bool Active() const noexcept { return active_; } // the timer steps it
    bool Increment() const noexcept { return increment_; }

    // Plays from frame 1 forwards.
    void Start() noexcept;
    // Back to frame 1, standing.
    void Stop() noexcept;
    // The mouse came onto a button-style object (forwards) or left it (back).
    void Enter() noexcept;
    void Leave() noexcept;
    // Its dropped menu closed: from the last frame back down to frame 1.
    void PlayBackFromLast() noexcept;
    int CountFrames() const noexcept { return countFrames_; }
    // One timer tick; true when the frame changed and is to be shown.
    bool Tick() noexcept;

    // Frame k of the strip: frames of the normal image's size side by side
    // from the strip's top-left corner.
    static cl::TRect FrameRect(const cl::TRect& strip, cl::TSize frameSize, int k) noexcept;

private:
    void GoToFrame(int value) noexcept;

    int countFrames_;
    int interval_;
    bool cycle_;
    int frame_ = 1;
    int elapsed_ = kTick;
    bool active_ = false;
    bool increment_ = true;
};

} // namespace skinframe
