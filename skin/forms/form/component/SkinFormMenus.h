// The menus of a skinned form: its menu host (engine and menu mode), the
// system menu built afresh for the form's state at every popup (or the user's
// own system menu completed with the same lines), the tray icon's menu, the
// look of every menu the form shows, the keyboard menu mode of the form's
// main-menu bar and the form's shortcuts into its main menu. The form's
// skinning component owns one and hands it the form's messages first.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/components/EventHandler.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/model/SystemMenuItems.h"

#include <cstdint>
#include <functional>
#include <memory>

#include <windows.h>

namespace cl {
class TComponent;
class TCustomForm;
class TFont;
class TMainMenu;
class TMenuItem;
class TMessage;
class TPopupMenu;
} // namespace cl

namespace skinforms {

class RemovalWatch;
class TbsBusinessSkinForm;
class TbsSkinMainMenuBar;
class TbsSkinPopupMenu;

// The form's own system commands beside the platform's SC_ ones: the system
// menu posts them like those, and the form's component runs them.
constexpr WPARAM kSysCommandRollUp = 0xE010;
constexpr WPARAM kSysCommandMinimizeToTray = 0xE020;
// The alpha of a form's menus once blended, until the form is given another.
constexpr std::uint8_t kDefaultMenusAlphaBlendValue = 200;

class SkinFormMenus {
public:
    using TNotifyEvent = cl::EventHandler<void(cl::TObject* sender)>;

    explicit SkinFormMenus(cl::TCustomForm& form);
    ~SkinFormMenus();
    SkinFormMenus(const SkinFormMenus&) = delete;
    SkinFormMenus& operator=(const SkinFormMenus&) = delete;

    SkinMenuHost& Host() noexcept { return *host_; }
    // The built-in system menu as it was built last.
    cl::TPopupMenu& SysMenu() noexcept { return *sysMenu_; }

    // The user's system menu (not owned; forgotten when it is freed). With
    // UseDefaultSysMenu (on by default) the form's lines are put into it at
    // every popup, kept in step with the form's state; off, it shows as the
    // user made it.
    cl::TPopupMenu* SystemMenu() const noexcept { return systemMenu_; }
    void SetSystemMenu(cl::TPopupMenu* value);
    bool UseDefaultSysMenu() const noexcept { return useDefaultSysMenu_; }
    void SetUseDefaultSysMenu(bool value) noexcept { useDefaultSysMenu_ = value; }
    // The form's lines taken out of the user's menu, then put in again for
    // state: Minimize, Restore, Maximize, Roll up, Minimize to tray first,
    // Close last, captions from strings (the form's skin).
    void UpdateUserSysMenu(const SystemMenuState& state, const skincore::TbsSkinData* strings);
    // The items the system menu shows now: the user's menu (completed when
    // UseDefaultSysMenu) or the built-in one rebuilt.
    cl::TMenuItem& GetSysMenuItems(const SystemMenuState& state, const skincore::TbsSkinData* strings);

    // The system menu for the form's state, at a screen point or below a
    // screen rectangle, drawn with skin; its captions are the texts of strings
    // (the form's skin) in the language they hold now. A chosen line posts its
    // command to the form as a system command. An MDI child's menu opens
    // through the main form's engine, in the main form's menu skin; without a
    // skinned main form nothing opens. The rectangle's popup answers the
    // host the menu opened through (nullptr: none).
    void PopupSysMenu(cl::TPoint screen, const SystemMenuState& state, const skincore::TbsSkinData* strings,
                      skincore::TbsSkinData* skin);
    SkinMenuHost* PopupSysMenuRect(const cl::TRect& screen, const SystemMenuState& state,
                                   const skincore::TbsSkinData* strings, skincore::TbsSkinData* skin);

    // The tray icon's menu: Restore, a line, Close, in the form's skin and
    // the language of its strings at each popup.
    TbsSkinPopupMenu& TrayMenu() noexcept { return *trayMenu_; }

    // Another menu through the form's engine: its OnPopup first, an open menu
    // closed, then its items at the screen point in the form's skin.
    void DoPopupMenu(cl::TPopupMenu& menu, int x, int y);
    // A menu at a screen point, or beside a screen rectangle (above it with
    // popupUp), in the form's menu skin.
    void PopupSkinMenu(cl::TPopupMenu& menu, cl::TPoint screen);
    void PopupSkinMenu1(cl::TPopupMenu& menu, const cl::TRect& screen, bool popupUp);

    // Hides the menu open now; false when none was open.
    bool CloseOpenMenu();
    // A skinned menu of the form is open (menu mode).
    bool InMenu() const noexcept { return host_->Mode().InMenu(); }

    // No system menu opens: not by a right click on the caption, not by
    // Alt+Space, not by its caption button (which then shows disabled).
    bool DisableSystemMenu() const noexcept { return disableSystemMenu_; }
    void SetDisableSystemMenu(bool value) noexcept { disableSystemMenu_ = value; }

