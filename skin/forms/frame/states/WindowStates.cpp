/*
 * Decides what a caption double click does and where minimized and maximized forms go, from the
 * arguments alone.
 */
#include "skin/forms/frame/states/WindowStates.h"

#include <algorithm>

namespace skinframe {

DoubleClickAction CaptionDoubleClick(const CaptionState& s) noexcept {
    // A minimized form comes back whatever its border.
    if (s.State == WindowState::Minimized) return DoubleClickAction::Restore;
    if (s.Sizeable) {
        if (s.State != WindowState::Maximized && !s.RolledUp && s.MaximizeIcon) return DoubleClickAction::Maximize;
        if (s.State == WindowState::Maximized && !s.RolledUpWhileMaximized) return DoubleClickAction::Restore;
    }
    // Also reached by a maximized form that is not sizeable.
    return DoubleClickAction::ToggleRollUp;
}

cl::TPoint MinimizedPosition(const cl::TRect& area, cl::TSize cell, const std::vector<cl::TPoint>& taken) {
    const cl::TPoint start{area.Left, area.Bottom - cell.cy};
    cl::TPoint p = start;
    // Needs a cell with positive width and height, since each step moves by one cell until a place
    // is free or the rows run out.
    while (std::find(taken.begin(), taken.end(), p) != taken.end()) {
        // The next cell must fit whole: in an area from 0 to 500, cells 160 wide start at 0, 160
        // and 320.
        if (p.X + 2 * cell.cx > area.Right) {
            p.X = start.X;
            p.Y -= cell.cy;
            if (p.Y < area.Top) return start;
        } else {
            p.X += cell.cx;
        }
    }
    return p;
}

cl::TRect MaximizedBounds(const cl::TRect& work, const cl::TRect& monitor, const cl::TRect& primary,
                          bool fullScreen) noexcept {
    cl::TRect area = fullScreen ? monitor : work;
    if (work == monitor && monitor == primary) area = {area.Left + 1, area.Top + 1, area.Right - 1, area.Bottom - 1};
    return area;
}

} // namespace skinframe
