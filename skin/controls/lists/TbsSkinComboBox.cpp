/*
 * Runs a combo box whose items, selection, images and tab stops live in a popup list, while the
 * box keeps the shown text and the open state. DropDown notes the selection and opens the list;
 * CloseList shuts it and either takes the marked row or puts the noted one back. Input comes from
 * the box's own messages, a filter on the inner list and, in the edit style, a hook on the edit.
 * Painting gathers the state into a ComboFace for the drawing functions. Handlers may free the
 * box, so methods that go on after a call out first ask a Survival or a false result.
 */
#include "skin/controls/lists/TbsSkinComboBox.h"

#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/base/presses/PressFocus.h"
#include "skin/controls/base/text/ScreenLineHeight.h"
#include "skin/controls/edits/TbsSkinNumEdit.h"
#include "skin/controls/model/lists/ComboKeys.h"
#include "skin/controls/model/lists/DropDownPlacement.h"
#include "skin/controls/model/lists/TabStops.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinComboBox.h"
#include "skin/core/listelements/TbsDataSkinEditControl.h"
#include "skin/core/strings/TbsResourceStrData.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace skincontrols {

namespace {

// A key without a match gives nullopt, and KeyDown then leaves it unspent for others to handle.
std::optional<skinmodel::ComboKey> ComboKeyOf(WORD key) noexcept {
    switch (key) {
    case VK_RETURN:
        return skinmodel::ComboKey::Enter;
    case VK_ESCAPE:
        return skinmodel::ComboKey::Escape;
    case VK_PRIOR:
        return skinmodel::ComboKey::PageUp;
    case VK_NEXT:
        return skinmodel::ComboKey::PageDown;
    case VK_LEFT:
        return skinmodel::ComboKey::Left;
    case VK_UP:
        return skinmodel::ComboKey::Up;
    case VK_RIGHT:
        return skinmodel::ComboKey::Right;
    case VK_DOWN:
        return skinmodel::ComboKey::Down;
    default:
        return std::nullopt;
    }
}

int ComboWorkAreaBottom(HWND window) {
    return cl::MonitorAreaOf(window, true).Bottom;
}

} // namespace

TbsSkinComboBox::TbsSkinComboBox(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    SetSkinDataName(u"combobox");
    SetTabStop(true);
    // OnClick here reports a chosen item and is raised by the selection code, so a plain press on
    // the box must not raise it as well.
    ExcludeControlStyle(cl::csClickEvents);
    list_ = new TbsPopupListBox(this);
    list_->ListBox().MessageFilter = [this](cl::TMessage& m) { return FilterListMessage(m); };
    SetBounds(Left(), Top(), 120, 20);
}

TbsSkinComboBox::~TbsSkinComboBox() = default;

cl::TRect TbsSkinComboBox::ButtonRect() const noexcept {
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinComboBox>();
    // The fixed button is 17 pixels wide: a box of 120 by 20 has it from 101 to 118 across and
    // from 2 to 18 down.
    if (e == nullptr || toolButtonStyle_) return cl::Rect(Width() - 19, 2, Width() - 2, Height() - 2);
    const int dW = Width() - e->SkinRect.Width();
    cl::TRect r = e->ButtonRect;
    // A button in the right-hand part travels with the right edge. With a skin 80 wide and
    // RTPoint.X 60 the limit is 20, so a button at 62 moves by 40 to 102 in a box of 120; one left
    // of the limit stays put.
    if (r.Left >= e->SkinRect.Width() - e->Cut.RTPoint.X) r = cl::OffsetRect(r, dW, 0);
    if (!useSkinSize_) r.Bottom += Height() - e->SkinRect.Height();
    return r;
}

cl::TRect TbsSkinComboBox::ItemRect() const noexcept {
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinComboBox>();
    // Ends one pixel short of the button: from 2 to 100 in a box 120 wide.
    if (e == nullptr || toolButtonStyle_) return cl::Rect(2, 2, ButtonRect().Left - 1, Height() - 2);
    cl::TRect r = e->Cut.ClRect;
    r.Right += Width() - e->SkinRect.Width();
    if (!useSkinSize_) r.Bottom += Height() - e->SkinRect.Height();
    return r;
}

// The open list takes the skin's list element the combo box element names.
void TbsSkinComboBox::ChangeSkinData() {
    TbsSkinCustomControl::ChangeSkinData();
    ApplyEditLook();
    PlaceEdit();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinComboBox>();
    list_->SetSkinDataName(e != nullptr ? e->ListBoxName : cl::ustring());
    // The list may already hold this very skin; ChangeSkinData then makes it take up the element
    // name just set.
    if (list_->SkinData() == SkinData())
        list_->ChangeSkinData();
    else
        list_->SetSkinData(SkinData());
}

