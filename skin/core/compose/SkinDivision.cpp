#include "skin/core/compose/SkinDivision.h"

#include <algorithm>

namespace skincore {

namespace {

cl::TPoint Held(cl::TPoint p, int w, int h) noexcept {
    return {std::clamp(p.X, 0, w), std::clamp(p.Y, 0, h)};
}

} // namespace

TbsSkinDivision HeldDivision(const TbsSkinDivision& division, int w, int h) noexcept {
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

TbsSkinDivision ResizedDivision(const TbsSkinDivision& stored, int w0, int h0, int aw, int ah) noexcept {
    w0 = std::max(w0, 0);
    h0 = std::max(h0, 0);
    const int dx = aw - w0;
    const int dy = ah - h0;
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
