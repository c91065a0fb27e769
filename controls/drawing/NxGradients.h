// One-pixel-line gradients: a column (or row) per step, each in the blend of
// the two colours at its offset over the width (or height). The last line
// carries the ratio (n - 1) / n, not quite the end colour.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/graphics/TCanvas.h"

namespace nx {

void FillHorzGradient(cl::TCanvas& canvas, const cl::TRect& rect, cl::TColor startColor, cl::TColor endColor);
void FillVertGradient(cl::TCanvas& canvas, const cl::TRect& rect, cl::TColor startColor, cl::TColor endColor);

} // namespace nx
