/*
 * Keeps a bounded position and splits a control into two buttons. Both steps go through StepBy,
 * which tests the range in 64 bits before SetPosition stores the value and fires OnChange, so a
 * handler already reads the new position.
 */
#include "skin/controls/model/edits/UpDownPosition.h"

#include "classlib/core/components/CallOut.h"

namespace skinmodel {

void UpDownPosition::SetPosition(int value) {
    if (value > max_ || value < min_) return;
    position_ = value;
    cl::CallOutLast(OnChange);
}

void UpDownPosition::SetMin(int value) noexcept {
    min_ = value;
    if (position_ < min_) position_ = min_;
}

void UpDownPosition::SetMax(int value) noexcept {
    max_ = value;
    if (position_ > max_) position_ = max_;
}

// A step that would leave the range is ignored, also one past either end of
// the integers, which would otherwise wrap round to the other end.
void UpDownPosition::StepBy(long long delta) {
    const long long next = position_ + delta;
    if (next > max_ || next < min_) return;
    SetPosition(static_cast<int>(next));
}

void UpDownPosition::StepUp() {
    if (increment_ != 0) StepBy(increment_);
}

void UpDownPosition::StepDown() {
    // Widened before the minus sign, because negating the lowest int would overflow.
    if (increment_ != 0) StepBy(-static_cast<long long>(increment_));
}

UpDownButtons SplitUpDownButtons(cl::TSize size, UpDownOrientation orientation) noexcept {
    // The second half takes the spare pixel of an odd size: a height of 17 splits into 0..8 and
    // 8..17.
    if (orientation == UpDownOrientation::Vertical)
        return {cl::Rect(0, 0, size.cx, size.cy / 2), cl::Rect(0, size.cy / 2, size.cx, size.cy)};
    return {cl::Rect(size.cx / 2, 0, size.cx, size.cy), cl::Rect(0, 0, size.cx / 2, size.cy)};
}

namespace {

// Right and bottom edges count as inside.
bool UpDownEdgesIn(const cl::TRect& r, cl::TPoint p) noexcept {
    return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
}

} // namespace

int UpDownButtonAt(const UpDownButtons& buttons, cl::TPoint p) noexcept {
    if (UpDownEdgesIn(buttons.Up, p)) return 0;
    if (UpDownEdgesIn(buttons.Down, p)) return 1;
    return -1;
}

} // namespace skinmodel
