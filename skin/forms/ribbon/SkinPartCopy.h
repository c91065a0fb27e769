// A part of a skin picture copied as it is onto a composed bitmap, leaving out
// the pixels of the skin's transparent colour when it asks for that: the
// ribbon's MDI buttons and tab dividers and the application menu's size grip.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"

namespace cl {
class PixelBuffer;
}

namespace skincore {
class TbsBitmap;
}

namespace skinforms {

// source: the part of picture; at: where its top-left goes in target.
// Pixels outside target are skipped.
void CopySkinPart(skincore::TbsBitmap& target, cl::TPoint at, const cl::PixelBuffer& picture, const cl::TRect& source,
                  bool keyed, cl::TColor key);

} // namespace skinforms
