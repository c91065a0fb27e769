// The skinned list box: a panel that holds an owner-drawn platform list and
// a skinned vertical bar standing in for the list's own. The bar shows only
// while the items outgrow the rows; a RowCount fits the panel's height to that
// many rows. Lines added without a message loop paint at once through Repaint,
// which is how the progress window fills its message list.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/stdctrls/TListBox.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/base/control/TbsSkinCustomControl.h"
#include "skin/controls/base/presses/HeldControlReach.h"
#include "skin/controls/lists/ListBoxLooks.h"
#include "skin/controls/model/lists/ListBoxLayout.h"
#include "skin/controls/panels/CaptionImage.h"
#include "skin/core/bitmaps/TbsBitmap.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace skincore {
class TbsDataSkinListBox;
class TbsSkinPicture;
} // namespace skincore

namespace skincontrols {

class TbsSkinListBox;

// The inner list: owner-drawn, borderless; it tells its panel whenever its
// items or its scroll position may have moved.
class TbsListBox : public cl::TListBox {
    CL_CLASS(TbsListBox, cl::TListBox)
public:
    // An empty list asked with this message and the tag in lParam paints its
    // background into the device context in wParam and answers the tag.
    static constexpr unsigned kEmptyBackgroundQuery = 0xBC4A;
    static constexpr long kEmptyBackgroundTag = 16802;

    explicit TbsListBox(TbsSkinListBox* panel);
    // Sees every message first; true: handled, the list never sees it.
    cl::EventHandler<bool(cl::TMessage&)> MessageFilter{u"MessageFilter"};
    void WndProc(cl::TMessage& message) override;
    // How far the rows' images and untabbed text are scrolled left.
    int HorizontalExtentValue() const noexcept { return horizontalExtentValue_; }
    void SetHorizontalExtentValue(int value);
    // A wider list scrolls back by the width it gained, down to 0.
    void SetBounds(int left, int top, int width, int height) override;
    // Each first tells the panel, then takes the list's own handling.
    void Click() override;
    void DblClick() override;

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void KeyUp(WORD& key, cl::TShiftState shift) override;
    void KeyPress(char16_t& key) override;
    void DoEnter() override;
    void DoExit() override;
    void DrawItem(int index, const cl::TRect& rect, cl::TOwnerDrawState state) override;

private:
    void WheelLine(cl::TMessage& message);
    void PaintInvalidRows();
    // The background and the rows over area onto a device context.
    void PaintRows(HDC dc, const cl::TRect& area);
    std::vector<std::pair<int, cl::TRect>> RowsOver(const cl::TRect& area, int count);
    void DrawAskedItem(const DRAWITEMSTRUCT& item);
    bool AnswerPrivateQuery(cl::TMessage& message);

    TbsSkinListBox* panel_;
    int horizontalExtentValue_ = 0;
    skincore::TbsBitmap offscreen_; // the rows composed before they are shown
};

class TbsSkinListBox : public TbsSkinCustomControl {
    CL_CLASS(TbsSkinListBox, TbsSkinCustomControl)
public:
    explicit TbsSkinListBox(cl::TComponent* owner = nullptr);
    ~TbsSkinListBox() override;

    TbsListBox& ListBox() noexcept { return *list_; }
    cl::TItemStrings& Items() noexcept { return list_->Items(); }
    TbsSkinScrollBar& VScrollBar() noexcept { return *vBar_; }
    // The bar for rows wider than the list; shown only while one is.
    TbsSkinScrollBar& HScrollBar() noexcept { return *hBar_; }
    bool HorizontalExtent() const noexcept { return horizontalExtent_; }
    // On: rows wider than the list can be scrolled sideways.
    void SetHorizontalExtent(bool value);
    // Above 0: the items run in that many columns in view, and the vertical
    // bar lies flat under them and scrolls the columns.
    int Columns() const noexcept { return list_->Columns(); }
    void SetColumns(int value);
    // Each row's image: image ImageIndex, or the row's own index as the image
    // number while ImageIndex is negative. Not owned.
    cl::TCustomImageList* Images() const noexcept { return images_; }
    void SetImages(cl::TCustomImageList* value);
    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int value);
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
    cl::EventHandler<int(int index)> ItemIndent{u"ItemIndent"};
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
    // The caption's font without an element.
    cl::TFont& DefaultCaptionFont() noexcept { return *defaultCaptionFont_; }
    void SetDefaultCaptionFont(const cl::TFont& value);
    // Where the caption's glyph and text stand in its strip.
    cl::TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(cl::TAlignment value);
    // A strip of NumGlyphs frames before the caption (the second shown while
    // disabled), Spacing pixels before the text.
    cl::TBitmap& Glyph() noexcept { return glyph_.Glyph(); }
    void SetGlyph(const cl::TBitmap& value);
    int NumGlyphs() const noexcept { return glyph_.NumGlyphs(); }
    void SetNumGlyphs(int value);
    int Spacing() const noexcept { return glyph_.Spacing(); }
    void SetSpacing(int value);
    // The caption's text room and buttons, in the default look or from the
    // element; empty without caption mode.
    skinmodel::CaptionButtons CaptionButtonRects() const noexcept;
    // When set, a click on the button fires it instead of moving the item;
    // the up and down buttons then do not repeat.
    // Draws a picture onto a composed row (the row in the picture's own
    // coordinates), in the room ItemIndent left.
    cl::EventHandler<void(int index, cl::TCanvas& canvas, const ListItemFace& face)> OnDrawItemGlyph{
        u"OnDrawItemGlyph"};
    // Set: draws each row's content itself on the composed row's canvas,
    // with the row picture's width and height (the item picture's height
    // when it is stretched), the text room and the row's state.
    using TDrawItemEvent = cl::EventHandler<void(cl::TObject* sender, cl::TCanvas& canvas, int index, int itemWidth,
                                                 int itemHeight, const cl::TRect& textRect, cl::TOwnerDrawState state)>;
    TDrawItemEvent OnDrawItem{u"OnDrawItem"};
    cl::TNotifyEvent OnUpButtonClick{u"OnUpButtonClick"};
    cl::TNotifyEvent OnDownButtonClick{u"OnDownButtonClick"};
    cl::TNotifyEvent OnCheckButtonClick{u"OnCheckButtonClick"};
    // The first repeat of a held up or down button waits this long, later
    // ones follow at kCaptionRepeatMs.
    static constexpr unsigned kCaptionFirstRepeatMs = 500;
    static constexpr unsigned kCaptionRepeatMs = 100;

    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(cl::TMessage& message) override;
    // The inner list's items or position changed.
    void SyncScrollBar();
    // The inner list added item index, or lost items: the widest row.
    void ItemAdded(int index);
    void ItemsRemoved() noexcept { widest_ = -1; }

