#include "classlib/gui/graphics/TGraphicsObject.h"

namespace cl {

void TGraphicsObject::Changed() {
    if (canvasHook_) canvasHook_();
    FreeHandle();
    if (OnChange) OnChange();
}

void TGraphicsObject::ChangedKeepingHandle() {
    if (canvasHook_) canvasHook_();
    if (OnChange) OnChange();
}

} // namespace cl
