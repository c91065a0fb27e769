// The tile walk shared by every Tile and TileClip of the skin bitmap: tiles of
// the source rectangle's size over the target rectangle, column by column.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/core/pixels/WideRect.h"

#include <algorithm>
#include <cstdint>

namespace skincore {

// Calls draw(tile, source) for each tile, cut to dstRect, whose source is
// srcRect cut to the tile's size from its top-left corner; tiles that miss a
// non-empty dstClip are skipped. Only tiles that meet visible, the part of the
// target that can show anything, are walked, and only those whose source lies
// in a bitmap of sourceSize are drawn (no other would draw a pixel): a skin
// may tile a one-pixel piece over an area of any size, and the walk stays
// within the target's pixels.
template <class DrawTile>
void ForEachTile(const cl::TRect& dstRect, const cl::TRect& srcRect, const cl::TRect& dstClip, const WideRect& visible,
                 cl::TSize sourceSize, DrawTile draw) {
    const WideRect dst = dstRect;
    const WideRect src = srcRect;
    const std::int64_t w = src.Width();
    const std::int64_t h = src.Height();
    if (w <= 0 || h <= 0 || src.Left < 0 || src.Top < 0) return;
    const WideRect area = Intersect(dst, visible);
    if (area.IsEmpty()) return;
    const std::int64_t firstColumn = (area.Left - dst.Left) / w;
    const std::int64_t lastColumn = (area.Right - 1 - dst.Left) / w;
    const std::int64_t firstRow = (area.Top - dst.Top) / h;
    const std::int64_t lastRow = (area.Bottom - 1 - dst.Top) / h;
    for (std::int64_t i = firstColumn; i <= lastColumn; ++i) {
        const std::int64_t left = dst.Left + i * w;
        const std::int64_t right = std::min(left + w, dst.Right);
        if (src.Left + (right - left) > sourceSize.cx) continue;
        for (std::int64_t j = firstRow; j <= lastRow; ++j) {
            const std::int64_t top = dst.Top + j * h;
            const std::int64_t bottom = std::min(top + h, dst.Bottom);
            if (src.Top + (bottom - top) > sourceSize.cy) continue;
            // Inside dstRect, and the source inside the bitmap: both fit an int.
            const cl::TRect tile = Narrow({left, top, right, bottom});
            if (!dstClip.IsEmpty() && cl::IntersectRect(tile, dstClip).IsEmpty()) continue;
            draw(tile, Narrow({src.Left, src.Top, src.Left + tile.Width(), src.Top + tile.Height()}));
        }
    }
}

} // namespace skincore
