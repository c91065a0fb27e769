// The range, position and page of a scroll bar and the rule that keeps the
// position inside them; owners drive it with SetRange and SimplySetPosition
// (silent), the bar's own clicks and drags with SetPosition (OnChange).
#pragma once

#include "classlib/core/components/EventHandler.h"

#include <functional>

namespace skinmodel {

class ScrollBarRange {
public:
    cl::EventHandler<void()> OnChange{u"OnChange"};

    int Min() const noexcept { return min_; }
    int Max() const noexcept { return max_; }
    int Position() const noexcept { return position_; }
    int PageSize() const noexcept { return pageSize_; }
    int SmallChange() const noexcept { return smallChange_; }
    int LargeChange() const noexcept { return largeChange_; }

    // Without a page: Min .. Max; with one: Min .. Max - PageSize + 1, the
    // lower bound tested first (an inverted range yields the upper one).
    int Clamp(int value) const noexcept;

    // Fires OnChange when the clamped value differs.
    void SetPosition(int value);
    void SimplySetPosition(int value) noexcept { position_ = Clamp(value); }
    // SetPosition by a step from the position; a step past either end of the
    // integers stops there.
    void StepBy(long long delta);
    // The page is taken unchecked, but a negative one counts as none; the
    // position is clamped; no OnChange.
    void SetRange(int min, int max, int position, int pageSize) noexcept;
    void SetMin(int value) noexcept;
    void SetMax(int value) noexcept;
    // Refused (false) when negative or when the page would reach past the
    // range from the current position.
    bool SetPageSize(int value) noexcept;
    void SetSmallChange(int value) noexcept { smallChange_ = value; }
    void SetLargeChange(int value) noexcept { largeChange_ = value; }

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int pageSize_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
};

} // namespace skinmodel