void TbsSkinComboBox::SetToolButtonStyle(bool value) {
    if (value == toolButtonStyle_) return;
    toolButtonStyle_ = value;
    // The tool-button look follows the box's own height. Turning the style off again does not
    // bring the skin size back.
    if (value) SetUseSkinSize(false);
    Invalidate();
}

void TbsSkinComboBox::SetUseSkinSize(bool value) {
    if (value == useSkinSize_) return;
    useSkinSize_ = value;
    // The sizing keeps its own copy of the flag, and the two must stay equal: the rectangles here
    // read useSkinSize_, while the skin picture is composed through the binding.
    Binding().Sizing().SetUseSkinSize(value);
    SetControlRegion();
    Invalidate();
}

void TbsSkinComboBox::SetDefaultColor(cl::TColor value) {
    defaultColor_ = value;
    if (FIndex() == -1) Invalidate();
}

int TbsSkinComboBox::ShownIndex() {
    // Hovering moves the open list's selection before anything is chosen, so the box shows the row
    // noted at opening until the list closes.
    return dropDown_ ? oldItemIndex_ : list_->ItemIndex();
}

ComboFace TbsSkinComboBox::Face() {
    ComboFace face;
    face.Size = {Width(), Height()};
    face.Button = ButtonRect();
    face.Item = ItemRect();
    const int shown = ShownIndex();
    // In the edit style the edit shows the text.
    if (edit_ == nullptr && shown >= 0 && shown < Items().Count()) face.Text = Items().Get(shown);
    face.DroppedDown = dropDown_;
    face.MouseIn = mouseIn_;
    face.Focused = Focused();
    face.Enabled = Enabled();
    face.ButtonMouseIn = buttonMouseIn_;
    face.ButtonDown = buttonDown_;
    face.DisabledColor = DisabledTextColor();
    face.ItemArea = edit_ == nullptr;
    face.Content.Images = Images();
    // A fixed ImageIndex wins over the row's own number; with neither the number is -1, for which
    // the list's row drawing puts no image.
    face.Content.ImageNumber = ImageIndex() >= 0 ? ImageIndex() : shown;
    face.Content.TabStops = skinmodel::ParseTabStops(TabWidths());
    if (OnComboBoxDrawItem) {
        const cl::TSize area = face.Item.IsEmpty() ? face.Size : cl::TSize{face.Item.Width(), face.Item.Height()};
        const cl::TOwnerDrawState state = face.Focused ? cl::TOwnerDrawState{cl::odFocused} : cl::TOwnerDrawState{};
        // The drawer runs later, during the drawing, so index, size and state are held by value.
        // The box is held by pointer, so the face must not outlive it.
        face.Content.DrawContent = [this, shown, area, state](cl::TCanvas& canvas, const cl::TRect& room) {
            cl::CallOutLast(OnComboBoxDrawItem, this, canvas, shown, area.cx, area.cy, room, state);
        };
    }
    return face;
}

void TbsSkinComboBox::SetImages(cl::TCustomImageList* value) {
    list_->SetImages(value);
    Invalidate();
}

void TbsSkinComboBox::SetImageIndex(int value) {
    list_->SetImageIndex(value);
    Invalidate();
}

void TbsSkinComboBox::SetTabWidths(std::vector<cl::ustring> lines) {
    list_->SetTabWidths(std::move(lines));
    Invalidate();
}

void TbsSkinComboBox::SetButtonMouseIn(bool value) {
    if (value == buttonMouseIn_) return;
    buttonMouseIn_ = value;
    Invalidate();
}

void TbsSkinComboBox::MouseEnter() {
    TbsSkinCustomControl::MouseEnter();
    // Set before ApplyEditColor, which reads it to choose between the plain and the active colour.
    mouseIn_ = true;
    ApplyEditColor();
    Invalidate();
}

void TbsSkinComboBox::MouseLeave() {
    TbsSkinCustomControl::MouseLeave();
    mouseIn_ = false;
    buttonMouseIn_ = false;
    ApplyEditColor();
    Invalidate();
}

void TbsSkinComboBox::SetItemIndex(int index) {
    list_->SetItemIndex(index);
    // Read back because the list decides which index it ends up with; the text must follow that
    // one and not the argument.
    const int now = list_->ItemIndex();
    if (edit_ != nullptr) {
        // SetEditText raises OnChange itself when the text differs, so Change is not called here.
        // An index of -1 leaves the edit's text alone and still raises OnClick.
        if (now < 0 || SetEditText(Items().Get(now))) cl::CallOutLast(OnClick, this);
        return;
    }
    if (now >= 0) text_ = Items().Get(now);
    Invalidate();
    // Change runs after OnClick, and only if that handler left the box alive.
    if (cl::CallOut(cl::Survival{this}, OnClick, this)) Change();
}

void TbsSkinComboBox::SetDropDownCount(int value) {
    if (value >= 1) dropDownCount_ = value;
}

