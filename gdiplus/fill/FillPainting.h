// The painting routines under the fills: one gradient part from a parameter
// record, the rounded-rectangle outline, the radial part and the placing of
// a fill's picture.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/model/FillTypes.h"
#include "gdiplus/values/GPValues.h"

#include <cstdint>
#include <memory>

namespace gdip {

class TGDIPPicture;
class TGPGraphics;
class TGPGraphicsPath;
class TGPPathGradientBrush;

struct TGradientParams {
    TGPGraphics* graphics = nullptr;
    TGPGraphicsPath* path = nullptr;
    bool fillPath = false; // else the rectangle is filled
    TGPRectF rect;
    TGDIPGradientType gradientType = gtSolid;
    cl::TColor color = cl::clNone;
    cl::TColor colorTo = cl::clNone;
    std::uint8_t opacity = 255;
    std::uint8_t opacityTo = 255;
    HatchStyle hatchStyle = gp::HatchStyleHorizontal;
    int angle = 0;
    TGDIPPicture* picture = nullptr;
    cl::TColor borderColor = cl::clNone;
    int borderWidth = 0;
    DashStyle dashStyle = gp::DashStyleSolid;
    bool mirror = false;
};

// Solid, linear, angled, hatched or textured; radial, path and none paint
// nothing here.
void PaintGradient(const TGradientParams& params);

// One closed figure round q with corners of radius r where the type says.
std::unique_ptr<TGPGraphicsPath> MakeRoundedRectPath(const TGPRectF& q, int radius, TFillRoundingType type);

// The brush of a fill's drop shadow over its outline: clear at the outline,
// the shadow colour at alpha 180 from a tenth of the way in to the centre.
std::unique_ptr<TGPPathGradientBrush> MakeShadowBrush(const TGPGraphicsPath& outline, cl::TColor shadowColor);

// A light radiating from the middle of q's top edge (upper form) or bottom
// edge (lower form).
void FillRadialPart(TGPGraphics& graphics, const TGPRectF& q, cl::TColor a, cl::TColor b, std::uint8_t alphaA,
                    std::uint8_t alphaB, bool upper, int radius, TFillRoundingType type);

// Draws the picture of w x h at its position within q (ppCustom: at left,
// top); nothing for an empty picture or ppTiled.
void DrawFillPicture(TGPGraphics& graphics, TGDIPPicture& picture, TFillPicturePosition position, int w, int h,
                     const cl::TRect& q, int customLeft, int customTop);

} // namespace gdip
