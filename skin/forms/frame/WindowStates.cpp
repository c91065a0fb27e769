/*
 * Chooses the action for a double click on a form's caption by testing rules in order.
 */
#include "skin/forms/frame/WindowStates.h"

namespace skinframe {

DoubleClickAction CaptionDoubleClick(const CaptionState& s) noexcept {
    if (s.Sizeable) {
        if (s.State == WindowState::Minimized) return DoubleClickAction::Restore;
        if (s.State != WindowState::Maximized && !s.RolledUp && s.MaximizeIcon) return DoubleClickAction::Maximize;
        if (s.State == WindowState::Maximized && !s.RolledUpWhileMaximized) return DoubleClickAction::Restore;
    }
    // Forms that are not sizeable always end here, as does a normal one without a maximize icon.
    return DoubleClickAction::ToggleRollUp;
}

} // namespace skinframe
