/*
 * Draws the shape from one-pixel lines in two system colours, shadow and highlight, whose order
 * decides whether it looks sunken or raised. The setters store a changed value and invalidate, and
 * Paint works everything out again from the current size.
 */
#include "classlib/gui/extctrls/TBevel.h"

namespace cl {

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 50, 50);
}

TBevel::~TBevel() = default;

void TBevel::SetShape(TBevelShape value) {
    if (value == shape_) return;
    shape_ = value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
    if (value == style_) return;
    style_ = value;
    Invalidate();
}

void TBevel::Paint() {
    if (shape_ == bsSpacer) return;
    TCanvas& c = Canvas();
    const TColor first = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor second = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width();
    const int h = Height();
    c.Pen().SetWidth(1);
    auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
        c.Pen().SetColor(color);
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    // LineTo leaves out its end pixel, so the last line runs to l - 1 to fill the bottom left
    // corner.
    auto box = [&](TColor topLeft, TColor bottomRight, int l, int t, int r, int b) {
        line(topLeft, l, b, l, t);
        line(topLeft, l, t, r, t);
        line(bottomRight, r, t, r, b);
        line(bottomRight, r, b, l - 1, b);
    };
    switch (shape_) {
    case bsBox:
        box(first, second, 0, 0, w - 1, h - 1);
        break;
    case bsFrame:
        // Two boxes one pixel apart with swapped colours make a groove or ridge. At width 50 the
        // first spans columns 0 to 48 and the second 1 to 49.
        box(first, second, 0, 0, w - 2, h - 2);
        box(second, first, 1, 1, w - 1, h - 1);
        break;
    case bsTopLine:
        line(first, 0, 0, w, 0);
        line(second, 0, 1, w, 1);
        break;
    case bsBottomLine:
        line(first, 0, h - 2, w, h - 2);
        line(second, 0, h - 1, w, h - 1);
        break;
    case bsLeftLine:
        line(first, 0, 0, 0, h);
        line(second, 1, 0, 1, h);
        break;
    case bsRightLine:
        line(first, w - 2, 0, w - 2, h);
        line(second, w - 1, 0, w - 1, h);
        break;
    case bsSpacer:
        break;
    }
}

} // namespace cl
