// Text measuring, shortening with an ellipsis and caption wrapping for every
// part of the tree that draws text. All of it runs on the font selected into
// the device context it is given.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"

#include <windows.h>

namespace tv {

// Bounds keeps its top-left corner and receives the extent DrawText gives
// the text with drawFormat.
void MeasureTextRect(HDC dc, const cl::ustring& text, cl::TRect& bounds, UINT drawFormat);

// The extent of text in DC as one line.
cl::TSize GetTextSize(HDC dc, const cl::ustring& text);

// The longest head of text that fits into width together with "...", followed
// by "..."; empty when not even the ellipsis fits. An ellipsisWidth of 0 is
// measured. Only whole code points are kept.
cl::ustring ShortenWithEllipsis(HDC dc, const cl::ustring& text, int width, int ellipsisWidth = 0);

// The caption broken into lines (joined with LF) that each fit into the
// width of bounds: at spaces, and inside a word only when the word alone is
// too wide (at least one code point per line). Right-to-left fills lines
// from the caption's end.
cl::ustring WrapCaptionText(HDC dc, const cl::ustring& caption, const cl::TRect& bounds, bool rtl, UINT drawFormat);

// DrawText for platforms without the wide-character DrawTextW: one line per
// CR, LF, CR LF or U+2028, each drawn (or with DT_CALCRECT measured) with
// ExtTextOutW. Understands DT_CENTER, DT_RIGHT, DT_VCENTER, DT_SINGLELINE,
// DT_NOCLIP, DT_CALCRECT and DT_RTLREADING. Measuring sets the bottom of
// bounds, and its right edge to the widest line with adjustRight.
void DrawTextFallback(HDC dc, const cl::ustring& text, cl::TRect& bounds, UINT format, bool adjustRight);

} // namespace tv
