// The arithmetic of painting a fill, apart from GDI+: which opacities a call
// uses, how a fill splits into a main and a mirror part, which corners each
// part rounds, what a shadow leaves of the rectangle and where a picture goes.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "gdiplus/model/FillTypes.h"
#include "gdiplus/values/GPValues.h"

#include <cstdint>

namespace gdip {

struct TFillOpacities {
    std::uint8_t border = 255;
    std::uint8_t main = 255;
    std::uint8_t mainTo = 255;
    std::uint8_t mirror = 255;
    std::uint8_t mirrorTo = 255;
};

// An argument of 255 keeps the fill's own value; any other replaces it.
TFillOpacities ResolveOpacities(const TFillOpacities& own, const TFillOpacities& arguments);

struct TFillParts {
    bool twoParts = false;
    TGPRectF upper; // the whole rectangle for a single part
    TGPRectF lower;
};

// Hatch and texture fills, and fills without a mirror colour, are one part;
// the others split at half the height, the parts overlapping by two pixels.
TFillParts SplitFillParts(const TGPRectF& rect, TGDIPGradientType gradientType, bool hasMirror);

// The rounding of one part: a single part keeps the fill's own; of two parts
// the main part rounds only upper corners and the mirror only lower ones.
TFillRoundingType PartRoundingType(TFillRoundingType type, bool hasMirror, bool mirrorPart);

// What is left for the fill beside a shadow of that offset.
TGPRectF ShadowedRect(const TGPRectF& rect, int shadowOffset);

// The rounded integer rectangle a picture is placed in.
cl::TRect RoundedRect(const TGPRectF& rect);

// Where a picture of w x h goes within q; empty (all zero) for ppTiled,
// which is the texture fill's business.
cl::TRect PlaceFillPicture(TFillPicturePosition position, int w, int h, const cl::TRect& q, int customLeft,
                           int customTop);

} // namespace gdip
