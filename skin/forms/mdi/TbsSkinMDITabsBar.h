// The tabs bar of an MDI frame: a tab per MDI child of the application's main
// form, the active child's tab lit. A click activates a child (restoring it
// when minimized), a drag reorders the tabs, a tab's close button closes its
// child, and the list buttons at the ends drop menus of all children and of
// the children whose tabs do not fit. The frame's skinning component adds and
// removes the tabs as its children show and hide.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/base/control/TbsSkinControl.h"
#include "skin/forms/mdi/TbsMDITab.h"

#include <functional>
#include <memory>
#include <vector>

namespace cl {
class Survival;
class TCanvas;
class TCustomForm;
class TMenuItem;
} // namespace cl

namespace skincontrols {
class TbsSkinMenuSpeedButton;
} // namespace skincontrols

namespace skincore {
class TbsDataSkinTabControl;
} // namespace skincore

namespace skinforms {

class TbsBusinessSkinForm;
class TbsSkinPopupMenu;

enum class TbsSkinMDITabKind { bstkTab, bstkButton };

using TbsMDITabEvent = cl::EventHandler<void(TbsMDITab* tab)>;
using TbsMDITabMouseEvent = cl::EventHandler<void(cl::TMouseButton button, cl::TShiftState shift, TbsMDITab* tab)>;
using TbsMDITabDrawParamsEvent = cl::EventHandler<void(TbsMDITab* tab, cl::TCanvas& canvas)>;

class TbsSkinMDITabsBar : public skincontrols::TbsSkinControl {
    CL_CLASS(TbsSkinMDITabsBar, skincontrols::TbsSkinControl)
public:
    explicit TbsSkinMDITabsBar(cl::TComponent* owner = nullptr);
    ~TbsSkinMDITabsBar() override;

    bool DblClickChildMove = false;
    bool ShowCloseButtons = false;
    TbsSkinMDITabKind TabKind = TbsSkinMDITabKind::bstkTab;
    bool SupportChildMenus = true;
    // The bar takes the tab element's height and the tabs their picture's
    // height; off, the tab pictures stretch to the bar's height.
    bool UseSkinSize = true;
    // The tabs' text in the skin's font; off, in DefaultFont.
    bool UseSkinFont = true;
    bool MoveTabs = true;
    // The bar's height where the skin does not give it; 0 keeps the height.
    int DefaultHeight = 21;
    int DefaultTabWidth = 100;
    int MinTabWidth = 0;
    cl::TFont& DefaultFont() noexcept { return defaultFont_; }
    // The main form's skinning component (not owned; forgotten when freed).
    TbsBusinessSkinForm* SkinForm() const noexcept { return skinForm_; }
    void SetSkinForm(TbsBusinessSkinForm* value);

    void AddTab(cl::TCustomForm* child);
    void DeleteTab(cl::TCustomForm* child);
    int TabCount() const noexcept { return static_cast<int>(tabs_.size()); }
    TbsMDITab* Tab(int index) const { return tabs_.at(static_cast<std::size_t>(index)).get(); }
    // The first visible tab whose rectangle holds the point (edges included).
    int GetTabIndex(int x, int y) const;
    TbsMDITab* GetTab(int x, int y) const;
    // Every tab's Active follows the main form's active MDI child.
    void UpdateActiveTab();
    // The skin's close-button picture's width, else 14.
    int GetCloseSize() const;
    int InvisibleCount() const noexcept { return invisibleCount_; }

    // The menus the list buttons drop: every child, or those whose tabs do
    // not fit; rebuilt as they open.
    TbsSkinPopupMenu& ListMenu() noexcept { return *listMenu_; }
    TbsSkinPopupMenu& HideListMenu() noexcept { return *hideListMenu_; }
    void RebuildListMenu(bool hiddenOnly);
    skincontrols::TbsSkinMenuSpeedButton* ListButton() const noexcept { return listButton_; }
    skincontrols::TbsSkinMenuSpeedButton* HideListButton() const noexcept { return hideListButton_; }

