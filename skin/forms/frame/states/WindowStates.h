// The window states the skinning component gives a form itself, and what a
// double click on the caption does in each.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinframe {

enum class WindowState { Normal, Minimized, Maximized };

enum class DoubleClickAction { Restore, Maximize, ToggleRollUp };

struct CaptionState {
    bool Sizeable = false;
    WindowState State = WindowState::Normal;
    bool RolledUp = false;
    bool RolledUpWhileMaximized = false;
    bool MaximizeIcon = false; // the maximize button is among the border icons
};

// The first rule that applies; a roll-up toggle may still be refused by the
// roll-up rules.
DoubleClickAction CaptionDoubleClick(const CaptionState& s) noexcept;

// Where a form minimized to its caption goes: the first free cell of the
// area's bottom row, then of the rows above; when every row is full, the first
// cell again. area: the work area, or for an MDI child its client area
// (origin 0, 0); taken: the top-left corners of the other minimized forms.
cl::TPoint MinimizedPosition(const cl::TRect& area, cl::TSize cell, const std::vector<cl::TPoint>& taken);

// Where a form maximizes on its monitor: the work area, or the whole monitor
// for a full-screen form. On the primary screen with no task bar taking any
// of it (the work area is the whole monitor), the form stops one pixel short
// on every side, so the pointer can still reach a task bar that hides itself.
cl::TRect MaximizedBounds(const cl::TRect& work, const cl::TRect& monitor, const cl::TRect& primary,
                          bool fullScreen) noexcept;

} // namespace skinframe
