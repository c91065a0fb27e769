/*
 * Lists the rectangles for drawing a tile, one per drawing; the repeating kinds step by the tile's
 * size, and an empty area or tile gives no rectangles.
 */
#include "skin/adapter/model/faces/ElementFill.h"

namespace skinadapter {

std::vector<cl::TRect> ElementFillPlaces(ElementFillKind kind, const cl::TRect& area, cl::TSize tile,
                                         cl::TSize control) {
    std::vector<cl::TRect> places;
    // This also guards the divisions below against zero.
    if (tile.cx <= 0 || tile.cy <= 0 || area.IsEmpty()) return places;
    switch (kind) {
    case ElementFillKind::Full:
        places.push_back(area);
        break;
    case ElementFillKind::Across:
        // The extra round covers the remainder: a control 100 wide with tiles of 30 gets 4
        // columns. At exactly 90 it also gets 4, the last one wholly outside.
        for (int i = 0; i <= control.cx / tile.cx; ++i)
            places.push_back(cl::Bounds(area.Left + i * tile.cx, area.Top, tile.cx, control.cy));
        break;
    case ElementFillKind::Down:
        for (int j = 0; j <= control.cy / tile.cy; ++j)
            places.push_back(cl::Bounds(area.Left, area.Top + j * tile.cy, control.cx, tile.cy));
        break;
    case ElementFillKind::Tile:
        for (int i = 0; i <= area.Width() / tile.cx; ++i)
            for (int j = 0; j <= area.Height() / tile.cy; ++j)
                places.push_back(cl::Bounds(area.Left + i * tile.cx, area.Top + j * tile.cy, tile.cx, tile.cy));
        break;
    }
    return places;
}

} // namespace skinadapter
