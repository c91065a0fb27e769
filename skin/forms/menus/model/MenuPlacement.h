// Where a menu window goes beside its anchor rectangle inside the work area:
// below or above it, beside its parent item for a submenu, and beside the
// anchor whenever the window would otherwise cover it.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinforms {

struct MenuPlacementInput {
    cl::TRect Anchor; // screen rectangle the menu opens at: a point, a button or the parent item
    cl::TSize Window; // the menu window's size
    int ItemsTop = 0; // top of the items area inside the window
    cl::TRect WorkArea;
    bool ByItem = false; // a submenu beside its parent item
    bool Up = false; // asked to open above the anchor
    bool Scroll = false; // the items scroll
    bool ScrollByCount = false; // the scrolling comes from a maximum item count, not the work area
};

// The window's top-left corner in screen coordinates.
cl::TPoint PlaceMenu(const MenuPlacementInput& in) noexcept;

} // namespace skinforms
