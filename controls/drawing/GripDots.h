// The grip dots of a splitter: a row or column of small raised dots in the
// colours of a colour scheme.
#pragma once

#include "classlib/gui/graphics/TCanvas.h"
#include "controls/common/ColorScheme.h"

namespace nx {

struct TGripDotColors {
    cl::TColor Light;
    cl::TColor Dot;
    cl::TColor Centre;
};

TGripDotColors GripDotColors(TColorScheme scheme) noexcept;
// count dots centred in rect, 4 pixels apart.
void DrawGripDots(cl::TCanvas& canvas, const cl::TRect& rect, int count, bool vertical, TColorScheme scheme);

} // namespace nx
