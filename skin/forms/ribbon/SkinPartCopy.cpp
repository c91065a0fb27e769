/*
 * Cuts the wanted part out of the picture into a bitmap of its own, then writes it pixel by pixel
 * onto the target, so the key colour is marked on the copy and the shared picture stays unchanged.
 */
#include "skin/forms/ribbon/SkinPartCopy.h"

#include "classlib/image/PixelBuffer.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinPixels.h"

namespace skinforms {

void CopySkinPart(skincore::TbsBitmap& target, cl::TPoint at, const cl::PixelBuffer& picture, const cl::TRect& source,
                  bool keyed, cl::TColor key) {
    if (source.IsEmpty()) return;
    skincore::TbsBitmap part;
    part.SetSize(source.Width(), source.Height());
    skincore::CopyPixels(skincore::ViewOf(part), cl::Rect(0, 0, part.Width(), part.Height()), skincore::ViewOf(picture),
                         source);
    // The key has to be marked before the loop, because IsTransparentKey tests the pixels this
    // call has prepared.
    if (keyed)
        part.CheckingTransparent(skincore::bsPack(cl::ColorRed(key), cl::ColorGreen(key), cl::ColorBlue(key), 255));
    // Pending drawing reaches the pixels first.
    target.Bits();
    part.Bits();
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x) {
            const int tx = at.X + x;
            const int ty = at.Y + y;
            // A part may hang over an edge: with at.X = -3, columns 0 to 2 are skipped and column
            // 3 lands on target column 0.
            if (tx < 0 || ty < 0 || tx >= target.Width() || ty >= target.Height()) continue;
            const skincore::TbsColor c = *part.PixelPtr(x, y);
            if (!keyed || !skincore::IsTransparentKey(c)) *target.PixelPtr(tx, ty) = c;
        }
}

} // namespace skinforms
