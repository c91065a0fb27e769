// The two moves every composition is made of: a rectangle copy that scales by
// the nearest pixel when the sizes differ (no smoothing), and the one-axis tile
// walk whose last tile is cut, not scaled. Free functions over pixel views.
#pragma once

#include "skin/core/compose/SkinPixels.h"

namespace skincore {

// Copies src's srcRect into dstRect of dst, scaled to the nearest pixel when the
// sizes differ. Only target pixels inside clip and dst are written, and only
// from source pixels inside src; empty or inverted rectangles copy nothing.
void CopyPixels(const SkinPixels& dst, const cl::TRect& dstRect, const ConstSkinPixels& src, const cl::TRect& srcRect,
                const cl::TRect& clip);
void CopyPixels(const SkinPixels& dst, const cl::TRect& dstRect, const ConstSkinPixels& src, const cl::TRect& srcRect);

// The piece srcRect repeated along X from d0 to d1 (rows top..bottom of dst),
// each tile srcRect's width, the last one cut at d1; a piece of width 0 or a
// span that is not positive draws nothing.
void TilePixelsX(const SkinPixels& dst, int d0, int d1, int top, int bottom, const ConstSkinPixels& src,
                 const cl::TRect& srcRect);
// The same along Y from d0 to d1 (columns left..right of dst).
void TilePixelsY(const SkinPixels& dst, int d0, int d1, int left, int right, const ConstSkinPixels& src,
                 const cl::TRect& srcRect);

} // namespace skincore