void TbsSkinComboBox::DropDown() {
    const int count = Items().Count();
    if (count == 0 || list_->Shown()) return;
    wasInLB_ = false;
    SetAutoScroll(0);
    // Noted before OnDropDown so that only a handler's change stops the opening; a box that could
    // not take the focus to begin with still drops its list.
    const bool reachable = CanFocus();
    // A box the handler released, or whose form it released, is on its way
    // out: no list drops for it.
    if (!cl::CallOut(cl::Survival{this}, OnDropDown, this) || Departing()) return;
    // A box the handler hid or disabled opens nothing.
    if (reachable && !CanFocus()) return;
    const skinmodel::DropDownSize size = skinmodel::SizeDropDown(Width(), listBoxWidth_, count, dropDownCount_);
    // Rows and width are set before the origin is worked out, because the placement depends on the
    // list's height.
    list_->SetRowCount(size.Rows);
    list_->SetBounds(list_->Left(), list_->Top(), size.Width, list_->Height());
    const cl::TPoint topLeft = ClientToScreen({0, 0});
    const cl::TRect box = cl::Bounds(topLeft.X, topLeft.Y, Width(), Height());
    const cl::TPoint origin = skinmodel::PlaceDropDown(box, list_->Height(), ComboWorkAreaBottom(Handle()));
    if (edit_ != nullptr && edit_->HandleAllocated()) edit_->SetFocus();
    // CloseList goes back to this index when no row is taken, so it is noted before hovering can
    // move the selection.
    oldItemIndex_ = list_->ItemIndex();
    // Set before ShowAt, whose fade pumps messages: a press or key handled in between must already
    // find the box open.
    dropDown_ = true;
    Invalidate();
    // Without a selection the index is -1, and the list opens at its first row.
    list_->SetTopIndex(std::max(oldItemIndex_, 0));
    list_->SetBlend(blend_);
    // False means the box may have gone with its list, so no member is read after it. True can
    // also come back for a list closed during the fade; the form watch then finds nothing to
    // close.
    if (!list_->ShowAt(origin)) return;
    WatchFormMoves();
}

// A press on the form's frame closes the list before the form handles it: a
// press on the caption runs the move loop until the button is let go, and
// moves nothing when the pointer stays put.
void TbsSkinComboBox::WatchFormMoves() {
    cl::TCustomForm* form = GetParentForm();
    // The hook stays on after the list closes, so opening again under the same form must not add
    // another.
    if (form == nullptr || formHook_.Target() == form) return;
    // OnCloseUp may free the box, and this hook with it, or the form: nothing
    // captured is read once the watch says so.
    formHook_ = cl::WindowProcLink(this, form, [this, form](cl::TMessage& m, const cl::TWndMethod& next) {
        // Box and form are watched apart, since a handler may free either one and leave the other.
        // The form's handling needs the form alone, the closing after it needs the box.
        const cl::Survival box{this};
        const cl::Survival owner{form};
        const bool framePress = m.Msg == WM_NCLBUTTONDOWN || m.Msg == WM_NCRBUTTONDOWN || m.Msg == WM_NCMBUTTONDOWN;
        if (framePress) (void)CloseList(false);
        if (!owner) return;
        next(m);
        // A move from any source, by code or by keyboard, closes the list too, because the popup
        // stays at its screen point while the box moves away.
        if (box && m.Msg == WM_MOVE) CloseUp(false);
    });
}

// The pointer is only compared and never read through. A press on the box, the popup, the inner
// list or its bars keeps the list open; anything else, null included, closes it without taking a
// row.
void TbsSkinComboBox::CancelModeFrom(const cl::TControl* pressed) {
    for (const cl::TControl* own : std::initializer_list<const cl::TControl*>{
             this, list_, &list_->ListBox(), &list_->VScrollBar(), &list_->HScrollBar(), &list_->Popup()})
        if (pressed == own) return;
    CloseUp(false);
}

void TbsSkinComboBox::CloseUp(bool take) {
    (void)CloseList(take);
}

// The list is shut before the first handler runs, so a handler that frees the
// box leaves nothing to finish.
bool TbsSkinComboBox::CloseList(bool take) {
    // False comes back only when a handler freed the box, and callers must then return without
    // touching it. A list already shut gives true and raises no OnCloseUp.
    SetAutoScroll(0);
    if (!list_->Shown()) return true;
    list_->HideList();
    dropDown_ = false;
    lbDown_ = false;
    Invalidate();
    const int index = list_->ItemIndex();
    // The index is checked against the present count, so a row that no longer exists is never
    // taken.
    const bool takes = take && index != -1 && index < Items().Count();
    // Opened at row 2, hovered to 5 and closed with Escape, the list goes back to 2. This calls
    // the list's own SetItemIndex, so the box raises no OnClick.
    if (!takes)
        list_->SetItemIndex(oldItemIndex_);
    else if (!TakeItem(index))
        return false;
    return cl::CallOut(cl::Survival{this}, OnCloseUp, this);
}

