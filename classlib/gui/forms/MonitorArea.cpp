/*
 * Finds the nearest monitor for a window or a point and reads its rectangle through one shared
 * helper.
 */
#include "classlib/gui/forms/MonitorArea.h"

#include "classlib/gui/handles/WinGeometry.h"

namespace cl {

namespace {

TRect AreaOfMonitor(HMONITOR monitor, bool workArea) {
    MONITORINFO info{};
    // GetMonitorInfoW fails unless cbSize is set first.
    info.cbSize = sizeof(info);
    // This fallback starts at 0,0 and ignores workArea, so it includes the task bar.
    if (!monitor || !::GetMonitorInfoW(monitor, &info))
        return Rect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    return FromRECT(workArea ? info.rcWork : info.rcMonitor);
}

} // namespace

TRect MonitorAreaOf(HWND window, bool workArea) {
    return AreaOfMonitor(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), workArea);
}

TRect MonitorAreaAt(TPoint point, bool workArea) {
    return AreaOfMonitor(::MonitorFromPoint(ToPOINT(point), MONITOR_DEFAULTTONEAREST), workArea);
}

} // namespace cl
