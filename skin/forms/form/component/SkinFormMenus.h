// The menus of a skinned form: its menu host (engine and menu mode), the
// system menu built afresh for the form's state at every popup, and the
// messages of the form that end an open menu. The form's skinning component
// owns one and hands it the form's messages first.
#pragma once

#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/model/SystemMenuItems.h"

#include <functional>
#include <memory>

namespace cl {
class TCustomForm;
class TMessage;
class TPopupMenu;
} // namespace cl

namespace skinforms {

// The form's own system commands beside the platform's SC_ ones: the system
// menu posts them like those, and the form's component runs them.
constexpr WPARAM kSysCommandRollUp = 0xE010;
constexpr WPARAM kSysCommandMinimizeToTray = 0xE020;

class SkinFormMenus {
public:
    explicit SkinFormMenus(cl::TCustomForm& form);
    ~SkinFormMenus();
    SkinFormMenus(const SkinFormMenus&) = delete;
    SkinFormMenus& operator=(const SkinFormMenus&) = delete;

    SkinMenuHost& Host() noexcept { return *host_; }
    // The system menu as it was built last.
    cl::TPopupMenu& SystemMenu() noexcept { return *systemMenu_; }

    // The system menu for the form's state, at a screen point or below a
    // screen rectangle, drawn with skin; its captions are the texts of strings
    // (the form's skin) in the language they hold now. A chosen line posts its
    // command to the form as a system command.
    void PopupSysMenu(cl::TPoint screen, const SystemMenuState& state, const skincore::TbsSkinData* strings,
                      skincore::TbsSkinData* skin);
    void PopupSysMenuRect(const cl::TRect& screen, const SystemMenuState& state, const skincore::TbsSkinData* strings,
                          skincore::TbsSkinData* skin);

    // Hides the menu open now, if any.
    void CloseOpenMenu();

    // No system menu opens: not by a right click on the caption, not by
    // Alt+Space, not by its caption button (which then shows disabled).
    bool DisableSystemMenu() const noexcept { return disableSystemMenu_; }
    void SetDisableSystemMenu(bool value) noexcept { disableSystemMenu_ = value; }

private:
    void BuildSysMenu(const SystemMenuState& state, const skincore::TbsSkinData* strings);
    void RunSystemCommand(WPARAM command);

    cl::TCustomForm& form_;
    std::unique_ptr<SkinMenuHost> host_;
    std::unique_ptr<cl::TPopupMenu> systemMenu_;
    bool disableSystemMenu_ = false;
};

} // namespace skinforms
