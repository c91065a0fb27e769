/*
 * Creates native line gradients from two points, or from a rectangle with a mode or an angle, each
 * in a float and an integer form. Every creating constructor asks for tiled wrapping and passes
 * the outcome to Take, so a failed creation shows up in the status and not as an exception. The
 * setters then work on the stored handle and record their result.
 */
#include "gdiplus/brushes/TGPLinearGradientBrush.h"

#include "gdiplus/core/GPNative.h"

namespace gdip {

// Stores the handle without freeing an earlier one, which is right only in a constructor, where
// nativeBrush is still null. SetNativeBrush is the one that replaces.
void TGPLinearGradientBrush::Take(Status status, gp::GpLineGradient* brush) noexcept {
    lastResult.Set(status);
    nativeBrush = brush;
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, TGPColor color1,
                                               TGPColor color2) {
    gp::GpLineGradient* brush = nullptr;
    const Status status =
        gpflat::GdipCreateLineBrush(AsNative(&point1), AsNative(&point2), color1, color2, gp::WrapModeTile, &brush);
    Take(status, brush);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPoint& point1, const TGPPoint& point2, TGPColor color1,
                                               TGPColor color2) {
    gp::GpLineGradient* brush = nullptr;
    const Status status =
        gpflat::GdipCreateLineBrushI(AsNative(&point1), AsNative(&point2), color1, color2, gp::WrapModeTile, &brush);
    Take(status, brush);
}

// The rectangle sets the extent of the blend and mode its direction, so no end points are needed.
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, TGPColor color1, TGPColor color2,
                                               LinearGradientMode mode) {
    gp::GpLineGradient* brush = nullptr;
    const Status status =
        gpflat::GdipCreateLineBrushFromRect(AsNative(&rect), color1, color2, mode, gp::WrapModeTile, &brush);
    Take(status, brush);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, TGPColor color1, TGPColor color2,
                                               LinearGradientMode mode) {
    gp::GpLineGradient* brush = nullptr;
    const Status status =
        gpflat::GdipCreateLineBrushFromRectI(AsNative(&rect), color1, color2, mode, gp::WrapModeTile, &brush);
    Take(status, brush);
}

// The angle is in degrees, clockwise from the x axis. With isAngleScalable GDI+ adapts it to the
// proportions of the rectangle.
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, TGPColor color1, TGPColor color2, float angle,
                                               bool isAngleScalable) {
    gp::GpLineGradient* brush = nullptr;
    const Status status = gpflat::GdipCreateLineBrushFromRectWithAngle(AsNative(&rect), color1, color2, angle,
                                                                       isAngleScalable, gp::WrapModeTile, &brush);
    Take(status, brush);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, TGPColor color1, TGPColor color2, float angle,
                                               bool isAngleScalable) {
    gp::GpLineGradient* brush = nullptr;
    const Status status = gpflat::GdipCreateLineBrushFromRectWithAngleI(AsNative(&rect), color1, color2, angle,
                                                                        isAngleScalable, gp::WrapModeTile, &brush);
    Take(status, brush);
}

Status TGPLinearGradientBrush::SetGammaCorrection(bool useGammaCorrection) {
    return Record(gpflat::GdipSetLineGammaCorrection(Native(), useGammaCorrection));
}

Status TGPLinearGradientBrush::SetInterpolationColors(const TGPColor* presetColors, const float* blendPositions,
                                                      int count) {
    if (count <= 0) return Record(gp::InvalidParameter);
    // Colours and positions are parallel arrays of count entries, with positions running from 0 to
    // 1: three colours could sit at 0, 0.5 and 1.
    return Record(gpflat::GdipSetLinePresetBlend(Native(), AsNative(presetColors), blendPositions, count));
}

} // namespace gdip
