/*
 * Computes positions in two steps: the switch places glyph and text along the axis they share,
 * then the last branch centres each of them on the other axis. With margin -1 the pair is centred
 * as a block; with any other margin the glyph is set from its edge and the text follows it.
 */
#include "skin/adapter/model/faces/GlyphLayout.h"

namespace skinadapter {

GlyphTextPlaces CalcGlyphLayout(GlyphLayout layout, const cl::TRect& rect, cl::TSize glyph, cl::TSize text, int margin,
                                int spacing) noexcept {
    const int cx = rect.Left + rect.Width() / 2;
    const int cy = rect.Top + rect.Height() / 2;
    const int half = (glyph.cx + text.cx + spacing) / 2;
    const int vhalf = (text.cy + glyph.cy + spacing) / 2;
    GlyphTextPlaces p;
    switch (layout) {
    case GlyphLayout::Left:
        p.Glyph.X = margin == -1 ? cx - half : rect.Left + margin;
        // Measuring the text back from the block's far end matches adding the spacing: with centre
        // 50, glyph 16, text 40 and spacing 4, half is 30, the glyph goes to 20 and the text to
        // 40.
        p.Text.X = margin == -1 ? cx + half - text.cx : p.Glyph.X + glyph.cx + spacing;
        break;
    case GlyphLayout::Right:
        p.Text.X = margin == -1 ? cx - half : 0;
        p.Glyph.X = margin == -1 ? cx + half - glyph.cx : rect.Right - glyph.cx - margin;
        // The text depends on the glyph's place here, so it can only be set after it.
        if (margin != -1) p.Text.X = p.Glyph.X - spacing - text.cx;
        break;
    case GlyphLayout::Top:
        p.Glyph.Y = margin == -1 ? cy - vhalf : rect.Top + margin;
        p.Text.Y = margin == -1 ? cy + vhalf - text.cy : p.Glyph.Y + glyph.cy + spacing;
        break;
    case GlyphLayout::Bottom:
        p.Text.Y = margin == -1 ? cy - vhalf : 0;
        p.Glyph.Y = margin == -1 ? cy + vhalf - glyph.cy : rect.Bottom - glyph.cy - margin;
        if (margin != -1) p.Text.Y = p.Glyph.Y - spacing - text.cy;
        break;
    }
    if (layout == GlyphLayout::Left || layout == GlyphLayout::Right) {
        p.Glyph.Y = cy - glyph.cy / 2;
        p.Text.Y = cy - text.cy / 2;
    } else {
        p.Glyph.X = cx - glyph.cx / 2;
        p.Text.X = cx - text.cx / 2;
    }
    return p;
}

int ButtonGlyphFrame(bool down, bool hot, bool enabled, int numGlyphs) noexcept {
    if (down && numGlyphs > 2) return 3;
    if (hot && numGlyphs > 3) return 4;
    if (enabled || numGlyphs < 2) return 1;
    return 2;
}

} // namespace skinadapter
