// Where a text drawn by TGPGraphics::DrawText goes: the measured rectangle, the
// background box behind it and whether the text itself is drawn. Measuring is
// handed in, so the arithmetic stands apart from GDI+.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "gdiplus/values/GPValues.h"

#include <functional>

namespace gdip {

// The style bit that asks for measuring only (the platform's DT_CALCRECT).
constexpr unsigned TextStyleCalculateOnly = 0x400;

// The bounding box GDI+ gives for a text laid out in a rectangle.
using TGPTextMeasure = std::function<TGPRectF(const cl::ustring& text, const TGPRectF& layout)>;

struct TGPTextBox {
    cl::TRect rect; // the caller's rectangle, fitted to the text when measured
    bool fillBackground = false;
    TGPRectF background; // filled with the background colour when fillBackground
    bool drawText = true; // false when only measuring
    int height = 0; // rect's height: what DrawText answers
};

// Measures only when the calculate bit is set or a background is filled;
// otherwise the rectangle stays as given. A trailing space is measured as an
// "i" so that it takes up room; larger fonts shrink the width a little more,
// since GDI+ pads its bounding box in proportion to the size.
TGPTextBox LayoutTextBox(const cl::ustring& text, const cl::TRect& rect, int fontSize, unsigned style,
                         bool withBackground, const TGPTextMeasure& measure);

} // namespace gdip
