/*
 * Cuts the size at its integer half, so a height of 21 gives 0 to 10 and 10 to 21.
 */
#include "skin/adapter/model/bars/UpDownHalves.h"

namespace skinadapter {

UpDownHalves SplitUpDown(cl::TSize size, bool vertical) noexcept {
    if (vertical) return {cl::Rect(0, 0, size.cx, size.cy / 2), cl::Rect(0, size.cy / 2, size.cx, size.cy)};
    return {cl::Rect(0, 0, size.cx / 2, size.cy), cl::Rect(size.cx / 2, 0, size.cx, size.cy)};
}

} // namespace skinadapter
