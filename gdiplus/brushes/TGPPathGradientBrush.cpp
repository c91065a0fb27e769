/*
 * Wraps a GDI+ path gradient: the constructor builds it from a path, and the other methods forward
 * to the native handle and record the status. Methods that pass arrays check pointers and counts
 * first, because GDI+ gets bare pointers and can't tell how long the caller's arrays are. Where a
 * limit depends on the brush, they ask GDI+ for it before the transfer.
 */
#include "gdiplus/brushes/TGPPathGradientBrush.h"

#include "gdiplus/core/GPNative.h"
#include "gdiplus/shapes/TGPGraphicsPath.h"

namespace gdip {

TGPPathGradientBrush::TGPPathGradientBrush(const TGPGraphicsPath* path) {
    gp::GpPathGradient* brush = nullptr;
    // A null path goes to GDI+ as a null handle, so the failure arrives as the creation status and
    // nativeBrush stays null.
    lastResult.Set(gpflat::GdipCreatePathGradientFromPath(path ? path->NativePath() : nullptr, &brush));
    nativeBrush = brush;
}

Status TGPPathGradientBrush::SetInterpolationColors(const TGPColor* presetColors, const float* blendPositions,
                                                    int count) {
    if (!presetColors || count <= 0) return Record(gp::InvalidParameter);
    return Record(gpflat::GdipSetPathGradientPresetBlend(Native(), AsNative(presetColors), blendPositions, count));
}

int TGPPathGradientBrush::GetInterpolationColorCount() {
    INT count = 0;
    if (Record(gpflat::GdipGetPathGradientPresetBlendCount(Native(), &count)) != gp::Ok) return 0;
    return count;
}

Status TGPPathGradientBrush::GetInterpolationColors(TGPColor* presetColors, float* blendPositions, int count) {
    // The brush is queried last, after the cheap checks. A failed query yields 0, which can't
    // equal a positive count, so it ends in InvalidParameter as well.
    if (!presetColors || !blendPositions || count <= 0 || count != GetInterpolationColorCount())
        return Record(gp::InvalidParameter);
    return Record(gpflat::GdipGetPathGradientPresetBlend(Native(), AsNative(presetColors), blendPositions, count));
}

Status TGPPathGradientBrush::SetWrapMode(WrapMode wrapMode) {
    return Record(gpflat::GdipSetPathGradientWrapMode(Native(), wrapMode));
}

Status TGPPathGradientBrush::GetWrapMode(WrapMode& wrapMode) {
    return Record(gpflat::GdipGetPathGradientWrapMode(Native(), &wrapMode));
}

Status TGPPathGradientBrush::SetGammaCorrection(bool useGammaCorrection) {
    return Record(gpflat::GdipSetPathGradientGammaCorrection(Native(), useGammaCorrection));
}

Status TGPPathGradientBrush::SetCenterColor(TGPColor color) {
    return Record(gpflat::GdipSetPathGradientCenterColor(Native(), color));
}

Status TGPPathGradientBrush::GetCenterColor(TGPColor& color) {
    gp::ARGB argb = 0;
    const Status status = Record(gpflat::GdipGetPathGradientCenterColor(Native(), &argb));
    // Overwrites color even on failure, with 0 unless GDI+ wrote argb; check the status before
    // using it.
    color = argb;
    return status;
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPointF& point) {
    return Record(gpflat::GdipSetPathGradientCenterPoint(Native(), AsNative(&point)));
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPoint& point) {
    return Record(gpflat::GdipSetPathGradientCenterPointI(Native(), AsNative(&point)));
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPointF& point) {
    return Record(gpflat::GdipGetPathGradientCenterPoint(Native(), AsNative(&point)));
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPoint& point) {
    return Record(gpflat::GdipGetPathGradientCenterPointI(Native(), AsNative(&point)));
}

int TGPPathGradientBrush::GetPointCount() {
    INT count = 0;
    if (Record(gpflat::GdipGetPathGradientPointCount(Native(), &count)) != gp::Ok) return 0;
    return count;
}

Status TGPPathGradientBrush::SetSurroundColors(const TGPColor* colors, int& count) {
    // With a path of 4 points, a count of 3 or 4 passes and 5 is refused. A failed point query
    // gives 0 and so refuses any count.
    if (!colors || count <= 0 || GetPointCount() < count) return Record(gp::InvalidParameter);
    // GDI+ reads this as the number offered and writes back the number used; the local copy keeps
    // the caller's count intact on failure.
    INT taken = count;
    const Status status =
        Record(gpflat::GdipSetPathGradientSurroundColorsWithCount(Native(), AsNative(colors), &taken));
    if (status == gp::Ok) count = taken;
    return status;
}

Status TGPPathGradientBrush::GetSurroundColors(TGPColor* colors, int& count) {
    if (!colors) return Record(gp::InvalidParameter);
    INT available = 0;
    const Status asked = Record(gpflat::GdipGetPathGradientSurroundColorCount(Native(), &available));
    if (asked != gp::Ok) return asked;
    // With 4 surround colours, a count of 3 is refused, while 6 passes and comes back as the
    // number read.
    if (count < available || available <= 0) return Record(gp::InsufficientBuffer);
    // Offers GDI+ the available number, not the caller's larger capacity.
    INT read = available;
    const Status status = Record(gpflat::GdipGetPathGradientSurroundColorsWithCount(Native(), AsNative(colors), &read));
    if (status == gp::Ok) count = read;
    return status;
}

} // namespace gdip
