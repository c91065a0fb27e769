/*
 * Turns an element's cut and a client area into a grid of copies, where an axis that is stretched
 * takes a single copy.
 */
#include "skin/controls/model/ClientTiling.h"

namespace skinmodel {

TileGrid PlanClientTiling(const ElementCut& cut, const cl::TRect& newClRect) noexcept {
    TileGrid grid;
    const cl::TRect& client = cut.ClRect;
    // Returns the empty grid, and keeps zero sizes out of the divisions below.
    if (client.IsEmpty() || newClRect.IsEmpty()) return grid;
    grid.Source = cl::OffsetRect(client, cut.SkinRect.Left, cut.SkinRect.Top);
    grid.Clip = newClRect;
    grid.Origin = newClRect.TopLeft();
    // The extra copy covers the remainder: 250 over tiles 100 wide gives 2 + 1 = 3; an exact 200
    // also gives 3, the last wholly clipped.
    const int across = newClRect.Width() / client.Width() + 1;
    const int down = newClRect.Height() / client.Height() + 1;
    if (!cut.StretchEffect) {
        grid.Tile = {client.Width(), client.Height()};
        grid.Columns = across;
        grid.Rows = down;
        return grid;
    }
    switch (cut.StretchType) {
    case StretchKind::Full:
        grid.Tile = {newClRect.Width(), newClRect.Height()};
        grid.Columns = 1;
        grid.Rows = 1;
        break;
    case StretchKind::Horizontal:
        grid.Tile = {client.Width(), newClRect.Height()};
        grid.Columns = across;
        grid.Rows = 1;
        break;
    case StretchKind::Vertical:
        grid.Tile = {newClRect.Width(), client.Height()};
        grid.Columns = 1;
        grid.Rows = down;
        break;
    }
    return grid;
}

} // namespace skinmodel
