// Where the skinned MDI frame puts its children when it tiles or cascades
// them, in the client area the frame's aligned controls leave free. The
// rectangles are in that area's coordinates (origin 0, 0), one per child in
// the children's order.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinframe {

// Columns of cells filled from the bottom-right corner upwards, the last
// child first; the columns to the left take the rest.
std::vector<cl::TRect> TileHorizontal(int count, cl::TSize area);
// Columns of cells filled from the top-left corner downwards, the first child
// first.
std::vector<cl::TRect> TileVertical(int count, cl::TSize area);

struct CascadeChild {
    bool FixedSize = false; // a single-border child keeps its own size
    cl::TSize Size; // its own size
};

struct CascadeParams {
    cl::TSize Area;
    int Step = 0; // the skin's caption height (the client rectangle's top)
    cl::TSize MinSize; // the children's smallest size
};

// Every child one step further in than the one after it, the last child at
// the top-left corner; a child that would leave the area starts again there.
std::vector<cl::TRect> Cascade(const std::vector<CascadeChild>& children, const CascadeParams& params);

} // namespace skinframe
