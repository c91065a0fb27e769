/*
 * Computes new rectangles from old ones without changing its operands; intersection and union turn
 * an empty result into the all-zero rectangle, so such results compare equal.
 */
#include "classlib/geometry/Geometry.h"

#include <algorithm>

namespace cl {

TRect OffsetRect(const TRect& r, std::int32_t dx, std::int32_t dy) noexcept {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

TRect InflateRect(const TRect& r, std::int32_t dx, std::int32_t dy) noexcept {
    return {r.Left - dx, r.Top - dy, r.Right + dx, r.Bottom + dy};
}

TRect IntersectRect(const TRect& a, const TRect& b) noexcept {
    const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                  std::min(a.Bottom, b.Bottom)};
    // Operands that are apart, or only touch at an edge, give an inverted or zero-width result
    // here.
    return r.IsEmpty() ? TRect{} : r;
}

TRect UnionRect(const TRect& a, const TRect& b) noexcept {
    if (a.IsEmpty()) return b.IsEmpty() ? TRect{} : b;
    if (b.IsEmpty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

} // namespace cl
