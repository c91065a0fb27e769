/*
 * Draws the link's rectangle onto a canvas, through the shared check.
 */
#include "skin/core/bitmaps/TbsBitmapLink.h"

#include "skin/core/bitmaps/TbsBitmap.h"

namespace skincore {

void TbsBitmapLink::Draw(cl::TCanvas& canvas, int x, int y) {
    if (CanDraw()) image_->Draw(canvas, x, y, rect_);
}

} // namespace skincore
