// Where a combo box's list opens: below the box, or above it when the work
// area of the box's monitor ends before the list would; only moved up and
// down, never sideways.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinmodel {

struct DropDownSize {
    int Width = 0;
    int Rows = 0; // the list's RowCount: more items than rows show a bar
};

// listWidth 0 takes the box's width; the rows are the item count, at most
// dropDownCount.
DropDownSize SizeDropDown(int boxWidth, int listWidth, int itemCount, int dropDownCount) noexcept;

// box: the combo box in screen coordinates; the answer is the list's top-left.
cl::TPoint PlaceDropDown(const cl::TRect& box, int listHeight, int workAreaBottom) noexcept;

} // namespace skinmodel
