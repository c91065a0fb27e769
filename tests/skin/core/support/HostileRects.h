// Rectangles a damaged skin file may hand the picture routines (at and near the
// int limits, empty, inverted, far larger than any target) and, for the tests
// that draw with them, where a drawing puts each source pixel computed the plain
// way, one target pixel at a time in 64 bits.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace skin_core_test {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kFar = 1'000'000;

// Targets and tiles of every kind: ordinary, around the whole int range,
// hugging one limit, empty and inverted.
inline std::vector<cl::TRect> HostileRects() {
    return {
        {1, 1, 6, 4},
        {-1, -1, 2, 2},
        {1, 1, 2, 2},
        {0, 0, 2, 3},
        {kMin, kMin, kMax, kMax},
        {-kFar, -kFar, kFar, kFar},
        {kMin, 1, kMax, 4},
        {-3, -2, kMax, kMax},
        {kMin, kMin, 3, 2},
        {kMin + 1, kMin + 1, kMax - 1, kMax - 1},
        {kMax - 3, 0, kMax, 5},
        {kMin, 0, kMin + 3, 5},
        {kMax - 1, kMax - 1, kMax, kMax},
        {0, 0, kMax, kMax},
        {2, 2, 2, 2},
        {5, 4, 1, 1},
        {kMax, kMax, kMin, kMin},
    };
}

// Places for unscaled drawing and merging.
inline std::vector<int> HostileCoordinates() {
    return {kMin, kMin + 1, -kFar, -5, -1, 0, 3, 6, kFar, kMax - 3, kMax - 1, kMax};
}

// A source pixel, or nothing where the drawing leaves the target alone.
using SourceAt = std::optional<cl::TPoint>;

struct Span {
    std::int64_t Left, Top, Right, Bottom;
    Span(const cl::TRect& r) : Left(r.Left), Top(r.Top), Right(r.Right), Bottom(r.Bottom) {}
    Span(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}
    bool Holds(std::int64_t x, std::int64_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool Meets(const Span& o) const {
        return std::max(Left, o.Left) < std::min(Right, o.Right) && std::max(Top, o.Top) < std::min(Bottom, o.Bottom);
    }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Inside(int width, int height) const {
        return !Empty() && Left >= 0 && Top >= 0 && Right <= width && Bottom <= height;
    }
};

enum class Rounding { Truncate, HalfToEven };

// The source index of target index t when target [t0, t0 + tn) shows source
// [s0, s1): the exact place, truncated or rounded, the middle for one pixel.
inline std::int64_t ScaledIndex(std::int64_t t, std::int64_t t0, std::int64_t tn, std::int64_t s0, std::int64_t s1,
                                Rounding rounding) {
    if (tn < 2) return (s0 + s1 - 1) / 2;
    const std::int64_t num = (t - t0) * (s1 - s0 - 1);
    const std::int64_t den = tn - 1;
    std::int64_t index = s0 + num / den;
    const std::int64_t twice = 2 * (num % den);
    if (rounding == Rounding::HalfToEven && (twice > den || (twice == den && index % 2 != 0))) ++index;
    return index;
}

// The source under target pixel (x, y) when src of a width x height bitmap is
// stretched onto dst; nothing unless src lies inside the bitmap.
inline SourceAt Stretched(std::int64_t x, std::int64_t y, const Span& dst, const Span& src, int width, int height,
                          Rounding rounding = Rounding::Truncate) {
    if (!dst.Holds(x, y) || !src.Inside(width, height)) return std::nullopt;
    return cl::TPoint{static_cast<int>(ScaledIndex(x, dst.Left, dst.Right - dst.Left, src.Left, src.Right, rounding)),
                      static_cast<int>(ScaledIndex(y, dst.Top, dst.Bottom - dst.Top, src.Top, src.Bottom, rounding))};
}

// The same for src drawn unscaled with its corner at (left, top).
inline SourceAt Placed(std::int64_t x, std::int64_t y, std::int64_t left, std::int64_t top, const Span& src, int width,
                       int height) {
    return Stretched(x, y, Span(left, top, left + (src.Right - src.Left), top + (src.Bottom - src.Top)), src, width,
                     height);
}

// The source under (x, y) when src is repeated over dst from its corner, each
// tile cut to dst and drawn only when it meets a non-empty clip and its cut
// source lies inside the bitmap.
inline SourceAt Tiled(std::int64_t x, std::int64_t y, const Span& dst, const Span& src, const Span& clip, int width,
                      int height) {
    const std::int64_t w = src.Right - src.Left;
    const std::int64_t h = src.Bottom - src.Top;
    if (!dst.Holds(x, y) || w <= 0 || h <= 0) return std::nullopt;
    const std::int64_t left = dst.Left + (x - dst.Left) / w * w;
    const std::int64_t top = dst.Top + (y - dst.Top) / h * h;
    const Span tile(left, top, std::min(left + w, dst.Right), std::min(top + h, dst.Bottom));
    if (!clip.Empty() && !tile.Meets(clip)) return std::nullopt;
    const Span cut(src.Left, src.Top, src.Left + (tile.Right - tile.Left), src.Top + (tile.Bottom - tile.Top));
    if (!cut.Inside(width, height)) return std::nullopt;
    return cl::TPoint{static_cast<int>(src.Left + x - left), static_cast<int>(src.Top + y - top)};
}

// The source pixel behind (x, y) when src, clipped to the bitmap, is placed
// with its corner at (left, top).
inline SourceAt Merged(std::int64_t x, std::int64_t y, std::int64_t left, std::int64_t top, const Span& src, int width,
                       int height) {
    const std::int64_t sx = x - left + src.Left;
    const std::int64_t sy = y - top + src.Top;
    if (!src.Holds(sx, sy) || sx < 0 || sy < 0 || sx >= width || sy >= height) return std::nullopt;
    return cl::TPoint{static_cast<int>(sx), static_cast<int>(sy)};
}

} // namespace skin_core_test
