// How the client part of an element fills the client area of a control that
// paints its border and client separately (a container drawing its background
// behind its children): the piece of the picture to copy, the size each copy
// takes and the grid of copies, clipped to the client area.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/controls/model/ElementCut.h"

namespace skinmodel {

struct TileGrid {
    cl::TRect Source; // the element's client part, in the skin picture
    cl::TRect Clip; // drawing stays inside the client area
    cl::TPoint Origin;
    cl::TSize Tile; // each copy's size: the source's, or stretched to the area
    int Columns = 0;
    int Rows = 0;

    bool IsEmpty() const noexcept { return Columns <= 0 || Rows <= 0; }
    cl::TRect Cell(int column, int row) const noexcept {
        return cl::Bounds(Origin.X + column * Tile.cx, Origin.Y + row * Tile.cy, Tile.cx, Tile.cy);
    }
};

// The grid for the client area newClRect. The copies run one past the area
// where it is not a whole number of tiles, and the clip cuts the last one.
// An element without a client part leaves the area unpainted: there is no
// tile to repeat.
TileGrid PlanClientTiling(const ElementCut& cut, const cl::TRect& newClRect) noexcept;

} // namespace skinmodel
