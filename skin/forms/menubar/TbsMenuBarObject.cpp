/*
 * Sets an object's hover flags as the pointer comes and goes, then has the bar repaint with the
 * new state.
 */
#include "skin/forms/menubar/TbsMenuBarObject.h"

#include "skin/forms/menubar/TbsSkinMainMenuBar.h"

namespace skinforms {

void TbsMenuBarObject::RedrawState() {
    Parent.DrawObject(*this);
}

void TbsMenuBarObject::MouseEnter() {
    FMouseIn = true;
    Active = true;
    RedrawState();
}

void TbsMenuBarObject::MouseLeave() {
    FMouseIn = false;
    Active = false;
    RedrawState();
}

} // namespace skinforms
