// Text drawing of the plain control set: wide-character measuring, one line
// aligned in a rectangle with an ellipsis, and the embossed look of a
// disabled caption. The canvas's font is used; its brush is clear during the
// call and solid afterwards.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TControl.h"

namespace nx {

// Wide-character text calls are used when set; every platform this program
// runs on has them, so it is always set.
constexpr bool UnicodePlatform = true;

// Width and height of text in the canvas's font; zero for no text.
void MeasureTextExtent(cl::TCanvas& canvas, cl::ustring_view text, cl::TSize& size);
// MeasureTextExtent with UnicodePlatform, else the canvas's own measure.
int WideTextWidth(cl::TCanvas& canvas, cl::ustring_view text);
int WideTextHeight(cl::TCanvas& canvas, cl::ustring_view text);
// One line, vertically centred, cut with an ellipsis; noPrefix draws "&" as
// itself instead of underlining the next character.
void DrawTextAligned(cl::TCanvas& canvas, const cl::TRect& rect, cl::TAlignment alignment, cl::ustring_view text,
                     bool noPrefix);
// The disabled caption: highlight one pixel right and below, shadow on top.
void DrawEmbossedText(cl::TCanvas& canvas, const cl::TRect& rect, cl::ustring_view text, cl::TAlignment alignment,
                      bool noPrefix);

} // namespace nx
