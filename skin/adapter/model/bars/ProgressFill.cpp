/*
 * Turns a progress position into a fraction, and a fraction into the filled rectangle of an area.
 * The area can first be fitted to the bar's size, and the stretched part of the strip is worked
 * out separately. No state is kept between calls.
 */
#include "skin/adapter/model/bars/ProgressFill.h"

namespace skinadapter {

double ProgressFraction(int position, int minimum, int maximum) noexcept {
    if (maximum == minimum) return 0.0;
    // Not clamped: a position outside the range gives a fraction below 0 or above 1.
    return static_cast<double>(position - minimum) / (static_cast<double>(maximum) - minimum);
}

cl::TRect ProgressAreaForBar(const cl::TRect& skinArea, cl::TSize skinSize, cl::TSize barSize) noexcept {
    cl::TRect area = skinArea;
    // With a skin 100 wide, an area ending at 96 and a bar 250 wide, Right becomes 246.
    area.Right = barSize.cx + skinArea.Right - skinSize.cx;
    area.Bottom = barSize.cy + skinArea.Bottom - skinSize.cy;
    return area;
}

cl::TRect ProgressFilledRect(const cl::TRect& area, double fraction, bool vertical) noexcept {
    cl::TRect filled = area;
    if (vertical)
        filled.Top = area.Bottom - static_cast<int>(fraction * area.Height());
    else
        filled.Right = area.Left + static_cast<int>(fraction * area.Width());
    return filled;
}

cl::TRect ProgressStripStretchPart(cl::TSize picture, cl::TSize strip, bool vertical, int beginOffset,
                                   int endOffset) noexcept {
    cl::TRect part = vertical ? cl::Rect(picture.cx / 3, beginOffset, strip.cx - picture.cx / 3, strip.cy - endOffset)
                              : cl::Rect(beginOffset, picture.cy / 3, strip.cx - endOffset, strip.cy - picture.cy / 3);
    const int length = vertical ? strip.cy : strip.cx;
    // A strip 30 long with offsets of 16 leaves 16 to 14, so 10 to 20 is used. A part empty across
    // the bar stays empty, as only the lengthwise edges change.
    if (part.IsEmpty() && length > 2) {
        if (vertical) {
            part.Top = length / 3;
            part.Bottom = length - length / 3;
        } else {
            part.Left = length / 3;
            part.Right = length - length / 3;
        }
    }
    return part;
}

} // namespace skinadapter
