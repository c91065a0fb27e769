/*
 * Wraps the trackbar control and keeps its settings in fields, which ApplyAll sends to each new
 * window. With a window present, its thumb is the true position and position_ is the last one
 * seen. WndProc compares the two to detect moves by the user, while SetPosition compares before it
 * writes. Both report through Changed, which fires OnChange.
 */
#include "classlib/gui/comctrls/TTrackBar.h"

#include "classlib/core/components/CallOut.h"
#include <commctrl.h>

#include <algorithm>

namespace cl {

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 150, 45);
    SetTabStop(true);
    ExcludeControlStyle(csSetCaption);
}

TTrackBar::~TTrackBar() = default;

void TTrackBar::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = ustring(u"msctls_trackbar32");
    params.Caption.clear();
    params.Style |= TBS_AUTOTICKS | (orientation_ == trVertical ? TBS_VERT : TBS_HORZ);
}

void TTrackBar::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    ApplyAll();
}

// Needs a window. The range goes before the position, since the window limits the thumb to its
// range; FALSE holds back redrawing until the last message.
void TTrackBar::ApplyAll() {
    const HWND w = Handle();
    ::SendMessageW(w, TBM_SETRANGEMIN, FALSE, min_);
    ::SendMessageW(w, TBM_SETRANGEMAX, FALSE, max_);
    ::SendMessageW(w, TBM_SETTICFREQ, static_cast<WPARAM>(frequency_), 0);
    ::SendMessageW(w, TBM_SETLINESIZE, 0, lineSize_);
    ::SendMessageW(w, TBM_SETPAGESIZE, 0, pageSize_);
    ::SendMessageW(w, TBM_SETPOS, TRUE, position_);
}

void TTrackBar::DestroyWnd() {
    if (HandleAllocated()) position_ = static_cast<int>(::SendMessageW(Handle(), TBM_GETPOS, 0, 0));
    TWinControl::DestroyWnd();
}

void TTrackBar::SetMin(int value) {
    min_ = value;
    // A minimum above the maximum pulls the maximum up, so SetMin(20) on 0..10 gives 20..20.
    // SetPosition then brings position_ into the new range.
    max_ = std::max(max_, min_);
    if (HandleAllocated()) ApplyAll();
    SetPosition(position_);
}

void TTrackBar::SetMax(int value) {
    max_ = value;
    min_ = std::min(min_, max_);
    if (HandleAllocated()) ApplyAll();
    SetPosition(position_);
}

int TTrackBar::Position() {
    if (HandleAllocated()) position_ = static_cast<int>(::SendMessageW(Handle(), TBM_GETPOS, 0, 0));
    return position_;
}

void TTrackBar::SetPosition(int value) {
    value = std::clamp(value, min_, max_);
    // Must precede the assignment, because Position() overwrites position_ with the window's
    // value.
    const bool changed = value != Position();
    position_ = value;
    if (HandleAllocated()) ::SendMessageW(Handle(), TBM_SETPOS, TRUE, value);
    if (changed) Changed();
}

void TTrackBar::SetFrequency(int value) {
    // Zero and negative values become 1.
    frequency_ = std::max(value, 1);
    if (HandleAllocated()) ::SendMessageW(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(frequency_), 0);
}

void TTrackBar::SetLineSize(int value) {
    lineSize_ = value;
    if (HandleAllocated()) ::SendMessageW(Handle(), TBM_SETLINESIZE, 0, value);
}

void TTrackBar::SetPageSize(int value) {
    pageSize_ = value;
    if (HandleAllocated()) ::SendMessageW(Handle(), TBM_SETPAGESIZE, 0, value);
}

void TTrackBar::SetOrientation(TTrackBarOrientation value) {
    if (value == orientation_) return;
    orientation_ = value;
    // Swaps width and height, so 150 by 45 becomes 45 by 150 at the same corner. Direction is a
    // creation style, hence the new window.
    SetBounds(Left(), Top(), Height(), Width());
    RecreateWnd();
}

void TTrackBar::Changed() {
    cl::CallOutLast(OnChange, this);
}

void TTrackBar::WndProc(TMessage& m) {
    if (m.Msg == CN_HSCROLL || m.Msg == CN_VSCROLL) {
        // The window moved the thumb: report it once per new position.
        const int previous = position_;
        if (Position() != previous) Changed();
        m.Result = 0;
        return;
    }
    TWinControl::WndProc(m);
}

} // namespace cl
