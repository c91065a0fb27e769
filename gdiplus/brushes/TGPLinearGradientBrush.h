// A brush that blends two colours along a line, tiled beyond it.
#pragma once

#include "gdiplus/brushes/TGPBrush.h"
#include "gdiplus/values/GPColors.h"
#include "gdiplus/values/GPValues.h"

namespace gdip {

// Adds no handle of its own: the native gradient lives in the base's nativeBrush, and the base
// destructor deletes it.
class TGPLinearGradientBrush : public TGPBrush {
public:
    // Leaves the handle null and the status NotImplemented, for TGPPen::GetBrush to fill in.
    TGPLinearGradientBrush() noexcept = default;
    TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, TGPColor color1, TGPColor color2);
    TGPLinearGradientBrush(const TGPPoint& point1, const TGPPoint& point2, TGPColor color1, TGPColor color2);
    TGPLinearGradientBrush(const TGPRectF& rect, TGPColor color1, TGPColor color2, LinearGradientMode mode);
    TGPLinearGradientBrush(const TGPRect& rect, TGPColor color1, TGPColor color2, LinearGradientMode mode);
    // The angle is in degrees; here it replaces the mode of the two constructors above.
    TGPLinearGradientBrush(const TGPRectF& rect, TGPColor color1, TGPColor color2, float angle,
                           bool isAngleScalable = false);
    TGPLinearGradientBrush(const TGPRect& rect, TGPColor color1, TGPColor color2, float angle,
                           bool isAngleScalable = false);

    Status SetGammaCorrection(bool useGammaCorrection);
    // InvalidParameter without asking GDI+ when count is 0 or less.
    Status SetInterpolationColors(const TGPColor* presetColors, const float* blendPositions, int count);

private:
    // The downcast holds because just line gradients are stored here, by Take or by a pen whose
    // type is PenTypeLinearGradient.
    gp::GpLineGradient* Native() const noexcept { return static_cast<gp::GpLineGradient*>(nativeBrush); }
    void Take(Status status, gp::GpLineGradient* brush) noexcept;
};

} // namespace gdip