bool TbsSkinComboBox::TakeItem(int index) {
    const cl::Survival alive{this};
    if (edit_ != nullptr) {
        // In the edit style OnChange comes first, from SetEditText and only for a differing text,
        // and OnClick follows. Without an edit the order is OnClick, then Change.
        if (!SetEditText(Items().Get(index))) return false;
        edit_->SelectAll();
        return cl::CallOut(alive, OnClick, this);
    }
    text_ = Items().Get(index);
    Invalidate();
    if (!cl::CallOut(alive, OnClick, this)) return false;
    Change();
    return alive.Alive();
}

bool TbsSkinComboBox::PressFocusRefusedHere(UINT message) {
    if (edit_ == nullptr) return PressFocusRefused(*this, message);
    const bool press = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    if (!press || HasFocus() || !HandleAllocated()) return false;
    ::SetFocus(Handle());
    // Focus given to the box passes on to the edit through FocusChanged, so HasFocus, which counts
    // both, tells whether the press was refused.
    return !HasFocus();
}

// The combo box stands in front of its list's inner list: a press there
// captures the mouse for the combo box, so the move and release reach it.
bool TbsSkinComboBox::FilterListMessage(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
        // Both flags are needed: lbDown_ lets MouseMove follow the pointer, and wasInLB_ makes
        // MouseUp treat the release as the end of a choice.
        lbDown_ = true;
        wasInLB_ = true;
        SetCapture(Handle());
        return true;
    // These are swallowed so that the inner list does not act on them; a choice is made by the
    // box's MouseUp.
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return true;
    case WM_MOUSEACTIVATE:
        // Keeps the press from activating the popup, which would take the focus from the box and
        // close the list.
        m.Result = MA_NOACTIVATE;
        return true;
    case WM_MOUSEMOVE: {
        // Plain hovering, with no button held, marks the row as well; the message still goes on to
        // the inner list.
        const int index = list_->ListBox().ItemAtPos({GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)}, true);
        if (index >= 0 && index != list_->ItemIndex()) list_->SetItemIndex(index);
        return false;
    }
    default:
        return false;
    }
}

// While the press is held, the row under the pointer becomes the list's
// selection; above or below a list with a bar, after the pointer was in it,
// the list scrolls one row every kAutoScrollMs.
void TbsSkinComboBox::HoverList(cl::TPoint screen) {
    cl::TListBox& inner = list_->ListBox();
    const cl::TPoint p = inner.ScreenToClient(screen);
    const bool bar = list_->VScrollBar().Visible();
    // A press on the box starts outside the list. Without wasInLB_ the list would scroll as soon
    // as the pointer moved, before it had ever reached a row.
    if (p.Y < 0 && bar && wasInLB_) {
        SetAutoScroll(1);
        return;
    }
    if (p.Y > inner.Height() && bar && wasInLB_) {
        SetAutoScroll(2);
        return;
    }
    if (p.Y < 0 || p.Y > inner.Height()) return;
    // Back at the list's height the scrolling stops, even with the pointer off to one side; the
    // marked row then stays as it is.
    SetAutoScroll(0);
    if (p.X < 0 || p.X > inner.Width()) return;
    const int index = inner.ItemAtPos(p, true);
    if (index >= 0 && index != list_->ItemIndex()) list_->SetItemIndex(index);
    wasInLB_ = true;
}

void TbsSkinComboBox::SetAutoScroll(int mode) {
    // Mode 0 stands still, 1 goes up and 2 goes down. An unchanged mode must return here, or each
    // mouse move past the edge would restart the timer and hold off its tick.
    if (mode == autoScroll_) return;
    autoScroll_ = mode;
    if (!HandleAllocated()) return;
    KillTimer(Handle(), kAutoScrollTimer);
    if (mode != 0) SetTimer(Handle(), kAutoScrollTimer, kAutoScrollMs, nullptr);
}

void TbsSkinComboBox::AutoScrollTick() {
    const int index = list_->ItemIndex() + (autoScroll_ == 1 ? -1 : 1);
    // At the first or last row a tick does nothing; the timer runs on until the mode changes.
    if (index >= 0 && index < Items().Count()) list_->SetItemIndex(index);
}

void TbsSkinComboBox::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
    if (!alive) return;
    if (!HasFocus()) SetFocus();
    if (button != cl::mbLeft) return;
    buttonDown_ = ButtonRect().Contains({x, y});
    // A press on the box of an open list shuts it and must not go on to open it again.
    if (dropDown_) {
        CloseUp(false);
        return;
    }
    // A click that never reaches the list ends with wasInLB_ still false, so MouseUp leaves the
    // list open. Dragging into the list and letting go there chooses in one movement.
    wasInLB_ = false;
    lbDown_ = true;
    DropDown();
}

