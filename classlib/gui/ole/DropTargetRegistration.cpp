/*
 * Registers the window on construction; a failure throws from the constructor, so the destructor
 * only revokes a registration that succeeded.
 */
#include "classlib/gui/ole/DropTargetRegistration.h"

#include "classlib/gui/ole/OleCheck.h"

#include <ole2.h>

namespace cl {

DropTargetRegistration::DropTargetRegistration(HWND window, IDropTarget* target) : window_(window) {
    OleCheck(::RegisterDragDrop(window, target));
}

DropTargetRegistration::~DropTargetRegistration() {
    ::RevokeDragDrop(window_);
}

} // namespace cl
