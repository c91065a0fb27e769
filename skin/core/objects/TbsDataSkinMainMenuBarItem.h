// Skin object element of the items of a main menu bar; the keys are those of the main menu item.
#pragma once

#include "skin/core/objects/TbsDataSkinMainMenuItem.h"

namespace skincore {

class TbsDataSkinMainMenuBarItem : public TbsDataSkinMainMenuItem {
public:
    using TbsDataSkinMainMenuItem::TbsDataSkinMainMenuItem;

    cl::ustring_view KindWord() const override { return u"mainmenubaritem"; }
};

} // namespace skincore
