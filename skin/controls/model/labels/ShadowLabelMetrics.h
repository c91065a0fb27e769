// The shadow label's geometry: the room its blurred shadow needs around the
// text, the rectangle the text is drawn in, and the ranges its shadow
// settings accept.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinmodel {

struct ShadowLabelMetrics {
    static constexpr int kMinShadowSize = 1;
    static constexpr int kMaxShadowSize = 10;
    static constexpr int kMinShadowOffset = 0;
    static constexpr int kMaxShadowOffset = 100;

    static bool AcceptsShadowSize(int value) noexcept { return value >= kMinShadowSize && value <= kMaxShadowSize; }
    static bool AcceptsShadowOffset(int value) noexcept {
        return value >= kMinShadowOffset && value <= kMaxShadowOffset;
    }

    // The bounds an auto-sized label takes for a measured text.
    static cl::TSize AutoSize(cl::TSize text, int shadowSize, int shadowOffset) noexcept;
    // Where the text goes in a label of the given size; never left of or above
    // the label.
    static cl::TRect TextRect(cl::TSize label, int shadowSize, int shadowOffset) noexcept;
};

} // namespace skinmodel
