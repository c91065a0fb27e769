// The lines of a skinned form's system menu for its state now, and of the
// menu of its tray icon. Each line names its item so that the menu can draw
// the matching caption glyph and the form can run the matching command.
#pragma once

#include "skin/forms/frame/caption/CaptionObjects.h"
#include "skin/forms/frame/states/WindowStates.h"

#include <string>
#include <vector>

namespace skinforms {

struct SystemMenuLine {
    std::u16string Name; // "BSF_MINITEM", ..., "-" for a separator
    std::u16string ResourceName; // the skin's text for the caption, empty for a separator
    std::u16string Caption; // the caption without skin texts
    std::u16string ShortCut; // "Alt+F4" or "Ctrl+F4" for close, else empty

    bool operator==(const SystemMenuLine&) const = default;
};

struct SystemMenuState {
    skinframe::BorderIcons Icons;
    skinframe::WindowState State = skinframe::WindowState::Normal;
    bool RolledUp = false;
    bool Child = false; // a child window of a multi-document form: closes with Ctrl+F4
};

std::vector<SystemMenuLine> SystemMenuLines(const SystemMenuState& state);
std::vector<SystemMenuLine> TrayMenuLines(bool child);

} // namespace skinforms
