/*
 * Drives a window of the system LISTBOX class that holds the items itself, so counts, selection
 * and positions are asked for by message. Many settings are window styles, and changing one
 * re-creates the window: DestroyWnd saves the items, their data and the position, and
 * CreateHandleDone puts them back. Notifications reach WndProc and become Click or DblClick, while
 * owner-draw requests end in DrawItem and MeasureItem. The free functions carry out the owner-draw
 * steps through a callback, so they do not depend on the list box class.
 */
#include "classlib/gui/stdctrls/TCustomListBox.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>

namespace cl {

namespace {

// Typed letters within this time extend the auto-completion prefix.
constexpr DWORD AutoCompleteDelayMs = 500;

} // namespace

// Several bits may be set at once, so each is tested on its own. Bits without a counterpart in
// TOwnerDrawState are dropped.
TOwnerDrawState OwnerDrawStateFrom(UINT itemState) {
    TOwnerDrawState state;
    if (itemState & ODS_SELECTED) state.Include(odSelected);
    if (itemState & ODS_GRAYED) state.Include(odGrayed);
    if (itemState & ODS_DISABLED) state.Include(odDisabled);
    if (itemState & ODS_CHECKED) state.Include(odChecked);
    if (itemState & ODS_FOCUS) state.Include(odFocused);
    if (itemState & ODS_DEFAULT) state.Include(odDefault);
    if (itemState & ODS_COMBOBOXEDIT) state.Include(odComboBoxEdit);
    return state;
}

void AnswerMeasureItem(MEASUREITEMSTRUCT& item, int itemHeight, bool variable,
                       const std::function<void(int index, int& height)>& measureItem) {
    // Starts from the fixed height, so a callback that leaves height alone keeps it.
    int height = itemHeight;
    // itemID is unsigned: an item of -1 arrives as 0xFFFFFFFF, and the cast makes it negative
    // again.
    if (variable && static_cast<int>(item.itemID) >= 0) measureItem(static_cast<int>(item.itemID), height);
    item.itemHeight = static_cast<UINT>(height);
}

void PaintOwnerDrawItem(TWinControl& control, TControlCanvas& canvas, const DRAWITEMSTRUCT& item, bool focusRect,
                        const std::function<void(int index, const TRect& rect, TOwnerDrawState state)>& drawItem) {
    // The DC is valid only while the message is handled, so the canvas must not keep it. The
    // destructor detaches it on an exception from drawItem as well.
    struct DCLoan {
        TControlCanvas& canvas;
        ~DCLoan() { canvas.SetHandle(nullptr); }
    } loan{canvas};
    canvas.SetHandle(item.hDC);
    const TOwnerDrawState state = OwnerDrawStateFrom(item.itemState);
    const TRect rect = FromRECT(item.rcItem);
    canvas.SetFont(control.Font());
    canvas.Brush().SetColor(state.Contains(odSelected) ? clHighlight : control.Color());
    // Set after SetFont, so that the colour applies to the font just chosen.
    canvas.Font().SetColor(state.Contains(odSelected) ? clHighlightText : control.Font().Color());
    if (static_cast<int>(item.itemID) >= 0)
        drawItem(static_cast<int>(item.itemID), rect, state);
    else
        canvas.FillRect(rect);
    // Drawn last, because the fill or drawItem would paint over it.
    if (focusRect && state.Contains(odFocused)) canvas.DrawFocusRect(rect);
}

TCustomListBox::TCustomListBox(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<TItemStrings>(*this, ItemMessages::ListBox())),
      canvas_(std::make_unique<TControlCanvas>(this)) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(false);
    ExcludeControlStyle(csSetCaption);
    // The window reports clicks (LBN_SELCHANGE) and double clicks
    // (LBN_DBLCLK) itself.
    ExcludeControlStyle(csClickEvents);
    ExcludeControlStyle(csDoubleClicks);
}

TCustomListBox::~TCustomListBox() = default;

LRESULT TCustomListBox::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageW(Handle(), msg, wParam, lParam);
}

void TCustomListBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = u"LISTBOX";
    // LBS_NOTIFY makes the window report LBN_SELCHANGE and LBN_DBLCLK. LBS_HASSTRINGS makes it
    // store the text in the owner-drawn styles too, which SaveItems and KeyPress rely on when they
    // read items back.
    params.Style |= LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL | WS_HSCROLL;
    if (!integralHeight_) params.Style |= LBS_NOINTEGRALHEIGHT;
    if (sorted_) params.Style |= LBS_SORT;
    // extendedSelect_ has no effect unless multiSelect_ is on.
    if (multiSelect_) params.Style |= extendedSelect_ ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
    if (columns_ > 0) params.Style |= LBS_MULTICOLUMN;
    if (style_ == lbOwnerDrawFixed) params.Style |= LBS_OWNERDRAWFIXED;
    if (style_ == lbOwnerDrawVariable) params.Style |= LBS_OWNERDRAWVARIABLE;
    if (borderStyle_ == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

// Rebuilds the window's state in order: measurements, then items, then the selection and scroll
// position, which need the items to exist.
void TCustomListBox::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    if (style_ == lbOwnerDrawFixed) Send(LB_SETITEMHEIGHT, 0, itemHeight_);
    // Shares the width equally: 121 pixels in 2 columns gives 60. The minimum of 1 covers more
    // columns than pixels.
    if (columns_ > 0) Send(LB_SETCOLUMNWIDTH, static_cast<WPARAM>(std::max(Width() / columns_, 1)));
    Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(horizontalExtent_));
    for (size_t i = 0; i < savedItems_.size(); ++i) {
        const LRESULT index = Send(LB_ADDSTRING, 0, TextParam(savedItems_[i]));
        // Uses the index LB_ADDSTRING returned, not i, because a sorted list may insert the string
        // elsewhere and the data must stay with its text.
        Send(LB_SETITEMDATA, static_cast<WPARAM>(index), savedData_[i]);
    }
    savedItems_.clear();
    savedData_.clear();
    if (savedItemIndex_ >= 0) SetItemIndex(savedItemIndex_);
    // Comes last because LB_SETCURSEL may scroll to show the selected item, which would undo the
    // restored position.
    Send(LB_SETTOPINDEX, static_cast<WPARAM>(savedTopIndex_));
}

// Needs a live window, as it reads everything from there. The two vectors run in parallel:
// savedData_[i] belongs to savedItems_[i].
void TCustomListBox::SaveItems() {
    savedItems_.clear();
    savedData_.clear();
    const int count = items_->Count();
    for (int i = 0; i < count; ++i) {
        savedItems_.push_back(items_->Get(i));
        savedData_.push_back(Send(LB_GETITEMDATA, static_cast<WPARAM>(i)));
    }
    savedItemIndex_ = ItemIndex();
    savedTopIndex_ = TopIndex();
}

void TCustomListBox::DestroyWnd() {
    // Re-creating the window (a new style) keeps the items; destroying the
    // control drops them with it.
    if (HandleAllocated() && !IsDestroying()) SaveItems();
    // Must follow SaveItems, since the items vanish with the window.
    TWinControl::DestroyWnd();
}

// With multiple selection this is the item with the caret, which need not be selected. Otherwise
// it is the selected item, or -1 for none.
int TCustomListBox::ItemIndex() {
    if (multiSelect_) return static_cast<int>(Send(LB_GETCARETINDEX));
    const LRESULT index = Send(LB_GETCURSEL);
    return index == LB_ERR ? -1 : static_cast<int>(index);
}

