#include "skin/core/compose/PixelCopy.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace skincore {

namespace {

// Source coordinate of target offset i when n target pixels show s source
// pixels: the source pixel under the target pixel's centre.
int NearestSource(int i, int s, int n) noexcept {
    return static_cast<int>((2LL * i + 1) * s / (2LL * n));
}

} // namespace

void CopyPixels(const SkinPixels& dst, const cl::TRect& dstRect, const ConstSkinPixels& src, const cl::TRect& srcRect,
                const cl::TRect& clip) {
    if (dst.Empty() || src.Empty() || dstRect.IsEmpty() || srcRect.IsEmpty()) return;
    const cl::TRect area = cl::IntersectRect(cl::IntersectRect(dstRect, clip), dst.Bounds());
    if (area.IsEmpty()) return;
    const int dw = dstRect.Width();
    const int dh = dstRect.Height();
    const int sw = srcRect.Width();
    const int sh = srcRect.Height();
    if (dw == sw && dh == sh) {
        const cl::TRect visible = cl::IntersectRect(
            area, cl::OffsetRect(src.Bounds(), dstRect.Left - srcRect.Left, dstRect.Top - srcRect.Top));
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
    const int s = srcRect.Width();
    if (s <= 0 || d1 - d0 <= 0) return;
    const int n = (d1 - d0) / s;
    for (int i = 0; i <= n; ++i) {
        const int start = d0 + i * s;
        const int cut = std::max(0, start + s - d1);
        CopyPixels(dst, {start, top, start + s - cut, bottom}, src,
                   {srcRect.Left, srcRect.Top, srcRect.Right - cut, srcRect.Bottom});
    }
}

void TilePixelsY(const SkinPixels& dst, int d0, int d1, int left, int right, const ConstSkinPixels& src,
                 const cl::TRect& srcRect) {
    const int s = srcRect.Height();
    if (s <= 0 || d1 - d0 <= 0) return;
    const int n = (d1 - d0) / s;
    for (int i = 0; i <= n; ++i) {
        const int start = d0 + i * s;
        const int cut = std::max(0, start + s - d1);
        CopyPixels(dst, {left, start, right, start + s - cut}, src,
                   {srcRect.Left, srcRect.Top, srcRect.Right, srcRect.Bottom - cut});
    }
}

} // namespace skincore