void TbsSkinComboBox::MouseMove(cl::TShiftState shift, int x, int y) {
    TbsSkinCustomControl::MouseMove(shift, x, y);
    SetButtonMouseIn(ButtonRect().Contains({x, y}));
    // The move comes in the box's coordinates even when the pointer is over the popup, so it is
    // handed on as a screen point.
    if (lbDown_ && dropDown_) HoverList(ClientToScreen({x, y}));
}

void TbsSkinComboBox::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    if (buttonDown_) {
        buttonDown_ = false;
        Invalidate();
    }
    if (lbDown_ && wasInLB_) {
        lbDown_ = false;
        ReleaseCapture();
        const cl::TPoint screen = ClientToScreen({x, y});
        // The window really under the pointer decides: a release on the scroll bar or outside the
        // popup closes the list and takes nothing.
        const HWND under = WindowFromPoint(POINT{screen.X, screen.Y});
        // A row is taken only with the focus in the box: a release over the
        // list while the focus stayed elsewhere takes nothing.
        if (!CloseList(under == list_->ListBox().Handle() && HasFocus())) return;
    } else {
        lbDown_ = false;
    }
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

void TbsSkinComboBox::KeyDown(WORD& key, cl::TShiftState shift) {
    const cl::Survival alive{this};
    TbsSkinCustomControl::KeyDown(key, shift);
    if (!alive) return;
    // Read after the base call, because a key handler may have changed or cleared the key.
    const std::optional<skinmodel::ComboKey> comboKey = ComboKeyOf(key);
    if (!comboKey) return;
    const skinmodel::ComboKeyState state{list_->ItemIndex(), Items().Count(), dropDownCount_, dropDown_};
    const skinmodel::ComboKeyAction action = skinmodel::ComboKeyDown(*comboKey, shift.Contains(cl::ssAlt), state);
    using Kind = skinmodel::ComboKeyAction::Kind;
    if (action.What == Kind::None) return;
    // The key is spent before the action, whose handlers may free the box.
    key = 0;
    switch (action.What) {
    case Kind::Select:
        SetItemIndex(action.Index);
        break;
    case Kind::CloseTake:
        CloseUp(true);
        break;
    case Kind::CloseDrop:
        CloseUp(false);
        break;
    case Kind::DropDown:
        DropDown();
        break;
    case Kind::None:
        break;
    }
}

void TbsSkinComboBox::KeyPress(char16_t& key) {
    const cl::Survival alive{this};
    TbsSkinCustomControl::KeyPress(key);
    // Control characters such as Enter, Escape and Backspace lie below the space and do not
    // search; neither does a key a handler cleared to 0.
    if (alive && key >= u' ') TypeLetter(key);
}

void TbsSkinComboBox::TypeLetter(char16_t key) {
    std::vector<cl::ustring> items;
    for (int i = 0; i < Items().Count(); ++i) items.push_back(Items().Get(i));
    const auto now = std::chrono::milliseconds(GetTickCount());
    const std::optional<int> found = typeToSelect_.KeyPress(key, now, items, list_->ItemIndex());
    if (found) SetItemIndex(*found);
}

void TbsSkinComboBox::Step(int by) {
    const int index = list_->ItemIndex() + by;
    if (index < 0 || index >= Items().Count()) return;
    // With the list open a step only moves the mark, which closing without taking undoes. With it
    // closed a step is a choice and raises the events.
    if (dropDown_) {
        list_->SetItemIndex(index);
    } else {
        SetItemIndex(index);
    }
}

void TbsSkinComboBox::FocusChanged(bool focused) {
    TbsSkinCustomControl::FocusChanged(focused);
    if (focused && edit_ != nullptr && edit_->HandleAllocated()) edit_->SetFocus();
    // The focus moves on to the edit while the list opens.
    if (!focused && edit_ == nullptr && !CloseList(false)) return;
    Invalidate();
}

void TbsSkinComboBox::EnabledChanged() {
    TbsSkinCustomControl::EnabledChanged();
    ApplyEditColor();
    Invalidate();
}

void TbsSkinComboBox::WndProc(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_GETDLGCODE:
        // While the list is open the box asks for all keys, so that Enter and Escape reach it and
        // do not press a dialog's default or cancel button.
        message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (dropDown_ ? DLGC_WANTALLKEYS : 0);
        return;
    case WM_MOUSEWHEEL:
        // In the edit style the wheel is handled by the hook on the edit, so stepping here as well
        // would be a second way to move.
        if (edit_ == nullptr) Step(GET_WHEEL_DELTA_WPARAM(message.WParam) > 0 ? -1 : 1);
        message.Result = 0;
        return;
    case WM_SIZE:
        TbsSkinCustomControl::WndProc(message);
        PlaceEdit();
        return;
    case WM_TIMER:
        TbsSkinCustomControl::WndProc(message);
        // A timer message already queued can still arrive after KillTimer, so the mode is asked
        // again.
        if (message.WParam == kAutoScrollTimer && autoScroll_ != 0) AutoScrollTick();
        return;
    case WM_CANCELMODE:
        TbsSkinCustomControl::WndProc(message);
        if (CloseList(false)) Invalidate();
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (PressFocusRefusedHere(message.Msg)) return;
        TbsSkinCustomControl::WndProc(message);
        return;
    case cl::CM_CANCELMODE:
        TbsSkinCustomControl::WndProc(message);
        CancelModeFrom(reinterpret_cast<const cl::TControl*>(message.LParam));
        return;
    default:
        TbsSkinCustomControl::WndProc(message);
    }
}

