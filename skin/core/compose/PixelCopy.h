// The two moves every composition is made of: a rectangle copy that scales by
// the nearest pixel when the sizes differ (no smoothing), and the one-axis tile
// walk whose last tile is cut, not scaled. Free functions over pixel views.
// Rectangles and spans may lie anywhere, past the int range too: only target
// pixels are visited.
#pragma once

#include "skin/core/compose/SkinPixels.h"
#include "skin/core/pixels/WideRect.h"

#include <cstdint>

namespace skincore {

// Copies src's srcRect into dstRect of dst, scaled to the nearest pixel when the
// sizes differ. Only target pixels inside clip and dst are written, and only
// from source pixels inside src; empty or inverted rectangles copy nothing.
void CopyPixels(const SkinPixels& dst, const WideRect& dstRect, const ConstSkinPixels& src, const WideRect& srcRect,
                const WideRect& clip);
void CopyPixels(const SkinPixels& dst, const WideRect& dstRect, const ConstSkinPixels& src, const WideRect& srcRect);

// The piece srcRect repeated along X from d0 to d1 (rows top..bottom of dst),
// each tile srcRect's width, the last one cut at d1; a piece of width 0 or a
// span that is not positive draws nothing.
void TilePixelsX(const SkinPixels& dst, std::int64_t d0, std::int64_t d1, std::int64_t top, std::int64_t bottom,
                 const ConstSkinPixels& src, const WideRect& srcRect);
// The same along Y from d0 to d1 (columns left..right of dst).
void TilePixelsY(const SkinPixels& dst, std::int64_t d0, std::int64_t d1, std::int64_t left, std::int64_t right,
                 const ConstSkinPixels& src, const WideRect& srcRect);

} // namespace skincore
