// What a form keeps to show skinned menus: the engine and menu mode, joined so
// that the engine's end of a menu leaves menu mode. A skinned form holds one
// and lets it serve the form: popup menus of the form find it there, so every
// menu of the form closes on the form's own closing messages.
#pragma once

#include "skin/forms/menus/SkinMenuMode.h"
#include "skin/forms/menus/TbsSkinMenu.h"

#include <functional>

namespace cl {
class TComponent;
class TCustomForm;
class TMenuItem;
} // namespace cl

namespace skinforms {

class SkinMenuHost {
public:
    // form: the form the menus belong to; may be nullptr.
    explicit SkinMenuHost(cl::TWinControl* form);
    ~SkinMenuHost();
    SkinMenuHost(const SkinMenuHost&) = delete;
    SkinMenuHost& operator=(const SkinMenuHost&) = delete;

    TbsSkinMenu& Engine() noexcept { return engine_; }
    SkinMenuMode& Mode() noexcept { return mode_; }

    // Shows item's subitems beside r. Menu mode is entered only when a window
    // will show: an empty menu must not leave the keyboard swallowed.
    // Returns whether a menu opened; false also when the opening gave up, its
    // host perhaps freed (a caller watches for itself).
    bool Show(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, const cl::TRect& r, cl::TMenuItem& item,
              bool popupUp);
    // Ends an open menu and menu mode.
    void CloseMenu();

    // The skinning of form hands it this host: popup menus of form that name
    // no host open here, drawn with formSkin() when they have no skin of their
    // own. The last host to serve a form is the one found.
    void ServeForm(cl::TCustomForm& form, std::function<skincore::TbsSkinData*()> formSkin);
    // The skin the served form gives its menus; nullptr for none.
    skincore::TbsSkinData* FormSkin() const;
    // The host serving form; nullptr when none does.
    static SkinMenuHost* Serving(const cl::TComponent* form);
    // The host a popup menu owned by owner opens through: the one serving the
    // owner when it is a form, else the one serving the owner's owner when
    // that is a form; an MDI child's menus open through the host serving the
    // application's main form. nullptr when none is found.
    static SkinMenuHost* ForOwner(const cl::TComponent* owner);

private:
    TbsSkinMenu engine_;
    SkinMenuMode mode_;
    cl::TCustomForm* served_ = nullptr; // not owned
    std::function<skincore::TbsSkinData*()> formSkin_;
};

} // namespace skinforms
