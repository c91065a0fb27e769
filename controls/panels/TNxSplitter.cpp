/*
 * Draws a splitter as a bar shaded across its thickness, with an edge line on both long sides, a
 * white highlight and a row of grip dots. Paint chooses the colours and, from the alignment, one
 * of two methods that mirror each other with x and y exchanged. A change to one of them usually
 * belongs in the other too.
 */
#include "controls/panels/TNxSplitter.h"

#include "classlib/core/components/CallOut.h"
#include "controls/drawing/GripDots.h"
#include "controls/drawing/NxGradients.h"
#include "controls/theme/NxThemesSupport.h"

namespace nx {

namespace {

constexpr int GripDotCount = 5;

} // namespace

TNxSplitter::TNxSplitter(cl::TComponent* owner) : TSplitter(owner) {
    SetWidth(9);
    RegisterSchemeControl(this);
}

TNxSplitter::~TNxSplitter() {
    BeforeDestruction();
    // Undoes the constructor's registration before the control is gone.
    UnregisterSchemeControl(this);
}

void TNxSplitter::SetAdaptiveColors(bool value) {
    adaptiveColors_ = value;
    Invalidate();
}

void TNxSplitter::SetColorScheme(TColorScheme value) {
    colorScheme_ = value;
    Invalidate();
}

void TNxSplitter::Paint() {
    const cl::TColor start = adaptiveColors_ ? SchemeColor(RoleSplitterStart, colorScheme_) : cl::clWhite;
    const cl::TColor end = adaptiveColors_ ? SchemeColor(RoleSplitterEnd, colorScheme_) : Color();
    // The edge colour comes from the scheme even when adaptive colours are off; that switch
    // affects just the two gradient ends.
    const cl::TColor edge = SchemeColor(RoleSplitterEdge, colorScheme_);
    // Left and right alignment make an upright bar; any other alignment is drawn as a lying one.
    if (Align() == cl::alLeft || Align() == cl::alRight)
        PaintVerticalBar(start, end, edge);
    else
        PaintHorizontalBar(start, end, edge);
    // Fired last, so a handler draws over the finished bar.
    cl::CallOutLast(OnPaint, this);
}

void TNxSplitter::PaintVerticalBar(cl::TColor start, cl::TColor end, cl::TColor edge) {
    cl::TCanvas& canvas = Canvas();
    const int cw = Width();
    const int ch = Height();
    // Set at each paint, because an OnPaint handler can leave the canvas pen changed.
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(cl::psSolid);
    auto line = [&](cl::TColor color, int x1, int y1, int x2, int y2) {
        canvas.Pen().SetColor(color);
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    // LineTo leaves out its end point, so ending at ch still fills the last row, ch - 1.
    line(cl::clWhite, 1, 0, 1, ch);
    line(edge, 0, 0, 0, ch);
    line(edge, cw - 1, 0, cw - 1, ch);
    // At a width of 9 the edges take columns 0 and 8 and the highlight column 1, which leaves
    // columns 2 to 7 for the gradient.
    FillHorzGradient(canvas, cl::Rect(2, 0, cw - 1, ch), start, end);
    DrawGripDots(canvas, cl::Rect(0, 0, cw, ch), GripDotCount, true, colorScheme_);
}

void TNxSplitter::PaintHorizontalBar(cl::TColor start, cl::TColor end, cl::TColor edge) {
    cl::TCanvas& canvas = Canvas();
    const int cw = Width();
    const int ch = Height();
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(cl::psSolid);
    auto line = [&](cl::TColor color, int x1, int y1, int x2, int y2) {
        canvas.Pen().SetColor(color);
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    line(cl::clWhite, 0, 1, cw, 1);
    line(edge, 0, 0, cw, 0);
    line(edge, 0, ch - 1, cw, ch - 1);
    FillVertGradient(canvas, cl::Rect(0, 2, cw, ch - 1), start, end);
    // Drawn after the gradient, which would otherwise cover the dots.
    DrawGripDots(canvas, cl::Rect(0, 0, cw, ch), GripDotCount, false, colorScheme_);
}

} // namespace nx
