/*
 * Takes the border off the scroll box and paints the parent's background where the base would
 * paint its own.
 */
#include "skin/adapter/dialogs/MessageTextBox.h"

#include "classlib/gui/window/ParentBackground.h"

namespace skinadapter {

MessageTextBox::MessageTextBox(cl::TComponent* owner) : cl::TScrollBox(owner) {
    SetBorderStyle(cl::TBorderStyle::bsNone);
}

void MessageTextBox::Paint() {
    cl::PaintParentBackground(*this, Canvas());
}

} // namespace skinadapter
