/*
 * Wraps the platform's COMBOBOX window, which holds the items itself. Changing a setting that is a
 * window style re-creates the window: DestroyWnd saves items, item data and selection,
 * CreateParams turns the fields into style bits, and CreateHandleDone fills the new window.
 * Notifications arrive in WndProc as CN_ messages; for a changed text or selection, HandleCommand
 * copies the text into the control before it fires the event. Handlers may free the box, so
 * Survival objects guard the use of members after a call-out.
 */
#include "classlib/gui/stdctrls/TCustomComboBox.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/handles/WinGeometry.h"

#include <algorithm>

namespace cl {

namespace {

// The messages on which the platform may drop a combo box's list: a press,
// the keys F4 and Alt+Down, and the program's or the edit part's request.
bool MayDropList(UINT msg) noexcept {
    return msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK || msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN ||
           msg == CB_SHOWDROPDOWN;
}

} // namespace

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<TItemStrings>(*this, ItemMessages::ComboBox())),
      canvas_(std::make_unique<TControlCanvas>(this)) {
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(false);
    ExcludeControlStyle(csSetCaption);
}

TCustomComboBox::~TCustomComboBox() = default;

LRESULT TCustomComboBox::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageW(Handle(), msg, wParam, lParam);
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = u"COMBOBOX";
    // An owner-drawn box stores no strings without CBS_HASSTRINGS, and both DestroyWnd and the
    // default DrawItem read the item texts back.
    params.Style |= WS_VSCROLL | CBS_AUTOHSCROLL | CBS_HASSTRINGS;
    switch (style_) {
    case csDropDown:
        params.Style |= CBS_DROPDOWN;
        break;
    case csSimple:
        params.Style |= CBS_SIMPLE;
        break;
    case csDropDownList:
        params.Style |= CBS_DROPDOWNLIST;
        break;
    case csOwnerDrawFixed:
        // Both owner-drawn styles build on the drop-down list, so they have no edit field to type
        // into.
        params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;
        break;
    case csOwnerDrawVariable:
        params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE;
        break;
    }
    if (sorted_) params.Style |= CBS_SORT;
}

void TCustomComboBox::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    for (size_t i = 0; i < savedItems_.size(); ++i) {
        // In a sorted box CB_ADDSTRING answers where the item landed, which need not be i. Adding
        // "b" and then "a" puts "a" at index 0, so the item data must go to the returned index.
        const LRESULT index = Send(CB_ADDSTRING, 0, TextParam(savedItems_[i]));
        Send(CB_SETITEMDATA, static_cast<WPARAM>(index), savedData_[i]);
    }
    savedItems_.clear();
    savedData_.clear();
    // The selection can only be set once the items are in. A saved selection brings its own text
    // with it; the control's text is written back only when nothing was selected.
    if (savedItemIndex_ >= 0)
        Send(CB_SETCURSEL, static_cast<WPARAM>(savedItemIndex_));
    else if (!Text().empty())
        ::SetWindowTextW(Handle(), WideText(Text()));
    if (maxLength_ > 0) Send(CB_LIMITTEXT, static_cast<WPARAM>(maxLength_));
    // The 0 addresses the rows of the list; the selection field would take -1. Boxes with variable
    // heights are measured item by item instead.
    if (style_ == csOwnerDrawFixed) Send(CB_SETITEMHEIGHT, 0, itemHeight_);
    ApplyDropDownHeight();
}

void TCustomComboBox::DestroyWnd() {
    // Runs before the base class destroys the window, because the items and their data go with it.
    // A box that is itself being destroyed needs no copy.
    if (HandleAllocated() && !IsDestroying()) {
        savedItems_.clear();
        savedData_.clear();
        for (int i = 0; i < items_->Count(); ++i) {
            savedItems_.push_back(items_->Get(i));
            savedData_.push_back(Send(CB_GETITEMDATA, static_cast<WPARAM>(i)));
        }
        savedItemIndex_ = ItemIndex();
    }
    TWinControl::DestroyWnd();
}

void TCustomComboBox::ApplyDropDownHeight() {
    // The list shows DropDownCount items; the platform also honours the
    // window height it was given for the drop-down part.
    Send(CB_SETMINVISIBLE, static_cast<WPARAM>(dropDownCount_));
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
    if (value == style_) return;
    style_ = value;
    // The style is fixed when the window is made, so the new value takes effect through
    // CreateParams.
    RecreateWnd();
}

