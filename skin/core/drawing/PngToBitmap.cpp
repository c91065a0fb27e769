/*
 * Copies a PNG's pixels into a skin bitmap as one block, alpha included, and has the bitmap check
 * for alpha blending last, when the pixels are in place.
 */
#include "skin/core/drawing/PngToBitmap.h"

#include "classlib/image/Png.h"
#include "skin/core/bitmaps/TbsBitmap.h"

#include <algorithm>

namespace skincore {

void PngToBitmap(TbsBitmap& target, const cl::Png& picture) {
    const cl::PixelBuffer& pixels = picture.Pixels();
    if (pixels.Empty()) return;
    target.SetSize(pixels.Width(), pixels.Height());
    // Both are 0xAARRGGBB in top-down rows without padding.
    std::copy_n(pixels.Data(), static_cast<std::size_t>(pixels.Width()) * static_cast<std::size_t>(pixels.Height()),
                target.Bits());
    target.CheckingAlphaBlend();
}

} // namespace skincore
