// The background of a ribbon or application-menu page: a piece of a skin
// picture stretched or tiled over the client area, or a plain colour where the
// skin has no such piece.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"

#include <windows.h>

namespace skincore {
class TbsSkinPicture;
}

namespace skinforms {

void PaintPageFace(HDC dc, const cl::TRect& client, const skincore::TbsSkinPicture* picture, const cl::TRect& source,
                   bool stretch, cl::TColor fallback);

} // namespace skinforms
