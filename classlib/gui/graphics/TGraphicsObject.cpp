/*
 * Orders change notification: the canvas hook runs before FreeHandle, while the old handle still
 * exists, and OnChange runs last.
 */
#include "classlib/gui/graphics/TGraphicsObject.h"

#include "classlib/core/components/CallOut.h"

namespace cl {

void TGraphicsObject::Changed() {
    CallOutKept(canvasHook_);
    FreeHandle();
    cl::CallOutLast(OnChange);
}

void TGraphicsObject::ChangedKeepingHandle() {
    CallOutKept(canvasHook_);
    cl::CallOutLast(OnChange);
}

} // namespace cl
