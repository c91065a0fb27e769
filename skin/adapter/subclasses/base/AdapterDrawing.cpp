/*
 * Shared painting steps for the per-control kinds, most of them working the same way: look up a
 * named skin element and its picture, compose the wanted size in a temporary bitmap, and draw that
 * on the target. The functions that depend on a skin picture return false before drawing if it is
 * missing, so a caller can paint something else. DrawWindowMemoFrame builds on DrawMemoFrame,
 * which takes its colours from MemoFrameColors, and DrawGlyphAndText both measures and draws
 * through AdapterDrawText. No state is kept between calls.
 */
#include "skin/adapter/subclasses/base/AdapterDrawing.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/adapter/hooks/LentCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinControl.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"

namespace skinadapter {
namespace {

// The stretch type counts only when StretchEffect is set; without it the piece is tiled. bsstFull,
// like a value outside the three, ends as Full.
ElementFillKind FillKindOfCut(const skincore::TbsNinePieceCut& cut) {
    if (!cut.StretchEffect) return ElementFillKind::Tile;
    switch (cut.StretchType) {
    case skincore::bsstHorz:
        return ElementFillKind::Across;
    case skincore::bsstVert:
        return ElementFillKind::Down;
    case skincore::bsstFull:
        break;
    }
    return ElementFillKind::Full;
}

} // namespace

bool FillElementBackground(HDC dc, const skincore::TbsSkinData* skin, const ElementBackground& source,
                           const cl::TRect& area, cl::TSize control) {
    const bool own = source.BGPictureIndex >= 0;
    const skincore::TbsSkinPicture* picture =
        skincore::SkinActivePicture(skin, own ? source.BGPictureIndex : source.PictureIndex);
    // The cut is needed even when the element has its own background picture, because its stretch
    // settings decide the fill below.
    if (!picture || !source.Cut) return false;
    const cl::TRect& c = source.Cut->ClRect;
    // ClRect is relative to SkinRect's corner. With SkinRect.Left 100 and ClRect running from 4 to
    // 60, the piece spans 104 to 160 in the picture. An own background picture is used whole.
    const cl::TRect from = own ? cl::Rect(0, 0, picture->Width(), picture->Height())
                               : cl::Rect(source.SkinRect.Left + c.Left, source.SkinRect.Top + c.Top,
                                          source.SkinRect.Left + c.Right, source.SkinRect.Top + c.Bottom);
    if (from.IsEmpty()) return false;
    // The piece is copied into a bitmap once, and that bitmap is then drawn at each place,
    // repeated or stretched to the size of the place.
    skincore::TbsBitmap tile;
    tile.SetSize(from.Width(), from.Height());
    skincore::CreateStretchImage(tile, skincore::ViewOf(picture->Pixels()), from,
                                 cl::Rect(0, 0, from.Width(), from.Height()), true);
    const ElementFillKind kind = own && !source.Cut->StretchEffect ? ElementFillKind::Tile : FillKindOfCut(*source.Cut);
    for (const cl::TRect& place : ElementFillPlaces(kind, area, {from.Width(), from.Height()}, control))
        tile.Draw(dc, place);
    return true;
}

bool MemoFrameColors(const skincore::TbsSkinData* skin, cl::TColor& outer, cl::TColor& inner) {
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinControl>(skin, u"memo");
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    if (!picture) return false;
    const int x = e->SkinRect.Left;
    const int y = e->SkinRect.Top;
    // Testing x + 1 and y + 1 covers both pixels read below. An element at (10, 20) needs a
    // picture at least 12 wide and 22 high. On failure outer and inner keep the caller's values.
    if (x < 0 || y < 0 || x + 1 >= picture->Width() || y + 1 >= picture->Height()) return false;
    outer = cl::PixelToColor(picture->Pixels().Pixel(x, y));
    inner = cl::PixelToColor(picture->Pixels().Pixel(x + 1, y + 1));
    return true;
}

bool DrawMemoFrame(cl::TCanvas& canvas, const skincore::TbsSkinData* skin, cl::TRect r) {
    cl::TColor outer = 0;
    cl::TColor inner = 0;
    if (!MemoFrameColors(skin, outer, inner)) return false;
    // The same colour is passed for both sides of the frame, so it comes out flat instead of
    // raised or sunken.
    skincore::DrawFrame3D(canvas, r, outer, outer);
    r = cl::InflateRect(r, -1, -1);
    skincore::DrawFrame3D(canvas, r, inner, inner);
    return true;
}

bool DrawWindowMemoFrame(HWND window, const skincore::TbsSkinData* skin) {
    RECT bounds{};
    if (!window || !::GetWindowRect(window, &bounds)) return false;
    // GetWindowRect answers in screen coordinates, but a window DC has its origin at the window's
    // own corner, so only the size is used.
    const int w = bounds.right - bounds.left;
    const int h = bounds.bottom - bounds.top;
    const cl::WindowDC dc = cl::WindowDC::TryGet(window);
    if (!dc) return false;
    ::ExcludeClipRect(dc.Handle(), 2, 2, w - 2, h - 2);
    // The canvas borrows the DC's handle. Being declared after dc, it is destroyed first, while
    // the handle is still valid.
    LentCanvas canvas(dc.Handle());
    return DrawMemoFrame(canvas, skin, cl::Rect(0, 0, w, h));
}

bool DrawElementFace(HDC dc, const skincore::TbsSkinData* skin, const skincore::TbsDataSkinCustomControl& e,
                     const cl::TRect& source, const cl::TRect& r) {
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(skin, e.PictureIndex);
    if (!picture || source.IsEmpty() || r.IsEmpty()) return false;
    const int w = r.Width();
    const int h = r.Height();
    const skincore::TbsNinePieceCut& cut = e.Cut;
    skincore::TbsBitmap face;
    face.SetSize(w, h);
    // source may be any state picture of the element, but the corner pieces are resized from
    // SkinRect's size. A state picture of another size would not match the cut.
    skincore::CreateSkinImage(cut,
                              skincore::ResizedDivision(cut.Division(), e.SkinRect.Width(), e.SkinRect.Height(), w, h),
                              face, skincore::ViewOf(picture->Pixels()), source, w, h);
    face.Draw(dc, r.Left, r.Top);
    return true;
}

cl::TColor StdLabelColor(const skincore::TbsSkinData* skin) {
    const auto* label = skincore::SkinControlNamed<skincore::TbsDataSkinStdLabelControl>(skin, u"stdlabel");
    return label ? label->FontColor : 0;
}

bool DrawSkinDropButton(HDC dc, const skincore::TbsSkinData* skin, const cl::TRect& r, bool down, bool hot) {
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin, u"resizebutton");
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    // A missing element leaves picture null, so this test ends before e is dereferenced.
    if (!picture || e->SkinRect.IsEmpty() || r.IsEmpty()) return false;
    cl::TRect source = e->SkinRect;
    cl::TColor color = e->FontColor;
    // Down counts only if the skin has a down picture. Without one a pressed button takes the hot
    // face if hot is set and available, otherwise the normal face, and its arrow does not move
    // either.
    const bool showDown = down && !e->DownSkinRect.IsEmpty();
    if (showDown) {
        source = e->DownSkinRect;
        color = e->DownFontColor;
    } else if (hot && !e->ActiveSkinRect.IsEmpty()) {
        source = e->ActiveSkinRect;
        color = e->ActiveFontColor;
    }
    const int w = r.Width();
    const int h = r.Height();
    const skincore::TbsNinePieceCut& cut = e->Cut;
    skincore::TbsBitmap face;
    face.SetSize(w, h);
    skincore::CreateSkinImage(
        cut, skincore::ResizedDivision(cut.Division(), e->SkinRect.Width(), e->SkinRect.Height(), w, h), face,
        skincore::ViewOf(picture->Pixels()), source, w, h);
    // The arrow goes onto the bitmap before it is drawn, so face and arrow reach the target in one
    // step.
    skincore::DrawArrow(face.Canvas(), showDown ? cl::Rect(1, 1, w, h) : cl::Rect(0, 0, w, h), color,
                        skincore::ArrowDirection::Down);
    face.Draw(dc, r.Left, r.Top);
    return true;
}

