// The pictures' effects the caption objects share: the blend of a normal
// image towards an active one by the skin's morph kind, the look the skin
// gives an inactive image, and the 32-bit images with per-pixel alpha that a
// layered border is composed from.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/core/ini/SkinKeywords.h"

namespace skincore {
class TbsBitmap;
class TbsSkinPicture;
} // namespace skincore

namespace skinforms {

// from becomes its blend towards to by weight (0: from, 1: to).
void BlendImages(skincore::TbsBitmap& from, const skincore::TbsBitmap& to, skincore::TbsMorphKind kind, double weight);

// The skin's inactive look (brighter, darker, grey, noisy, blurred or
// inverted) applied to the image in place.
void ApplyInActiveEffect(skincore::TbsBitmap& image, skincore::TbsInActiveEffect effect);

// rect of picture as a premultiplied image: opaque without a mask, else each
// pixel's alpha from the mean of the mask picture's pixel at the same place
// of the image (the mask drawn unscaled from its top-left corner).
void MakeAlphaImage(skincore::TbsBitmap& image, const skincore::TbsSkinPicture& picture, const cl::TRect& rect,
                    const skincore::TbsSkinPicture* mask);

// A premultiplied image blended onto target's pixels at dest, stretched.
void BlendOnto(skincore::TbsBitmap& target, const skincore::TbsBitmap& image, const cl::TRect& dest);

} // namespace skinforms
