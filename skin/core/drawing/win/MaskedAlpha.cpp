/*
 * Copies a picture into a skin bitmap and sets its alpha from a mask, checking the result last.
 */
#include "classlib/gui/graphics/Bitmap.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/effects/MaskAlpha.h"

void MakeMaskedAlphaBitmap(cl::TBitmap& picture, cl::TBitmap& mask, TbsBitmap& bitmap) {
    bitmap.Assign(&picture);
    TbsBitmap alpha;
    alpha.Assign(&mask);
    SetAlphaFromMask(bitmap, alpha);
    bitmap.CheckRGBA();
}
