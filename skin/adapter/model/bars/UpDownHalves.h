// The two halves of a skinned up-down control, each painted as a button:
// top and bottom of a vertical one, left and right of a horizontal one; the
// first half takes the integer half, the second the rest.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinadapter {

struct UpDownHalves {
    cl::TRect First;
    cl::TRect Second;

    bool operator==(const UpDownHalves&) const = default;
};

UpDownHalves SplitUpDown(cl::TSize size, bool vertical) noexcept;

} // namespace skinadapter
