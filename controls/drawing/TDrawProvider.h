// Glyph drawing with per-pixel alpha and the disabled look of glyphs. The
// bitmaps drawn are not changed; MakeDisabledGlyph changes its glyph in place.
#pragma once

#include "classlib/gui/graphics/Bitmap.h"
#include "classlib/gui/graphics/Canvas.h"

namespace nx {

class TDrawProvider {
public:
    // A 32-bit bitmap blended onto the canvas by its alpha (BlendByte per
    // channel); any other bitmap is drawn as it is.
    static void ApplyBitmap(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap);
};

// As ApplyBitmap, mixing each pixel with MixColors by its alpha.
void DrawAlphaBitmap(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap);
// 24 and 32 bits: blue, green and red become their average (alpha stays);
// 4 bits: embossed in the button colours; other formats stay as they are.
void MakeDisabledGlyph(cl::TBitmap& bitmap);

} // namespace nx
