/*
 * Wraps the system date and time field and keeps value_ as a copy that outlives the window.
 * Without a window, SetDateTime and DateTime work on the copy alone; CreateHandleDone loads it
 * into a new window, and DestroyWnd reads it back before the old one goes. A change by the user
 * updates the copy first and then calls Change.
 */
#include "classlib/gui/comctrls/TDateTimePicker.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/comctrls/CommonControlClasses.h"

#include <commctrl.h>

namespace cl {

TDateTimePicker::TDateTimePicker(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 186, 21);
    SetTabStop(true);
    ExcludeControlStyle(csSetCaption);
    ::GetLocalTime(&value_);
}

TDateTimePicker::~TDateTimePicker() = default;

void TDateTimePicker::CreateParams(TCreateParams& params) {
    // The date classes must be registered before a window of the class named below can be created.
    RegisterCommonControlClasses(ICC_DATE_CLASSES);
    TWinControl::CreateParams(params);
    params.SuperclassName = ustring(u"SysDateTimePick32");
    params.Caption.clear();
    params.Style |= kind_ == dtkTime ? DTS_TIMEFORMAT : DTS_SHORTDATEFORMAT;
}

void TDateTimePicker::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    ::SendMessageW(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&value_));
}

void TDateTimePicker::DestroyWnd() {
    if (HandleAllocated()) value_ = DateTime();
    TWinControl::DestroyWnd();
}

void TDateTimePicker::SetKind(TDateTimeKind value) {
    if (value == kind_) return;
    kind_ = value;
    // The format is a window style set in CreateParams, so a switch needs a new window.
    RecreateWnd();
}

SYSTEMTIME TDateTimePicker::DateTime() {
    if (HandleAllocated()) ::SendMessageW(Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&value_));
    return value_;
}

void TDateTimePicker::SetDateTime(const SYSTEMTIME& value) {
    value_ = value;
    if (HandleAllocated()) ::SendMessageW(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&value_));
}

void TDateTimePicker::Change() {
    cl::CallOutLast(OnChange, this);
}

void TDateTimePicker::WndProc(TMessage& m) {
    if (m.Msg == CN_NOTIFY) {
        if (reinterpret_cast<NMHDR*>(m.LParam)->code == DTN_DATETIMECHANGE) {
            value_ = reinterpret_cast<NMDATETIMECHANGE*>(m.LParam)->st;
            Change();
        }
        return;
    }
    TWinControl::WndProc(m);
}

} // namespace cl
