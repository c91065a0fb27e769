// Text over a soft shadow or glow, text with a fading mirror image below it,
// one frame of a glyph strip and the small built-in caption glyphs drawn when a
// skin has no picture for them. Each effect paints a temporary skin bitmap,
// blurs it and draws it with per-pixel alpha; nothing is kept between calls.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "skin/core/compose/SkinPixels.h"

namespace cl {
class TCanvas;
}

namespace skincore {

// A soft shadow of the text (blur radius size, held to 0..kMaxTextEffectSize)
// at R's corner + offset, then the text in R with the canvas's font.
void DrawEffectText(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags, int offset,
                    cl::TColor color, int size);
// The same with the mask thickened by a pixel on every side (a glow).
void DrawEffectText2(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags, int offset,
                     cl::TColor color, int size);
// As DrawEffectText; returns the height of the drawn text.
int DrawEffectTextW(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags, int offset,
                    cl::TColor color, int size);
// Glass glow behind the text (margins 10 and 12); return the text's height.
int DrawVistaGlowText(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags,
                      cl::TColor glowColor);
int DrawVistaGlowText2(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags,
                       cl::TColor glowColor);
// The text and below it, offset pixels down, its mirror image fading from
// about 70 % at the text's bottom row to nothing towards its top.
void DrawReflectionText(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags, int offset,
                        cl::TColor color);

// Frame frame (from 1) of a strip of frames equal frames, its bottom-left
// pixel's colour transparent; nothing for an empty glyph or no frames.
void DrawGlyph(cl::TCanvas& canvas, int x, int y, const ConstSkinPixels& glyph, int frames, int frame);

void DrawCloseGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color);
void DrawMinimizeGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color);
void DrawMaximizeGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color);
void DrawRestoreGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color);
void DrawSysMenuGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color);
void DrawRollUpGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color);
void DrawRollDownGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color);
void DrawMinimizeToTrayGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color);
// The close glyph centred in r.
void DrawCloseGlyphCentered(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color);

} // namespace skincore
