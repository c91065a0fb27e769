/*
 * Fills a rectangle with a two-colour gradient, line by line: each line's offset becomes a ratio,
 * BlendColors turns that into a colour, and FillLine paints it straight to the canvas's DC.
 */
#include "controls/drawing/NxGradients.h"

#include "controls/common/ColorMixing.h"

#include <windows.h>

namespace nx {

namespace {

// One line as a one-pixel rectangle in the DC's own brush colour: no pen or
// brush object is made per line.
void FillLine(HDC dc, const RECT& line, cl::TColor color) {
    ::SetDCBrushColor(dc, static_cast<COLORREF>(color));
    ::FillRect(dc, &line, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
}

} // namespace

void FillHorzGradient(cl::TCanvas& canvas, const cl::TRect& rect, cl::TColor startColor, cl::TColor endColor) {
    const int width = rect.Width();
    // An empty or inverted rectangle draws nothing, so the divisor below is at least 1.
    if (width <= 0) return;
    const HDC dc = canvas.Handle();
    for (int x = rect.Left; x < rect.Right; ++x) {
        // The cast keeps the fraction, which integer division would cut to 0: a width of 4 gives
        // 0, 0.25, 0.5 and 0.75.
        const double ratio = static_cast<double>(x - rect.Left) / width;
        FillLine(dc, RECT{x, rect.Top, x + 1, rect.Bottom}, BlendColors(startColor, endColor, ratio));
    }
}

void FillVertGradient(cl::TCanvas& canvas, const cl::TRect& rect, cl::TColor startColor, cl::TColor endColor) {
    const int height = rect.Height();
    if (height <= 0) return;
    const HDC dc = canvas.Handle();
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        const double ratio = static_cast<double>(y - rect.Top) / height;
        // FillRect leaves out the bottom edge, so y + 1 makes the line exactly one pixel high.
        FillLine(dc, RECT{rect.Left, y, rect.Right, y + 1}, BlendColors(startColor, endColor, ratio));
    }
}

} // namespace nx
