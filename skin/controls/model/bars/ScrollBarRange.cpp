#include "skin/controls/model/bars/ScrollBarRange.h"

#include "skin/controls/model/BoundedInt.h"

#include "classlib/core/components/CallOut.h"

#include <algorithm>

namespace skinmodel {

namespace {

// The range may span every integer: its arithmetic runs in 64 bits and comes
// back into an int at the nearest end.
int RangeInt(long long value) noexcept {
    return BoundedInt(value);
}

} // namespace

int ScrollBarRange::Clamp(int value) const noexcept {
    const long long top = pageSize_ == 0 ? max_ : static_cast<long long>(max_) - pageSize_ + 1;
    if (value < min_) return min_;
    if (value > top) return RangeInt(top);
    return value;
}

void ScrollBarRange::SetPosition(int value) {
    const int clamped = Clamp(value);
    if (clamped == position_) return;
    position_ = clamped;
    cl::CallOutLast(OnChange);
}

void ScrollBarRange::StepBy(long long delta) {
    SetPosition(RangeInt(position_ + delta));
}

void ScrollBarRange::SetRange(int min, int max, int position, int pageSize) noexcept {
    min_ = min;
    max_ = max;
    // A negative page would let the position pass Max: it counts as none.
    pageSize_ = std::max(pageSize, 0);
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
        const long long fromMin = static_cast<long long>(value) - min_;
        if (fromMin < static_cast<long long>(pageSize_) + position_) position_ = RangeInt(fromMin - pageSize_ + 1);
        if (position_ < min_) position_ = min_;
    } else if (position_ > value) {
        position_ = value;
    }
}

bool ScrollBarRange::SetPageSize(int value) noexcept {
    if (value < 0) return false;
    if (static_cast<long long>(position_) + value > static_cast<long long>(max_) - min_ + 1) return false;
    pageSize_ = value;
    return true;
}

} // namespace skinmodel
