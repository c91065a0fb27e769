// A popup menu shown as a skinned menu: context menus of controls (Popup at a
// screen point) and the drop menus of the skinned menu buttons (beside the
// button). It hands its items to the skinned menu host of its form (found
// through its owner at each popup unless one is named); without one nothing
// shows.
#pragma once

#include "classlib/gui/menus/TPopupMenu.h"
#include "skin/controls/base/control/SkinMenuPopup.h"

namespace cl {
class TCustomForm;
}

namespace skincore {
class TbsSkinData;
}

namespace skinforms {

class SkinMenuHost;

class TbsSkinPopupMenu : public cl::TPopupMenu, public skincontrols::SkinMenuPopup {
    CL_CLASS(TbsSkinPopupMenu, cl::TPopupMenu)
public:
    explicit TbsSkinPopupMenu(cl::TComponent* owner = nullptr);

    // The host that shows the menu (not owned): the one named by SetHost,
    // else the one serving the component form, else the one found through
    // the owner (SkinMenuHost::ForOwner); nullptr when there is none.
    SkinMenuHost* Host() const;
    void SetHost(SkinMenuHost* host) noexcept { host_ = host; }
    // The form whose host shows the menu when no host is named (a tray menu
    // owned elsewhere); nullptr to look through the owner.
    void SetComponentForm(cl::TCustomForm* form) noexcept { componentForm_ = form; }
    skincore::TbsSkinData* SkinData() const noexcept { return skinData_; }
    void SetSkinData(skincore::TbsSkinData* value);
    // Where the menu opened last: the point or the rectangle's corner;
    // (-1, -1) before the first popup.
    cl::TPoint PopupPoint() const noexcept { return popupPoint_; }

    void Popup(int x, int y) override;
    // As Popup for control; nothing shows without a skin.
    void Popup2(cl::TControl& control, int x, int y);
    void PopupFromRect(const cl::TRect& r, bool popupUp);
    bool PopupFromRect2(cl::TControl& control, const cl::TRect& screenRect, bool popupUp) override;
    // A menu built on the spot (an edit's context menu): items replace the
    // menu's own and open at screenPoint for control, which must outlive
    // them; after a command runs, control receives WM_SKINMENUCOMMANDDONE.
    void Popup2(cl::TControl& control, cl::TPoint screenPoint, std::vector<skincontrols::SkinMenuItem> items) override;

    // Fired once when the menu opened last closes.
    cl::TNotifyEvent OnMenuClose{u"OnMenuClose"};

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void SetItems(cl::TControl& control, std::vector<skincontrols::SkinMenuItem> items);
    // Whether a menu opened.
    bool Open(cl::TControl* control, const cl::TRect& r, bool popupUp, bool onlySkinned = false);

    SkinMenuHost* host_ = nullptr;
    cl::TCustomForm* componentForm_ = nullptr; // not owned
    skincore::TbsSkinData* skinData_ = nullptr;
    cl::TPoint popupPoint_{-1, -1};
};

} // namespace skinforms