    // The inner list's events, with the panel as the sender.
    cl::TNotifyEvent OnListBoxClick{u"OnListBoxClick"};
    cl::TNotifyEvent OnListBoxDblClick{u"OnListBoxDblClick"};
    cl::TMouseEvent OnListBoxMouseDown{u"OnListBoxMouseDown"};
    cl::TMouseMoveEvent OnListBoxMouseMove{u"OnListBoxMouseMove"};
    cl::TMouseEvent OnListBoxMouseUp{u"OnListBoxMouseUp"};
    cl::TKeyEvent OnListBoxKeyDown{u"OnListBoxKeyDown"};
    cl::TKeyEvent OnListBoxKeyUp{u"OnListBoxKeyUp"};
    cl::TKeyPressEvent OnListBoxKeyPress{u"OnListBoxKeyPress"};

    // What the inner list tells its panel; each fires its event. Descendants
    // override them to react without a list of their own.
    // The width of row index's content, for the sideways scroll.
    virtual int GetItemWidth(int index, cl::TCanvas& canvas);
    virtual void ListBoxMouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    virtual void ListBoxMouseMove(cl::TShiftState shift, int x, int y);
    virtual void ListBoxMouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    virtual void ListBoxClick();
    virtual void ListBoxDblClick();
    virtual void ListBoxKeyDown(WORD& key, cl::TShiftState shift);
    virtual void ListBoxKeyUp(WORD& key, cl::TShiftState shift);
    virtual void ListBoxKeyPress(char16_t& key);
    virtual void ListBoxEnter() {}
    virtual void ListBoxExit() {}

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseLeave() override;
    void EnabledChanged() override;
    void VisibleChanging() override;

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
    // Both answer false when a handler freed the box.
    [[nodiscard]] bool StepItem(int by);
    [[nodiscard]] bool ClickCaptionButton(CaptionButton released, const cl::TNotifyEvent* event);
    void RepeatTick();
    void StopRepeat();
    void LetGoCaptionButton();
    void DrawDefaultCaption(cl::TCanvas& canvas);
    // The glyph and the text in the caption room, from the run's left x; the
    // text's top textY, the glyph's glyphY.
    void DrawCaptionRun(cl::TCanvas& canvas, const cl::TRect& room, int x, int textY, int glyphY);
    // The caption run's left edge in room by the alignment; inset keeps it
    // off the room's ends.
    int CaptionRunLeft(cl::TCanvas& canvas, const cl::TRect& room, int inset);
    void CoverCaptionButtons(skincore::TbsBitmap& target, const skincore::TbsDataSkinListBox& e,
                             const skincore::TbsSkinPicture& picture);
    void DrawCaptionButton(cl::TCanvas& canvas, CaptionButton which);

    void PlaceParts();
    int FittedHeight() const noexcept;
    skinmodel::ListBoxFrame Frame() const noexcept;
    int VerticalBarWidth() const;
    int HorizontalBarHeight() const;
    void BarMoved();
    void SyncColumnBar();
    void SyncHorizontalBar();
    int WidestItem();
    void ShowBar(TbsSkinScrollBar& bar, bool shown);
    void SkinBars();
    void JoinBars(bool both);
    static constexpr int kBothMarkerWidth = 19;

    TbsListBox* list_ = nullptr; // a child, owned by this control
    TbsSkinScrollBar* vBar_ = nullptr; // a child, owned by this control
    TbsSkinScrollBar* hBar_ = nullptr; // a child, owned by this control
    bool horizontalExtent_ = false;
    int widest_ = -1; // the widest row's content; -1: to be measured
    cl::TCustomImageList* images_ = nullptr;
    int imageIndex_ = -1;
    int rowCount_ = 0;
    int defaultItemHeight_ = 20;
    std::vector<cl::ustring> tabWidths_;
    std::vector<int> tabStops_;
    bool captionMode_ = false;
    bool showCaptionButtons_ = true;
    int defaultCaptionHeight_ = 20;
    std::unique_ptr<cl::TFont> defaultCaptionFont_;
    cl::TAlignment alignment_ = cl::taLeftJustify;
    CaptionImage glyph_;
    CaptionButtonState buttons_[3];
    CaptionButton activeButton_ = cbNone;
    CaptionButton captureButton_ = cbNone;
    HeldControlReach reach_;
    int timerMode_ = 0; // 1 up, 2 down
    bool waitMode_ = false;
    bool useSkinItemHeight_ = true;
    bool placing_ = false;
    skincore::TbsBitmap rowPicture_; // one row, reused while rows keep their size
    skincore::TbsBitmap measure_; // a canvas to measure rows on
};

} // namespace skincontrols
