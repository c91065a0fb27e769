/*
 * Keeps a left and a top value, with DoChange as the one way out to the owner's handler.
 */
#include "controls/common/TNxIndent.h"

#include "classlib/core/components/CallOut.h"
namespace nx {

void TNxIndent::SetLeft(int value) {
    left_ = value;
    DoChange();
}

void TNxIndent::SetTop(int value) {
    top_ = value;
    DoChange();
}

void TNxIndent::Assign(const cl::TPersistent* source) {
    if (const auto* other = dynamic_cast<const TNxIndent*>(source)) {
        // Written directly, not through the setters, so the handler runs once with both values in
        // place.
        left_ = other->left_;
        top_ = other->top_;
        DoChange();
        return;
    }
    cl::TPersistent::Assign(source);
}

void TNxIndent::DoChange() {
    cl::CallOutLast(OnChange, this);
}

} // namespace nx
