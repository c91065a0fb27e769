// Window regions of skin masks as platform regions, owned by the caller (a
// control hands them to SetWindowRgn, which takes them over). Each region is
// made by one region-from-data call over the run list, however long it is.
#pragma once

#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinPixels.h"

#include <vector>

namespace skincore {

// The union of the rectangles; no region for an empty list.
cl::UniqueRegion RegionFromRects(const std::vector<cl::TRect>& rects);
// The region of the whole mask at (0, 0); no region for an empty mask.
cl::UniqueRegion BitmapToRegion(const ConstSkinPixels& mask);
// The same for a platform bitmap, read through a 24-bit copy.
cl::UniqueRegion BitmapToRegion(HBITMAP mask);
// The element's window region at aw x ah; none when the size is below the
// corners or the new client rectangle is empty.
cl::UniqueRegion CreateSkinRegion(const TbsSkinDivision& stored, const TbsSkinDivision& fresh,
                                  const ConstSkinPixels& mask, int aw, int ah);

} // namespace skincore
