// The work area (without task bars) or the full area of the monitor nearest a
// window or a point: the one place the program asks the system about monitors.
// Without an answer, the primary screen's size.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <windows.h>

namespace cl {

TRect MonitorAreaOf(HWND window, bool workArea);
TRect MonitorAreaAt(TPoint point, bool workArea);

} // namespace cl
