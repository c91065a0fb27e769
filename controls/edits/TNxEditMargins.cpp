/*
 * Stores the two text margins and applies a change by re-creating the edit's window, whose
 * CreateHandleDone then reads them back.
 */
#include "controls/edits/TNxEditMargins.h"

#include "controls/edits/TNxCustomEdit.h"

namespace nx {

void TNxEditMargins::SetLeft(int value) {
    left_ = value;
    Changed();
}

void TNxEditMargins::SetRight(int value) {
    right_ = value;
    Changed();
}

void TNxEditMargins::Assign(const cl::TPersistent* source) {
    if (const auto* other = dynamic_cast<const TNxEditMargins*>(source)) {
        left_ = other->left_;
        right_ = other->right_;
        // Called once after both values are in place, so the window is re-created once rather than
        // twice.
        Changed();
        return;
    }
    cl::TPersistent::Assign(source);
}

cl::TPersistent* TNxEditMargins::GetOwner() const {
    return owner_;
}

void TNxEditMargins::Changed() {
    if (owner_) owner_->RecreateWnd();
}

} // namespace nx
