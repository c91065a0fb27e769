// The four border bands of a skin element at a new size, one picture each: the
// form's border images (from the skin picture) and the mask bands a window
// region is built from. Sizes first (a band of empty size is not produced and
// its picture is left as it was), then the drawing into a view of that size.
#pragma once

#include "skin/core/compose/SkinPixels.h"
#include "skin/core/compose/TbsNinePieceCut.h"

namespace skincore {

enum class SkinBand { Left, Top, Right, Bottom };

// (0, 0) when the band is not produced. w0 x h0 is the element's stored size.
cl::TSize BorderBandSize(SkinBand band, const TbsSkinDivision& stored, const TbsSkinDivision& fresh, int aw,
                         int ah) noexcept;
// The cut's sides that stretch are stretched, the others tiled.
void ComposeBorderBand(SkinBand band, const SkinPixels& target, const ConstSkinPixels& picture,
                       const cl::TRect& skinRect, const TbsNinePieceCut& cut, const TbsSkinDivision& fresh);

// The mask is the element's size; bands are tiled only.
cl::TSize MaskBandSize(SkinBand band, const TbsSkinDivision& stored, const TbsSkinDivision& fresh, int maskWidth,
                       int maskHeight, int aw) noexcept;
void ComposeMaskBand(SkinBand band, const SkinPixels& target, const ConstSkinPixels& mask,
                     const TbsSkinDivision& stored, const TbsSkinDivision& fresh);

} // namespace skincore
