// What the menu engine does when a line becomes active or is clicked: close
// the deeper levels, wait to open a submenu, open it at once, or end the
// menu and run the command.
#pragma once

namespace skinforms {

enum class MenuCheckAction {
    Nothing, // a parent line chosen by the keyboard: Right or Enter opens it
    CloseDeeper, // a plain line became active: the levels above close
    WaitForSubmenu, // a parent line entered with the mouse: its submenu opens after the delay
    OpenSubmenu, // a parent line clicked: its command runs and its submenu opens now
    RunCommand, // a plain line clicked: the menu ends, then its command runs
};

// hasSubitems: the line's item has a submenu; click: released on, Enter,
// Right, an accelerator or the delay; keyboard: the activation came from a key
// or from the window choosing its first line.
MenuCheckAction CheckMenuItem(bool hasSubitems, bool click, bool keyboard) noexcept;

} // namespace skinforms
