// A brush that blends from a centre colour to the colours around a path.
#pragma once

#include "gdiplus/brushes/TGPBrush.h"
#include "gdiplus/values/GPColors.h"
#include "gdiplus/values/GPValues.h"

namespace gdip {

class TGPGraphicsPath;

class TGPPathGradientBrush : public TGPBrush {
public:
    explicit TGPPathGradientBrush(const TGPGraphicsPath* path);

    // InvalidParameter without asking GDI+ when there are no colours or count
    // is 0 or less.
    Status SetInterpolationColors(const TGPColor* presetColors, const float* blendPositions, int count);
    // 0 when the brush has no preset blend or GDI+ does not answer.
    int GetInterpolationColorCount();
    // Reads count stops of the preset blend; InvalidParameter without asking
    // GDI+ when count is not the brush's count of stops.
    Status GetInterpolationColors(TGPColor* presetColors, float* blendPositions, int count);
    Status SetWrapMode(WrapMode wrapMode);
    Status GetWrapMode(WrapMode& wrapMode);
    Status SetGammaCorrection(bool useGammaCorrection);
    Status SetCenterColor(TGPColor color);
    Status GetCenterColor(TGPColor& color);
    Status SetCenterPoint(const TGPPointF& point);
    Status SetCenterPoint(const TGPPoint& point);
    Status GetCenterPoint(TGPPointF& point);
    Status GetCenterPoint(TGPPoint& point);
    // 0 when GDI+ does not answer.
    int GetPointCount();
    // Sets count colours when the path has at least that many points; count
    // receives how many GDI+ took. InvalidParameter without asking GDI+ for no
    // colours, a count of 0 or less, or more colours than points.
    Status SetSurroundColors(const TGPColor* colors, int& count);
    // InsufficientBuffer when count is smaller than the number of surround
    // colours (or there are none); count receives the number read.
    Status GetSurroundColors(TGPColor* colors, int& count);

private:
    gp::GpPathGradient* Native() const noexcept { return static_cast<gp::GpPathGradient*>(nativeBrush); }
};

} // namespace gdip
