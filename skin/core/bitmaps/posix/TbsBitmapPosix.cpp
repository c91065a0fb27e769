#include "skin/core/bitmaps/TbsBitmap.h"

namespace skincore {

// Without a platform there are no canvases and no platform picture classes.

void TbsBitmap::CanvasDeleter::operator()(cl::TCanvas*) const noexcept {}

void TbsBitmap::RetargetCanvas() noexcept {}

bool TbsBitmap::AssignFromPlatform(const cl::TPersistent*) {
    return false;
}

bool TbsBitmap::AssignToPlatform(cl::TPersistent*) const {
    return false;
}

} // namespace skincore
