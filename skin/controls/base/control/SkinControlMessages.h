// The private messages between skinned controls and their containers.
#pragma once

namespace skincontrols {

// Sent by a container to its children when what lies behind them changed, so
// a control that shows its parent through itself repaints. No parameters.
constexpr unsigned WM_PARENTBACKGROUNDCHANGED = 1284;
// Sent by the menu engine, through the control (windowless ones have no
// window), to the control that opened a menu when the menu closes.
constexpr unsigned WM_CLOSESKINMENU = 1228;
// Sent by the menu engine to an edit after it ran a command of the edit's
// context menu, so the edit lets go of that menu.
constexpr unsigned WM_SKINMENUCOMMANDDONE = 1229;
// Posted by a push button to itself: show or hide its glow frame once the
// hover change is over.
constexpr unsigned WM_SHOWGLOWLAYER = 1424;
constexpr unsigned WM_HIDEGLOWLAYER = 1425;

} // namespace skincontrols