// --- the edit style

void TbsSkinComboBox::SetAutoComplete(bool value) noexcept {
    autoComplete_ = value;
    typeToSelect_.SetAutoComplete(value);
}

void TbsSkinComboBox::SetStyle(TbsComboBoxStyle value) {
    if (value == style_) return;
    style_ = value;
    if (value == TbsComboBoxStyle::Edit) {
        CreateEdit();
    } else {
        FreeEdit();
    }
    Invalidate();
}

void TbsSkinComboBox::SetNumEdit(bool value) {
    if (value == numEdit_) return;
    numEdit_ = value;
    if (edit_ == nullptr) return;
    // The two kinds of edit are different classes, so a change means a new control. The text
    // survives in text_, which CreateEdit puts back.
    FreeEdit();
    CreateEdit();
}

void TbsSkinComboBox::SetCharCase(cl::TEditCharCase value) {
    charCase_ = value;
    if (edit_ != nullptr) edit_->SetCharCase(value);
}

void TbsSkinComboBox::SetHideSelection(bool value) {
    hideSelection_ = value;
    if (edit_ != nullptr) edit_->SetHideSelection(value);
}

bool TbsSkinComboBox::Sorted() {
    return list_->ListBox().Sorted();
}

void TbsSkinComboBox::SetSorted(bool value) {
    list_->ListBox().SetSorted(value);
    Invalidate();
}

int TbsSkinComboBox::SelStart() {
    return edit_ != nullptr ? edit_->SelStart() : 0;
}

int TbsSkinComboBox::SelLength() {
    return edit_ != nullptr ? edit_->SelLength() : 0;
}

void TbsSkinComboBox::CreateEdit() {
    if (edit_ != nullptr) return;
    edit_ = numEdit_ ? new TbsSkinNumEdit(this) : new TbsCustomEdit(this);
    edit_->SetCharCase(charCase_);
    edit_->SetHideSelection(hideSelection_);
    // The box draws the frame and PlaceEdit sets the height, so the edit must bring neither of its
    // own.
    edit_->SetBorderStyle(cl::TBorderStyle::bsNone);
    edit_->SetAutoSize(false);
    edit_->SetParent(this);
    edit_->OnChange = [this](cl::TObject*) { EditChanged(); };
    edit_->OnEditCancelMode = [this](cl::TControl* pressed) { CancelModeFrom(pressed); };
    edit_->OnKeyDown = [this](cl::TObject*, WORD& key, cl::TShiftState shift) {
        cl::CallOutLast(OnKeyDown, this, key, shift);
    };
    edit_->OnKeyPress = [this](cl::TObject*, char16_t& key) { cl::CallOutLast(OnKeyPress, this, key); };
    edit_->OnKeyUp = [this](cl::TObject*, WORD& key, cl::TShiftState shift) {
        cl::CallOutLast(OnKeyUp, this, key, shift);
    };
    editHook_ =
        cl::WindowProcLink(this, edit_, [this](cl::TMessage& m, const cl::TWndMethod& next) { EditMessage(m, next); });
    // The tab stop moves on to the edit.
    edit_->SetTabStop(TabStop());
    // Restoring the text raises no OnChange as long as the edit takes it unaltered, since text_
    // already equals it.
    if (!SetEditText(text_)) return;
    ApplyEditLook();
    PlaceEdit();
    if (Focused()) edit_->SetFocus();
}

void TbsSkinComboBox::FreeEdit() {
    if (edit_ == nullptr) return;
    // Unhooked first: hiding a focused edit sends it WM_KILLFOCUS, which through EditMessage would
    // close the list and run handlers in the middle of the teardown.
    editHook_.Reset();
    edit_->SetVisible(false);
    delete edit_;
    edit_ = nullptr;
}

// The edit's font and colours: the element's font over the skin's text area
// (the edit then shows what lies behind it), or the default font on the
// default colour.
void TbsSkinComboBox::ApplyEditLook() {
    if (edit_ == nullptr) return;
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinComboBox>();
    // Starts from the default font each time, so that nothing of an earlier skin's font remains
    // when the new one sets none.
    edit_->Font().Assign(&DefaultFont());
    if (e != nullptr && UseSkinFont()) {
        edit_->Font().SetName(e->FontName);
        edit_->Font().SetStyle(e->FontStyle);
        edit_->Font().SetHeight(e->FontHeight);
    }
    ApplyEditColor();
    edit_->SetColor(defaultColor_);
    if (edit_->EditTransparent() != (e != nullptr)) edit_->SetEditTransparent(e != nullptr);
}

