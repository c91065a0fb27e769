// The reversed-arrow cursor the edits show over their information box: an
// arrow pointing up and to the right, drawn here in code, registered with the
// screen (which owns it) under one id.
#pragma once

#include "classlib/gui/window/TControl.h"

namespace nx {

constexpr cl::TCursor crReversedArrow = 1000;

// Registers the cursor with the screen once; later calls do nothing.
void RegisterReversedArrowCursor();

} // namespace nx
