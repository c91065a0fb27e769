// The messages the menu engine sends, with no parameters, to the control that
// opened a menu (through its Perform, so windowless controls get them too).
#pragma once

#include "skin/controls/base/control/SkinControlMessages.h"

namespace skinforms {

// The menu closed.
using skincontrols::WM_CLOSESKINMENU;
// The command of the item chosen from the menu has run.
using skincontrols::WM_SKINMENUCOMMANDDONE;

} // namespace skinforms
