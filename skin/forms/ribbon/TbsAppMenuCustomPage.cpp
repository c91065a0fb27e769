/*
 * Gives the scroll buttons the menu's skin, or none while there is no usable menu.
 */
#include "skin/forms/ribbon/TbsAppMenuCustomPage.h"

#include "skin/forms/ribbon/TbsAppMenu.h"

namespace skinforms {

skincore::TbsSkinData* TbsAppMenuCustomPage::ButtonsSkin() const {
    return AppMenu && AppMenu->FIndex() != -1 ? AppMenu->SkinData() : nullptr;
}

} // namespace skinforms
