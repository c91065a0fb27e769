/*
 * Plays a strip of frames on a button: Start arms a timer, each tick advances the animation and
 * asks for a repaint, and ApplyFrame swaps the current frame in for the rectangle the painter
 * would have used. SetStrip has to come before Start, which without a strip only stops what was
 * playing.
 */
#include "skin/controls/base/faces/ButtonFrames.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/window/services/TTimer.h"

#include <algorithm>

namespace skincontrols {

ButtonFrames::ButtonFrames() = default;

ButtonFrames::~ButtonFrames() = default;

void ButtonFrames::SetStrip(const cl::TRect& strip, int frameCount, int intervalMs) noexcept {
    strip_ = strip;
    frameCount_ = frameCount;
    intervalMs_ = intervalMs;
}

void ButtonFrames::Start(bool forwards) {
    Stop();
    if (!HasStrip()) return;
    animation_.Start(forwards, frameCount_);
    timer_ = std::make_unique<cl::TTimer>();
    timer_->SetEnabled(false);
    // At least 1 ms: a negative interval cast to unsigned would become an enormous wait.
    timer_->SetInterval(static_cast<unsigned>(std::max(intervalMs_, 1)));
    timer_->SetOnTimer([this](cl::TObject*) { Tick(); });
    timer_->SetEnabled(true);
}

void ButtonFrames::Stop() {
    animation_.Stop();
    timer_.reset();
}

// The tick that ends the animation repaints too: the picture it ends on shows.
void ButtonFrames::Tick() {
    if (!animation_.Tick()) timer_.reset();
    cl::CallOutLast(OnRepaint);
}

void ButtonFrames::ApplyFrame(cl::TRect& hot, cl::TRect& normal, const cl::TRect& skinRect) const noexcept {
    if (!animation_.ShowsFrame()) return;
    const cl::TRect frame = skinmodel::AnimationFrameRect(strip_, skinRect, frameCount_, animation_.CurrentFrame());
    if (animation_.Forwards())
        hot = frame;
    else
        normal = frame;
}

} // namespace skincontrols
