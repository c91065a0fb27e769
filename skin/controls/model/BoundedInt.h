// Arithmetic on what a skin's file or a caller may give at any size (corner
// points, client rectangles, row counts): done in 64 bits, it comes back into
// an int at the nearest end of the integers instead of wrapping round.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <algorithm>
#include <climits>

namespace skinmodel {

constexpr int BoundedInt(long long value) noexcept {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The rectangle moved by (dx, dy), each edge stopping at the end of the integers.
constexpr cl::TRect BoundedOffset(const cl::TRect& r, long long dx, long long dy) noexcept {
    return cl::Rect(BoundedInt(r.Left + dx), BoundedInt(r.Top + dy), BoundedInt(r.Right + dx),
                    BoundedInt(r.Bottom + dy));
}

} // namespace skinmodel
