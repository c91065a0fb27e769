/*
 * A stateless decision: the submenu is tested first, then the click, and keyboard matters only for
 * an unclicked parent line.
 */
#include "skin/forms/menus/model/MenuItemCheck.h"

namespace skinforms {

MenuCheckAction CheckMenuItem(bool hasSubitems, bool click, bool keyboard) noexcept {
    if (!hasSubitems) return click ? MenuCheckAction::RunCommand : MenuCheckAction::CloseDeeper;
    if (click) return MenuCheckAction::OpenSubmenu;
    return keyboard ? MenuCheckAction::Nothing : MenuCheckAction::WaitForSubmenu;
}

} // namespace skinforms
