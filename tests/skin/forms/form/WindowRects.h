// The rectangles the form tests compare: a window's bounds on the screen,
// and where a skinned form is expected to lie maximized.
#pragma once

#include <windows.h>

namespace skin_forms_test {

inline RECT BoundsOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

inline bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Its monitor's work area (the whole monitor for a full-screen form); on the
// primary screen with no task bar taking any of it, one pixel short on every
// side.
inline RECT MaximizedAreaOf(HWND window, bool fullScreen = false) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(MONITORINFO);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT area = fullScreen ? monitor.rcMonitor : monitor.rcWork;
    const RECT& work = monitor.rcWork;
    const RECT& whole = monitor.rcMonitor;
    const bool noTaskBar =
        work.left == whole.left && work.top == whole.top && work.right == whole.right && work.bottom == whole.bottom;
    const bool primary = (monitor.dwFlags & MONITORINFOF_PRIMARY) != 0;
    if (noTaskBar && primary) InflateRect(&area, -1, -1);
    return area;
}

} // namespace skin_forms_test
