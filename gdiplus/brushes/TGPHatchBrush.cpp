/*
 * Creates a two-colour hatch brush through GDI+ and reads its style and colours back from the
 * native object, keeping no copy of them here.
 */
#include "gdiplus/brushes/TGPHatchBrush.h"

namespace gdip {

TGPHatchBrush::TGPHatchBrush(HatchStyle hatchStyle, TGPColor foreColor, TGPColor backColor) {
    gp::GpHatch* brush = nullptr;
    lastResult.Set(gpflat::GdipCreateHatchBrush(hatchStyle, foreColor, backColor, &brush));
    nativeBrush = brush;
}

int TGPHatchBrush::GetHatchStyle() {
    gp::GpHatchStyle style{};
    if (Record(gpflat::GdipGetHatchStyle(Native(), &style)) != gp::Ok) return -1;
    return static_cast<int>(style);
}

Status TGPHatchBrush::GetForegroundColor(TGPColor& color) {
    gp::ARGB argb = 0;
    const Status status = Record(gpflat::GdipGetHatchForegroundColor(Native(), &argb));
    // Assigned on failure too: color then becomes 0, transparent black, unless GDI+ wrote argb.
    color = argb;
    return status;
}

Status TGPHatchBrush::GetBackgroundColor(TGPColor& color) {
    gp::ARGB argb = 0;
    const Status status = Record(gpflat::GdipGetHatchBackgroundColor(Native(), &argb));
    color = argb;
    return status;
}

} // namespace gdip
