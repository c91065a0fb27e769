// Which controls are frozen, and by which freeze window: a control with a
// parent gets a child window of that parent, a form a topmost popup. The list
// owns the freeze windows and forgets a control that goes away while frozen.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/core/bitmaps/SeBitmap.h"

#include <windows.h>

#include <functional>

namespace cl {
class TControl;
}

namespace skincore {

class TseLockControl;

// Covers rect (the control's window coordinates) with a freeze window showing
// image (borrowed). Returns the window, or nullptr when the control is frozen
// already. A form's popup takes shape as its window region when one is given.
// A control's child window paints at once, pumping messages: made is told of
// the window before, so that a handler run there which frees or restores the
// caller takes the window away, and nullptr comes back when the window or the
// control went meanwhile.
TseLockControl* CreateFreezeWindow(cl::TControl& control, const cl::TRect& rect, TseBitmap* image, HRGN shape = nullptr,
                                   const std::function<void(TseLockControl*)>& made = {});
// Takes the control's freeze window away; the picture stays with its owner.
void RemoveFreezeWindow(cl::TControl& control);
// The control's freeze window, or nullptr.
TseLockControl* FreezeWindowOf(const cl::TControl& control);
int FrozenControlCount();

} // namespace skincore
