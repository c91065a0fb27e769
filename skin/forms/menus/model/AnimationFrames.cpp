/*
 * Cuts one frame's rectangle out of a strip, picking the axis by comparing heights.
 */
#include "skin/forms/menus/model/AnimationFrames.h"

#include <algorithm>

namespace skinforms {

cl::TRect AnimationFrameRect(const cl::TRect& strip, int frameCount, int itemHeight, int frame) noexcept {
    const int count = std::max(frameCount, 1);
    if (strip.Height() > itemHeight) {
        // A 60-high strip of 3 frames for a 20-high item gives 20, so frame 2 starts 20 down.
        const int h = strip.Height() / count;
        return cl::Bounds(strip.Left, strip.Top + (frame - 1) * h, strip.Width(), h);
    }
    const int w = strip.Width() / count;
    return cl::Bounds(strip.Left + (frame - 1) * w, strip.Top, w, strip.Height());
}

} // namespace skinforms