    TbsMDITabEvent OnTabMouseEnter{u"OnTabMouseEnter"};
    TbsMDITabEvent OnTabMouseLeave{u"OnTabMouseLeave"};
    TbsMDITabMouseEvent OnTabMouseDown{u"OnTabMouseDown"};
    TbsMDITabMouseEvent OnTabMouseUp{u"OnTabMouseUp"};
    TbsMDITabDrawParamsEvent OnTabGetDrawParamsEvent{u"OnTabGetDrawParamsEvent"};

    void WndProc(cl::TMessage& message) override;
    // The skin's "tab" element gives the bar its height and looks.
    void ChangeSkinData() override;

protected:
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseLeave() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    // The list buttons stand on the tabs' row, above the skin's bottom strip.
    void AdjustClientRect(cl::TRect& rect) override;
    // A see-through bar shows what lies behind it anew.
    void CheckParentBackground() override;

private:
    void CalcTabRects();
    int DropTarget() const;
    void DrawTab(skincore::TbsBitmap& target, TbsMDITab& tab);
    void DrawSkinLook(skincore::TbsBitmap& target);
    void DrawSkinTab(skincore::TbsBitmap& target, TbsMDITab& tab);
    // The button kind: the skin's "resizebutton" composed to the tab, in its
    // pressed picture for the active tab; false without that element.
    bool DrawButtonTab(skincore::TbsBitmap& target, TbsMDITab& tab);
    // The tab's picture for its state in the tab element.
    cl::TRect TabStateRect(const TbsMDITab& tab) const;
    // False when OnTabGetDrawParamsEvent freed the bar or a tab's child (and
    // the tab with it): the paint ends there, touching nothing more.
    [[nodiscard]] bool DrawTabText(cl::TCanvas& canvas, TbsMDITab& tab, const cl::TRect& textRect);
    // Whether the paint goes on after a tab was drawn: the bar is there and
    // its tabs are those the paint began with.
    bool PaintGoesOn(const cl::Survival& alive, unsigned tabs) const noexcept;
    // The skin's tab element and picture, or nullptr for the default look.
    const skincore::TbsDataSkinTabControl* TabElement() const;
    int BottomOffset() const;
    void DrawCloseButton(cl::TCanvas& canvas, TbsMDITab& tab, const cl::TRect& r);
    // The close button from the skin's pictures into the tab's image; false
    // when the skin has none (the glyph is drawn instead).
    bool DrawSkinCloseButton(skincore::TbsBitmap& image, TbsMDITab& tab, const cl::TRect& button);
    // The child's system menu at a screen point, through its skinning component.
    void PopupChildSystemMenu(TbsMDITab& tab, cl::TPoint screen);
    void DrawDropIndicator(cl::TCanvas& canvas, int target);
    bool DroppedTracking();
    void TestActive(int x, int y);
    bool InCloseButton(const TbsMDITab& tab, int x, int y) const;
    void ActivateChild(cl::TCustomForm* child);
    // The skin asks for the parent's background behind the tabs.
    bool Transparent() const;
    void SetTabFont(cl::TCanvas& canvas, const cl::ustring& name, int height, cl::TFontStyles style) const;
    // The character set of the skin's strings, where the skin has any.
    void ApplySkinCharset(cl::TFont& font) const;
    void ChildItemClick(cl::TMenuItem* item);
    void CheckListButtons();

    std::vector<std::unique_ptr<TbsMDITab>> tabs_;
    unsigned tabsChanged_ = 0; // counts tabs added and deleted
    cl::TFont defaultFont_;
    TbsBusinessSkinForm* skinForm_ = nullptr;
    std::unique_ptr<TbsSkinPopupMenu> listMenu_;
    std::unique_ptr<TbsSkinPopupMenu> hideListMenu_;
    skincontrols::TbsSkinMenuSpeedButton* listButton_ = nullptr; // owned as a component
    skincontrols::TbsSkinMenuSpeedButton* hideListButton_ = nullptr; // owned as a component
    int invisibleCount_ = 0;
    int rightLimit_ = 0;
    bool down_ = false;
    bool isDrag_ = false;
    int dx_ = 0;
    int tabDx_ = 0;
    int dragIndex_ = -1;
    int activeTabIndex_ = -1;
    int oldTabIndex_ = -1;
};

} // namespace skinforms
