// An item of the application menu's column: a command (no page), which closes
// the menu and runs OnClick, or a page item, which shows its page (not owned:
// the form owns the pages).
#pragma once

#include "classlib/core/Types.h"
#include "classlib/gui/window/TControl.h"

namespace skinforms {

class TbsAppMenuPage;

class TbsAppMenuItem {
public:
    cl::TNotifyEvent OnClick{u"OnClick"}; // with the ribbon as sender
    TbsAppMenuPage* Page = nullptr; // not owned; nullptr for a command item
    bool Visible = true;
    bool Enabled = true;
    int ImageIndex = -1;
    cl::ustring Caption;
    bool Active = false; // under the pointer
    cl::TRect ItemRect; // in the menu's client coordinates, from the last layout
};

} // namespace skinforms
