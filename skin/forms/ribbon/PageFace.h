// The background of a ribbon or application-menu page: a piece of a skin
// picture stretched or tiled over the client area, or a plain colour where the
// skin has no such piece.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "skin/core/ini/SkinKeywords.h"

#include <windows.h>

namespace skincore {
class TbsBitmap;
class TbsSkinPicture;
} // namespace skincore

namespace skinforms {

// The source piece of the picture over the whole face: stretched by type
// (whole; to the face's height at its own width, repeated across; to the
// face's width at its own height, repeated down), or tiled from the top-left.
void LayPageFace(skincore::TbsBitmap& face, const skincore::TbsSkinPicture& picture, const cl::TRect& source,
                 bool stretch, skincore::TbsStretchType type);

void PaintPageFace(HDC dc, const cl::TRect& client, const skincore::TbsSkinPicture* picture, const cl::TRect& source,
                   bool stretch, skincore::TbsStretchType type, cl::TColor fallback);

} // namespace skinforms
