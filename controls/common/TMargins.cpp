/*
 * Stores two distances and sends each real change through Update to OnUpdate, with this object as
 * the sender.
 */
#include "controls/common/TMargins.h"

#include "classlib/core/components/CallOut.h"
namespace nx {

void TMargins::SetHorizontal(int value) {
    if (value == horizontal_) return;
    horizontal_ = value;
    Update();
}

void TMargins::SetVertical(int value) {
    if (value == vertical_) return;
    vertical_ = value;
    Update();
}

void TMargins::Assign(const cl::TPersistent* source) {
    if (const auto* other = dynamic_cast<const TMargins*>(source)) {
        // Up to two notifications: the first handler call still sees the old vertical value.
        SetHorizontal(other->horizontal_);
        SetVertical(other->vertical_);
        return;
    }
    cl::TPersistent::Assign(source);
}

void TMargins::Update() {
    cl::CallOutLast(OnUpdate, this);
}

} // namespace nx