    // --- the look of the form's menus, handed to the engine.
    bool MenusAlphaBlend() const noexcept;
    void SetMenusAlphaBlend(bool value) noexcept;
    std::uint8_t MenusAlphaBlendValue() const noexcept;
    void SetMenusAlphaBlendValue(std::uint8_t value) noexcept;
    bool MenusAlphaBlendAnimation() const noexcept;
    void SetMenusAlphaBlendAnimation(bool value) noexcept;
    // 0 for no limit; a negative value is ignored.
    int MaxMenuItemsInWindow() const noexcept;
    void SetMaxMenuItemsInWindow(int value) noexcept;
    // 0 or less is ignored.
    int DefMenuItemHeight() const noexcept;
    void SetDefMenuItemHeight(int value) noexcept;
    const cl::TFont& DefMenuItemFont() const noexcept;
    // Copied.
    void SetDefMenuItemFont(const cl::TFont& value);
    bool UseSkinFontInMenu() const noexcept;
    void SetUseSkinFontInMenu(bool value) noexcept;
    bool UseSkinSizeInMenu() const noexcept;
    void SetUseSkinSizeInMenu(bool value) noexcept;

    // --- the main menu and the main-menu bar.
    // A main menu the form shows through its bar, or only answers the
    // shortcuts of (not owned; forgotten when freed).
    cl::TMainMenu* MainMenu() const noexcept { return mainMenu_; }
    void SetMainMenu(cl::TMainMenu* value);
    TbsSkinMainMenuBar* MainMenuBar() const noexcept { return mainMenuBar_; }
    void SetMainMenuBar(TbsSkinMainMenuBar* value);
    // The bar's keyboard menu mode is on.
    bool InMainMenu() const noexcept { return inMainMenu_; }
    // A bar of the form entered, and left, its keyboard menu mode; the bar
    // that entered it (not owned; forgotten when freed) is the one the form
    // makes leave it, whether or not it is the form's MainMenuBar.
    void MainMenuEntered(TbsSkinMainMenuBar* bar);
    void MainMenuLeft();
    // Leaves the bar's menu mode: an open menu closes, the bar leaves, menu
    // mode ends.
    void LeaveMainMenu();
    // The keyboard's menu command (F10, or Alt alone): an open menu closes and
    // the form's main-menu bar, when it has one, goes into its menu mode; in
    // that mode already, the bar leaves it.
    void KeyMenu();
    // On: a chord of Alt and a key was taken by the form's shortcuts since
    // Alt went down, so the keyboard menu command of its release is no Alt
    // alone and is ignored once.
    void SetAltChordTaken(bool value) noexcept { altChordTaken_ = value; }
    // The form's shortcuts after the user's handler and Alt+Space: a key the
    // bar takes as an accelerator with Alt, else a shortcut of the main menu,
    // else of the MDI child's menu the bar shows. handled tells whether one ran.
    void MainMenuShortCut(const MSG& msg, bool& handled);

    TNotifyEvent OnSkinMenuOpen{u"OnSkinMenuOpen"};
    TNotifyEvent OnSkinMenuClose{u"OnSkinMenuClose"};
    TNotifyEvent OnMainMenuEnter{u"OnMainMenuEnter"};
    TNotifyEvent OnMainMenuExit{u"OnMainMenuExit"};

private:
    void BuildSysMenu(const SystemMenuState& state, const skincore::TbsSkinData* strings);
    void BuildTrayMenu();
    void UpdateTrayMenu();
    void RunSystemCommand(WPARAM command);
    cl::TMenuItem* NewSystemMenuItem(const SystemMenuLine& line, const skincore::TbsSkinData* strings);
    // The host a system menu of the form opens through: the main form's for
    // an MDI child; nullptr when there is none.
    SkinMenuHost* SysMenuHost();
    bool PassKeyToMainForm(unsigned key);
    bool PassKeyToBar(unsigned key);
    // The bar in menu mode: the form's own, else the one that entered it.
    TbsSkinMainMenuBar* ModeBar() const noexcept { return mainMenuBar_ ? mainMenuBar_ : modeBar_; }
    void SetModeBar(TbsSkinMainMenuBar* bar);
    bool IsMDIChild() const noexcept;
    TbsBusinessSkinForm* Component() const;
    cl::TObject* Sender() const;
    void Forget(cl::TComponent* component);

    cl::TCustomForm& form_;
    std::unique_ptr<SkinMenuHost> host_;
    std::unique_ptr<cl::TPopupMenu> sysMenu_;
    std::unique_ptr<TbsSkinPopupMenu> trayMenu_;
    std::unique_ptr<RemovalWatch> watch_; // the menus and bar not owned
    cl::TPopupMenu* systemMenu_ = nullptr; // not owned
    cl::TMainMenu* mainMenu_ = nullptr; // not owned
    TbsSkinMainMenuBar* mainMenuBar_ = nullptr; // not owned
    TbsSkinMainMenuBar* modeBar_ = nullptr; // not owned: the bar whose menu mode is on
    bool useDefaultSysMenu_ = true;
    bool disableSystemMenu_ = false;
    bool inMainMenu_ = false;
    bool altChordTaken_ = false;
    bool mainMenuExitPending_ = false; // the bar left while its menu was still open
};

} // namespace skinforms
