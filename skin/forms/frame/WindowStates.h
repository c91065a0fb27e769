// The window states the skinning component gives a form itself, and what a
// double click on the caption does in each.
#pragma once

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

} // namespace skinframe
