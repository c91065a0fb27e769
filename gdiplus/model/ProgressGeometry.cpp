/*
 * Computes where the parts of a progress bar go, from plain numbers and without state. InsideRect
 * comes first: the filled part is measured within its box, and PlaceValueText then needs both the
 * inside box and the filled part to set the text and choose its font.
 */
#include "gdiplus/model/ProgressGeometry.h"

namespace gdip {

cl::TRect InsideRect(const cl::TRect& r, const TProgressBorder& background) {
    cl::TRect q{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
    if (background.present) {
        // The division drops the remainder: widths 3 and 4 both give 2.
        const int d = background.width == 1 ? 1 : (background.width + 1) / 2;
        q = cl::TRect{q.Left + d, q.Top + d, q.Right - d, q.Bottom - d};
    }
    return q;
}

TGPRectF InsideRectF(const cl::TRect& r, const TProgressBorder& background) {
    const cl::TRect q = InsideRect(r, background);
    return MakeRect(float(q.Left), float(q.Top), float(q.Right - q.Left), float(q.Bottom - q.Top));
}

TGPRectF ProgressRectangle(const cl::TRect& r, const TProgressBorder& background, const TProgressBorder& progress,
                           double min, double max, double pos) {
    const cl::TRect q = InsideRect(r, background);
    // A progress border takes its width from the full length: an inside box 100 wide with a border
    // of 2 leaves 98, so half way is 49.
    const double full = progress.present ? (q.Right - progress.width) - q.Left : q.Right - q.Left;
    double w = 0;
    if (max - min > 0) {
        w = (pos - min) / (max - min) * full;
        // Only the upper end is capped; a pos below min would give a negative width, so callers
        // keep it in range.
        if (w > full) w = full;
    }
    if (!progress.present) return MakeRect(float(q.Left), float(q.Top), float(w), float(q.Bottom - q.Top));
    const double half = progress.width / 2.0;
    // A pen paints half its width to each side of the line, so the rectangle moves in by half to
    // keep the outline within the box.
    return MakeRect(float(q.Left + half), float(q.Top + half), float(w), float(q.Bottom - q.Top - progress.width));
}

TGPRectF BackgroundRectangle(const cl::TRect& r, bool backgroundHasBorder) {
    if (backgroundHasBorder)
        return MakeRect(float(r.Left), float(r.Top), float(r.Right - r.Left - 1), float(r.Bottom - r.Top - 1));
    // Left and top move out by one while the far edges land on r.Right and r.Bottom: 0 to 100
    // becomes -1 to 100, against 0 to 99 with a border.
    return MakeRect(float(r.Left - 1), float(r.Top - 1), float(r.Right - r.Left + 1), float(r.Bottom - r.Top + 1));
}

double ValueNumber(TGDIPProgressValueType type, double min, double max, double pos) {
    double p = pos;
    if (p < min)
        p = min;
    else if (p > max)
        p = max;
    if (type == vtAbsolute) return p;
    // For a range of 50 to 150, pos 75 gives 25.
    return max > min ? (p - min) / (max - min) * 100 : max;
}

TValueTextPlace PlaceValueText(TGDIPProgressValuePosition position, const cl::TRect& r, const TGPRectF& inside,
                               const TGPRectF& progress, float tw, float th, int customLeft, int customTop) {
    float dy = (inside.Height - th) / 2;
    float x = inside.X;
    switch (position) {
    case vpProgressCenter:
        // Text wider than the filled part starts at the left edge instead of sticking out before
        // it: with tw 20, a filled width of 60 puts it 20 in, a width of 10 puts it at 0.
        x = progress.Width >= tw ? inside.X + (progress.Width - tw) / 2 : inside.X;
        break;
    case vpProgressRight:
        x = progress.Width >= tw ? inside.X + progress.Width - tw : inside.X;
        break;
    case vpCenter:
        x = float(r.Left) + (inside.Width - tw) / 2;
        break;
    case vpLeft:
        x = inside.X;
        break;
    case vpRight:
        x = float(r.Left) + inside.Width - tw;
        break;
    case vpCustom:
        x = float(r.Left + customLeft);
        dy = float(customTop);
        break;
    }
    TValueTextPlace place;
    place.origin = MakePoint(x, float(r.Top) + dy);
    // Compares the filled part's right edge with the text's middle: text at 40 and 20 wide has its
    // middle at 50, so a fill to 51 switches the font and a fill to 50 does not.
    place.progressFont = progress.X + progress.Width > tw / 2 + x;
    return place;
}

} // namespace gdip
