// The skinned menu engine of one form: the open levels of the menu (one popup
// window each, level 0 the top), the submenu opened after the pointer rests
// on its item, the command of the chosen item and the notifications of the
// control that opened the menu. Keyboard input reaches it through menu mode.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/window/TControl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace cl {
class TControl;
class TMenuItem;
class TTimer;
class TWinControl;
} // namespace cl

namespace skincore {
class TbsSkinData;
}

namespace skinforms {

class TbsSkinPopupWindow;

class TbsSkinMenu : public cl::TComponent {
    CL_CLASS(TbsSkinMenu, cl::TComponent)
public:
    // The delay before the submenu of an item the pointer rests on opens.
    static constexpr unsigned kSubmenuDelayMs = 500;
    // How often an open menu looks whether what opened it still acts.
    static constexpr unsigned kOpenerWatchMs = 50;

    // form: the form whose monitor the menus stay on and which hears when a
    // menu ends; may be nullptr.
    TbsSkinMenu(cl::TComponent* owner, cl::TWinControl* form);
    ~TbsSkinMenu() override;

    // Whether a popup of item's subitems from startIndex shows a window: some
    // subitem there is visible.
    static bool WillShow(const cl::TMenuItem& item, int startIndex);
    // Whether a control may still have its menu open: it and every container
    // up to its form are shown and enabled, and none of them is on its way out
    // after a Release (nullptr stands for no control).
    static bool ControlActs(const cl::TControl* control) noexcept;

    // Opens the subitems of item from startIndex beside r (screen
    // coordinates); an open menu ends first. popupCtrl hears when it closes.
    // Returns whether a window opened; false also when the engine, the
    // control or the items went meanwhile (a caller watches for itself).
    bool Popup(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, int startIndex, const cl::TRect& r,
               cl::TMenuItem& item, bool popupUp);
    // One window listing the subitems of item and then those of item2, from
    // startIndex counted over both (the bar's hidden items with a child's).
    bool Popup2(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, int startIndex, const cl::TRect& r,
                cl::TMenuItem& item, cl::TMenuItem& item2, bool popupUp);
    // Closes the whole menu and tells the form; false when a handler told of
    // the end freed the engine.
    bool Hide();
    // Frees the levels from the top down to endIndex; at 0 the menu ends.
    // False when a handler told of the end freed the engine.
    bool CloseMenu(int endIndex);
    // A line became active (click false; keyboard when a key or the window
    // chose it) or was clicked.
    void CheckItem(TbsSkinPopupWindow& window, int line, bool click, bool keyboard);
    // The pointer left a line: a submenu waiting for it does not open.
    void CancelWait(const TbsSkinPopupWindow& window, int line);
    // Esc (Left with a submenu open): the top level closes.
    void CloseTopLevel();

    bool Visible() const noexcept { return visible_; }
    // Within Hide: the menu ends as a whole (a command ran, or its form
    // closed it), not by Esc or by a new popup.
    bool Hiding() const noexcept { return hiding_; }
    bool First() const noexcept { return first_; }
    // Within the message pump before a new menu fades in.
    bool Opening() const noexcept { return opening_; }
    int LevelCount() const noexcept { return static_cast<int>(levels_.size()); }
    // The level of a window; LevelCount() when it is not open.
    int LevelOf(const TbsSkinPopupWindow& window) const noexcept;
    TbsSkinPopupWindow* TopWindow() const noexcept;
    const cl::TRect& WorkArea() const noexcept { return workArea_; }
    skincore::TbsSkinData* SkinData() const noexcept { return skinData_; }
    cl::TControl* PopupCtrl() const noexcept { return popupCtrl_; }

    // Appearance.
    // The windows see-through at AlphaBlendValue; with AlphaBlendAnimation
    // the first window of a menu fades in from nothing to it.
    bool AlphaBlend = false;
    std::uint8_t AlphaBlendValue = 150;
    bool AlphaBlendAnimation = false;
    int MaxMenuItemsInWindow = 0; // 0 for no limit
    // The lines in the skin's font, else in DefaultMenuItemFont.
    bool UseSkinFont = true;
    // The lines at the skin's height, else DefaultMenuItemHeight high with
    // the skin's picture stretched to it.
    bool UseSkinSize = true;
    int DefaultMenuItemHeight = 20;
    cl::TFont& DefaultMenuItemFont() noexcept { return defaultFont_; }

    // Fired once when the current menu ends, then cleared.
    cl::TNotifyEvent OnMenuClose{u"OnMenuClose"};
    // After Hide: menu mode ends.
    cl::EventHandler<void()> OnHide{u"OnHide"};
    // Left on the first level, or Right on a line without a submenu: the bar
    // that opened the menu moves to its prior or next item (forward true).
    // Cleared, like OnMenuClose, when the menu ends; raised like an event.
    cl::EventHandler<void(bool forward)> SideKey{u"SideKey"};
    // Whether the opener of the open menu that is no control (a caption
    // button of the form) still acts: once it answers false the menu ends, as
    // it does for a control that opened it hidden or disabled. Cleared, like
    // SideKey, when the menu ends.
    std::function<bool()> OpenerActs;

private:
    void PopupSub(const cl::TRect& r, cl::TMenuItem& item, int startIndex, bool byItem, bool up);
    // False when a waiting message opened or ended a menu meanwhile.
    bool PumpBeforeFade(cl::TControl* popupCtrl, const cl::Survival& opening);
    bool BeginPopup(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, const cl::Survival& opening);
    void TakeControl(cl::TControl* popupCtrl);
    // The open menu ends once the control that opened it acting, or the
    // opener told of by OpenerActs, was freed, hidden or disabled.
    void WatchOpener();
    void StopWait();
    void WaitElapsed();
    void RunCommand(cl::TMenuItem& item);
    void OpenSubmenu(TbsSkinPopupWindow& window, int line);
    void Retire(std::unique_ptr<TbsSkinPopupWindow> window);
    void FreeRetired();
    bool NotifyClosed();
    cl::TRect FormWorkArea() const;

    cl::TWinControl* form_; // not owned
    std::vector<std::unique_ptr<TbsSkinPopupWindow>> levels_;
    // Closed windows, freed once their own message handling has returned.
    std::vector<std::unique_ptr<TbsSkinPopupWindow>> retired_;
    std::unique_ptr<cl::TTimer> waitTimer_;
    std::unique_ptr<cl::TTimer> reaper_;
    std::unique_ptr<cl::TTimer> openerWatch_;
    TbsSkinPopupWindow* waitWindow_ = nullptr;
    int waitLine_ = -1;
    bool visible_ = false;
    bool hiding_ = false;
    bool first_ = false;
    bool opening_ = false;
    // Counts the menus opened and ended, so that an opening sees another.
    unsigned generation_ = 0;
    cl::TControl* popupCtrl_ = nullptr; // not owned
    cl::Survival popupAlive_; // whether popupCtrl_ is still there
    bool watchCtrl_ = false; // popupCtrl_ acted when its menu opened
    cl::TControl* doneCtrl_ = nullptr; // told when the command of the menu closed last has run
    cl::Survival doneAlive_; // whether doneCtrl_ is still there
    cl::TRect workArea_;
    skincore::TbsSkinData* skinData_ = nullptr;
    cl::TFont defaultFont_;
};

} // namespace skinforms
