// The alpha picture of a layered window: a skin picture whose alpha comes from
// its mask (the mean of the mask's red, green and blue), colours kept no
// brighter than their alpha so that the platform's premultiplied blend holds.
#pragma once

#include "skin/core/compose/SkinPixels.h"

namespace skincore {

class TbsBitmap;

// target takes picture's size and pixels, then the alpha of mask where the
// two overlap.
void MakeMaskedAlphaBitmap(const ConstSkinPixels& picture, const ConstSkinPixels& mask, TbsBitmap& target);

} // namespace skincore
