// The rectangles the form tests compare: a window's bounds on the screen,
// where a skinned form is expected to lie maximized, and their text in a
// failure's message.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <windows.h>

#include <string>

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

// A rectangle in a failure's message: (left, top, right, bottom).
inline std::string RectText(long left, long top, long right, long bottom) {
    return "(" + std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(right) + ", " +
           std::to_string(bottom) + ")";
}
inline std::string RectText(const RECT& r) {
    return RectText(r.left, r.top, r.right, r.bottom);
}
inline std::string RectText(const cl::TRect& r) {
    return RectText(r.Left, r.Top, r.Right, r.Bottom);
}

} // namespace skin_forms_test
