// Where a control's client area lies in its window: the widths of the
// window's left and top non-client edges; the window is made when there is
// none yet. (0, 0) for a windowless control.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace cl {

class TControl;

TPoint ClientOffsetInWindow(TControl& control);

} // namespace cl
