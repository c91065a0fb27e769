/*
 * Builds the menu bar item by moving its name into the main menu item base.
 */
#include "skin/core/objects/TbsDataSkinMainMenuBarItem.h"

TbsDataSkinMainMenuBarItem::TbsDataSkinMainMenuBarItem(cl::ustring idName)
    : TbsDataSkinMainMenuItem(std::move(idName)) {}
