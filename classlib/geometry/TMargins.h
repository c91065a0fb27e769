// The space an aligned control keeps around itself when AlignWithMargins is on
// (3 pixels on each side unless set). OnChange asks the parent to realign.
#pragma once

#include "classlib/core/components/CallOut.h"

#include <functional>

namespace cl {

class TMargins {
public:
    int Left() const noexcept { return left_; }
    int Top() const noexcept { return top_; }
    int Right() const noexcept { return right_; }
    int Bottom() const noexcept { return bottom_; }
    void SetLeft(int value) { Set(left_, value); }
    void SetTop(int value) { Set(top_, value); }
    void SetRight(int value) { Set(right_, value); }
    void SetBottom(int value) { Set(bottom_, value); }
    void SetBounds(int left, int top, int right, int bottom) {
        left_ = left;
        top_ = top;
        right_ = right;
        bottom_ = bottom;
        CallOutLast(OnChange);
    }

    cl::EventHandler<void()> OnChange{u"OnChange"};

private:
    void Set(int& field, int value) {
        if (field == value) return;
        field = value;
        CallOutLast(OnChange);
    }

    int left_ = 3;
    int top_ = 3;
    int right_ = 3;
    int bottom_ = 3;
};

} // namespace cl
