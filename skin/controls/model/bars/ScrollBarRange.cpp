#include "skin/controls/model/bars/ScrollBarRange.h"

namespace skinmodel {

int ScrollBarRange::Clamp(int value) const noexcept {
    const int top = pageSize_ == 0 ? max_ : max_ - pageSize_ + 1;
    if (value < min_) return min_;
    if (value > top) return top;
    return value;
}

void ScrollBarRange::SetPosition(int value) {
    const int clamped = Clamp(value);
    if (clamped == position_) return;
    position_ = clamped;
    if (OnChange) OnChange();
}

void ScrollBarRange::SetRange(int min, int max, int position, int pageSize) noexcept {
    min_ = min;
    max_ = max;
    pageSize_ = pageSize;
    position_ = Clamp(position);
}

void ScrollBarRange::SetMin(int value) noexcept {
    min_ = value;
    if (position_ < min_) position_ = min_;
}

void ScrollBarRange::SetMax(int value) noexcept {
    max_ = value;
    if (pageSize_ != 0) {
        // Measured from Min, as the bar has always done.
        if (value - min_ < pageSize_ + position_) position_ = value - min_ - pageSize_ + 1;
        if (position_ < min_) position_ = min_;
    } else if (position_ > value) {
        position_ = value;
    }
}

bool ScrollBarRange::SetPageSize(int value) noexcept {
    if (position_ + value > max_ - min_ + 1) return false;
    pageSize_ = value;
    return true;
}

} // namespace skinmodel
