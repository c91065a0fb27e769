/*
 * Works out the size of a combo box's list and the screen point where it opens.
 */
#include "skin/controls/model/lists/DropDownPlacement.h"

#include <algorithm>

namespace skinmodel {

DropDownSize SizeDropDown(int boxWidth, int listWidth, int itemCount, int dropDownCount) noexcept {
    return {listWidth == 0 ? boxWidth : listWidth, std::min(itemCount, dropDownCount)};
}

cl::TPoint PlaceDropDown(const cl::TRect& box, int listHeight, int workAreaBottom) noexcept {
    cl::TPoint p{box.Left, box.Bottom};
    // Box 500 to 520, list 160, work area to 600: 680 is too low, so Y becomes 340.
    if (workAreaBottom < p.Y + listHeight) p.Y = p.Y - box.Height() - listHeight;
    return p;
}

} // namespace skinmodel
