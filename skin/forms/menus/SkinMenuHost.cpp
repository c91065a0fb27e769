#include "skin/forms/menus/SkinMenuHost.h"

namespace skinforms {

SkinMenuHost::SkinMenuHost(cl::TWinControl* form) : engine_(nullptr, form), mode_(engine_) {
    engine_.OnHide = [this] { mode_.Close(); };
}

bool SkinMenuHost::Show(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, const cl::TRect& r,
                        cl::TMenuItem& item, bool popupUp) {
    if (engine_.Visible()) CloseMenu();
    if (!TbsSkinMenu::WillShow(item, 0)) return false;
    mode_.Open();
    engine_.Popup(popupCtrl, skinData, 0, r, item, popupUp);
    return true;
}

void SkinMenuHost::CloseMenu() {
    if (engine_.Visible()) engine_.Hide();
    mode_.Close();
}

} // namespace skinforms
