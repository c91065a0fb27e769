// The names the animation modules use for the skin bitmap types: the same
// classes, so both kinds of caller share one bitmap list and one routine table.
#pragma once

#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/bitmaps/TbsBitmapLink.h"

namespace skincore {

using TseColor = TbsColor;
using TseBitmap = TbsBitmap;
using TseBitmapLink = TbsBitmapLink;

} // namespace skincore
