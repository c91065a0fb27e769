// A skinned bar in place of a form's platform menu bar: it shows a main
// menu's top-level items, opens their submenus through the form skinning
// component's menu engine, runs a keyboard menu mode (Alt, the arrows, Enter,
// Esc and the items' accelerators), merges the active MDI child's menu into
// the frame's by group index, and shows a maximized MDI child's system
// buttons at its ends. Items that do not fit are reached through the scroll
// marker at its right end.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/base/control/TbsSkinControl.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cl {
class TCustomForm;
class TMainMenu;
class TMenuItem;
class TTimer;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsDataSkinMainMenuBar;
class TbsDataSkinMainMenuItem;
class TbsDataSkinStdButton;
} // namespace skincore

namespace skinforms {

class TbsBusinessSkinForm;
class TbsMenuBarObject;
class TbsSkinMainMenuBarButton;
class TbsSkinMainMenuBarItem;

using TbsMenuItemEvent = cl::EventHandler<void(cl::TMenuItem* item)>;

class TbsSkinMainMenuBar : public skincontrols::TbsSkinControl {
    CL_CLASS(TbsSkinMainMenuBar, skincontrols::TbsSkinControl)
public:
    explicit TbsSkinMainMenuBar(cl::TComponent* owner = nullptr);
    ~TbsSkinMainMenuBar() override;

    cl::TMainMenu* MainMenu() const noexcept { return mainMenu_; }
    void SetMainMenu(cl::TMainMenu* menu);
    // The form component whose menu engine opens the submenus (not owned).
    TbsBusinessSkinForm* SkinForm() const noexcept { return skinForm_; }
    void SetSkinForm(TbsBusinessSkinForm* form);
    bool ScrollMenu() const noexcept { return scrollMenu_; }
    void SetScrollMenu(bool value);
    bool PopupToUp = false;
    // Items and background as tool buttons on a panel (the skin's
    // "resizetoolbutton" and "resizetoolpanel" or "panel").
    bool ToolBarMode = false;
    // In tool-bar mode, normal items show the bar behind them.
    bool ToolBarModeItemTransparent = false;
    cl::TFont& DefItemFont() noexcept { return defItemFont_; }
    // The bar and its items at the skin's height, else stretched to the bar's.
    bool UseSkinSize() const noexcept { return useSkinSize_; }
    void SetUseSkinSize(bool value);
    // The items' captions in the skin's font, else in DefItemFont.
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value);
    // The bar's size without a skin; 0 or less leaves it as it is.
    int DefaultWidth() const noexcept { return defaultWidth_; }
    void SetDefaultWidth(int value);
    int DefaultHeight() const noexcept { return defaultHeight_; }
    void SetDefaultHeight(int value);
    // The pointer is over the scroll marker.
    bool MarkerActive() const noexcept { return markerActive_; }

    void Merge(cl::TMainMenu* menu);
    void UnMerge();
    // The merged menu, else the main form's active MDI child's menu.
    cl::TMainMenu* GetChildMainMenu() const;
    void CreateMenu();
    void UpDateItems();
    void UpDateEnabledItems();

    // An MDI child of the main form was maximized / restored.
    void MDIChildMaximize();
    void MDIChildRestore();
    // The main form's maximized MDI child, the active one first.
    cl::TCustomForm* MaximizedChild() const;

    // Keyboard menu mode.
    void EnterMenuMode();
    void LeaveMenuMode();
    void NextItem();
    void PriorItem();
    bool PressActiveItem();
    bool CheckAccelerator(WORD key);
    // A key down that is the shortcut of an item of the bar's menu, or of the
    // child's menu it shows, runs that item; true when one ran.
    bool IsShortCut(const MSG& msg);
    void ReleaseDownItem();
    bool MenuActive() const noexcept { return menuActive_; }
    void SetMenuActive(bool value) noexcept { menuActive_ = value; }

    // The items from the first that does not fit, below the marker.
    void PopupHiddenItems();
    int FirstHiddenItem() const noexcept { return firstHidden_; }
    bool Scroll() const noexcept { return scroll_; }
    cl::TRect MarkerRect() const noexcept { return markerRect_; }

    int ObjectCount() const noexcept { return static_cast<int>(objects_.size()); }
    TbsMenuBarObject& Object(int index) const { return *objects_.at(static_cast<std::size_t>(index)); }
    int ButtonsCount() const noexcept { return buttonsCount_; }
    // The item objects after the system buttons.
    TbsSkinMainMenuBarItem* Item(int index) const;
    int ItemCount() const noexcept { return ObjectCount() - buttonsCount_; }

    // Called by the objects.
    void DrawObject(TbsMenuBarObject& object);
    void PopupItemMenu(TbsSkinMainMenuBarItem& item);
    void PopupChildSysMenu(TbsSkinMainMenuBarButton& button);
    void CloseSkinMenu();

