// The ribbon's application menu: a panel over the form's client area below
// the application button with a column of command and page items at its left
// and the selected page item's page at its right. A command closes the menu
// and then runs; a page item shows its page. It is navigated with the keys
// and the wheel, scrolls its column with a skinned scroll bar when the items
// do not fit, and paints from the skin element named "appmenu" or in a plain
// look. The items are owned here, the pages by the form.
#pragma once

#include "skin/controls/base/control/TbsSkinControl.h"
#include "skin/forms/ribbon/TbsAppMenuItem.h"
#include "skin/forms/ribbon/model/AppMenuLayout.h"

#include <memory>
#include <vector>

namespace cl {
class TCanvas;
class TCustomImageList;
} // namespace cl

namespace skincontrols {
class TbsSkinScrollBar;
} // namespace skincontrols

namespace skincore {
class TbsDataSkinAppMenu;
} // namespace skincore

namespace skinforms {

class TbsAppMenuPage;
class TbsRibbon;

class TbsAppMenu : public skincontrols::TbsSkinControl {
    CL_CLASS(TbsAppMenu, skincontrols::TbsSkinControl)
public:
    explicit TbsAppMenu(cl::TComponent* owner = nullptr);
    ~TbsAppMenu() override;

    TbsAppMenuItem& AddItem(cl::ustring caption);
    int ItemCount() const noexcept { return static_cast<int>(items_.size()); }
    TbsAppMenuItem& Items(int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    int ItemIndex() const noexcept { return itemIndex_; }
    void SetItemIndex(int value);
    TbsAppMenuPage* ActivePage() const noexcept { return activePage_; }
    void SetActivePage(TbsAppMenuPage* page);
    int ItemWidth() const noexcept { return itemWidth_; }
    // Values below 100 become 100.
    void SetItemWidth(int value);
    // A new page of the form, shown in the page area; not given to an item.
    TbsAppMenuPage& CreatePage();
    // The page area in client coordinates.
    cl::TRect GetPageRect();
    void FindNextItem();
    void FindPriorItem();
    void FindFirstItem();
    void FindLastItem();
    // Creates, updates or drops the column's scroll bar.
    void UpdateScrollInfo();
    skincontrols::TbsSkinScrollBar* ScrollBar() const noexcept { return scrollBar_; }
    // Lays the column out for the current size and scroll offset.
    void CalcItemRects();
    // The size grip at the bottom-right corner shows: the menu has a ribbon
    // linked to a form skinning component whose form can be sized.
    bool ShowGripper() const;

    // The items' text in the skin element's font name and style; off, in the
    // menu's Font (colour and height come from the element either way).
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value);
    // Images beside the command items' and the page items' captions, by each
    // item's ImageIndex; not owned, forgotten when freed.
    cl::TCustomImageList* ItemImageList() const noexcept { return itemImages_; }
    void SetItemImageList(cl::TCustomImageList* value);
    cl::TCustomImageList* ItemPageImageList() const noexcept { return itemPageImages_; }
    void SetItemPageImageList(cl::TCustomImageList* value);

    TbsRibbon* Ribbon = nullptr; // not owned
    cl::TNotifyEvent OnChangePage{u"OnChangePage"};
    cl::TNotifyEvent OnShowMenu{u"OnShowMenu"};
    cl::TNotifyEvent OnHideMenu{u"OnHideMenu"};

    void WndProc(cl::TMessage& message) override;

protected:
    void Paint() override;
    // Focused, the control draws its focus; the pointer gone, nothing is hot.
    void FocusChanged(bool focused) override;
    void MouseLeave() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;

private:
    const skincore::TbsDataSkinAppMenu* Data() const;
    AppMenuColumnInput ColumnInput() const;
    bool Usable(int index) const;
    void SelectFound(int index);
    void TrackMouse(int x, int y);
    void ChooseItem(bool keyboard, WORD key);
    void HandleMouseWheel(cl::TMessage& m);
    void HandleSize();
    void AdjustScrollBar();
    void DrawGripper(skincore::TbsBitmap& target);
    void DrawTopLine(skincore::TbsBitmap& target);
    void ScrollToItem(int index);
    void ShowScrollBar();
    void HideScrollBar();
    void PaintMenu(skincore::TbsBitmap& target);
    void DrawItem(cl::TCanvas& canvas, int index, bool skinned);
    // The caption, after the item's image when its list has one, in r.
    void DrawItemContent(cl::TCanvas& canvas, const TbsAppMenuItem& item, const cl::TRect& r);
    void WatchImages(cl::TCustomImageList*& field, cl::TCustomImageList* value);

    std::vector<std::unique_ptr<TbsAppMenuItem>> items_;
    int itemIndex_ = -1;
    int itemActive_ = -1;
    TbsAppMenuPage* activePage_ = nullptr; // not owned
    int itemWidth_ = 100;
    int scrollOffset_ = 0;
    int oldHeight_ = -1;
    skincontrols::TbsSkinScrollBar* scrollBar_ = nullptr; // owned through the component tree
    bool useSkinFont_ = true;
    cl::TCustomImageList* itemImages_ = nullptr; // not owned
    cl::TCustomImageList* itemPageImages_ = nullptr; // not owned
};

} // namespace skinforms
