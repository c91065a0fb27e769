// Alpha channels taken from a mask picture: the mean of the mask pixel's red,
// green and blue becomes the alpha of the pixel at the same place.
#pragma once

namespace skincore {

class TbsBitmap;

// Only where bitmap and mask overlap; colours stay.
void SetAlphaFromMask(TbsBitmap& bitmap, const TbsBitmap& mask);
// The same, then the colours premultiplied by the new alpha.
void SetPremultipliedAlphaFromMask(TbsBitmap& bitmap, const TbsBitmap& mask);

} // namespace skincore