    TbsMenuItemEvent OnItemMouseEnter{u"OnItemMouseEnter"};
    TbsMenuItemEvent OnItemMouseLeave{u"OnItemMouseLeave"};

    // The skin's bar element and its item object; nullptr for the default look.
    const skincore::TbsDataSkinMainMenuBar* BarElement() const;
    const skincore::TbsDataSkinMainMenuItem* ItemElement() const;

    void WndProc(cl::TMessage& message) override;
    // The skin's "mainmenubar" element gives the bar its height and looks.
    void ChangeSkinData() override;
    // With the skin's size the bar keeps the skin's height.
    void SetBounds(int left, int top, int width, int height) override;

protected:
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override { DrawDefaultImage(target); }
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseLeave() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void DrawSkinBackground(skincore::TbsBitmap& target, const skincore::TbsDataSkinMainMenuBar& bar);
    bool DrawToolBarBackground(skincore::TbsBitmap& target);
    // The font the items' captions are measured and drawn in.
    void ApplyItemFont(cl::TFont& font, const skincore::TbsDataSkinMainMenuItem* element) const;
    void DrawSkinLook(skincore::TbsBitmap& target, const skincore::TbsDataSkinMainMenuBar& bar);
    void DrawSkinItem(skincore::TbsBitmap& target, TbsSkinMainMenuBarItem& item,
                      const skincore::TbsDataSkinMainMenuItem& element);
    // The item's image from a picture of the item object, its caption in the
    // colour of the style (hot, pressed or normal).
    void ComposeSkinItem(skincore::TbsBitmap& image, const skincore::TbsBitmap& behind, TbsSkinMainMenuBarItem& item,
                         const skincore::TbsDataSkinMainMenuItem& element, const cl::TRect& state, bool hot);
    void DrawToolBarItem(skincore::TbsBitmap& target, TbsSkinMainMenuBarItem& item,
                         const skincore::TbsDataSkinMainMenuItem& itemElement);
    // The hover frame the item shows now.
    static cl::TRect AnimationFrame(const skincore::TbsDataSkinMainMenuItem& element, int frame);
    void ClearObjects();
    void CreateSysButtons();
    const skincore::TbsDataSkinStdButton* SysButtonElement(const cl::ustring& name) const;
    void EnableSysButtons();
    void DeleteSysButtons();
    void CalcObjectRects();
    void TestActive(int x, int y);
    void MouseTimerTick();
    void PointerAt(int x, int y);
    std::vector<bool> SelectableItems() const;
    int HotOrDownItem() const;
    void MoveTo(int item);
    void MoveWithMenuOpen(bool forward);
    void AppMessage(MSG& msg, bool& handled);
    void SkinMenuClosed();
    bool OwnsMessage(const MSG& msg);
    bool MenuOpen() const;
    void WatchChildMenu(cl::TMainMenu* menu);
    void Watch(cl::TMainMenu* menu);
    void Unwatch(cl::TMainMenu* menu);
    void ItemTakenOut(cl::TMenuItem& item);
    void LetGoOfMenu(const cl::TComponent* menu);
    // A shown top-level item freed on its own (a deleted item): the bar
    // shows the items left.
    void LetGoOfItem(const cl::TComponent* item);

    cl::TMainMenu* mainMenu_ = nullptr; // not owned
    cl::TMainMenu* mergeMenu_ = nullptr; // not owned
    cl::TMainMenu* childMenu_ = nullptr; // not owned: the active child's own menu, in the items
    const cl::TComponent* goingMenu_ = nullptr; // a menu being freed, no longer shown
    TbsBusinessSkinForm* skinForm_ = nullptr; // not owned
    bool scrollMenu_ = true;
    bool useSkinSize_ = true;
    bool useSkinFont_ = true;
    int defaultWidth_ = 0;
    int defaultHeight_ = 22;
    bool markerActive_ = false;
    cl::TFont defItemFont_;
    std::vector<std::unique_ptr<TbsMenuBarObject>> objects_;
    std::vector<cl::TMenuItem*> watchedItems_; // not owned: the items shown, heard when freed
    int buttonsCount_ = 0;
    bool mdiChildMax_ = false;
    bool menuActive_ = false;
    bool scroll_ = false;
    bool childMenuIn_ = false;
    bool opening_ = false;
    bool closingOwnMenu_ = false; // the bar closes its menu to move along itself
    bool altPending_ = false;
    int firstHidden_ = 0;
    cl::TRect markerRect_;
    int activeObject_ = -1;
    int mouseCaptureObject_ = -1;
    cl::TApplication::HookToken hook_ = 0;
    // Follows the pointer over the bar every kMouseTimerMs.
    static constexpr unsigned kMouseTimerMs = 50;
    std::unique_ptr<cl::TTimer> mouseTimer_;
    std::optional<cl::TPoint> lastPointer_; // where the pointer over the bar was last looked at
};

} // namespace skinforms
