/*
 * Finishes a composed thumb picture in place: it picks the grip glyph for the pointer's state,
 * draws it in the middle and then marks the key colour.
 */
#include "skin/adapter/hooks/ScrollThumbFace.h"

#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/listelements/TbsDataSkinScrollBarControl.h"

namespace skinadapter {
namespace {

// Key colours are opaque: the picture's pixels are, whatever their alpha.
skincore::TbsColor KeyOf(cl::TColor color) {
    return skincore::bsPack(cl::ColorRed(color), cl::ColorGreen(color), cl::ColorBlue(color), 255);
}

// A pressed thumb without a pressed glyph still gets the hot glyph when hot is set too, and the
// normal one otherwise.
const cl::TRect& ThumbGlyphSource(const skincore::TbsDataSkinScrollBarControl& e, bool pressed, bool hot) {
    if (pressed && !e.DownGlyphRect.IsEmpty()) return e.DownGlyphRect;
    if (hot && !e.ActiveGlyphRect.IsEmpty()) return e.ActiveGlyphRect;
    return e.GlyphRect;
}

} // namespace

void FinishScrollThumb(skincore::TbsBitmap& thumb, const skincore::TbsDataSkinScrollBarControl& e,
                       const skincore::ConstSkinPixels& picture, bool pressed, bool hot) {
    if (thumb.Empty()) return;
    const cl::TRect& source = ThumbGlyphSource(e, pressed, hot);
    if (!source.IsEmpty()) {
        skincore::TbsBitmap glyph;
        glyph.SetSize(source.Width(), source.Height());
        skincore::CopyPixels(skincore::ViewOf(glyph), cl::Rect(0, 0, source.Width(), source.Height()), picture, source);
        if (e.GlyphTransparent) glyph.CheckingTransparent(KeyOf(e.GlyphTransparentColor));
        // Each half is rounded down on its own: a thumb 17 wide and a glyph 8 wide give 8 - 4 = 4
        // as the left edge.
        glyph.Draw(thumb, thumb.Width() / 2 - source.Width() / 2, thumb.Height() / 2 - source.Height() / 2);
    }
    // This comes after the glyph, so glyph pixels of the thumb's key colour are marked as well.
    if (e.ThumbTransparent) thumb.CheckingTransparent(KeyOf(e.ThumbTransparentColor));
}

} // namespace skinadapter
