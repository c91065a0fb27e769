// Where a control's client area lies in its window, for the control capture
// and the form animation of the animation units; and the window region of a
// picture by a mask colour, owned by the caller.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/core/animutil/AnimationUtils.h"

namespace cl {
class TControl;
}

namespace skincore {

// The client rectangle in window coordinates (see cl::ClientOffsetInWindow).
cl::TRect GetClientRectInWindow(cl::TControl& control);
// Left, top, left + width, top + height in the parent's coordinates.
cl::TRect GetControlBounds(const cl::TControl& control);

// The region of the picture's mask-colour pixels (mmInclude) or of the others
// (mmExclude) on a w x h area; no region when none is inside. One
// region-from-data call over all runs.
cl::UniqueRegion CreateRegionFromPicture(const ConstSkinPixels& picture, int w, int h, cl::TColor maskColor,
                                         TseMaskMode mode);

} // namespace skincore
