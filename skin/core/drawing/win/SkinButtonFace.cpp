/*
 * Draws a button's face: caption, then image or glyph, then an optional colour marker on top.
 * DrawImageAndText takes its picture from an image list and DrawGlyphAndText from a strip of equal
 * glyphs, but both leave placing and caption to DrawCaptionOfFace and use the places it returns
 * for the rest. A missing picture counts as size 0 by 0, which centres the caption alone and moves
 * the marker to it.
 */
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/drawing/win/SkinDrawing.h"

namespace skincore {

namespace {

cl::TSize MeasureCaption(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TSize glyph) {
    if (face.Caption.empty()) return {};
    // The caption wraps in the room left beside or above and below the glyph; DT_CALCRECT then
    // only resizes r to the text and draws nothing.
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
    // A pressed face moves by one pixel both ways. The shifted places are returned, so glyph and
    // marker follow the caption.
    if (face.Down) {
        places.Text = cl::Point(places.Text.X + 1, places.Text.Y + 1);
        places.Glyph = cl::Point(places.Glyph.X + 1, places.Glyph.Y + 1);
    }
    cl::TRect caption = cl::Bounds(places.Text.X, places.Text.Y, text.cx, text.cy);
    // The marker under a caption uses this widened rectangle too, so it is two pixels longer than
    // the measured text.
    caption.Right += 2;
    if (OddFontHeight(canvas)) --caption.Top;
    if (!face.Caption.empty())
        DrawWideText(canvas, face.Caption, caption, DT_EXPANDTABS | DT_WORDBREAK | DT_VCENTER | DT_CENTER);
    return {places.Glyph, caption};
}

void DrawMarker(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TSize glyph, const FacePlaces& at,
                const cl::TRect& fill) {
    // The marker goes to the glyph if there is one, else to the caption, else it fills the face. A
    // glyph 16 high at Y 10 gets lines at 24, 25 and 26, the last one just below it.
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

// A pressed face moves the fill down by one pixel and keeps its height.
cl::TRect MarkerFill(const cl::TRect& r, bool shiftedDown) {
    return shiftedDown ? cl::Rect(r.Left + 4, r.Top + 5, r.Right - 2, r.Bottom - 3)
                       : cl::Rect(r.Left + 4, r.Top + 4, r.Right - 2, r.Bottom - 4);
}

// Leaves the top byte out of comparisons, so only colour counts.
constexpr TbsColor kRgbBits = 0xFFFFFF;

// The weights add up to 100, so grey stays within 0 to 255 and no channel spills into the next.
// Pure red 0xFF0000 has grey 76; over white each channel becomes (76 + 255) / 2 = 165, giving
// 0xA5A5A5.
std::uint32_t FadedGrey(TbsColor image, TbsColor under) noexcept {
    const std::uint32_t grey = (((image >> 16) & 0xFF) * 30 + ((image >> 8) & 0xFF) * 59 + (image & 0xFF) * 11) / 100;
    std::uint32_t out = 0;
    for (int shift : {0, 8, 16}) out |= ((grey + ((under >> shift) & 0xFF)) / 2) << shift;
    return out;
}

// The disabled look of an image: its own pixels turned grey and faded halfway
// into what lies under them, so its inner lines still read. The image is
// drawn once over black and once over white; a pixel that keeps both grounds
// is a transparent one.
void DrawGreyedImage(cl::TCanvas& canvas, cl::TCustomImageList& images, int index, cl::TPoint at) {
    const int w = images.Width();
    const int h = images.Height();
    TbsBitmap under;
    TbsBitmap onBlack;
    TbsBitmap onWhite;
    for (TbsBitmap* picture : {&under, &onBlack, &onWhite}) picture->SetSize(w, h);
    ::BitBlt(under.DC(), 0, 0, w, h, canvas.Handle(), at.X, at.Y, SRCCOPY);
    onBlack.Clear(0);
    onWhite.Clear(kRgbBits);
    images.Draw(onBlack.Canvas(), 0, 0, index);
    images.Draw(onWhite.Canvas(), 0, 0, index);
    ::GdiFlush();
    // Pixels are read directly from here on, so the batched GDI drawing had to be flushed first.
    for (int y = 0; y < h; ++y) {
        const TbsColor* black = onBlack.ScanLine(y);
        const TbsColor* white = onWhite.ScanLine(y);
        TbsColor* out = under.ScanLine(y);
        // An opaque black pixel is 0 on both grounds and an opaque white one is 0xFFFFFF on both,
        // so each fails one half of the transparency test and is painted.
        for (int x = 0; x < w; ++x)
            if ((black[x] & kRgbBits) != 0 || (white[x] & kRgbBits) != kRgbBits) out[x] = FadedGrey(black[x], out[x]);
    }
    ::BitBlt(canvas.Handle(), at.X, at.Y, w, h, under.DC(), 0, 0, SRCCOPY);
}

} // namespace

void DrawImageAndText(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TCustomImageList* images, int imageIndex,
                      bool enabled) {
    // A null list or an index outside it means no image.
    const bool hasImage = images && imageIndex >= 0 && imageIndex < images->Count();
    const cl::TSize glyph = hasImage ? cl::TSize{images->Width(), images->Height()} : cl::TSize{};
    const FacePlaces at = DrawCaptionOfFace(canvas, face, glyph);
    if (hasImage && enabled) images->Draw(canvas, at.Glyph.X, at.Glyph.Y, imageIndex);
    if (hasImage && !enabled) DrawGreyedImage(canvas, *images, imageIndex, at.Glyph);
    DrawMarker(canvas, face, glyph, at, MarkerFill(face.Bounds, false));
}

void DrawGlyphAndText(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TBitmap* strip, int glyphCount,
                      int glyphNumber) {
    // The count is checked before it divides the strip: 64 pixels with 4 glyphs make each 16 wide.
    const bool hasGlyph = strip && !strip->Empty() && glyphCount > 0;
    const cl::TSize glyph = hasGlyph ? cl::TSize{strip->Width() / glyphCount, strip->Height()} : cl::TSize{};
    const FacePlaces at = DrawCaptionOfFace(canvas, face, glyph);
    if (hasGlyph) DrawGlyph(canvas, at.Glyph.X, at.Glyph.Y, *strip, glyphCount, glyphNumber);
    DrawMarker(canvas, face, glyph, at, MarkerFill(face.Bounds, face.Down));
}

} // namespace skincore
