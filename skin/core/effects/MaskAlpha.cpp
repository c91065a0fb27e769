/*
 * Walks both pictures row by row from the top left corner and replaces only the top byte of each
 * bitmap pixel.
 */
#include "skin/core/effects/MaskAlpha.h"

#include "skin/core/bitmaps/TbsBitmap.h"

#include <algorithm>

namespace skincore {

void SetAlphaFromMask(TbsBitmap& bitmap, const TbsBitmap& mask) {
    if (bitmap.Empty() || mask.Empty()) return;
    const int width = std::min(bitmap.Width(), mask.Width());
    const int height = std::min(bitmap.Height(), mask.Height());
    bitmap.Bits();
    mask.Bits();
    for (int y = 0; y < height; ++y) {
        TbsColor* row = bitmap.ScanLine(y);
        const TbsColor* maskRow = mask.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            const TbsColor m = maskRow[x];
            // A mask pixel of 255, 128, 1 gives 384 / 3 = 128; a grey one gives its own level.
            const auto alpha = static_cast<TbsColor>((bsRed(m) + bsGreen(m) + bsBlue(m)) / 3);
            row[x] = (row[x] & kRgbMask) | (alpha << 24);
        }
    }
}

void SetPremultipliedAlphaFromMask(TbsBitmap& bitmap, const TbsBitmap& mask) {
    SetAlphaFromMask(bitmap, mask);
    // Comes second because it needs the new alphas; it also runs when the mask is empty and none
    // were set.
    bitmap.CheckRGBA2();
}

} // namespace skincore