bool TbsSkinComboBox::HasFocus() {
    return Focused() || (edit_ != nullptr && edit_->HandleAllocated() && edit_->Focused());
}

cl::TColor TbsSkinComboBox::DisabledTextColor() const {
    if (!Binding().HasElement()) return cl::clGrayText;
    const auto* edit = skincore::SkinControlNamed<skincore::TbsDataSkinEditControl>(SkinData(), u"edit");
    return edit != nullptr ? edit->DisabledFontColor : cl::clGrayText;
}

void TbsSkinComboBox::ApplyEditColor() {
    if (edit_ == nullptr) return;
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinComboBox>();
    cl::TColor color = e != nullptr ? e->FontColor : DefaultFont().Color();
    // Disabled beats active. The active colour needs an active picture in the skin, the same
    // condition DrawSkinImage uses for the body, so that text and ground match.
    if (!Enabled())
        color = DisabledTextColor();
    else if (e != nullptr && !e->ActiveSkinRect.IsEmpty() && (mouseIn_ || HasFocus()))
        color = e->ActiveFontColor;
    edit_->Font().SetColor(color);
}

// Over the item area, as high as a line of its font, centred in it.
void TbsSkinComboBox::PlaceEdit() {
    if (edit_ == nullptr) return;
    const cl::TRect area = ItemRect();
    const int lineHeight = ScreenLineHeight(edit_->Font(), area.Height());
    // An area from 2 to 18 with a line height of 13 gives 2 + 8 - 6 = 4.
    const int top = area.Top + area.Height() / 2 - lineHeight / 2;
    edit_->SetBounds(area.Left, top, area.Width(), lineHeight);
}

bool TbsSkinComboBox::SetEditText(const cl::ustring& text) {
    const cl::Survival alive{this};
    // Tells EditChanged that the text comes from code, so it does not search the list for a prefix
    // and move the selection just made.
    settingEditText_ = true;
    edit_->SetText(text);
    if (!alive) return false;
    settingEditText_ = false;
    // Covers an edit that raised no change of its own. If it did, text_ already matches and
    // OnChange is not raised twice.
    if (text_ != edit_->Text()) EditChanged();
    return alive.Alive();
}

// Typing moves the list to the first item the text begins with (selected
// with auto-complete, else only brought into view); the text is the box's.
void TbsSkinComboBox::EditChanged() {
    const cl::ustring typed = edit_->Text();
    if (!settingEditText_ && !typed.empty()) {
        std::vector<cl::ustring> items;
        for (int i = 0; i < Items().Count(); ++i) items.push_back(Items().Get(i));
        if (const std::optional<int> found = skinmodel::FindItemPrefix(items, typed, -1)) {
            if (autoComplete_)
                list_->ListBox().SetItemIndex(*found);
            else
                list_->SetTopIndex(*found);
        }
    }
    // The same text can arrive both from the edit's event and from SetEditText; the second arrival
    // ends here.
    if (typed == text_) return;
    text_ = typed;
    cl::CallOutLast(OnChange, this);
}

void TbsSkinComboBox::CompleteEdit(unsigned key) {
    std::vector<cl::ustring> items;
    for (int i = 0; i < Items().Count(); ++i) items.push_back(Items().Get(i));
    const auto now = std::chrono::milliseconds(GetTickCount());
    const std::optional<skinmodel::Completion> found =
        completion_.KeyUp(key, edit_->Text(), now, items, list_->ItemIndex());
    if (!found) return;
    const cl::Survival alive{this};
    SetItemIndex(found->Index);
    if (!alive) return;
    // Replacing the text loses the edit's selection, so the completion's range is set after
    // SetItemIndex, and only if its handlers left the box alive.
    edit_->SetSelStart(found->SelStart);
    edit_->SetSelLength(found->SelLength);
}

unsigned TbsSkinComboBox::TextCharset() {
    const skincore::TbsSkinData* skin = SkinData();
    // The skin's string data, where there is any, decides the character set before the default
    // font does.
    if (skin != nullptr && skin->ResourceStrData() != nullptr) return skin->ResourceStrData()->CharSet();
    return DefaultFont().Charset();
}

void TbsSkinComboBox::EditKeyUp(cl::TMessage& m, const cl::TWndMethod& next) {
    const unsigned key = static_cast<unsigned>(m.WParam);
    const skinmodel::ComboKeyUpAction action = skinmodel::ComboEditKeyUp(key, m.Msg == WM_SYSKEYUP, TextCharset());
    if (action.ClearSelection && edit_ != nullptr) edit_->SetSelLength(0);
    const cl::Survival alive{this};
    next(m);
    if (!alive) return;
    // A composed character comes with whatever key the input method used.
    if (action.Complete && autoComplete_ && edit_ != nullptr) CompleteEdit(std::max(key, 0x30u));
}