int AdapterDrawText(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect& r, UINT flags) {
    ::SetBkMode(canvas.Handle(), TRANSPARENT);
    RECT area{r.Left, r.Top, r.Right, r.Bottom};
    // The length is passed, so text needs no terminating null. The cast relies on wchar_t being 16
    // bits wide on Windows.
    const int height = ::DrawTextW(canvas.Handle(), reinterpret_cast<const wchar_t*>(text.data()),
                                   static_cast<int>(text.size()), &area, flags);
    // Without DT_CALCRECT, DrawTextW leaves area as it was and r keeps its value.
    r = cl::Rect(area.left, area.top, area.right, area.bottom);
    return height;
}

void DrawGlyphAndText(cl::TCanvas& canvas, const cl::TRect& rect, int margin, bool pressed, int glyphIndex,
                      int glyphCount, cl::TBitmap* strip, cl::ustring_view caption, GlyphLayout layout, int spacing) {
    // The test for glyphCount also guards the division in the next line.
    const bool hasGlyph = strip && !strip->Empty() && glyphCount > 0;
    const cl::TSize glyph = hasGlyph ? cl::TSize{strip->Width() / glyphCount, strip->Height()} : cl::TSize{};
    cl::TSize text{};
    if (!caption.empty()) {
        const bool sideBySide = layout == GlyphLayout::Left || layout == GlyphLayout::Right;
        // Beside a glyph the caption loses width, above or below it height. In a 100 by 30 rect
        // with a 64 by 16 strip of 4 frames, the glyph is 16 by 16 and the caption is measured in
        // 84 by 30 at its side, or in 100 by 14 over or under it.
        cl::TRect measured =
            cl::Rect(0, 0, rect.Width() - (sideBySide ? glyph.cx : 0), rect.Height() - (sideBySide ? 0 : glyph.cy));
        AdapterDrawText(canvas, caption, measured, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
        text = {measured.Width(), measured.Height()};
        canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
    }
    // An absent glyph or caption enters the layout with size 0 by 0.
    GlyphTextPlaces places = CalcGlyphLayout(layout, rect, glyph, text, margin, spacing);
    // The shift comes after the layout, so a press moves glyph and caption together and cannot
    // change how the caption wraps.
    if (pressed) {
        places.Glyph = {places.Glyph.X + 1, places.Glyph.Y + 1};
        places.Text = {places.Text.X + 1, places.Text.Y + 1};
    }
    if (!caption.empty()) {
        // The drawing rectangle must not be narrower than the measured text, or a line could break
        // earlier than it did when measured; it is 2 pixels wider.
        cl::TRect r = cl::Rect(places.Text.X, places.Text.Y, places.Text.X + text.cx + 2, places.Text.Y + text.cy);
        AdapterDrawText(canvas, caption, r, DT_EXPANDTABS | DT_WORDBREAK | DT_VCENTER | DT_CENTER);
    }
    if (hasGlyph) skincore::DrawGlyph(canvas, places.Glyph.X, places.Glyph.Y, *strip, glyphCount, glyphIndex);
}

} // namespace skinadapter
