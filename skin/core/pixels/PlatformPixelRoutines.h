// The platform's part of the pixel routine table: drawing onto device contexts,
// reading a DC's DIB, and the optional msimg32 entries.
#pragma once

#include "skin/core/pixels/PixelRoutines.h"

namespace skincore {

void BindPlatformPixelRoutines(TbsPixelRoutines& routines);

} // namespace skincore
