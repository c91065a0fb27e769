/*
 * Creates a native one-colour fill; the base class owns and deletes it.
 */
#include "gdiplus/brushes/TGPSolidBrush.h"

namespace gdip {

TGPSolidBrush::TGPSolidBrush(TGPColor color) {
    gp::GpSolidFill* brush = nullptr;
    lastResult.Set(gpflat::GdipCreateSolidFill(color, &brush));
    nativeBrush = brush;
}

} // namespace gdip
