// The ribbon: a skinned control at the top of a form with a row of tabs over
// a framed page area. Each tab shows its page (a container the form owns);
// the application button sits at the left end of the row and opens the
// application menu (or a popup menu), image buttons and, while an MDI child
// is maximized, the MDI buttons sit at the right end. It paints from the skin
// element named "officetab" and has a plain look without a skin.
#pragma once

#include "skin/controls/base/control/TbsSkinControl.h"
#include "skin/forms/form/component/SkinRibbonLink.h"
#include "skin/forms/mdi/RibbonMDIButtons.h"
#include "skin/forms/ribbon/TbsRibbonButtonItem.h"
#include "skin/forms/ribbon/TbsRibbonTabs.h"
#include "skin/forms/ribbon/model/RibbonButtons.h"
#include "skin/forms/ribbon/model/RibbonTabs.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cl {
class TCanvas;
class TCustomImageList;
} // namespace cl

namespace skincore {
class TbsDataSkinTabControl;
class TbsSkinPicture;
} // namespace skincore

namespace skincontrols {
class SkinMenuPopup;
class TbsSkinHint;
} // namespace skincontrols

namespace skinforms {

class TbsAppButton;
class TbsAppMenu;
class TbsAppMenuItem;
class TbsBusinessSkinForm;
class TbsRibbonPage;

class TbsRibbon : public skincontrols::TbsSkinControl, public SkinRibbonLink, public RibbonMDIButtons {
    CL_CLASS(TbsRibbon, skincontrols::TbsSkinControl)
public:
    explicit TbsRibbon(cl::TComponent* owner = nullptr);
    ~TbsRibbon() override;

    // --- tabs and pages
    TbsRibbonTabs& Tabs() noexcept { return *tabs_; }
    int TabIndex() const noexcept { return tabIndex_; }
    void SetTabIndex(int value);
    // The selected tab's page, nullptr for none.
    TbsRibbonPage* ActivePage() const;
    void SetActivePage(TbsRibbonPage* page);
    int TabIndexOfPage(const TbsRibbonPage* page) const noexcept;
    // Lets a new tab be selected while no tab is visible.
    void SetStopCheckTabIndex(bool value) noexcept { stopCheckTabIndex_ = value; }
    // The page area, in client coordinates.
    cl::TRect GetPageRect();
    int GetTabsHeight() const;
    bool ShowDivider() const noexcept { return showDivider_; }
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value);
    // A tab's visibility changed.
    void TabVisibleChanged(int index, bool visible);

