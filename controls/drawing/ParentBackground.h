// The background of a see-through control: its parent paints itself into the
// control's device context, shifted by the control's place in the parent.
#pragma once

#include "classlib/gui/graphics/Canvas.h"
#include "classlib/gui/window/WinControl.h"

namespace nx {

// Our own parents get the erase and paint messages with the DC; a platform
// window gets the erase message and the print-client request, since its paint
// handler ignores a DC passed with WM_PAINT.
void PaintParentBackground(cl::TWinControl& control, cl::TCanvas& canvas);

} // namespace nx
