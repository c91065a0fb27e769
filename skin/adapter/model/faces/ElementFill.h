// Where a panel-kind element's background tile lands when it fills part of a
// control: repeated unscaled from the area's corner, stretched over the area,
// or stretched across the control one way and repeated the other way. Each
// rectangle is one drawing of the whole tile; the device context clips what
// reaches past the control.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinadapter {

enum class ElementFillKind {
    Tile, // unscaled, (area / tile + 1) columns and rows
    Full, // one tile stretched over the area
    Across, // stretched to the control's height, repeated across
    Down, // stretched to the control's width, repeated downwards
};

std::vector<cl::TRect> ElementFillPlaces(ElementFillKind kind, const cl::TRect& area, cl::TSize tile,
                                         cl::TSize control);

} // namespace skinadapter