void TCustomListBox::SetItemIndex(int index) {
    if (multiSelect_) {
        Send(LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
        return;
    }
    // An index of -1 removes the selection.
    Send(LB_SETCURSEL, static_cast<WPARAM>(index));
}

int TCustomListBox::TopIndex() {
    return static_cast<int>(Send(LB_GETTOPINDEX));
}
void TCustomListBox::SetTopIndex(int index) {
    Send(LB_SETTOPINDEX, static_cast<WPARAM>(index));
}

// Zero and negative heights are ignored. Only the fixed style takes the height by message; for the
// variable style it is the starting value in AnswerMeasureItem.
void TCustomListBox::SetItemHeight(int value) {
    if (value <= 0 || value == itemHeight_) return;
    itemHeight_ = value;
    if (HandleAllocated() && style_ == lbOwnerDrawFixed) {
        Send(LB_SETITEMHEIGHT, 0, value);
        Invalidate();
    }
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
    if (value == style_) return;
    style_ = value;
    RecreateWnd();
}

void TCustomListBox::SetMultiSelect(bool value) {
    if (value == multiSelect_) return;
    multiSelect_ = value;
    RecreateWnd();
}

void TCustomListBox::SetExtendedSelect(bool value) {
    if (value == extendedSelect_) return;
    extendedSelect_ = value;
    RecreateWnd();
}

bool TCustomListBox::Selected(int index) {
    const LRESULT state = Send(LB_GETSEL, static_cast<WPARAM>(index));
    // LB_GETSEL answers LB_ERR for an index out of range, which is reported as an error rather
    // than as "not selected".
    if (state == LB_ERR) RaiseListIndexError(index);
    return state > 0;
}

void TCustomListBox::SetSelected(int index, bool value) {
    // Checked up front because LB_SETSEL takes -1 to mean the whole list.
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    if (multiSelect_) {
        Send(LB_SETSEL, value ? TRUE : FALSE, index);
        return;
    }
    // LB_SETSEL works only with multiple selection, so a single-selection list moves its current
    // item. Deselecting matters only for that item: with item 2 selected, clearing item 5 changes
    // nothing.
    if (value)
        Send(LB_SETCURSEL, static_cast<WPARAM>(index));
    else if (ItemIndex() == index)
        Send(LB_SETCURSEL, static_cast<WPARAM>(-1));
}

int TCustomListBox::SelCount() {
    // LB_GETSELCOUNT fails on a single-selection list, so the answer comes from ItemIndex.
    if (!multiSelect_) return ItemIndex() >= 0 ? 1 : 0;
    return static_cast<int>(Send(LB_GETSELCOUNT));
}

void TCustomListBox::ClearSelection() {
    // An index of -1 addresses all items in LB_SETSEL and no item in LB_SETCURSEL.
    if (multiSelect_)
        Send(LB_SETSEL, FALSE, -1);
    else
        Send(LB_SETCURSEL, static_cast<WPARAM>(-1));
}

void TCustomListBox::SetSorted(bool value) {
    if (value == sorted_) return;
    sorted_ = value;
    RecreateWnd();
}

void TCustomListBox::SetColumns(int value) {
    value = std::max(value, 0);
    if (value == columns_) return;
    // LBS_MULTICOLUMN depends only on whether there are columns: 0 to 3 re-creates the window, 3
    // to 4 just sets a new width. On that second path columns_ cannot be 0, so the division holds.
    const bool styleChanges = (value == 0) != (columns_ == 0);
    columns_ = value;
    if (styleChanges)
        RecreateWnd();
    else if (HandleAllocated())
        Send(LB_SETCOLUMNWIDTH, static_cast<WPARAM>(std::max(Width() / columns_, 1)));
}

void TCustomListBox::SetBorderStyle(TBorderStyle value) {
    if (value == borderStyle_) return;
    borderStyle_ = value;
    RecreateWnd();
}

void TCustomListBox::SetIntegralHeight(bool value) {
    if (value == integralHeight_) return;
    integralHeight_ = value;
    RecreateWnd();
}

int TCustomListBox::HorizontalExtent() {
    return static_cast<int>(Send(LB_GETHORIZONTALEXTENT));
}

void TCustomListBox::SetHorizontalExtent(int value) {
    horizontalExtent_ = std::max(value, 0);
    if (HandleAllocated()) Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(horizontalExtent_));
}

