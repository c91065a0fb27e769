/*
 * Keeps range, step and position in fields that outlive the window of the common controls' up-down
 * class. Setters change the fields first and pass them on if a handle exists; each new window gets
 * them again from CreateHandleDone. A step by the user runs the other way: UDN_DELTAPOS asks
 * CanChange, then the scroll message brings the new number back into position_, into the
 * associate's text and out through Click.
 */
#include "classlib/gui/comctrls/TUpDown.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/text/StrUtils.h"

#include <commctrl.h>

#include <algorithm>

namespace cl {

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 17, 25);
    ExcludeControlStyle(csSetCaption);
    ExcludeControlStyle(csClickEvents);
    ExcludeControlStyle(csDoubleClicks);
}

TUpDown::~TUpDown() = default;

void TUpDown::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = ustring(u"msctls_updown32");
    params.Caption.clear();
    params.Style |= UDS_ARROWKEYS;
    if (orientation_ == udHorizontal) params.Style |= UDS_HORZ;
    if (wrap_) params.Style |= UDS_WRAP;
}

void TUpDown::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    ApplyRange();
}

// Range goes before position, because the window limits a position to the range it has at that
// moment. The single UDACCEL entry, starting at 0 seconds, keeps the step the same however long a
// button is held.
void TUpDown::ApplyRange() {
    if (!HandleAllocated()) return;
    ::SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min_), max_);
    UDACCEL accel{0, static_cast<UINT>(increment_)};
    ::SendMessageW(Handle(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    ::SendMessageW(Handle(), UDM_SETPOS32, 0, position_);
}

void TUpDown::SetMin(int value) {
    min_ = value;
    // Min may be greater than Max, and std::clamp needs its bounds in order. With Min 10 and Max
    // 0, a position of 15 becomes 10.
    position_ = std::clamp(position_, std::min(min_, max_), std::max(min_, max_));
    ApplyRange();
}

void TUpDown::SetMax(int value) {
    max_ = value;
    position_ = std::clamp(position_, std::min(min_, max_), std::max(min_, max_));
    ApplyRange();
}

void TUpDown::SetPosition(int value) {
    position_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (HandleAllocated()) ::SendMessageW(Handle(), UDM_SETPOS32, 0, position_);
    ShowInAssociate();
}

void TUpDown::SetIncrement(int value) {
    increment_ = std::max(value, 1);
    ApplyRange();
}

void TUpDown::SetWrap(bool value) {
    if (value == wrap_) return;
    wrap_ = value;
    // UDS_WRAP is put into the style by CreateParams, so the window is built again to take it.
    RecreateWnd();
}

void TUpDown::SetOrientation(TUDOrientation value) {
    if (value == orientation_) return;
    orientation_ = value;
    // Width and height change places, so 17 by 25 becomes 25 by 17.
    SetBounds(Left(), Top(), Height(), Width());
    RecreateWnd();
}

void TUpDown::SetAssociate(TWinControl* control) {
    // The old control's notification is given up before the new one is asked for; Notification
    // relies on it to clear associate_.
    if (associate_) associate_->RemoveFreeNotification(this);
    associate_ = control;
    if (!control) return;
    control->FreeNotification(this);
    // The arrows sit right beside the control, as tall as it is.
    if (Parent() == control->Parent())
        SetBounds(control->Left() + control->Width(), control->Top(), Width(), control->Height());
    ShowInAssociate();
}

void TUpDown::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == associate_) associate_ = nullptr;
}

void TUpDown::ShowInAssociate() {
    if (associate_) associate_->SetText(IntToStr(position_));
}

bool TUpDown::CanChange() {
    bool allow = true;
    cl::CallOutLast(OnChanging, this, allow);
    return allow;
}

void TUpDown::Click(TUDBtnType button) {
    cl::CallOutLast(OnClick, this, button);
}

void TUpDown::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CN_NOTIFY:
        HandleNotify(m);
        return;
    case CN_HSCROLL:
    case CN_VSCROLL:
        HandleScroll(TWMScroll{m});
        return;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

void TUpDown::HandleNotify(TMessage& m) {
    const auto* header = reinterpret_cast<NMHDR*>(m.LParam);
    if (header->code != UDN_DELTAPOS) return;
    const auto* delta = reinterpret_cast<const NMUPDOWN*>(m.LParam);
    lastDelta_ = delta->iDelta;
    // A nonzero result makes the window drop the step, so a refusal answers TRUE.
    m.Result = CanChange() ? FALSE : TRUE;
}

void TUpDown::HandleScroll(TWMScroll message) {
    // The window has moved its position and reports the end of the step.
    if (message.ScrollCode() != SB_THUMBPOSITION) return;
    position_ = static_cast<int>(::SendMessageW(Handle(), UDM_GETPOS32, 0, 0));
    ShowInAssociate();
    // The scroll message does not tell the direction, so it comes from the delta kept by
    // HandleNotify.
    Click(lastDelta_ > 0 ? btNext : btPrev);
}

} // namespace cl
