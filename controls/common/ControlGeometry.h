// Where the positioned label and the grip dots go, kept apart from painting so
// that layout can be checked without a window. Divisions truncate.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace nx {

enum class THorizontalPosition { hpLeft, hpCenter, hpRight };
using enum THorizontalPosition;
enum class TVerticalPosition { vpTop, vpMiddle, vpBottom };
using enum TVerticalPosition;

struct TLabelPlacement {
    THorizontalPosition Horizontal = hpLeft;
    TVerticalPosition Vertical = vpTop;
    bool InnerHorizontal = true;
    bool InnerVertical = false;
    int MarginHorizontal = 0;
    int MarginVertical = 2;
};

// The top-left corner of a label of the given size beside (or inside) the
// associate's bounds.
cl::TPoint LabelPosition(const cl::TRect& associate, cl::TSize label, const TLabelPlacement& placement);

// The top-left pixel of the first of count grip dots centred in rect, each 4
// pixels from the next, in a row or (vertical) a column.
cl::TPoint GripDotsOrigin(const cl::TRect& rect, int count, bool vertical);

} // namespace nx