// Searches from the first visible item and stops below the client area. A miss returns -1 or, when
// existing is false, the count, one past the last index: 3 for a list of three items.
int TCustomListBox::ItemAtPos(TPoint pos, bool existing) {
    const int count = Count();
    if (count > 0) {
        for (int i = TopIndex(); i < count; ++i) {
            const TRect r = ItemRect(i);
            if (r.Top > ClientHeight()) break;
            if (r.Contains(pos)) return i;
        }
    }
    return existing ? -1 : count;
}

TRect TCustomListBox::ItemRect(int index) {
    RECT r{};
    // An invalid index yields a default TRect instead of an error.
    if (Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)) == LB_ERR) return TRect{};
    return FromRECT(r);
}

void TCustomListBox::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CN_COMMAND:
        HandleCommand(m);
        return;
    case CN_DRAWITEM:
        HandleDrawItem(TWMDrawItem{m});
        return;
    case CN_MEASUREITEM:
        HandleMeasureItem(TWMMeasureItem{m});
        return;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

void TCustomListBox::HandleCommand(TMessage& m) {
    switch (HIWORD(m.WParam)) {
    case LBN_SELCHANGE:
        Click();
        break;
    case LBN_DBLCLK:
        DblClick();
        break;
    default:
        break;
    }
}

void TCustomListBox::HandleDrawItem(TWMDrawItem message) {
    PaintOwnerDrawItem(*this, *canvas_, *message.DrawItemStruct(), true,
                       [this](int index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
    // TRUE tells the system that the message was processed.
    message.Message.Result = TRUE;
}

void TCustomListBox::HandleMeasureItem(TWMMeasureItem message) {
    AnswerMeasureItem(*message.MeasureItemStruct(), itemHeight_, style_ == lbOwnerDrawVariable,
                      [this](int index, int& height) { MeasureItem(index, height); });
    message.Message.Result = TRUE;
}

// A handler replaces the default painting entirely, background included. The canvas has its DC,
// font and colours from PaintOwnerDrawItem, so this works only during that call.
void TCustomListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
    if (OnDrawItem) {
        CallOutLast(OnDrawItem, this, index, rect, state);
        return;
    }
    canvas_->FillRect(rect);
    canvas_->TextOut(rect.Left + 2, rect.Top, items_->Get(index));
}

void TCustomListBox::MeasureItem(int index, int& height) {
    cl::CallOutLast(OnMeasureItem, this, index, height);
}

// Finds the first item that starts with the letters typed so far, selects it and reports a click.
void TCustomListBox::KeyPress(char16_t& key) {
    // The base class may run a key handler that destroys the control, so alive is tested before
    // any field is touched.
    const Survival alive{this};
    TWinControl::KeyPress(key);
    // Characters below the space are control keys, or 0 for a key already consumed, and do not
    // extend the prefix.
    if (!alive || !autoComplete_ || key < u' ') return;
    const DWORD now = ::GetTickCount();
    // The time counts from the previous key, not the first. Unsigned subtraction stays right when
    // the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
    if (now - lastKeyTime_ > AutoCompleteDelayMs) typed_.clear();
    lastKeyTime_ = now;
    typed_ += key;
    // Marks the key as consumed, even if no item matches, so the list box's own letter search does
    // not act on it too.
    key = 0;
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        const ustring text = items_->Get(i);
        // The length test skips items shorter than the prefix. Case is ignored: "b" then "e" in
        // quick succession finds "Berry".
        if (text.size() >= typed_.size() && AnsiSameText(ustring_view(text).substr(0, typed_.size()), typed_)) {
            // With multiple selection SetItemIndex moves only the caret, so the old selection is
            // cleared before and the item selected after.
            if (multiSelect_) ClearSelection();
            SetItemIndex(i);
            if (multiSelect_) SetSelected(i, true);
            // Selecting by message sends no LBN_SELCHANGE, so the click is raised here. Nothing
            // touches the control afterwards, as a handler may have destroyed it.
            Click();
            return;
        }
    }
}

} // namespace cl
