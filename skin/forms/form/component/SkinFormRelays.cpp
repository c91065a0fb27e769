#include "skin/forms/form/component/SkinFormRelays.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/forms/form/border/SkinFormLayers.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

namespace skinforms {

SkinFormRelays::~SkinFormRelays() {
    // A handler assigned after ours stays.
    if (cl::TCustomForm* form = form_.Form()) {
        const auto* relay = form->OnShortCut.Target<ShortCutRelay>();
        if (relay && relay->owner == this) form->OnShortCut = std::move(formShortCut_);
    }
    if (cl::Application) {
        const auto* relay = cl::Application->OnRestore.Target<AppRestoreRelay>();
        if (relay && relay->owner == this) cl::Application->OnRestore = nullptr;
    }
}

void SkinFormRelays::TakeFormShortCut() {
    cl::TCustomForm& form = *form_.Form();
    formShortCut_ = std::move(form.OnShortCut);
    form.OnShortCut = ShortCutRelay{this};
}

void SkinFormRelays::TakeAppRestore() {
    if (cl::Application && cl::Application->MainForm() == form_.Form() && !cl::Application->OnRestore)
        cl::Application->OnRestore = AppRestoreRelay{this};
}

// The application restored from the task bar: the frame shows again as the
// form left it.
void SkinFormRelays::AppRestored() {
    cl::TCustomForm* form = form_.Form();
    if (!form || !form->HandleAllocated()) return;
    if (form_.HasFrame()) form_.RepaintFrame();
    owner_.Layers().CheckAppLayeredBorders();
}

// The user's handler first, then Alt+Space opens the skinned system menu,
// then the main menu's shortcuts.
// A chord of Alt and a key taken here never reaches the platform, which then
// takes the Alt's release for Alt pressed alone and sends the keyboard menu
// command: the menus are told, so that the command does not close the menu
// the chord opened.
void SkinFormRelays::ShortCut(MSG& msg, bool& handled) {
    const bool sysKey = msg.message == WM_SYSKEYDOWN;
    if (sysKey && msg.wParam == VK_MENU) owner_.Menus().SetAltChordTaken(false);
    if (!cl::CallOut(cl::Survival{&owner_}, owner_.OnShortCut, msg, handled)) return;
    if (!handled) {
        const bool altOnly = sysKey && ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0;
        if (altOnly && msg.wParam == VK_SPACE) handled = owner_.PopupSysMenuAtButton();
        if (!handled) owner_.Menus().MainMenuShortCut(msg, handled);
    }
    if (handled && sysKey && msg.wParam != VK_MENU) owner_.Menus().SetAltChordTaken(true);
}

} // namespace skinforms
