// The quick buttons' test image: one square of a colour that reads back as
// 0xC00000, so a test finds where a quick button's image was drawn.
#pragma once

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"

namespace quick_images {

constexpr int kImage = 12;

inline void AddQuickImage(cl::TCustomImageList& images) {
    images.SetMasked(false);
    cl::TBitmap image;
    image.SetSize(kImage, kImage);
    image.Canvas().Brush().SetColor(static_cast<cl::TColor>(0x0000C0)); // 0xC00000 read back
    image.Canvas().FillRect(cl::Rect(0, 0, kImage, kImage));
    images.Add(image, nullptr);
}

} // namespace quick_images
