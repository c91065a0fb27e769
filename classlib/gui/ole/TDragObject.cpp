/*
 * Supplies the default drag behaviour and counts nested hides, so DragImageHidden and
 * DragImageShown run only for the outermost pair.
 */
#include "classlib/gui/ole/TDragObject.h"

namespace cl {

TCursor TDragObject::GetDragCursor(bool accepted, int, int) {
    return accepted ? crDrag : crNoDrop;
}

void TDragObject::HideDragImage() {
    if (hideCount_++ == 0) DragImageHidden();
}

void TDragObject::ShowDragImage() {
    if (hideCount_ == 0) return;
    if (--hideCount_ == 0) DragImageShown();
}

void TDragObject::Finished(TControl*, int, int, bool) {}

} // namespace cl
