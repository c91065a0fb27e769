/*
 * Builds the menu bar button by moving its name into the standard button base.
 */
#include "skin/core/objects/TbsDataSkinMainMenuBarButton.h"

TbsDataSkinMainMenuBarButton::TbsDataSkinMainMenuBarButton(cl::ustring idName)
    : TbsDataSkinStdButton(std::move(idName)) {}
