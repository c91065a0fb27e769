// What a form keeps to show skinned menus: the engine and menu mode, joined so
// that the engine's end of a menu leaves menu mode. A skinned form holds one;
// popup menus reach it through their form.
#pragma once

#include "skin/forms/menus/SkinMenuMode.h"
#include "skin/forms/menus/TbsSkinMenu.h"

namespace cl {
class TMenuItem;
}

namespace skinforms {

class SkinMenuHost {
public:
    // form: the form the menus belong to; may be nullptr.
    explicit SkinMenuHost(cl::TWinControl* form);
    SkinMenuHost(const SkinMenuHost&) = delete;
    SkinMenuHost& operator=(const SkinMenuHost&) = delete;

    TbsSkinMenu& Engine() noexcept { return engine_; }
    SkinMenuMode& Mode() noexcept { return mode_; }

    // Shows item's subitems beside r. Menu mode is entered only when a window
    // will show: an empty menu must not leave the keyboard swallowed.
    // Returns whether a menu opened.
    bool Show(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, const cl::TRect& r, cl::TMenuItem& item,
              bool popupUp);
    // Ends an open menu and menu mode.
    void CloseMenu();

private:
    TbsSkinMenu engine_;
    SkinMenuMode mode_;
};

} // namespace skinforms
