// The non-client frame of the plain edits: the themed edit frame where visual
// styles are active and the control has a single border, or a frame in the
// control's colour for a border width of its own.
#pragma once

#include "classlib/gui/window/TWinControl.h"

namespace nx {

// True when the frame was painted (the platform's frame is then skipped).
bool PaintEditBorder(cl::TWinControl& control, bool singleBorder);

} // namespace nx
