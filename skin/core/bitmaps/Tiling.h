// The tile walk shared by every Tile and TileClip of the skin bitmap: tiles of
// the source rectangle's size over the target rectangle, column by column.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skincore {

// Calls draw(tile, source) for each tile, cut to dstRect, whose source is
// srcRect cut to the tile's size from its top-left corner; tiles that miss a
// non-empty dstClip are skipped.
template <class DrawTile>
void ForEachTile(const cl::TRect& dstRect, const cl::TRect& srcRect, const cl::TRect& dstClip, DrawTile draw) {
    const int w = srcRect.Width();
    const int h = srcRect.Height();
    if (w <= 0 || h <= 0 || dstRect.IsEmpty()) return;
    const int columns = (dstRect.Width() + w - 1) / w;
    const int rows = (dstRect.Height() + h - 1) / h;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const cl::TRect tile =
                cl::IntersectRect(cl::Bounds(dstRect.Left + i * w, dstRect.Top + j * h, w, h), dstRect);
            if (tile.IsEmpty()) break;
            if (!dstClip.IsEmpty() && cl::IntersectRect(tile, dstClip).IsEmpty()) continue;
            draw(tile, cl::Bounds(srcRect.Left, srcRect.Top, tile.Width(), tile.Height()));
        }
    }
}

} // namespace skincore
