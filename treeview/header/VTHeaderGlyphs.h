// The nine 16 x 16 utility glyphs of header painting (drop marks, sort
// glyphs, the pieces of the hot strip) drawn in code, and the caption text
// routines: measuring, shortening with an ellipsis, wrapping at blanks.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"

#include <windows.h>

namespace headerglyphs {

constexpr int UtilitySize = 16;

// Draws utility glyph index (0..8) with its top left at (x, y).
void DrawUtilityImage(HDC dc, int x, int y, int index);

void MeasureTextRect(HDC dc, const cl::ustring& text, cl::TRect& bounds, UINT drawFormat);
cl::ustring ShortenWithEllipsis(HDC dc, const cl::ustring& text, int width);
cl::ustring WrapCaptionText(HDC dc, const cl::ustring& text, const cl::TRect& bounds, bool rtl, UINT drawFormat);

} // namespace headerglyphs
