/*
 * Builds a bitmap with per-pixel alpha by copying a picture, replacing its alpha from a mask and
 * then fitting the colours to that alpha.
 */
#include "skin/core/monitors/MaskedAlpha.h"

#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/effects/MaskAlpha.h"

namespace skincore {

namespace {

void CopyInto(const ConstSkinPixels& source, TbsBitmap& target) {
    // Sizing comes first so that both bounds are equal and the copy is one to one.
    target.SetSize(source.Width, source.Height);
    CopyPixels(ViewOf(target), source.Bounds(), source, source.Bounds());
}

} // namespace

void MakeMaskedAlphaBitmap(const ConstSkinPixels& picture, const ConstSkinPixels& mask, TbsBitmap& target) {
    // An empty picture leaves target as it was, with its old size and pixels.
    if (picture.Empty()) return;
    CopyInto(picture, target);
    // Without a mask the picture keeps the alpha it was copied with.
    if (mask.Empty()) return;
    TbsBitmap maskBitmap;
    CopyInto(mask, maskBitmap);
    SetAlphaFromMask(target, maskBitmap);
    // Has to come last, since the colours are limited by the alpha the mask has just set.
    target.CheckRGBA();
}

} // namespace skincore
