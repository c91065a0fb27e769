// The process-wide list of every skin bitmap that holds pixels, so that drawing
// onto a device context can tell that the DC belongs to another skin bitmap and
// draw pixel to pixel instead. Bitmaps enter and leave it themselves; the list
// owns none of them. User-interface thread only.
#pragma once

#include "skin/core/bitmaps/NativeHandles.h"

#include <vector>

namespace skincore {

class TbsBitmap;

const std::vector<TbsBitmap*>& BitmapList();
// The first listed bitmap whose DC is dc; nullptr for a null dc or none.
TbsBitmap* FindBitmapByDC(NativeDC dc);

namespace bitmap_list {
// Adds the bitmap unless it is listed already.
void Register(TbsBitmap* bitmap);
void Unregister(TbsBitmap* bitmap);
} // namespace bitmap_list

} // namespace skincore
