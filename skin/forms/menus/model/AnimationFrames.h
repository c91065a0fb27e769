// The frames of a hover animation in a skin picture: one strip holding the
// frames, stacked when it is taller than the item's own picture, else side by
// side, each an equal part of it. The menu lines and the menu bar's items
// read their frames so.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinforms {

// Frame number frame (1 for the first) of frameCount in strip, for an item
// whose own picture is itemHeight high.
cl::TRect AnimationFrameRect(const cl::TRect& strip, int frameCount, int itemHeight, int frame) noexcept;

} // namespace skinforms
