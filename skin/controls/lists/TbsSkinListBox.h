// The skinned list box: a panel that holds an owner-drawn platform list and
// a skinned vertical bar standing in for the list's own. The bar shows only
// while the items outgrow the rows; a RowCount fits the panel's height to that
// many rows. Lines added without a message loop paint at once through Repaint,
// which is how the progress window fills its message list.
#pragma once

#include "classlib/gui/stdctrls/TListBox.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/base/TbsSkinCustomControl.h"
#include "skin/controls/lists/ListBoxLooks.h"
#include "skin/controls/model/lists/ListBoxLayout.h"

#include <functional>
#include <vector>

namespace skincore {
class TbsDataSkinListBox;
} // namespace skincore

namespace skincontrols {

class TbsSkinListBox;

// The inner list: owner-drawn, borderless; it tells its panel whenever its
// items or its scroll position may have moved.
class TbsListBox : public cl::TListBox {
    CL_CLASS(TbsListBox, cl::TListBox)
public:
    explicit TbsListBox(TbsSkinListBox* panel);
    // Sees every message first; true: handled, the list never sees it.
    std::function<bool(cl::TMessage&)> MessageFilter;
    void WndProc(cl::TMessage& message) override;

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void DrawItem(int index, const cl::TRect& rect, cl::TOwnerDrawState state) override;

private:
    void WheelLine(cl::TMessage& message);
    void PaintInvalidRows();

    TbsSkinListBox* panel_;
};

class TbsSkinListBox : public TbsSkinCustomControl {
    CL_CLASS(TbsSkinListBox, TbsSkinCustomControl)
public:
    explicit TbsSkinListBox(cl::TComponent* owner = nullptr);
    ~TbsSkinListBox() override;

    TbsListBox& ListBox() noexcept { return *list_; }
    cl::TItemStrings& Items() noexcept { return list_->Items(); }
    TbsSkinScrollBar& VScrollBar() noexcept { return *vBar_; }
    int ItemIndex() { return list_->ItemIndex(); }
    void SetItemIndex(int index) { list_->SetItemIndex(index); }
    int TopIndex() { return list_->TopIndex(); }
    void SetTopIndex(int index);
    int ItemHeight() const noexcept { return list_->ItemHeight(); }
    void SetItemHeight(int value);
    int DefaultItemHeight() const noexcept { return defaultItemHeight_; }
    // The row height without an element, or with one while the rows do not
    // take the height of its item picture.
    void SetDefaultItemHeight(int value);
    bool UseSkinItemHeight() const noexcept { return useSkinItemHeight_; }
    // Acts at the next skin change.
    void SetUseSkinItemHeight(bool value) noexcept { useSkinItemHeight_ = value; }
    // Default without an element; with one a strip of the item picture's
    // height, or the picture stretched to DefaultItemHeight.
    ListItemLook ItemLook() const;
    // When set, how many pixels a row's text stands in (nested entries).
    std::function<int(int index)> ItemIndent;
    // One row of the inner list, composed off screen and copied onto canvas.
    void DrawListItem(cl::TCanvas& canvas, int index, const cl::TRect& rect, cl::TOwnerDrawState state);
    // The inner list's background over area, in the inner list's coordinates.
    void PaintListBackground(cl::TCanvas& canvas, const cl::TRect& area);
    void ChangeSkinData() override;
    int RowCount() const noexcept { return rowCount_; }
    // Not 0: the panel's height shows exactly that many rows.
    void SetRowCount(int value);
    // Brings the bar in step and paints the list now, without a message loop.
    void Repaint() override;

    // The tab stops of the rows' text, one pixel position a line (at most ten
    // are read; a line that is not all digits counts as 0).
    const std::vector<cl::ustring>& TabWidths() const noexcept { return tabWidths_; }
    void SetTabWidths(std::vector<cl::ustring> lines);
    // The caption strip above the list, with its up, down and check buttons.
    bool CaptionMode() const noexcept { return captionMode_; }
    void SetCaptionMode(bool value);
    bool ShowCaptionButtons() const noexcept { return showCaptionButtons_; }
    void SetShowCaptionButtons(bool value);
    int DefaultCaptionHeight() const noexcept { return defaultCaptionHeight_; }
    void SetDefaultCaptionHeight(int value);
    // The caption's text room and buttons, in the default look or from the
    // element; empty without caption mode.
    skinmodel::CaptionButtons CaptionButtonRects() const noexcept;
    // When set, a click on the button fires it instead of moving the item;
    // the up and down buttons then do not repeat.
    // Draws a picture onto a composed row (the row in the picture's own
    // coordinates), in the room ItemIndent left.
    std::function<void(int index, cl::TCanvas& canvas, const ListItemFace& face)> OnDrawItemGlyph;
    cl::TNotifyEvent OnUpButtonClick;
    cl::TNotifyEvent OnDownButtonClick;
    cl::TNotifyEvent OnCheckButtonClick;
    // The first repeat of a held up or down button waits this long, later
    // ones follow at kCaptionRepeatMs.
    static constexpr unsigned kCaptionFirstRepeatMs = 500;
    static constexpr unsigned kCaptionRepeatMs = 100;

    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(cl::TMessage& message) override;
    // The inner list's items or position changed.
    void SyncScrollBar();

protected:
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseLeave() override;

private:
    enum CaptionButton { cbNone = -1, cbUp = 0, cbDown = 1, cbCheck = 2 };
    struct CaptionButtonState {
        bool MouseIn = false;
        bool Down = false;
    };
    CaptionButton CaptionButtonAt(cl::TPoint p) const noexcept;
    skinmodel::CaptionButtons SkinCaptionButtons(const skincore::TbsDataSkinListBox& e) const noexcept;
    cl::TRect CaptionButtonRect(CaptionButton which) const noexcept;
    void HoverCaptionButton(cl::TPoint p);
    void StepItem(int by);
    void RepeatTick();
    void StopRepeat();
    void DrawDefaultCaption(cl::TCanvas& canvas);
    void DrawCaptionButton(cl::TCanvas& canvas, CaptionButton which);

    void PlaceParts();
    int FittedHeight() const noexcept;
    skinmodel::ListBoxFrame Frame() const noexcept;
    int VerticalBarWidth() const;
    void BarMoved();

    TbsListBox* list_ = nullptr; // a child, owned by this control
    TbsSkinScrollBar* vBar_ = nullptr; // a child, owned by this control
    int rowCount_ = 0;
    int defaultItemHeight_ = 20;
    std::vector<cl::ustring> tabWidths_;
    std::vector<int> tabStops_;
    bool captionMode_ = false;
    bool showCaptionButtons_ = true;
    int defaultCaptionHeight_ = 20;
    CaptionButtonState buttons_[3];
    CaptionButton activeButton_ = cbNone;
    CaptionButton captureButton_ = cbNone;
    int timerMode_ = 0; // 1 up, 2 down
    bool waitMode_ = false;
    bool useSkinItemHeight_ = true;
    bool placing_ = false;
};

} // namespace skincontrols
