// Conversions between the portable geometry and the platform's RECT, POINT and
// SIZE (the same fields, so these are plain copies).
#pragma once

#include "classlib/geometry/Geometry.h"

#include <windows.h>

namespace cl {

inline RECT ToRECT(const TRect& r) noexcept {
    return RECT{r.Left, r.Top, r.Right, r.Bottom};
}
inline TRect FromRECT(const RECT& r) noexcept {
    return TRect{r.left, r.top, r.right, r.bottom};
}
inline POINT ToPOINT(TPoint p) noexcept {
    return POINT{p.X, p.Y};
}
inline TPoint FromPOINT(const POINT& p) noexcept {
    return TPoint{p.x, p.y};
}
inline TSize FromSIZE(const SIZE& s) noexcept {
    return TSize{s.cx, s.cy};
}

} // namespace cl
