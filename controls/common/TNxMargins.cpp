/*
 * Adds right and bottom to the inherited left and top, and reports through the same DoChange.
 */
#include "controls/common/TNxMargins.h"

namespace nx {

void TNxMargins::SetRight(int value) {
    right_ = value;
    DoChange();
}

void TNxMargins::SetBottom(int value) {
    bottom_ = value;
    DoChange();
}

cl::TRect TNxMargins::AsRect(int width, int height) const noexcept {
    // With the default margins an area of 100 by 50 gives (9, 5, 92, 46).
    return cl::Rect(Left(), Top(), width - right_, height - bottom_);
}

void TNxMargins::SetRect(int left, int top, int right, int bottom) {
    // One notification for the four values: the owner realigns once.
    const NotifyEvent change = std::move(OnChange);
    // SetLeft and SetTop each notify, so they run while the handler is out.
    OnChange = nullptr;
    SetLeft(left);
    SetTop(top);
    OnChange = change;
    right_ = right;
    bottom_ = bottom;
    DoChange();
}

void TNxMargins::Assign(const cl::TPersistent* source) {
    if (const auto* other = dynamic_cast<const TNxMargins*>(source)) {
        SetRect(other->Left(), other->Top(), other->right_, other->bottom_);
        return;
    }
    // A source that is only a TNxIndent can still set left and top; right and bottom stay.
    TNxIndent::Assign(source);
}

} // namespace nx
