#include "skin/core/compose/PixelCopy.h"

#include "skin/core/compose/SkinDivision.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace skincore {

namespace {

// Source coordinate of target offset i when n target pixels show s source
// pixels: the source pixel under the target pixel's centre.
int NearestSource(int i, int s, int n) noexcept {
    return static_cast<int>((2LL * i + 1) * s / (2LL * n));
}

// src's bounds in target coordinates when srcRect's corner lands on dstRect's.
// A skin may put its rectangles anywhere: the shift is taken in 64 bits and
// held to the int range, which the area it is cut with lies inside anyway.
cl::TRect SourceInTarget(const ConstSkinPixels& src, const cl::TRect& dstRect, const cl::TRect& srcRect) noexcept {
    const auto held = [](std::int64_t v) {
        return static_cast<int>(
            std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    const std::int64_t dx = std::int64_t{dstRect.Left} - srcRect.Left;
    const std::int64_t dy = std::int64_t{dstRect.Top} - srcRect.Top;
    return {held(dx), held(dy), held(dx + src.Width), held(dy + src.Height)};
}

} // namespace

void CopyPixels(const SkinPixels& dst, const cl::TRect& dstRect, const ConstSkinPixels& src, const cl::TRect& srcRect,
                const cl::TRect& clip) {
    if (dst.Empty() || src.Empty() || dstRect.IsEmpty() || srcRect.IsEmpty()) return;
    const cl::TRect area = cl::IntersectRect(cl::IntersectRect(dstRect, clip), dst.Bounds());
    if (area.IsEmpty()) return;
    const int dw = HeldExtent(dstRect.Left, dstRect.Right);
    const int dh = HeldExtent(dstRect.Top, dstRect.Bottom);
    const int sw = HeldExtent(srcRect.Left, srcRect.Right);
    const int sh = HeldExtent(srcRect.Top, srcRect.Bottom);
    if (dw == sw && dh == sh) {
        const cl::TRect visible = cl::IntersectRect(area, SourceInTarget(src, dstRect, srcRect));
        if (visible.IsEmpty()) return;
        const int sx = visible.Left - dstRect.Left + srcRect.Left;
        const std::size_t bytes = static_cast<std::size_t>(visible.Width()) * sizeof(std::uint32_t);
        for (int y = visible.Top; y < visible.Bottom; ++y) {
            const int sy = y - dstRect.Top + srcRect.Top;
            std::memmove(dst.Row(y) + visible.Left, src.Row(sy) + sx, bytes);
        }
        return;
    }
    std::vector<int> columns(static_cast<std::size_t>(area.Width()));
    for (int x = area.Left; x < area.Right; ++x) {
        columns[static_cast<std::size_t>(x - area.Left)] = srcRect.Left + NearestSource(x - dstRect.Left, sw, dw);
    }
    for (int y = area.Top; y < area.Bottom; ++y) {
        const int sy = srcRect.Top + NearestSource(y - dstRect.Top, sh, dh);
        if (sy < 0 || sy >= src.Height) continue;
        const std::uint32_t* from = src.Row(sy);
        std::uint32_t* to = dst.Row(y);
        for (int x = area.Left; x < area.Right; ++x) {
            const int sx = columns[static_cast<std::size_t>(x - area.Left)];
            if (sx >= 0 && sx < src.Width) to[x] = from[sx];
        }
    }
}

void CopyPixels(const SkinPixels& dst, const cl::TRect& dstRect, const ConstSkinPixels& src, const cl::TRect& srcRect) {
    CopyPixels(dst, dstRect, src, srcRect, dst.Bounds());
}

void TilePixelsX(const SkinPixels& dst, int d0, int d1, int top, int bottom, const ConstSkinPixels& src,
                 const cl::TRect& srcRect) {
    const int s = HeldExtent(srcRect.Left, srcRect.Right);
    if (s <= 0 || d1 - d0 <= 0) return;
    const int n = (d1 - d0) / s;
    for (int i = 0; i <= n; ++i) {
        const int start = d0 + i * s;
        // Taken so that no step passes d1: the piece may be as wide as an int.
        const int cut = std::max(0, s - (d1 - start));
        CopyPixels(dst, {start, top, start + (s - cut), bottom}, src,
                   {srcRect.Left, srcRect.Top, srcRect.Right - cut, srcRect.Bottom});
    }
}

void TilePixelsY(const SkinPixels& dst, int d0, int d1, int left, int right, const ConstSkinPixels& src,
                 const cl::TRect& srcRect) {
    const int s = HeldExtent(srcRect.Top, srcRect.Bottom);
    if (s <= 0 || d1 - d0 <= 0) return;
    const int n = (d1 - d0) / s;
    for (int i = 0; i <= n; ++i) {
        const int start = d0 + i * s;
        const int cut = std::max(0, s - (d1 - start));
        CopyPixels(dst, {left, start, right, start + (s - cut)}, src,
                   {srcRect.Left, srcRect.Top, srcRect.Right, srcRect.Bottom - cut});
    }
}

} // namespace skincore
