// The rectangles a skinned tab control paints around its page: the frame
// drawn from the skin's tab element and the strip behind the tabs, both taken
// from the page area and the side the tabs are on.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinadapter {

enum class TabSide { Top, Bottom, Left, Right };

// The frame reaches a little past the page towards the tabs, so that the
// selected tab overlaps it.
cl::TRect TabPageFrameRect(TabSide side, const cl::TRect& page, cl::TSize control) noexcept;
cl::TRect TabStripRect(TabSide side, const cl::TRect& page, cl::TSize control) noexcept;

} // namespace skinadapter
