// Points, sizes and rectangles in device units, laid out as the platform's own
// (four 32-bit fields, right and bottom exclusive), so that windowed code passes
// them to the platform by reference. Pure values: no ownership.
#pragma once

#include <cstdint>

namespace cl {

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    bool operator==(const TPoint&) const = default;
};

struct TSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;

    bool operator==(const TSize&) const = default;
};

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    constexpr std::int32_t Width() const noexcept { return Right - Left; }
    constexpr std::int32_t Height() const noexcept { return Bottom - Top; }
    constexpr TPoint TopLeft() const noexcept { return {Left, Top}; }
    constexpr TPoint BottomRight() const noexcept { return {Right, Bottom}; }
    // True when the rectangle covers no pixel (also when inverted).
    constexpr bool IsEmpty() const noexcept { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(TPoint p) const noexcept {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }

    bool operator==(const TRect&) const = default;
};

constexpr TPoint Point(std::int32_t x, std::int32_t y) noexcept {
    return {x, y};
}
constexpr TRect Rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) noexcept {
    return {left, top, right, bottom};
}
constexpr TRect Bounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept {
    return {left, top, left + width, top + height};
}

// The rectangle moved by (dx, dy).
TRect OffsetRect(const TRect& r, std::int32_t dx, std::int32_t dy) noexcept;
// Grows each side by dx / dy (shrinks for negative values).
TRect InflateRect(const TRect& r, std::int32_t dx, std::int32_t dy) noexcept;
// The common part; an empty rectangle (all zero) when they do not overlap.
TRect IntersectRect(const TRect& a, const TRect& b) noexcept;
// The smallest rectangle holding both; an empty operand does not count.
TRect UnionRect(const TRect& a, const TRect& b) noexcept;

} // namespace cl
