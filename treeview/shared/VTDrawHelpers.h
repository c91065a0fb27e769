// Small drawing services several parts of the tree share: the colour an
// image list takes, and a bitmap stretched onto a canvas as device-
// independent bits (printing).
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"

#include <windows.h>

namespace cl {
class TBitmap;
class TCanvas;
} // namespace cl

namespace tv {

// clNone gives CLR_NONE, clDefault CLR_DEFAULT, any other colour its RGB
// value with system colours resolved.
COLORREF ColorToImageListColor(cl::TColor color);

// Draws the bitmap stretched into r through its device-independent bits, so
// that it prints on devices that do not take the screen's bitmaps.
void StretchBitmapToCanvas(cl::TCanvas& canvas, const cl::TRect& r, cl::TBitmap& bitmap);

} // namespace tv