    // --- buttons at the right end
    TbsRibbonButtonItem& AddButton();
    int ButtonCount() const noexcept { return static_cast<int>(buttons_.size()); }
    TbsRibbonButtonItem& Buttons(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
    int MDIButtonCount() const noexcept { return static_cast<int>(mdiButtons_.size()); }
    TbsRibbonButtonItem& MDIButtons(int index) const { return *mdiButtons_.at(static_cast<std::size_t>(index)); }
    // Not owned.
    // Not owned; forgotten when freed.
    cl::TCustomImageList* ButtonsImageList() const noexcept { return buttonsImageList_; }
    void SetButtonsImageList(cl::TCustomImageList* value);
    // Hints of the image buttons through a skinned hint component (not owned).
    bool ButtonsShowHint() const noexcept { return buttonsShowHint_; }
    void SetButtonsShowHint(bool value) noexcept { buttonsShowHint_ = value; }
    skincontrols::TbsSkinHint* SkinHint() const noexcept { return skinHint_; }
    void SetSkinHint(skincontrols::TbsSkinHint* value);
    // The frame's MDI part reports a maximized child, or that none is
    // maximized any more.
    void MDIChildMaximize() override;
    void MDIChildRestore() override;

    // --- application button and menu
    TbsAppButton& AppButton() const noexcept { return *appButton_; }
    int AppButtonWidth() const noexcept { return appButtonWidth_; }
    // Values below 35 are ignored.
    void SetAppButtonWidth(int value);
    void SetAppButtonImageList(cl::TCustomImageList* value);
    // Negative values become 0.
    void SetAppButtonImageIndex(int value);
    int AppButtonImageIndex() const noexcept { return appButtonImageIndex_; }
    // Not owned; opened by the button when there is no application menu.
    void SetAppButtonPopupMenu(skincontrols::SkinMenuPopup* value);
    TbsAppMenu* AppMenu() const noexcept { return appMenu_; }
    // Not owned; hidden at once.
    void SetAppMenu(TbsAppMenu* value);
    // Whether the menu opened: not when there is none, nor when OnShowMenu
    // freed or released the ribbon, its menu or its form.
    bool ShowAppMenu();
    // Closes the menu, then runs the item's OnClick (when given).
    void HideAppMenu(TbsAppMenuItem* item);
    bool AppMenuShown() const noexcept { return inAppHook_; }

    // --- skin
    // The tab element and its picture, nullptr without them.
    const skincore::TbsDataSkinTabControl* FData() const noexcept { return data_; }
    void SetSkinData(skincore::TbsSkinData* value) override;
    void ChangeSkinData() override;

    // The form skinning component that links this ribbon (not owned); set
    // through the component's SetSkinRibbon.
    TbsBusinessSkinForm* BSF = nullptr;
    void SkinFormLinked(TbsBusinessSkinForm* component) override { BSF = component; }
    // The keyboard menu command: the application menu closes and the ribbon takes the focus.
    void KeyMenu() override;
    cl::TNotifyEvent OnChangePage{u"OnChangePage"};
    cl::TNotifyEvent OnMenuClose{u"OnMenuClose"};

    void WndProc(cl::TMessage& message) override;
    // Paints the whole control into dc (client coordinates).
    void PaintTo(HDC dc);

protected:
    void GetSkinData() override;
    void Paint() override;
    // Focused, the control draws its focus; the pointer gone, nothing is hot.
    void FocusChanged(bool focused) override;
    void MouseLeave() override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void CreateAppButton();
    void PaintRibbon(skincore::TbsBitmap& target);
    void PaintSkinned(skincore::TbsBitmap& target);
    void PaintPlain(skincore::TbsBitmap& target);
    void CalcItemRects(cl::TCanvas& canvas);
    void DrawTabs(cl::TCanvas& canvas);
    void DrawDefaultTab(cl::TCanvas& canvas, int index);
    void DrawSkinTab(skincore::TbsBitmap& band, int index);
    void DrawTabCaption(cl::TCanvas& canvas, int index, cl::TRect r);
    void DrawButtons(skincore::TbsBitmap& band);
    void DrawButton(skincore::TbsBitmap& band, const TbsRibbonButtonItem& item);
    void DrawMDIButton(skincore::TbsBitmap& band, const TbsRibbonButtonItem& item);
    bool DrawSkinMDIButton(skincore::TbsBitmap& band, const TbsRibbonButtonItem& item);
    void DrawPageArea(skincore::TbsBitmap& target, const cl::TRect& r);
    void TrackMouse(int x, int y);
    bool TrackButtons(std::vector<std::unique_ptr<TbsRibbonButtonItem>>& items, RibbonButtonPress& press,
                      cl::TPoint point);
    void PressButtons();
    void TrackHint(int oldActiveButton, bool activeChanged);
    void ReleaseButtons();
    void ApplyKeyTarget(int target);
    void HandleMouseWheel(cl::TMessage& m);
    void HandleCloseSkinMenu();
    void AppMessageHook(MSG& msg, bool& handled);
    void CreateMDIButtons();
    const skincore::TbsSkinPicture* DataPicture() const;

    std::unique_ptr<TbsRibbonTabs> tabs_;
    int tabIndex_ = -1;
    bool stopCheckTabIndex_ = false;
    bool showDivider_ = false;
    bool useSkinFont_ = true;
    int leftOffset_ = 60;
    int rightOffset_ = 5;
    int tabActive_ = -1;
    std::vector<std::unique_ptr<TbsRibbonButtonItem>> buttons_;
    std::vector<std::unique_ptr<TbsRibbonButtonItem>> mdiButtons_;
    RibbonButtonPress buttonPress_{true};
    RibbonButtonPress mdiPress_{false};
    int popupButton_ = -1;
    bool buttonsShowHint_ = false;
    skincontrols::TbsSkinHint* skinHint_ = nullptr; // not owned
    cl::TCustomImageList* buttonsImageList_ = nullptr; // not owned
    TbsAppButton* appButton_ = nullptr; // owned through the component tree
    int appButtonWidth_ = 54;
    int appButtonImageIndex_ = 0;
    TbsAppMenu* appMenu_ = nullptr; // not owned
    bool inAppHook_ = false;
    std::uint64_t appHookToken_ = 0;
    const skincore::TbsDataSkinTabControl* data_ = nullptr; // the skin's, while it is linked
};

} // namespace skinforms
