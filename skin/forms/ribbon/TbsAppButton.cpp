#include "skin/forms/ribbon/TbsAppButton.h"

#include "classlib/core/components/CallOut.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/forms/ribbon/TbsAppMenu.h"
#include "skin/forms/ribbon/TbsRibbon.h"

namespace skinforms {

bool TbsAppButton::CanMenuTrack(int x, int y) const {
    if (Ribbon && Ribbon->AppMenu()) return true;
    return TbsSkinMenuButton::CanMenuTrack(x, y);
}

// A menu the ribbon refused to open (OnShowMenu released the ribbon or its
// form) leaves the button up, telling nobody, as a menu button whose menus
// refuse does; the button freed with the ribbon is left alone.
void TbsAppButton::TrackMenu() {
    if (Ribbon && Ribbon->AppMenu()) {
        const cl::Survival alive{this};
        SetDownState(true);
        if (Ribbon->ShowAppMenu() || !alive) return;
        SetDownState(false);
        MenuRefused();
        return;
    }
    TbsSkinMenuButton::TrackMenu();
}

void TbsAppButton::AppMenuClosed() {
    // The menu button's own end of a tracked menu: not tracked, not down.
    if (MenuTracked()) Perform(skincontrols::WM_CLOSESKINMENU);
    SetDownState(false);
    SetDown(false);
    Invalidate();
}

void TbsAppButton::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    if (button == cl::mbLeft && Ribbon && Ribbon->AppMenuShown()) {
        Ribbon->HideAppMenu(nullptr);
        return;
    }
    TbsSkinMenuButton::MouseDown(button, shift, x, y);
}

void TbsAppButton::KeyDown(WORD& key, cl::TShiftState shift) {
    TbsSkinMenuButton::KeyDown(key, shift);
    if (key == VK_DOWN || key == VK_SPACE) {
        DropDown();
    } else if ((key == VK_LEFT || key == VK_RIGHT || key == VK_UP) && Ribbon) {
        Ribbon->SetFocus();
    }
}

void TbsAppButton::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_GETDLGCODE) {
        m.Result = DLGC_WANTARROWS;
        return;
    }
    TbsSkinMenuButton::WndProc(m);
    if (m.Msg == WM_KEYUP && m.WParam == VK_RETURN) DropDown();
}

} // namespace skinforms
