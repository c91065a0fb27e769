#include "skin/adapter/model/bars/ProgressFill.h"

namespace skinadapter {

double ProgressFraction(int position, int minimum, int maximum) noexcept {
    if (maximum == minimum) return 0.0;
    return static_cast<double>(position - minimum) / (static_cast<double>(maximum) - minimum);
}

cl::TRect ProgressAreaForBar(const cl::TRect& skinArea, cl::TSize skinSize, cl::TSize barSize) noexcept {
    cl::TRect area = skinArea;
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

} // namespace skinadapter
