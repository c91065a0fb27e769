// Drawing steps several per-control kinds share: the background tile of a
// panel-kind element spread over part of a control, and the two-pixel border
// of edits, date-time pickers and combo boxes in colours read from the skin's
// "memo" picture.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "skin/adapter/model/faces/ElementFill.h"
#include "skin/adapter/model/faces/GlyphLayout.h"

#include "classlib/core/Types.h"

#include <windows.h>

namespace cl {
class TBitmap;
class TCanvas;
} // namespace cl

namespace skincore {
class TbsSkinData;
struct TbsNinePieceCut;
class TbsDataSkinCustomControl;
} // namespace skincore

namespace skinadapter {

// What a panel-kind element fills with: the client piece of its picture, or
// its own background picture when it names one.
struct ElementBackground {
    int PictureIndex = -1;
    cl::TRect SkinRect;
    const skincore::TbsNinePieceCut* Cut = nullptr;
    int BGPictureIndex = -1;
};

// Repeated or stretched by the cut's stretch settings (ElementFillPlaces);
// false when the skin lacks the picture or the tile is empty.
bool FillElementBackground(HDC dc, const skincore::TbsSkinData* skin, const ElementBackground& source,
                           const cl::TRect& area, cl::TSize control);

// The two colours of the border: the memo picture's pixel at the element's
// corner and the one diagonally inside it. False without a "memo" element.
bool MemoFrameColors(const skincore::TbsSkinData* skin, cl::TColor& outer, cl::TColor& inner);
// A frame in the outer colour on r, a second one inside it in the inner colour.
bool DrawMemoFrame(cl::TCanvas& canvas, const skincore::TbsSkinData* skin, cl::TRect r);
// The same on a window's whole rectangle, through its window DC, with the
// inside (2 pixels in) left alone.
bool DrawWindowMemoFrame(HWND window, const skincore::TbsSkinData* skin);

// The element's picture rectangle source (one of its state pictures, cut
// like SkinRect) composed at r's size and drawn at r. False without picture.
bool DrawElementFace(HDC dc, const skincore::TbsSkinData* skin, const skincore::TbsDataSkinCustomControl& e,
                     const cl::TRect& source, const cl::TRect& r);
// The caption colour of plain text on a skinned container: the "stdlabel"
// element's font colour, black when the skin has none.
cl::TColor StdLabelColor(const skincore::TbsSkinData* skin);

// A drop-down button: the skin's "resizebutton" face (down, hot or normal,
// each falling back to the normal one) at r with a down arrow in the face's
// font colour, one pixel further in while down. False without the element.
bool DrawSkinDropButton(HDC dc, const skincore::TbsSkinData* skin, const cl::TRect& r, bool down, bool hot);

// text on a clear background with DrawTextW; with DT_CALCRECT r receives the
// measured rectangle. The height of the text.
int AdapterDrawText(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect& r, UINT flags);

// A glyph and a caption placed together in rect (CalcGlyphLayout; margin -1
// centres them), both one pixel further right and down while pressed. The
// glyph is frame glyphIndex (from 1) of strip, a row of glyphCount equal
// frames, drawn with its see-through colour left out; an empty strip or a
// null one draws no glyph. The caption may wrap within what the glyph leaves.
void DrawGlyphAndText(cl::TCanvas& canvas, const cl::TRect& rect, int margin, bool pressed, int glyphIndex,
                      int glyphCount, cl::TBitmap* strip, cl::ustring_view caption, GlyphLayout layout, int spacing);

} // namespace skinadapter
