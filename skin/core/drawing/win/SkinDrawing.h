// The drawing primitives every skinned control shares, so that buttons, check
// boxes, menus and captions look alike: text placed and shortened the same way,
// arrows and marks drawn line by line, a dotted focus frame and a 3-D frame,
// and button faces (the parent's background: cl::PaintParentBackground).
// Free routines on a canvas; none keeps state. Rectangles are copied.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "classlib/text/Alignment.h"
#include "skin/core/drawing/ArrowDirection.h"
#include "skin/core/drawing/ButtonLayout.h"

#include <windows.h>

namespace cl {
class TBitmap;
class TCanvas;
class TControl;
class TCustomImageList;
} // namespace cl

namespace skincore {

class TbsBitmap;

// The font height is odd: single-line text then moves up one pixel to sit centred.
bool OddFontHeight(cl::TCanvas& canvas);

int DrawWideText(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect& r, UINT flags);
int WideTextWidth(cl::TCanvas& canvas, cl::ustring_view text);
int WideTextHeight(cl::TCanvas& canvas, cl::ustring_view text);
// Shortened with "..." to width, measured with DrawTextW or with the canvas's
// text width respectively.
void CutWideTextToWidth(cl::TCanvas& canvas, cl::ustring& text, int width);
void CutTextToWidth(cl::TCanvas& canvas, cl::ustring& text, int width);

// Single-line captions; an empty text draws nothing. A caption beginning with
// "W" gets 2 more pixels on the right so its first stroke is not clipped.
void DrawCaptionCentered(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r);
void DrawCaptionLeft(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r);
void DrawSingleLineText(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r);
// A value outside the enumeration draws nothing.
void DrawSingleLineTextAligned(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r, cl::TAlignment alignment);
// The same for text that is data (file names, cells, node texts): an "&" is a
// letter of the name, not the mark of an accelerator.
void DrawSingleLineData(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r);
void DrawSingleLineDataAligned(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r, cl::TAlignment alignment);
void DrawVCenteredText(cl::TCanvas& canvas, cl::ustring_view text, const cl::TRect& r);
void DrawVCenteredTextOffset(cl::TCanvas& canvas, cl::ustring_view text, const cl::TRect& r, int offset);
// Centred with word wrapping, after no word is left wider than r: with
// breakWords a long word is split, without it shortened with "...".
void DrawWordWrapText(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r, bool breakWords);

// A filled triangle pointing in direction, tip two pixels from r's centre, of
// 4 lines (DrawBigArrow: 6); any other direction draws nothing.
void DrawArrow(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, ArrowDirection direction);
void DrawBigArrow(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, ArrowDirection direction);
void DrawDropDownArrow(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color);
void DrawCheckMark(cl::TCanvas& canvas, int x, int y, cl::TColor color);
void DrawRadioMark(cl::TCanvas& canvas, int x, int y, cl::TColor color);
// Outermost pixels of r: left and top in color1, right and bottom in color2.
void DrawFrame3D(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color1, cl::TColor color2);
// Every other pixel of r's outline in the font colour.
void DrawSkinFocusRect(cl::TCanvas& canvas, const cl::TRect& r);

// Frame glyphNumber (from 1) of a horizontal strip of glyphCount equal frames,
// drawn transparently at (x, y); an empty strip draws nothing.
void DrawGlyph(cl::TCanvas& canvas, int x, int y, cl::TBitmap& strip, int glyphCount, int glyphNumber);

// A button face: glyph and caption placed by CalcButtonLayout, one pixel
// further right and down while down, with an optional colour marker under the
// glyph (or the caption, or filling the face when there is neither).
struct TbsButtonFace {
    cl::TRect Bounds;
    int Margin = -1;
    int Spacing = 0;
    TbsButtonLayout Layout = blGlyphLeft;
    cl::ustring Caption;
    bool Down = false;
    bool ColorMarker = false;
    cl::TColor MarkerColor = cl::clNone;
};
void DrawImageAndText(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TCustomImageList* images, int imageIndex,
                      bool enabled);
void DrawGlyphAndText(cl::TCanvas& canvas, const TbsButtonFace& face, cl::TBitmap* strip, int glyphCount,
                      int glyphNumber);

} // namespace skincore