int TCustomComboBox::ItemIndex() {
    const LRESULT index = Send(CB_GETCURSEL);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

void TCustomComboBox::SetItemIndex(int index) {
    Send(CB_SETCURSEL, static_cast<WPARAM>(index));
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the control's text is brought up to date here and
    // OnChange does not fire.
    CopyWindowText();
}

bool TCustomComboBox::DroppedDown() {
    return Send(CB_GETDROPPEDSTATE) != 0;
}
void TCustomComboBox::SetDroppedDown(bool value) {
    Send(CB_SHOWDROPDOWN, value ? TRUE : FALSE);
}

void TCustomComboBox::SetDropDownCount(int value) {
    dropDownCount_ = std::max(value, 1);
    if (HandleAllocated()) ApplyDropDownHeight();
}

void TCustomComboBox::SetItemHeight(int value) {
    // Zero and negative heights are ignored and the old one stays. Without a window the value is
    // only stored, and CreateHandleDone sends it later.
    if (value <= 0) return;
    itemHeight_ = value;
    if (HandleAllocated() && style_ == csOwnerDrawFixed) Send(CB_SETITEMHEIGHT, 0, value);
}

void TCustomComboBox::SetSorted(bool value) {
    if (value == sorted_) return;
    sorted_ = value;
    RecreateWnd();
}

void TCustomComboBox::SetMaxLength(int value) {
    // Negative values become 0, which CB_LIMITTEXT takes as the platform's own maximum, in effect
    // no limit.
    maxLength_ = std::max(value, 0);
    if (HandleAllocated()) Send(CB_LIMITTEXT, static_cast<WPARAM>(maxLength_));
}

int TCustomComboBox::SelStart() {
    DWORD start = 0;
    Send(CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

int TCustomComboBox::SelLength() {
    DWORD start = 0, end = 0;
    Send(CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The end lies just past the last selected character: start 2 and end 5 give a length of 3.
    return static_cast<int>(end - start);
}

void TCustomComboBox::SelectAll() {
    // An end of 0xFFFF is -1 as a 16-bit value, which selects through to the last character.
    Send(CB_SETEDITSEL, 0, MAKELPARAM(0, 0xFFFF));
}

bool TCustomComboBox::GetComboBoxInfo(COMBOBOXINFO& info) {
    info = COMBOBOXINFO{};
    // The platform call fails unless cbSize holds the size of the structure.
    info.cbSize = sizeof(info);
    return ::GetComboBoxInfo(Handle(), &info) != FALSE;
}

HWND TCustomComboBox::EditHandle() {
    COMBOBOXINFO info;
    return GetComboBoxInfo(info) ? info.hwndItem : nullptr;
}

HWND TCustomComboBox::ListHandle() {
    COMBOBOXINFO info;
    return GetComboBoxInfo(info) ? info.hwndList : nullptr;
}

void TCustomComboBox::CopyWindowText() {
    // The flag tells TextChanged that the text came from the window, so the base class handling is
    // skipped and only CM_TEXTCHANGED goes out.
    copyingText_ = true;
    SetText(WindowText(Handle()));
    copyingText_ = false;
}

void TCustomComboBox::TextChanged() {
    if (copyingText_) {
        Perform(CM_TEXTCHANGED);
        return;
    }
    TWinControl::TextChanged();
}

void TCustomComboBox::WndProc(TMessage& m) {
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
    if (!MayDropList(m.Msg)) {
        TWinControl::WndProc(m);
        return;
    }
    // OnDropDown, run inside this message, may free the box.
    const Survival alive{this};
    TWinControl::WndProc(m);
    // The order of the test matters: a freed box has no dropRefused_ left to read.
    if (alive && dropRefused_) RollUpRefusedDrop();
}

void TCustomComboBox::RollUpRefusedDrop() {
    Send(CB_SHOWDROPDOWN, FALSE);
    dropRefused_ = false;
}

void TCustomComboBox::HandleCommand(TMessage& m) {
    switch (HIWORD(m.WParam)) {
    case CBN_EDITCHANGE:
        CopyWindowText();
        Change();
        break;
    case CBN_SELCHANGE: {
        // The edit part shows the new item only after this notification.
        const int index = ItemIndex();
        copyingText_ = true;
        // With index -1 there is no item to take the text from, so the window's own text is used.
        SetText(index >= 0 ? items_->Get(index) : WindowText(Handle()));
        copyingText_ = false;
        // OnChange may free the box; OnSelect follows only when it is still there.
        const Survival alive{this};
        Change();
        if (alive) Select();
        break;
    }
    case CBN_DROPDOWN:
        DropDown();
        break;
    case CBN_CLOSEUP:
        if (!dropRefused_) CloseUp();
        break;
    default:
        break;
    }
}

void TCustomComboBox::Change() {
    cl::CallOutLast(OnChange, this);
}

void TCustomComboBox::Select() {
    cl::CallOutLast(OnSelect, this);
}

// The platform drops the list after this notification whatever the handler
// did: for a box the handler released, or whose form it released, the list
// goes up again before anyone sees it.
void TCustomComboBox::DropDown() {
    if (!cl::CallOut(Survival{this}, OnDropDown, this)) return;
    dropRefused_ = Departing();
}

void TCustomComboBox::CloseUp() {
    cl::CallOutLast(OnCloseUp, this);
}

void TCustomComboBox::HandleDrawItem(TWMDrawItem message) {
    PaintOwnerDrawItem(*this, *canvas_, *message.DrawItemStruct(), false,
                       [this](int index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
    // TRUE tells the platform that the item has been drawn.
    message.Message.Result = TRUE;
}

void TCustomComboBox::HandleMeasureItem(TWMMeasureItem message) {
    AnswerMeasureItem(*message.MeasureItemStruct(), itemHeight_, style_ == csOwnerDrawVariable,
                      [this](int index, int& height) { MeasureItem(index, height); });
    message.Message.Result = TRUE;
}

void TCustomComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
    // A handler replaces the default drawing completely, background included. Without one the row
    // is filled and its text starts 2 pixels in: at Left 0 it is drawn from 2.
    if (OnDrawItem) {
        CallOutLast(OnDrawItem, this, index, rect, state);
        return;
    }
    canvas_->FillRect(rect);
    canvas_->TextOut(rect.Left + 2, rect.Top, items_->Get(index));
}

void TCustomComboBox::MeasureItem(int index, int& height) {
    cl::CallOutLast(OnMeasureItem, this, index, height);
}

} // namespace cl
