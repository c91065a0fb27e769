// Glyph drawing with per-pixel alpha, masked images and the disabled and gray
// looks of glyphs. The bitmaps drawn are not changed; MakeDisabledGlyph and
// GrayscaleBitmap change theirs in place.
#pragma once

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"

namespace nx {

class TDrawProvider {
public:
    // A 32-bit bitmap blended onto the canvas by its alpha (BlendByte per
    // channel); any other bitmap is drawn as it is.
    static void ApplyBitmap(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap);
    // A 32-bit bitmap blended over a plain background colour by its alpha
    // (BlendByte per channel) and drawn opaquely; any other bitmap is drawn
    // as it is.
    static void DrawBitmap(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap, cl::TColor background);
    // 24 and 32 bits: blue, green and red become the pixel's brightness
    // (GetColorLevel; alpha stays); other formats stay as they are.
    static void GrayscaleBitmap(cl::TBitmap& bitmap);
};

// The image mixed over the canvas by the brightness of the mask's pixel at
// the same place (MixColors with GetColorLevel as the image's weight): white
// shows the image, black keeps the canvas. Raises cl::Exception "Image and
// Mask size differ" when the sizes differ.
void DrawMaskedImage(cl::TCanvas& canvas, int x, int y, cl::TBitmap& image, cl::TBitmap& mask);

// As ApplyBitmap, mixing each pixel with MixColors by its alpha.
void DrawAlphaBitmap(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap);
// 24 and 32 bits: blue, green and red become their average (alpha stays);
// 4 bits: embossed in the button colours; other formats stay as they are.
void MakeDisabledGlyph(cl::TBitmap& bitmap);

} // namespace nx
