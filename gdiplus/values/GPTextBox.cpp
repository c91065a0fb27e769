/*
 * Works out where a text and its background go, calling the supplied measure function only when a
 * size is needed.
 */
#include "gdiplus/values/GPTextBox.h"

#include <cmath>

namespace gdip {

namespace {

// Halves go to the even neighbour, as everywhere in the program's arithmetic.
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

double ShrinkFor(int fontSize) {
    double shrink = 2;
    // Size 8 or less gives 2; size 12 gives 2 + RoundEven(2.67) = 5.
    if (fontSize > 8) shrink += RoundEven((fontSize - 8) / 1.5);
    return shrink;
}

} // namespace

TGPTextBox LayoutTextBox(const cl::ustring& text, const cl::TRect& rect, int fontSize, unsigned style,
                         bool withBackground, const TGPTextMeasure& measure) {
    TGPTextBox box;
    box.rect = rect;
    const bool calculateOnly = (style & TextStyleCalculateOnly) != 0;
    box.drawText = !calculateOnly;
    if (calculateOnly || withBackground) {
        cl::ustring copy = text;
        // A lone space is left as it is, since the swap needs at least two characters. Only the
        // copy changes.
        if (copy.size() > 1 && copy.back() == u' ') copy.back() = u'i';
        // The extra 1000 units of width let the text measure wider than the given rectangle.
        const TGPRectF layout =
            MakeRect(static_cast<float>(rect.Left), static_cast<float>(rect.Top),
                     static_cast<float>(rect.Right - rect.Left + 1000), static_cast<float>(rect.Bottom - rect.Top));
        const TGPRectF bounds = measure(copy, layout);
        // With Left 10, Top 20, size 12 and bounds 65.5 by 14.5, width is 60.5, so Right is 70,
        // Bottom is 34 and the background is 61.5 wide.
        const double width = bounds.Width - ShrinkFor(fontSize);
        box.rect.Right = rect.Left + RoundEven(width);
        box.rect.Bottom = rect.Top + RoundEven(bounds.Height);
        if (withBackground) {
            box.fillBackground = true;
            box.background = MakeRect(static_cast<float>(rect.Left + 1), static_cast<float>(rect.Top),
                                      static_cast<float>(width + 1), bounds.Height);
        }
    }
    box.height = box.rect.Bottom - box.rect.Top;
    return box;
}

} // namespace gdip
