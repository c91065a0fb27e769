#include "skin/core/pixels/PlatformPixelRoutines.h"

namespace skincore {

// No device contexts here: the DC slots stay null.
void BindPlatformPixelRoutines(TbsPixelRoutines&) {}

bool AlphaBlendAvailable() {
    return false;
}

} // namespace skincore
