/*
 * Copies rectangles of 32-bit pixels between views, unscaled by whole rows or scaled through a
 * table of source columns. Both tile walks cut the span into pieces and hand each one to
 * CopyPixels, which does all the clipping. Positions stay 64-bit until they have been cut to a
 * view, and only then are they narrowed to int for indexing.
 */
#include "skin/core/compose/PixelCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace skincore {

namespace {

// Source offset of target offset i (0 <= i < n) when n target pixels show s
// source pixels: the source pixel under the target pixel's centre.
std::int64_t NearestSource(std::int64_t i, std::int64_t s, std::int64_t n) noexcept {
    // Computes floor((2i + 1) * s / 2n), which stays below s because 2i + 1 < 2n. Two source
    // pixels over four give 0, 0, 1, 1; four over two give 1, 3.
    return static_cast<std::int64_t>(
        MulDiv(static_cast<std::uint64_t>(2 * i + 1), static_cast<std::uint64_t>(s), static_cast<std::uint64_t>(2 * n))
            .Quotient);
}

WideRect BoundsOf(const ConstSkinPixels& pixels) noexcept {
    return {0, 0, pixels.Width, pixels.Height};
}

} // namespace

void CopyPixels(const SkinPixels& dst, const WideRect& dstRect, const ConstSkinPixels& src, const WideRect& srcRect,
                const WideRect& clip) {
    // Past this test both rectangles have positive extents, so the scaling below cannot divide by
    // zero.
    if (dst.Empty() || src.Empty() || dstRect.IsEmpty() || srcRect.IsEmpty()) return;
    // Lies within dst, so narrowing loses nothing and the loops are bounded by the view, however
    // large dstRect is.
    const cl::TRect area = Narrow(Intersect(Intersect(dstRect, clip), BoundsOf(dst)));
    if (area.IsEmpty()) return;
    const std::int64_t dw = dstRect.Width();
    const std::int64_t dh = dstRect.Height();
    const std::int64_t sw = srcRect.Width();
    const std::int64_t sh = srcRect.Height();
    if (dw == sw && dh == sh) {
        // src's bounds where srcRect's corner lands on dstRect's.
        const std::int64_t dx = dstRect.Left - srcRect.Left;
        const std::int64_t dy = dstRect.Top - srcRect.Top;
        const cl::TRect visible = Narrow(Intersect(area, Offset(BoundsOf(src), dx, dy)));
        if (visible.IsEmpty()) return;
        // A target starting at -5 with a source starting at 0 gives dx = -5, so visible column 0
        // reads source column 5.
        const int sx = static_cast<int>(visible.Left - dx);
        const std::size_t bytes = static_cast<std::size_t>(visible.Width()) * sizeof(std::uint32_t);
        for (int y = visible.Top; y < visible.Bottom; ++y)
            std::memmove(dst.Row(y) + visible.Left, src.Row(static_cast<int>(y - dy)) + sx, bytes);
        return;
    }
    // Source columns of the target's columns; -1 where they fall outside src.
    std::vector<int> columns(static_cast<std::size_t>(area.Width()));
    for (int x = area.Left; x < area.Right; ++x) {
        // area lies inside dstRect, so the offset passed is within 0..dw - 1, as NearestSource
        // requires.
        const std::int64_t sx = srcRect.Left + NearestSource(x - dstRect.Left, sw, dw);
        columns[static_cast<std::size_t>(x - area.Left)] = sx >= 0 && sx < src.Width ? static_cast<int>(sx) : -1;
    }
    for (int y = area.Top; y < area.Bottom; ++y) {
        const std::int64_t sy = srcRect.Top + NearestSource(y - dstRect.Top, sh, dh);
        // A row outside src leaves the target's pixels as they were, as a column marked -1 does.
        if (sy < 0 || sy >= src.Height) continue;
        const std::uint32_t* from = src.Row(static_cast<int>(sy));
        std::uint32_t* to = dst.Row(y);
        for (int x = area.Left; x < area.Right; ++x) {
            const int sx = columns[static_cast<std::size_t>(x - area.Left)];
            if (sx >= 0) to[x] = from[sx];
        }
    }
}

void CopyPixels(const SkinPixels& dst, const WideRect& dstRect, const ConstSkinPixels& src, const WideRect& srcRect) {
    CopyPixels(dst, dstRect, src, srcRect, dst.Bounds());
}

// Only the tiles over dst's columns (rows) are copied: a skin may tile a piece
// one pixel wide over any span.
void TilePixelsX(const SkinPixels& dst, std::int64_t d0, std::int64_t d1, std::int64_t top, std::int64_t bottom,
                 const ConstSkinPixels& src, const WideRect& srcRect) {
    const std::int64_t s = srcRect.Width();
    if (s <= 0 || d1 <= d0 || dst.Empty()) return;
    const std::int64_t to = std::min<std::int64_t>(d1, dst.Width);
    // Skips whole tiles left of column 0 and keeps the pattern's phase: with d0 = -25 and s = 10
    // it skips 20 and starts at -5, so columns 0..4 show the second half of a tile.
    for (std::int64_t start = d0 + std::max<std::int64_t>(0, -d0) / s * s; start < to; start += s) {
        const std::int64_t end = std::min(start + s, d1);
        // Source and target are cut to the same width, so X is not scaled; a span 0..25 of 10-wide
        // tiles ends with 5 source columns. Rows still scale when top..bottom differs from the
        // piece's height.
        CopyPixels(dst, {start, top, end, bottom}, src,
                   {srcRect.Left, srcRect.Top, srcRect.Left + (end - start), srcRect.Bottom});
    }
}

void TilePixelsY(const SkinPixels& dst, std::int64_t d0, std::int64_t d1, std::int64_t left, std::int64_t right,
                 const ConstSkinPixels& src, const WideRect& srcRect) {
    const std::int64_t s = srcRect.Height();
    if (s <= 0 || d1 <= d0 || dst.Empty()) return;
    const std::int64_t to = std::min<std::int64_t>(d1, dst.Height);
    // The same phase-keeping skip as in TilePixelsX, here for tiles above row 0.
    for (std::int64_t start = d0 + std::max<std::int64_t>(0, -d0) / s * s; start < to; start += s) {
        const std::int64_t end = std::min(start + s, d1);
        CopyPixels(dst, {left, start, right, end}, src,
                   {srcRect.Left, srcRect.Top, srcRect.Right, srcRect.Top + (end - start)});
    }
}

} // namespace skincore
