/*
 * Measures and draws single lines of text on a canvas. Both drawing functions go through DrawLine,
 * which does the GDI work and takes the colour as an argument, so the embossed look is just two
 * calls with different colours and places. They set the brush style around those calls, while
 * DrawLine looks after the DC's text colour and background mode.
 */
#include "controls/drawing/NxText.h"

#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/text/win/WideText.h"

namespace nx {

namespace {

UINT AlignmentFlag(cl::TAlignment alignment) {
    switch (alignment) {
    case cl::taRightJustify:
        return DT_RIGHT;
    case cl::taCenter:
        return DT_CENTER;
    case cl::taLeftJustify:
        return DT_LEFT;
    }
    // Reached only by a value outside the three cases, which is then drawn to the left.
    return DT_LEFT;
}

// DrawText in one colour, with the canvas's font selected. The canvas sets the
// text colour and background mode only when it selects its font and brush, so
// both are given back afterwards: its next text is in its own font's colour.
void DrawLine(cl::TCanvas& canvas, const cl::TRect& rect, cl::TAlignment alignment, cl::ustring_view text,
              bool noPrefix, cl::TColor color) {
    const HDC dc = canvas.TextHandle();
    // The colour can be a system colour such as clBtnShadow, which SetTextColor does not
    // understand, so ColorToRGB resolves it first.
    const COLORREF canvasColor = ::SetTextColor(dc, static_cast<COLORREF>(cl::ColorToRGB(color)));
    const int canvasMode = ::SetBkMode(dc, TRANSPARENT);
    RECT r = cl::ToRECT(rect);
    // DT_VCENTER works only together with DT_SINGLELINE.
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | AlignmentFlag(alignment);
    if (noPrefix) flags |= DT_NOPREFIX;
    ::DrawTextW(dc, cl::WideChars(text), static_cast<int>(text.size()), &r, flags);
    ::SetBkMode(dc, canvasMode);
    ::SetTextColor(dc, canvasColor);
}

} // namespace

void MeasureTextExtent(cl::TCanvas& canvas, cl::ustring_view text, cl::TSize& size) {
    // Cleared first, so a caller's old value does not remain if TextExtent throws.
    size = {};
    size = canvas.TextExtent(text);
}

int WideTextWidth(cl::TCanvas& canvas, cl::ustring_view text) {
    if (!UnicodePlatform) return canvas.TextWidth(text);
    cl::TSize size;
    MeasureTextExtent(canvas, text, size);
    return size.cx;
}

int WideTextHeight(cl::TCanvas& canvas, cl::ustring_view text) {
    if (!UnicodePlatform) return canvas.TextHeight(text);
    cl::TSize size;
    MeasureTextExtent(canvas, text, size);
    return size.cy;
}

void DrawTextAligned(cl::TCanvas& canvas, const cl::TRect& rect, cl::TAlignment alignment, cl::ustring_view text,
                     bool noPrefix) {
    canvas.Brush().SetStyle(cl::bsClear);
    DrawLine(canvas, rect, alignment, text, noPrefix, canvas.Font().Color());
    canvas.Brush().SetStyle(cl::bsSolid);
}

void DrawEmbossedText(cl::TCanvas& canvas, const cl::TRect& rect, cl::ustring_view text, cl::TAlignment alignment,
                      bool noPrefix) {
    canvas.Brush().SetStyle(cl::bsClear);
    // The highlight must come first: drawn second, it would cover the shadow text instead of
    // showing as a light rim at its lower right.
    DrawLine(canvas, cl::OffsetRect(rect, 1, 1), alignment, text, noPrefix, cl::clBtnHighlight);
    DrawLine(canvas, rect, alignment, text, noPrefix, cl::clBtnShadow);
    canvas.Brush().SetStyle(cl::bsSolid);
}

} // namespace nx
