/*
 * Draws small marks on the caller's canvas from one-pixel pen lines and single pixels. The arrows
 * are built from Run, which allows for a pen line stopping one pixel short of its end point;
 * DrawFrame3D chooses its end points by the same rule. Pen and brush settings made here stay on
 * the canvas after the call. DrawGlyph works differently, copying one frame of a picture through a
 * temporary bitmap.
 */
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/drawing/win/SkinDrawing.h"

#include <array>

namespace skincore {

namespace {

void UsePen(cl::TCanvas& canvas, cl::TColor color) {
    canvas.Pen().SetColor(color);
    canvas.Pen().SetWidth(1);
}

// A run of pixels from (x1, y1) to (x2, y2) inclusive, horizontal or vertical.
void Run(cl::TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    // LineTo leaves out its end point, hence the extra pixel. A single pixel takes the vertical
    // branch: (8, 8) to (8, 9) draws just (8, 8).
    if (y1 == y2 && x1 != x2)
        canvas.LineTo(x2 + 1, y2);
    else
        canvas.LineTo(x2, y2 + 1);
}

void DrawTriangle(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, ArrowDirection direction, int lines) {
    // The default case below draws a Down arrow, so any other value has to leave here, before the
    // pen is changed.
    if (direction < ArrowDirection::Left || direction > ArrowDirection::Down) return;
    UsePen(canvas, color);
    const int cx = r.Left + RectWidth(r) / 2;
    const int cy = r.Top + RectHeight(r) / 2;
    // Line k lies k pixels from the tip and is 2k + 1 pixels long. With cx = cy = 8, Left and 4
    // lines, the tip is (6, 8) and the last line is column 9, rows 5 to 11.
    for (int k = 0; k < lines; ++k) {
        switch (direction) {
        case ArrowDirection::Left:
            Run(canvas, cx - 2 + k, cy - k, cx - 2 + k, cy + k);
            break;
        case ArrowDirection::Right:
            Run(canvas, cx + 2 - k, cy - k, cx + 2 - k, cy + k);
            break;
        case ArrowDirection::Up:
            Run(canvas, cx - k, cy - 2 + k, cx + k, cy - 2 + k);
            break;
        default:
            Run(canvas, cx - k, cy + 2 - k, cx + k, cy + 2 - k);
            break;
        }
    }
}

// One side of the focus frame: every other pixel, the flag carried along.
template <typename Step>
void FocusSide(cl::TCanvas& canvas, int count, bool& on, cl::TColor color, Step point) {
    for (int i = 0; i < count; ++i) {
        if (on) {
            const cl::TPoint p = point(i);
            canvas.SetPixel(p.X, p.Y, color);
        }
        // Flips after the last pixel too, so the flag returned is the one for the pixel after this
        // side.
        on = !on;
    }
}

} // namespace

void DrawArrow(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, ArrowDirection direction) {
    DrawTriangle(canvas, r, color, direction, 4);
}

void DrawBigArrow(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, ArrowDirection direction) {
    DrawTriangle(canvas, r, color, direction, 6);
}

void DrawDropDownArrow(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color) {
    UsePen(canvas, color);
    const int cx = r.Left + RectWidth(r) / 2;
    const int cy = r.Top + RectHeight(r) / 2;
    // Rows of 5, 3 and 1 pixels, the last one right below the centre.
    Run(canvas, cx - 2, cy, cx + 2, cy);
    Run(canvas, cx - 1, cy + 1, cx + 1, cy + 1);
    Run(canvas, cx, cy + 2, cx, cy + 2);
}

void DrawCheckMark(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    UsePen(canvas, color);
    // Three strokes, each one pixel above the one before, give the mark its thickness.
    for (int i = 0; i < 3; ++i) {
        const std::array<cl::TPoint, 3> line{cl::Point(x, y + 5 - i), cl::Point(x + 2, y + 7 - i),
                                             cl::Point(x + 7, y + 2 - i)};
        canvas.Polyline(line);
    }
}

void DrawRadioMark(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    UsePen(canvas, color);
    canvas.Brush().SetColor(color);
    // Right and bottom are exclusive, so 6 by 6 pixels are filled.
    canvas.Rectangle(x, y, x + 6, y + 6);
}

void DrawFrame3D(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color1, cl::TColor color2) {
    const int right = r.Right - 1;
    const int bottom = r.Bottom - 1;
    UsePen(canvas, color1);
    // Stops short of the top right corner, which is left to color2.
    const std::array<cl::TPoint, 3> topLeft{cl::Point(r.Left, bottom), cl::Point(r.Left, r.Top),
                                            cl::Point(right, r.Top)};
    canvas.Polyline(topLeft);
    UsePen(canvas, color2);
    // Runs to one pixel left of r so that the bottom left corner is still drawn, over color1.
    const std::array<cl::TPoint, 3> bottomRight{cl::Point(right, r.Top), cl::Point(right, bottom),
                                                cl::Point(r.Left - 1, bottom)};
    canvas.Polyline(bottomRight);
}

void DrawSkinFocusRect(cl::TCanvas& canvas, const cl::TRect& r) {
    const cl::TColor color = canvas.Font().Color();
    const int right = r.Right - 1;
    const int bottom = r.Bottom - 1;
    const int w = right - r.Left;
    const int h = bottom - r.Top;
    // Starts unlit when w and h are both even: a 5 by 5 rectangle has w = h = 4, and its top row
    // lights offsets 1 and 3, no corner.
    bool on = !(w % 2 == 0 && h % 2 == 0);
    FocusSide(canvas, w + 1, on, color, [&](int i) { return cl::Point(r.Left + i, r.Top); });
    // Two sides share each corner. Taking back the last flip gives the corner the same state both
    // times, so the dots alternate evenly all the way round.
    on = !on;
    FocusSide(canvas, h + 1, on, color, [&](int i) { return cl::Point(right, r.Top + i); });
    on = !on;
    FocusSide(canvas, w + 1, on, color, [&](int i) { return cl::Point(right - i, bottom); });
    on = !on;
    FocusSide(canvas, h + 1, on, color, [&](int i) { return cl::Point(r.Left, bottom - i); });
}

void DrawGlyph(cl::TCanvas& canvas, int x, int y, cl::TBitmap& strip, int glyphCount, int glyphNumber) {
    if (strip.Empty() || glyphCount <= 0) return;
    // Pixels left over by the division are not used: a strip 50 wide with 4 frames gives 12 each,
    // and frame 3 starts at 24.
    const int width = strip.Width() / glyphCount;
    cl::TBitmap frame;
    frame.SetSize(width, strip.Height());
    const int left = (glyphNumber - 1) * width;
    frame.Canvas().CopyRect(cl::Rect(0, 0, width, strip.Height()), strip.Canvas(),
                            cl::Rect(left, 0, left + width, strip.Height()));
    frame.SetTransparent(true);
    canvas.Draw(x, y, frame);
}

} // namespace skincore
