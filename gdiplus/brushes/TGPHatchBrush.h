// A brush of a hatch pattern in two colours.
#pragma once

#include "gdiplus/brushes/TGPBrush.h"
#include "gdiplus/values/GPColors.h"

namespace gdip {

class TGPHatchBrush : public TGPBrush {
public:
    TGPHatchBrush() noexcept = default;
    TGPHatchBrush(HatchStyle hatchStyle, TGPColor foreColor, TGPColor backColor = MakeArgb(255, 0, 0, 0));

    // -1 when GDI+ does not answer.
    int GetHatchStyle();
    Status GetForegroundColor(TGPColor& color);
    Status GetBackgroundColor(TGPColor& color);

private:
    gp::GpHatch* Native() const noexcept { return static_cast<gp::GpHatch*>(nativeBrush); }
};

} // namespace gdip
