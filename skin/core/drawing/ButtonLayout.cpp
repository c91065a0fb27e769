/*
 * Computes the top left corners of a button's glyph and caption from their sizes. CalcButtonLayout
 * first centres both on the button, then hands over to one of two helpers, which move them along
 * the layout's axis only and leave the other axis centred.
 */
#include "skin/core/drawing/ButtonLayout.h"

#include "skin/core/drawing/SkinGeometry.h"

namespace skincore {

namespace {

// With bounds from 0 to 100, glyph 16, text 40, spacing 4 and margin 5, a left glyph goes to 5 and
// its text to 25; a right glyph goes to 79 and its text to 35.
TbsButtonPlaces WithMargin(TbsButtonLayout layout, const cl::TRect& r, cl::TSize glyph, cl::TSize text, int spacing,
                           int margin, cl::TPoint centredGlyph, cl::TPoint centredText) noexcept {
    TbsButtonPlaces p{centredText, centredGlyph};
    switch (layout) {
    case blGlyphLeft:
        p.Glyph.X = r.Left + margin;
        p.Text.X = r.Left + margin + glyph.cx + spacing;
        break;
    case blGlyphRight:
        p.Glyph.X = r.Right - glyph.cx - margin;
        p.Text.X = p.Glyph.X - spacing - text.cx;
        break;
    case blGlyphTop:
        p.Glyph.Y = r.Top + margin;
        p.Text.Y = p.Glyph.Y + glyph.cy + spacing;
        break;
    case blGlyphBottom:
        p.Glyph.Y = r.Bottom - glyph.cy - margin;
        p.Text.Y = p.Glyph.Y - spacing - text.cy;
        break;
    }
    return p;
}

TbsButtonPlaces AsBlock(TbsButtonLayout layout, cl::TPoint centre, cl::TSize glyph, cl::TSize text, int spacing,
                        cl::TPoint centredGlyph, cl::TPoint centredText) noexcept {
    // Half the block's extent on each axis. With centre 50 and the sizes 16, 40 and 4, h is 30, so
    // a left glyph starts at 20 and the text at 40, ending at 80. An odd total is halved downwards
    // and takes a pixel from the gap.
    const int h = (glyph.cx + text.cx + spacing) / 2;
    const int v = (text.cy + glyph.cy + spacing) / 2;
    TbsButtonPlaces p{centredText, centredGlyph};
    switch (layout) {
    case blGlyphLeft:
        p.Glyph.X = centre.X - h;
        p.Text.X = centre.X + h - text.cx;
        break;
    case blGlyphRight:
        p.Text.X = centre.X - h;
        p.Glyph.X = centre.X + h - glyph.cx;
        break;
    case blGlyphTop:
        p.Glyph.Y = centre.Y - v;
        p.Text.Y = centre.Y + v - text.cy;
        break;
    case blGlyphBottom:
        p.Text.Y = centre.Y - v;
        p.Glyph.Y = centre.Y + v - glyph.cy;
        break;
    }
    return p;
}

} // namespace

TbsButtonPlaces CalcButtonLayout(TbsButtonLayout layout, const cl::TRect& r, cl::TSize glyph, cl::TSize text,
                                 int spacing, int margin) noexcept {
    // A leftover spacing would push a lone caption off centre.
    if (glyph.cx == 0) spacing = 0;
    const cl::TPoint centre{r.Left + RectWidth(r) / 2, r.Top + RectHeight(r) / 2};
    const cl::TPoint centredGlyph{centre.X - glyph.cx / 2, centre.Y - glyph.cy / 2};
    const cl::TPoint centredText{centre.X - text.cx / 2, centre.Y - text.cy / 2};
    if (margin == -1) return AsBlock(layout, centre, glyph, text, spacing, centredGlyph, centredText);
    return WithMargin(layout, r, glyph, text, spacing, margin, centredGlyph, centredText);
}

} // namespace skincore
