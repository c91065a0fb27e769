/*
 * Moves an element's division points and client rectangle to a new size and keeps such values in a
 * range where later arithmetic is defined. ResizedDivision holds the stored points to the stored
 * size through HeldDivision, then shifts the right and bottom ones by the growth. The functions
 * share no state.
 */
#include "skin/core/compose/SkinDivision.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skincore {

namespace {

cl::TPoint Held(cl::TPoint p, int w, int h) noexcept {
    return {std::clamp(p.X, 0, w), std::clamp(p.Y, 0, h)};
}

// Two held values differ by at most 1 << 25, which leaves ample room in an int for sums and
// widths.
constexpr int kFar = 1 << 24;

cl::TPoint HeldFar(cl::TPoint p) noexcept {
    return {std::clamp(p.X, -kFar, kFar), std::clamp(p.Y, -kFar, kFar)};
}

} // namespace

TbsSkinDivision HeldDivision(const TbsSkinDivision& division, int w, int h) noexcept {
    // std::clamp needs its lower bound not above the upper one, so a negative size becomes 0
    // first.
    w = std::max(w, 0);
    h = std::max(h, 0);
    const cl::TPoint lt = Held({division.ClRect.Left, division.ClRect.Top}, w, h);
    const cl::TPoint rb = Held({division.ClRect.Right, division.ClRect.Bottom}, w, h);
    return {Held(division.LTPt, w, h),
            Held(division.RTPt, w, h),
            Held(division.LBPt, w, h),
            Held(division.RBPt, w, h),
            {lt.X, lt.Y, rb.X, rb.Y}};
}

int HeldExtent(int from, int to) noexcept {
    // Subtracting in 64 bits keeps -2000000000..2000000000 from overflowing; the 4000000000 is
    // then cut to the largest int.
    const std::int64_t extent = static_cast<std::int64_t>(to) - from;
    return static_cast<int>(std::clamp<std::int64_t>(extent, 0, std::numeric_limits<int>::max()));
}

TbsSkinDivision HeldFar(const TbsSkinDivision& d) noexcept {
    const cl::TPoint lt = HeldFar(cl::TPoint{d.ClRect.Left, d.ClRect.Top});
    const cl::TPoint rb = HeldFar(cl::TPoint{d.ClRect.Right, d.ClRect.Bottom});
    return {HeldFar(d.LTPt), HeldFar(d.RTPt), HeldFar(d.LBPt), HeldFar(d.RBPt), {lt.X, lt.Y, rb.X, rb.Y}};
}

TbsSkinDivision ResizedDivision(const TbsSkinDivision& stored, int w0, int h0, int aw, int ah) noexcept {
    w0 = std::max(w0, 0);
    h0 = std::max(h0, 0);
    const int dx = aw - w0;
    const int dy = ah - h0;
    // With w0 100, aw 250 and RTPt.X 90, the point moves by 150 to 240, so 10 pixels still lie to
    // its right.
    TbsSkinDivision fresh = HeldDivision(stored, w0, h0);
    fresh.RTPt.X += dx;
    fresh.LBPt.Y += dy;
    fresh.RBPt.X += dx;
    fresh.RBPt.Y += dy;
    fresh.ClRect.Right += dx;
    fresh.ClRect.Bottom += dy;
    return fresh;
}

} // namespace skincore
