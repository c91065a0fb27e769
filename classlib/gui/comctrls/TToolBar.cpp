/*
 * Keeps a record of each button in buttons_ and mirrors it into the toolbar window, whose buttons
 * carry the command id FirstCommand + index. Buttons can be added and changed before a window
 * exists; CreateHandleDone then adds them all, and does so again after the window is remade. A
 * click comes back as CN_COMMAND, is turned into an index by WndProc and goes through ButtonClick
 * to OnButtonClick. Check states can change in the window alone, so DestroyWnd copies them back.
 */
#include "classlib/gui/comctrls/TToolBar.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/WinGeometry.h"

#include <commctrl.h>

namespace cl {

namespace {

// Command ids of the buttons: their index above this base.
constexpr int FirstCommand = 1000;

} // namespace

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner), images_(*this) {
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
    ExcludeControlStyle(csSetCaption);
    // Runs ApplyImages when the image list reference reports a change; without a window that call
    // does nothing, and CreateHandleDone repeats it.
    images_.OnChange = [this] { ApplyImages(); };
}

TToolBar::~TToolBar() = default;

void TToolBar::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = ustring(u"ToolbarWindow32");
    params.Caption.clear();
    // Our layout places the bar; the window must not move itself.
    params.Style |= TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (showCaptions_) params.Style |= TBSTYLE_LIST;
}

// The order matters: the window must know the size of TBBUTTON before it is given a button, and
// the image list is set before buttons that refer to it. Buttons are then added in index order, so
// window positions match buttons_.
void TToolBar::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    ::SendMessageW(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    ::SendMessageW(Handle(), TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
    ApplyImages();
    for (int i = 0; i < ButtonCount(); ++i) AddWindowButton(i);
}

// A user's click toggles a check button only in the window, so its state is saved before the
// handle goes. Enabled needs no such copy, as SetButtonEnabled writes the record too.
void TToolBar::DestroyWnd() {
    if (HandleAllocated())
        for (int i = 0; i < ButtonCount(); ++i) buttons_[static_cast<size_t>(i)].Down = ButtonDown(i);
    TWinControl::DestroyWnd();
}

void TToolBar::ApplyImages() {
    if (!HandleAllocated()) return;
    TCustomImageList* images = images_.Get();
    ::SendMessageW(Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
    Invalidate();
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    images_.Notification(component, operation);
}

void TToolBar::CheckIndex(int index) const {
    if (index < 0 || index >= ButtonCount()) RaiseListIndexError(index);
}

// Appends one button built from its record, so it must be called in index order. Button 3 gets
// command id 1003.
void TToolBar::AddWindowButton(int index) {
    const Button& b = buttons_[static_cast<size_t>(index)];
    TBBUTTON button{};
    // A negative image index means no image. For a separator this field is a width, not an image.
    button.iBitmap = b.Style == tbsSeparator ? 0 : (b.ImageIndex >= 0 ? b.ImageIndex : I_IMAGENONE);
    button.idCommand = FirstCommand + index;
    // Enabled and down are separate bits, so a disabled check button can still be down.
    button.fsState = static_cast<BYTE>((b.Enabled ? TBSTATE_ENABLED : 0) | (b.Down ? TBSTATE_CHECKED : 0));
    button.fsStyle =
        static_cast<BYTE>(b.Style == tbsSeparator ? BTNS_SEP
                                                  : (b.Style == tbsCheck ? BTNS_CHECK : BTNS_BUTTON) | BTNS_AUTOSIZE |
                                                        (showCaptions_ ? BTNS_SHOWTEXT : 0));
    button.iString = b.Style == tbsSeparator ? 0 : reinterpret_cast<INT_PTR>(b.Caption.c_str());
    ::SendMessageW(Handle(), TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
    ::SendMessageW(Handle(), TB_AUTOSIZE, 0, 0);
}

int TToolBar::AddButton(const ustring& caption, int imageIndex, TToolButtonStyle style) {
    buttons_.push_back(Button{caption, imageIndex, style, true, false});
    const int index = ButtonCount() - 1;
    if (HandleAllocated()) AddWindowButton(index);
    return index;
}

const ustring& TToolBar::ButtonCaption(int index) const {
    CheckIndex(index);
    return buttons_[static_cast<size_t>(index)].Caption;
}

bool TToolBar::ButtonEnabled(int index) {
    CheckIndex(index);
    if (!HandleAllocated()) return buttons_[static_cast<size_t>(index)].Enabled;
    return ::SendMessageW(Handle(), TB_ISBUTTONENABLED, static_cast<WPARAM>(FirstCommand + index), 0) != 0;
}

void TToolBar::SetButtonEnabled(int index, bool value) {
    CheckIndex(index);
    // The record is written even when a window exists, so that a remade window starts with the
    // same state.
    buttons_[static_cast<size_t>(index)].Enabled = value;
    if (HandleAllocated())
        ::SendMessageW(Handle(), TB_ENABLEBUTTON, static_cast<WPARAM>(FirstCommand + index), MAKELONG(value, 0));
}

bool TToolBar::ButtonDown(int index) {
    CheckIndex(index);
    if (!HandleAllocated()) return buttons_[static_cast<size_t>(index)].Down;
    return ::SendMessageW(Handle(), TB_ISBUTTONCHECKED, static_cast<WPARAM>(FirstCommand + index), 0) != 0;
}

void TToolBar::SetButtonDown(int index, bool value) {
    CheckIndex(index);
    buttons_[static_cast<size_t>(index)].Down = value;
    if (HandleAllocated())
        ::SendMessageW(Handle(), TB_CHECKBUTTON, static_cast<WPARAM>(FirstCommand + index), MAKELONG(value, 0));
}

// TB_GETITEMRECT takes the button's position, not its command id, so FirstCommand is not added
// here.
TRect TToolBar::ButtonRect(int index) {
    CheckIndex(index);
    RECT r{};
    ::SendMessageW(Handle(), TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return FromRECT(r);
}

void TToolBar::SetShowCaptions(bool value) {
    if (value == showCaptions_) return;
    showCaptions_ = value;
    // Captions affect both the window style and each button's style; a new window applies both
    // from the records.
    RecreateWnd();
}

void TToolBar::ButtonClick(int index) {
    cl::CallOutLast(OnButtonClick, this, index);
}

void TToolBar::WndProc(TMessage& m) {
    if (m.Msg == CN_COMMAND) {
        // A button click, reflected by the parent.
        const int index = static_cast<int>(LOWORD(m.WParam)) - FirstCommand;
        // Id 1002 gives index 2, while 999 gives -1 and is ignored. In either case the message
        // ends here and the base class does not see it.
        if (index >= 0 && index < ButtonCount()) ButtonClick(index);
        return;
    }
    TWinControl::WndProc(m);
}

} // namespace cl
