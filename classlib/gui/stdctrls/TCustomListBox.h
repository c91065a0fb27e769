// TCustomListBox: a list box over the platform's LISTBOX class. Items live in
// the window (LB_* messages). Owner-drawn styles paint through DrawItem on
// Canvas, which CN_DRAWITEM lends the item's DC. A selection change by the
// user fires OnClick, a double click OnDblClick.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/stdctrls/StdControlTypes.h"
#include "classlib/gui/stdctrls/TItemStrings.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "classlib/gui/window/TWinControl.h"

#include <memory>

namespace cl {

enum class TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
using enum TListBoxStyle;

enum class TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = EnumSet<TOwnerDrawStateItem>;
using enum TOwnerDrawStateItem;

// The owner-draw state of a DRAWITEMSTRUCT.
TOwnerDrawState OwnerDrawStateFrom(UINT itemState);

// Paints one owner-drawn item of a list or combo box on the control's canvas:
// lends the canvas the item's DC with the control's font and the selection
// colours, lets drawItem paint a real item (the blank row of an empty control
// is only filled), adds the focus rectangle when asked, and takes the DC back
// even when painting fails.
void PaintOwnerDrawItem(TWinControl& control, TControlCanvas& canvas, const DRAWITEMSTRUCT& item, bool focusRect,
                        const std::function<void(int index, const TRect& rect, TOwnerDrawState state)>& drawItem);

// Answers a measure request for an owner-drawn list or combo box: the control's
// item height, which measureItem may change for a real item of a variable-height
// control (a combo box's edit field comes as item -1 and keeps the fixed height).
void AnswerMeasureItem(MEASUREITEMSTRUCT& item, int itemHeight, bool variable,
                       const std::function<void(int index, int& height)>& measureItem);

using TDrawItemEvent =
    cl::EventHandler<void(TWinControl* control, int index, const TRect& rect, TOwnerDrawState state)>;
using TMeasureItemEvent = cl::EventHandler<void(TWinControl* control, int index, int& height)>;

class TCustomListBox : public TWinControl {
    CL_CLASS(TCustomListBox, TWinControl)
public:
    explicit TCustomListBox(TComponent* owner = nullptr);
    ~TCustomListBox() override;

    TItemStrings& Items() noexcept { return *items_; }
    void SetItems(const Strings& items) { items_->Assign(items); }
    TControlCanvas& Canvas() noexcept { return *canvas_; }

    int ItemIndex();
    void SetItemIndex(int index);
    int TopIndex();
    void SetTopIndex(int index);
    int ItemHeight() const noexcept { return itemHeight_; }
    void SetItemHeight(int value);
    TListBoxStyle Style() const noexcept { return style_; }
    void SetStyle(TListBoxStyle value);
    bool MultiSelect() const noexcept { return multiSelect_; }
    void SetMultiSelect(bool value);
    bool ExtendedSelect() const noexcept { return extendedSelect_; }
    void SetExtendedSelect(bool value);
    bool Selected(int index);
    void SetSelected(int index, bool value);
    int SelCount();
    void ClearSelection();
    bool Sorted() const noexcept { return sorted_; }
    void SetSorted(bool value);
    int Columns() const noexcept { return columns_; }
    void SetColumns(int value);
    TBorderStyle BorderStyle() const noexcept { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    bool IntegralHeight() const noexcept { return integralHeight_; }
    void SetIntegralHeight(bool value);
    bool AutoComplete() const noexcept { return autoComplete_; }
    void SetAutoComplete(bool value) noexcept { autoComplete_ = value; }
    int HorizontalExtent();
    void SetHorizontalExtent(int value);
    int Count() { return items_->Count(); }
    // The item under a client point; -1 (or the nearest item when existing is
    // false) when the point is below the last one.
    int ItemAtPos(TPoint pos, bool existing);
    TRect ItemRect(int index);

    TDrawItemEvent OnDrawItem{u"OnDrawItem"};
    TMeasureItemEvent OnMeasureItem{u"OnMeasureItem"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void DestroyWnd() override;
    // Paints one owner-drawn item on Canvas.
    virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
    virtual void MeasureItem(int index, int& height);
    void KeyPress(char16_t& key) override;

private:
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    void HandleCommand(TMessage& m);
    void HandleDrawItem(TWMDrawItem message);
    void HandleMeasureItem(TWMMeasureItem message);
    void SaveItems();

    std::unique_ptr<TItemStrings> items_;
    std::unique_ptr<TControlCanvas> canvas_;
    std::vector<ustring> savedItems_; // the items while the window is re-created
    std::vector<LRESULT> savedData_;
    int savedItemIndex_ = -1;
    int savedTopIndex_ = 0;
    int itemHeight_ = 16;
    TListBoxStyle style_ = lbStandard;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    bool sorted_ = false;
    int columns_ = 0;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    bool integralHeight_ = false;
    bool autoComplete_ = true;
    int horizontalExtent_ = 0;
    ustring typed_; // what the user typed for auto-completion
    DWORD lastKeyTime_ = 0;
};

} // namespace cl
