/*
 * Keeps range, step and position in fields so that they outlive the window of the progress
 * control. The setters store a value and send it on if a window exists; CreateHandleDone sends the
 * stored values to each new window. While a window exists it holds the current position, since
 * StepIt and StepBy change it only there, so Position and DestroyWnd read it back.
 */
#include "classlib/gui/comctrls/TProgressBar.h"

#include <commctrl.h>

#include <algorithm>

namespace cl {

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 150, 16);
    ExcludeControlStyle(csSetCaption);
}

TProgressBar::~TProgressBar() = default;

void TProgressBar::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = ustring(u"msctls_progress32");
    params.Caption.clear();
    if (orientation_ == pbVertical) params.Style |= PBS_VERTICAL;
    if (smooth_) params.Style |= PBS_SMOOTH;
}

// The range goes before the position because the window limits a position to its current range:
// 150 of 0..200 would end at 100 under the control's default 0..100.
void TProgressBar::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    ::SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(min_), max_);
    ::SendMessageW(Handle(), PBM_SETSTEP, static_cast<WPARAM>(step_), 0);
    ::SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position_), 0);
}

void TProgressBar::DestroyWnd() {
    // Read before the base call, while the handle can still be asked.
    if (HandleAllocated()) position_ = static_cast<int>(::SendMessageW(Handle(), PBM_GETPOS, 0, 0));
    TWinControl::DestroyWnd();
}

void TProgressBar::SetRange(int min, int max) {
    min_ = min;
    // std::clamp needs min_ <= max_, so an inverted range collapses: SetRange(50, 20) gives 50..50
    // and position 50.
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
    if (HandleAllocated()) ::SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(min_), max_);
}

int TProgressBar::Position() {
    if (HandleAllocated()) position_ = static_cast<int>(::SendMessageW(Handle(), PBM_GETPOS, 0, 0));
    return position_;
}

void TProgressBar::SetPosition(int value) {
    position_ = std::clamp(value, min_, max_);
    if (HandleAllocated()) ::SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position_), 0);
}

void TProgressBar::SetStep(int value) {
    step_ = value;
    if (HandleAllocated()) ::SendMessageW(Handle(), PBM_SETSTEP, static_cast<WPARAM>(step_), 0);
}

void TProgressBar::StepIt() {
    ::SendMessageW(Handle(), PBM_STEPIT, 0, 0);
}

void TProgressBar::StepBy(int delta) {
    ::SendMessageW(Handle(), PBM_DELTAPOS, static_cast<WPARAM>(delta), 0);
}

void TProgressBar::SetOrientation(TProgressBarOrientation value) {
    if (value == orientation_) return;
    orientation_ = value;
    // CreateParams turns the orientation into a window style, so a new window is made.
    RecreateWnd();
}

void TProgressBar::SetSmooth(bool value) {
    if (value == smooth_) return;
    smooth_ = value;
    RecreateWnd();
}

} // namespace cl
