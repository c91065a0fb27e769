/*
 * Paints the pieces a fill is made of onto a TGPGraphics. PaintGradient turns a parameter record
 * into a brush, fills either the record's path or its rectangle, and then strokes an optional
 * border on the same shape. MakeRoundedRectPath supplies outlines to fill, clip to or stroke,
 * while MakeShadowBrush and FillRadialPart build path gradients over such shapes. FillRadialPart
 * sets the clip of the graphics and resets it before returning, so a caller that needs a clip of
 * its own must set it afterwards.
 */
#include "gdiplus/fill/FillPainting.h"

#include "gdiplus/brushes/TGPHatchBrush.h"
#include "gdiplus/brushes/TGPLinearGradientBrush.h"
#include "gdiplus/brushes/TGPPathGradientBrush.h"
#include "gdiplus/brushes/TGPPen.h"
#include "gdiplus/brushes/TGPSolidBrush.h"
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/images/TGDIPPicture.h"
#include "gdiplus/model/FillGeometry.h"
#include "gdiplus/shapes/TGPGraphicsPath.h"
#include "gdiplus/values/GPColors.h"

namespace gdip {

namespace {

// A linear gradient brush repeats beyond its rectangle, so a brush exactly as large as the area
// can show the opposite colour along an edge. One unit more on each side prevents that: 10, 10, 20
// x 5 becomes 9, 9, 22 x 7.
TGPRectF Grown(const TGPRectF& r) {
    return MakeRect(r.X - 1, r.Y - 1, r.Width + 2, r.Height + 2);
}

void FillArea(const TGradientParams& p, const TGPBrush& brush) {
    if (p.fillPath)
        p.graphics->FillPath(&brush, p.path);
    else
        p.graphics->FillRectangle(&brush, p.rect);
}

LinearGradientMode ModeOf(TGDIPGradientType type) {
    switch (type) {
    case gtHorizontal:
        return gp::LinearGradientModeHorizontal;
    case gtForwardDiagonal:
        return gp::LinearGradientModeForwardDiagonal;
    case gtBackwardDiagonal:
        return gp::LinearGradientModeBackwardDiagonal;
    default:
        return gp::LinearGradientModeVertical;
    }
}

} // namespace

void PaintGradient(const TGradientParams& p) {
    if (!p.graphics) return;
    const TGPColor c1 = MakeArgbFromColor(p.opacity, p.color);
    const TGPColor c2 = MakeArgbFromColor(p.opacityTo, p.colorTo);
    switch (p.gradientType) {
    case gtSolid:
        FillArea(p, TGPSolidBrush(c1));
        break;
    case gtVertical:
    case gtHorizontal:
    case gtForwardDiagonal:
    case gtBackwardDiagonal: {
        TGPLinearGradientBrush brush(Grown(p.rect), c1, c2, ModeOf(p.gradientType));
        brush.SetGammaCorrection(true);
        FillArea(p, brush);
        // The grown brush begins one unit above the area, so at the top edge a vertical gradient
        // has already left c1: for a height of 20 it is 1/22 of the way. This row puts plain c1
        // there for the mirrored part.
        if (p.mirror) {
            const TGPSolidBrush topLine(c1);
            p.graphics->FillRectangle(&topLine, MakeRect(p.rect.X, p.rect.Y, p.rect.Width, 1));
        }
        break;
    }
    case gtAngle: {
        TGPLinearGradientBrush brush(Grown(p.rect), c1, c2, float(p.angle), true);
        brush.SetGammaCorrection(true);
        FillArea(p, brush);
        break;
    }
    case gtHatch:
        FillArea(p, TGPHatchBrush(p.hatchStyle, c1, c2));
        break;
    case gtTexture:
        // TGDIPFill hands a picture in only for ppTiled; at the other positions the texture paints
        // nothing here and the picture is drawn later through DrawFillPicture.
        if (p.picture) {
            if (p.fillPath)
                p.picture->FillPath(*p.graphics, p.path);
            else
                p.picture->FillRect(*p.graphics, p.rect);
        }
        break;
    case gtRadial:
    case gtPath:
    case gtNone:
        break;
    }
    // The border does not depend on the gradient type, so gtNone can still be outlined. TGDIPFill
    // leaves borderColor at clNone and strokes its border itself, once round both parts.
    if (p.borderColor != cl::clNone) {
        TGPPen pen(MakeArgbFromColor(p.opacity, p.borderColor), float(p.borderWidth));
        pen.SetDashStyle(p.dashStyle);
        if (p.fillPath)
            p.graphics->DrawPath(&pen, p.path);
        else
            p.graphics->DrawRectangle(&pen, p.rect);
    }
}

// The outline runs clockwise from the top left, and each line ends where the next arc begins. An
// arc takes the box of its whole circle: for a 100 x 40 rectangle at 0, 0 and radius 5, the top
// right box is 90, 0, 10 x 10, swept from 270 degrees by 90. At radius 0 the boxes have no size
// and the lines alone run from corner to corner.
std::unique_ptr<TGPGraphicsPath> MakeRoundedRectPath(const TGPRectF& q, int radius, TFillRoundingType type) {
    auto path = std::make_unique<TGPGraphicsPath>(gp::FillModeAlternate);
    const float r = float(radius), d = 2 * r;
    const float left = q.X, top = q.Y, right = q.X + q.Width, bottom = q.Y + q.Height;
    auto arcTopLeft = [&] { path->AddArc(left, top, d, d, 180, 90); };
    auto arcTopRight = [&] { path->AddArc(right - d, top, d, d, 270, 90); };
    auto arcBottomRight = [&] { path->AddArc(right - d, bottom - d, d, d, 0, 90); };
    auto arcBottomLeft = [&] { path->AddArc(left, bottom - d, d, d, 90, 90); };
    switch (type) {
    case rtNone:
        path->AddLine(left, top, right, top);
        path->AddLine(right, top, right, bottom);
        path->AddLine(right, bottom, left, bottom);
        path->AddLine(left, bottom, left, top);
        break;
    case rtTop:
        arcTopLeft();
        path->AddLine(left + r, top, right - r, top);
        arcTopRight();
        path->AddLine(right, top + r, right, bottom);
        path->AddLine(right, bottom, left, bottom);
        path->AddLine(left, bottom, left, top + r);
        break;
    case rtBottom:
        path->AddLine(left, top, right, top);
        path->AddLine(right, top, right, bottom - r);
        arcBottomRight();
        path->AddLine(right - r, bottom, left + r, bottom);
        arcBottomLeft();
        path->AddLine(left, bottom - r, left, top);
        break;
    case rtBoth:
        arcTopLeft();
        path->AddLine(left + r, top, right - r, top);
        arcTopRight();
        path->AddLine(right, top + r, right, bottom - r);
        arcBottomRight();
        path->AddLine(right - r, bottom, left + r, bottom);
        arcBottomLeft();
        path->AddLine(left, bottom - r, left, top + r);
        break;
    case rtLeft:
        arcTopLeft();
        path->AddLine(left + r, top, right, top);
        path->AddLine(right, top, right, bottom);
        path->AddLine(right, bottom, left + r, bottom);
        arcBottomLeft();
        path->AddLine(left, bottom - r, left, top + r);
        break;
    case rtRight:
        path->AddLine(left, top, right - r, top);
        arcTopRight();
        path->AddLine(right, top + r, right, bottom - r);
        arcBottomRight();
        path->AddLine(right - r, bottom, left, bottom);
        path->AddLine(left, bottom, left, top);
        break;
    }
    // Closing makes the start and end a proper join, where a pen would otherwise draw two line
    // ends.
    path->CloseFigure();
    return path;
}

std::unique_ptr<TGPPathGradientBrush> MakeShadowBrush(const TGPGraphicsPath& outline, cl::TColor shadowColor) {
    auto brush = std::make_unique<TGPPathGradientBrush>(&outline);
    brush->SetWrapMode(gp::WrapModeClamp);
    const TGPColor colors[] = {MakeArgb(0, 0, 0, 0), MakeArgbFromColor(180, shadowColor),
                               MakeArgbFromColor(180, shadowColor)};
    // Position 0 is the outline and 1 the centre. Alpha climbs from 0 to 180 over the first tenth,
    // so it is 90 at 0.05, and this band is the soft edge of the shadow.
    const float positions[] = {0, 0.1f, 1};
    brush->SetInterpolationColors(colors, positions, 3);
    return brush;
}

// Works in two layers: the outline in one solid colour, then an elliptical gradient clipped to
// that outline. The gradient's surround colour equals the solid one, so the rim of the ellipse
// does not show and the corners it misses are already painted.
void FillRadialPart(TGPGraphics& graphics, const TGPRectF& q, cl::TColor a, cl::TColor b, std::uint8_t alphaA,
                    std::uint8_t alphaB, bool upper, int radius, TFillRoundingType type) {
    const TGPColor colorA = MakeArgbFromColor(alphaA, a);
    const TGPColor colorB = MakeArgbFromColor(alphaB, b);
    const auto base = MakeRoundedRectPath(q, radius, type);
    const TGPSolidBrush solid(upper ? colorA : colorB);
    graphics.FillPath(&solid, base.get());
    graphics.SetClip(base.get());
    TGPGraphicsPath ellipse;
    // The ellipse is half a height taller than q, on the side where the light sits. For q at 0, 0,
    // 100 x 40 the upper form spans y from -20 to 40 with its centre point at 50, 0; the lower
    // form spans 0 to 60 with the point at 50, 40.
    if (upper)
        ellipse.AddEllipse(q.X, q.Y - q.Height / 2, q.Width, 1.5f * q.Height);
    else
        ellipse.AddEllipse(q.X, q.Y, q.Width, 1.5f * q.Height);
    TGPPathGradientBrush brush(&ellipse);
    brush.SetCenterPoint(MakePoint(q.X + q.Width / 2, upper ? q.Y : q.Y + q.Height));
    brush.SetCenterColor(upper ? colorB : colorA);
    TGPColor surround = upper ? colorA : colorB;
    int count = 1;
    brush.SetSurroundColors(&surround, count);
    graphics.FillRectangle(&brush, q);
    graphics.ResetClip();
}

void DrawFillPicture(TGPGraphics& graphics, TGDIPPicture& picture, TFillPicturePosition position, int w, int h,
                     const cl::TRect& q, int customLeft, int customTop) {
    if (picture.Empty() || position == ppTiled) return;
    const cl::TRect place = PlaceFillPicture(position, w, h, q, customLeft, customTop);
    picture.GDIPDraw(graphics, place);
}

} // namespace gdip
