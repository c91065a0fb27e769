/*
 * Works out rectangles, opacities and corner kinds for painting a fill, as free functions without
 * state or drawing. For a fill with a mirror, SplitFillParts gives the two rectangles and
 * PartRoundingType the corners of each; both must be given the same hasMirror to agree.
 */
#include "gdiplus/model/FillGeometry.h"

#include <cmath>

namespace gdip {

namespace {

std::uint8_t Resolve(std::uint8_t own, std::uint8_t argument) {
    // Since 255 means "not given", a call cannot raise a fill to full opacity: own 128 with
    // argument 255 stays 128, while argument 0 gives 0.
    return argument == 255 ? own : argument;
}

} // namespace

TFillOpacities ResolveOpacities(const TFillOpacities& own, const TFillOpacities& arguments) {
    return {Resolve(own.border, arguments.border), Resolve(own.main, arguments.main),
            Resolve(own.mainTo, arguments.mainTo), Resolve(own.mirror, arguments.mirror),
            Resolve(own.mirrorTo, arguments.mirrorTo)};
}

TFillParts SplitFillParts(const TGPRectF& rect, TGDIPGradientType gradientType, bool hasMirror) {
    TFillParts parts;
    if (gradientType == gtHatch || gradientType == gtTexture || !hasMirror) {
        parts.upper = rect;
        return parts;
    }
    // For Y 0 and Height 100, h is 50: the upper part runs from 0 to 51 and the lower from 49 to
    // 100. The overlap hides a seam at the middle, and the lower part still ends at the
    // rectangle's bottom.
    const float h = rect.Height / 2;
    parts.twoParts = true;
    parts.upper = MakeRect(rect.X, rect.Y, rect.Width, rect.Height - h + 1);
    parts.lower = MakeRect(rect.X, rect.Y + h - 1, rect.Width, rect.Height - h + 1);
    return parts;
}

TFillRoundingType PartRoundingType(TFillRoundingType type, bool hasMirror, bool mirrorPart) {
    if (!hasMirror) return type;
    switch (type) {
    case rtLeft:
    case rtRight:
        // Left and right rounding is not divided between the parts: both get it unchanged.
        return type;
    case rtNone:
        return rtNone;
    case rtTop:
        return mirrorPart ? rtNone : rtTop;
    case rtBottom:
        return mirrorPart ? rtBottom : rtNone;
    case rtBoth:
        return mirrorPart ? rtBottom : rtTop;
    }
    return type;
}

TGPRectF ShadowedRect(const TGPRectF& rect, int shadowOffset) {
    // The shadow takes its room at the right and bottom; the origin stays. An offset beyond the
    // size gives a negative width or height.
    return MakeRect(rect.X, rect.Y, rect.Width - float(shadowOffset), rect.Height - float(shadowOffset));
}

cl::TRect RoundedRect(const TGPRectF& rect) {
    const auto round = [](float v) { return static_cast<int>(std::nearbyint(v)); };
    // Rounds the edges, not the size, so rectangles sharing an edge still meet: X 0.4 with Width
    // 10.4 gives 0 to 11. In the default rounding mode halves go to the even number, 2.5 to 2.
    return cl::TRect{round(rect.X), round(rect.Y), round(rect.X + rect.Width), round(rect.Y + rect.Height)};
}

cl::TRect PlaceFillPicture(TFillPicturePosition position, int w, int h, const cl::TRect& q, int customLeft,
                           int customTop) {
    // A picture larger than q gets a negative offset and overhangs evenly: width 140 in 100 starts
    // 20 before q.Left.
    const int centredLeft = q.Left + (q.Width() - w) / 2;
    const int centredTop = q.Top + (q.Height() - h) / 2;
    int left = q.Left, top = q.Top;
    switch (position) {
    case ppTopLeft:
        break;
    case ppTopCenter:
        left = centredLeft;
        break;
    case ppTopRight:
        left = q.Right - w;
        break;
    case ppBottomLeft:
        top = q.Bottom - h;
        break;
    case ppBottomCenter:
        left = centredLeft;
        top = q.Bottom - h;
        break;
    case ppBottomRight:
        left = q.Right - w;
        top = q.Bottom - h;
        break;
    case ppCenterLeft:
        top = centredTop;
        break;
    case ppCenterCenter:
        left = centredLeft;
        top = centredTop;
        break;
    case ppCenterRight:
        left = q.Right - w;
        top = centredTop;
        break;
    case ppStretched:
        return q;
    case ppTiled:
        return {};
    case ppCustom:
        // Custom coordinates are taken as they are, not relative to q.
        left = customLeft;
        top = customTop;
        break;
    }
    return cl::TRect{left, top, left + w, top + h};
}

} // namespace gdip