void TbsSkinComboBox::EditStep(int by, bool commit) {
    const int index = list_->ItemIndex() + by;
    // Steps do not wrap around: past either end nothing happens. From no selection, index -1, a
    // step down reaches row 0.
    if (index < 0 || index >= Items().Count()) return;
    list_->SetItemIndex(index);
    // Without commit only the list's mark moves. With it the text follows, and OnClick comes after
    // any OnChange.
    if (!commit || !SetEditText(Items().Get(index))) return;
    edit_->SelectAll();
    cl::CallOutLast(OnClick, this);
}

void TbsSkinComboBox::EditMessage(cl::TMessage& m, const cl::TWndMethod& next) {
    switch (m.Msg) {
    case WM_KEYDOWN:
        EditKeyDown(m, next);
        return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        EditKeyUp(m, next);
        return;
    case WM_SETFOCUS:
        // The edit handles the message first, so that its focus state is up to date when the
        // colour is chosen.
        next(m);
        ApplyEditColor();
        Invalidate();
        return;
    case WM_KILLFOCUS: {
        const cl::Survival alive{this};
        next(m);
        if (!alive || !CloseList(false)) return;
        ApplyEditColor();
        Invalidate();
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // The list closes before the edit sees the press, and the press is dropped if a handler
        // freed the box, since the edit goes with it.
        if (CloseList(false)) next(m);
        return;
    case WM_MOUSEWHEEL:
        EditStep(GET_WHEEL_DELTA_WPARAM(m.WParam) > 0 ? -1 : 1, !dropDown_);
        m.Result = 0;
        return;
    default:
        next(m);
    }
}

void TbsSkinComboBox::EditKeyDown(cl::TMessage& m, const cl::TWndMethod& next) {
    switch (m.WParam) {
    case VK_UP:
    case VK_DOWN:
        // The arrows are spent here and never reach the edit, so they do not move its caret.
        EditStep(m.WParam == VK_UP ? -1 : 1, true);
        m.Result = 0;
        return;
    case VK_RETURN:
    case VK_ESCAPE:
        // Enter takes the marked row and Escape puts the old one back; with the list shut both
        // simply pass on to the edit.
        if (!CloseList(m.WParam == VK_RETURN)) return;
        break;
    case VK_PRIOR:
    case VK_NEXT:
        // On an open list the page keys move the mark without changing the text.
        if (dropDown_) {
            const skinmodel::ComboKeyState state{list_->ItemIndex(), Items().Count(), dropDownCount_, true};
            const skinmodel::ComboKeyAction action = skinmodel::ComboKeyDown(
                m.WParam == VK_PRIOR ? skinmodel::ComboKey::PageUp : skinmodel::ComboKey::PageDown, false, state);
            if (action.What == skinmodel::ComboKeyAction::Kind::Select) list_->SetItemIndex(action.Index);
        }
        break;
    default:
        break;
    }
    next(m);
}

void TbsSkinComboBox::DrawDefaultImage(skincore::TbsBitmap& target) {
    if (toolButtonStyle_)
        DrawDefaultToolButtonCombo(target, Face(), DefaultFont());
    else
        DrawDefaultCombo(target, Face(), DefaultFont(), defaultColor_);
}

// A skin without a tool-button element still gets a drawn box: the default
// tool-button look rather than an empty picture.
void TbsSkinComboBox::DrawSkinImage(skincore::TbsBitmap& target) {
    if (toolButtonStyle_) {
        if (!DrawSkinToolButtonCombo(target, SkinData(), Face(), DefaultFont(), UseSkinFont()))
            DrawDefaultToolButtonCombo(target, Face(), DefaultFont());
        return;
    }
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinComboBox>();
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    // A box free of the skin's size is drawn to its own height by a separate function; the path
    // below composes through the binding's sizing.
    if (!useSkinSize_ && e != nullptr && picture != nullptr) {
        DrawSkinComboAnySize(target, SkinData(), *e, *picture, Face(), DefaultFont(), UseSkinFont());
        return;
    }
    const bool active = e != nullptr && !e->ActiveSkinRect.IsEmpty() && (mouseIn_ || HasFocus());
    const cl::TRect body = active ? e->ActiveSkinRect : Binding().Sizing().Cut().SkinRect;
    // Without an element or a picture, or when composing fails, the box is drawn in the default
    // look, so the target does not stay unpainted.
    if (e == nullptr || picture == nullptr || !Binding().Compose(target, body, {Width(), Height()})) {
        DrawDefaultCombo(target, Face(), DefaultFont(), defaultColor_);
        return;
    }
    // Button, text and image go on last, over the composed body.
    DrawSkinComboParts(target, *e, *picture, Face(), DefaultFont(), UseSkinFont());
}

} // namespace skincontrols
