// A button's frame animation from its skin, driven by a timer of the
// element's interval that lives only while the animation plays: the frame to
// show in place of the hot picture (forwards) or the normal one (backwards).
// Both button families use it.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/geometry/Geometry.h"
#include "skin/controls/model/FrameAnimation.h"

#include <functional>
#include <memory>

namespace cl {
class TTimer;
}

namespace skincontrols {

class ButtonFrames {
public:
    ButtonFrames();
    ~ButtonFrames();
    ButtonFrames(const ButtonFrames&) = delete;
    ButtonFrames& operator=(const ButtonFrames&) = delete;

    cl::EventHandler<void()> OnRepaint{u"OnRepaint"};

    // The element's strip, frame count and interval (ms); an empty strip
    // plays nothing.
    void SetStrip(const cl::TRect& strip, int frameCount, int intervalMs) noexcept;
    bool HasStrip() const noexcept { return !strip_.IsEmpty() && frameCount_ > 0; }
    void Start(bool forwards);
    void Stop();
    bool Running() const noexcept { return animation_.Running(); }
    const skinmodel::FrameAnimation& Animation() const noexcept { return animation_; }

    // The hot (playing forwards) or normal (backwards) rectangle replaced by
    // the current frame while one shows.
    void ApplyFrame(cl::TRect& hot, cl::TRect& normal, const cl::TRect& skinRect) const noexcept;

private:
    void Tick();

    skinmodel::FrameAnimation animation_;
    std::unique_ptr<cl::TTimer> timer_;
    cl::TRect strip_;
    int frameCount_ = 0;
    int intervalMs_ = 0;
};

} // namespace skincontrols
