#include "classlib/gui/graphics/TGraphicsObject.h"

#include "classlib/core/components/CallOut.h"
namespace cl {

void TGraphicsObject::Changed() {
    if (canvasHook_) canvasHook_();
    FreeHandle();
    cl::CallOutLast(OnChange);
}

void TGraphicsObject::ChangedKeepingHandle() {
    if (canvasHook_) canvasHook_();
    cl::CallOutLast(OnChange);
}

} // namespace cl
