/*
 * Leaves the Tab order and answers every focus query with false.
 */
#include "app/main/UnfocusedButton.h"

namespace zyr {

UnfocusedButton::UnfocusedButton(cl::TComponent* owner) : nx::TNxButton(owner) {
    SetTabStop(false);
}

bool UnfocusedButton::CanFocus() {
    return false;
}

} // namespace zyr
