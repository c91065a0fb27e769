// Rectangles and products beyond the int range, for the drawing routines: a
// skin file may give rectangles anywhere in the integers, and their extents,
// their corners moved by a device context's origins, or the corners of tiles
// walked over them do not fit an int. The routines compute in these and clip to
// their target before a coordinate becomes an int again. Plain values.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace skincore {

// Right and bottom exclusive, like cl::TRect; every cl::TRect is one.
struct WideRect {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;

    constexpr WideRect() noexcept = default;
    constexpr WideRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) noexcept
        : Left(left), Top(top), Right(right), Bottom(bottom) {}
    constexpr WideRect(const cl::TRect& r) noexcept : Left(r.Left), Top(r.Top), Right(r.Right), Bottom(r.Bottom) {}

    constexpr std::int64_t Width() const noexcept { return Right - Left; }
    constexpr std::int64_t Height() const noexcept { return Bottom - Top; }
    constexpr bool IsEmpty() const noexcept { return Right <= Left || Bottom <= Top; }
};

// The common part; all zero when they do not overlap.
constexpr WideRect Intersect(const WideRect& a, const WideRect& b) noexcept {
    const WideRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                     std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? WideRect{} : r;
}

constexpr WideRect Offset(const WideRect& r, std::int64_t dx, std::int64_t dy) noexcept {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// r's size with its corner at (x, y).
constexpr WideRect PlacedAt(std::int64_t x, std::int64_t y, const WideRect& r) noexcept {
    return {x, y, x + r.Width(), y + r.Height()};
}

// The rectangle as ints; for one that lies inside the int range, as every
// rectangle clipped to a target does.
constexpr cl::TRect Narrow(const WideRect& r) noexcept {
    return {static_cast<std::int32_t>(r.Left), static_cast<std::int32_t>(r.Top), static_cast<std::int32_t>(r.Right),
            static_cast<std::int32_t>(r.Bottom)};
}

// Whether each corner and both extents fit an int.
constexpr bool FitsInt(const WideRect& r) noexcept {
    const auto fits = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    return fits(r.Left) && fits(r.Top) && fits(r.Right) && fits(r.Bottom) && fits(r.Width()) && fits(r.Height());
}

struct WideQuotient {
    std::uint64_t Quotient = 0;
    std::uint64_t Remainder = 0;
};

// a * b / d and its remainder, d > 0, with the product taken in 128 bits: the
// scaling of one extent onto another multiplies two extents that may each
// pass 32 bits. The quotient must fit 64 bits, as every source index does.
WideQuotient MulDiv(std::uint64_t a, std::uint64_t b, std::uint64_t d) noexcept;

} // namespace skincore
