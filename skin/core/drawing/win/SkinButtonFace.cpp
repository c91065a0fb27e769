#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/drawing/win/SkinDrawing.h"

namespace skincore {

namespace {

cl::TSize MeasureCaption(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TSize glyph) {
    if (face.Caption.empty()) return {};
    cl::TRect r = cl::Rect(0, 0, RectWidth(face.Bounds), RectHeight(face.Bounds));
    if (face.Layout == blGlyphLeft || face.Layout == blGlyphRight)
        r.Right -= glyph.cx;
    else
        r.Bottom -= glyph.cy;
    DrawWideText(canvas, face.Caption, r, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
    return {RectWidth(r), RectHeight(r)};
}

void DrawMarkerLines(cl::TCanvas& canvas, int left, int right, int y, cl::TColor color) {
    canvas.Pen().SetColor(color);
    for (int dy = 0; dy < 3; ++dy) {
        canvas.MoveTo(left, y + dy);
        canvas.LineTo(right, y + dy);
    }
}

struct FacePlaces {
    cl::TPoint Glyph;
    cl::TRect Caption;
};

// Places glyph and caption and draws the caption; the caller draws the glyph
// its own way, then the marker.
FacePlaces DrawCaptionOfFace(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TSize glyph) {
    const cl::TSize text = MeasureCaption(canvas, face, glyph);
    canvas.Brush().SetStyle(cl::bsClear);
    TbsButtonPlaces places = CalcButtonLayout(face.Layout, face.Bounds, glyph, text, face.Spacing, face.Margin);
    if (face.Down) {
        places.Text = cl::Point(places.Text.X + 1, places.Text.Y + 1);
        places.Glyph = cl::Point(places.Glyph.X + 1, places.Glyph.Y + 1);
    }
    cl::TRect caption = cl::Bounds(places.Text.X, places.Text.Y, text.cx, text.cy);
    caption.Right += 2;
    if (OddFontHeight(canvas)) --caption.Top;
    if (!face.Caption.empty())
        DrawWideText(canvas, face.Caption, caption, DT_EXPANDTABS | DT_WORDBREAK | DT_VCENTER | DT_CENTER);
    return {places.Glyph, caption};
}

void DrawMarker(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TSize glyph, const FacePlaces& at,
                const cl::TRect& fill) {
    if (!face.ColorMarker) return;
    if (glyph.cx > 0)
        DrawMarkerLines(canvas, at.Glyph.X, at.Glyph.X + glyph.cx, at.Glyph.Y + glyph.cy - 2, face.MarkerColor);
    else if (!face.Caption.empty())
        DrawMarkerLines(canvas, at.Caption.Left, at.Caption.Right, at.Caption.Bottom - 1, face.MarkerColor);
    else {
        canvas.Brush().SetColor(face.MarkerColor);
        canvas.FillRect(fill);
    }
}

cl::TRect MarkerFill(const cl::TRect& r, bool shiftedDown) {
    return shiftedDown ? cl::Rect(r.Left + 4, r.Top + 5, r.Right - 2, r.Bottom - 3)
                       : cl::Rect(r.Left + 4, r.Top + 4, r.Right - 2, r.Bottom - 4);
}

} // namespace

void DrawImageAndText(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TCustomImageList* images, int imageIndex,
                      bool enabled) {
    const bool hasImage = images && imageIndex >= 0 && imageIndex < images->Count();
    const cl::TSize glyph = hasImage ? cl::TSize{images->Width(), images->Height()} : cl::TSize{};
    const FacePlaces at = DrawCaptionOfFace(canvas, face, glyph);
    if (hasImage) images->Draw(canvas, at.Glyph.X, at.Glyph.Y, imageIndex, enabled);
    DrawMarker(canvas, face, glyph, at, MarkerFill(face.Bounds, false));
}

void DrawGlyphAndText(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TBitmap* strip, int glyphCount,
                      int glyphNumber) {
    const bool hasGlyph = strip && !strip->Empty() && glyphCount > 0;
    const cl::TSize glyph = hasGlyph ? cl::TSize{strip->Width() / glyphCount, strip->Height()} : cl::TSize{};
    const FacePlaces at = DrawCaptionOfFace(canvas, face, glyph);
    if (hasGlyph) DrawGlyph(canvas, at.Glyph.X, at.Glyph.Y, *strip, glyphCount, glyphNumber);
    DrawMarker(canvas, face, glyph, at, MarkerFill(face.Bounds, face.Down));
}

} // namespace skincore
