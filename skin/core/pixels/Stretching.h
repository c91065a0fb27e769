// Nearest-pixel scaling of a skin bitmap rectangle into a pixel target (a skin
// bitmap, top-down, or a bottom-up DIB), shared by the DIB and bitmap slots of
// the routine table. The two kinds of target map source columns differently:
// into DIB memory the exact position is rounded, into a bitmap it is truncated.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/pixels/WideRect.h"

#include <cstdint>

namespace skincore {

class TbsBitmap;

enum class StretchMapping { Round, Truncate };
enum class StretchOp { Copy, Blend, Transparent };

// The source index for target index t of a run of targetSize starting at
// targetStart, over the source run [sourceStart, sourceEnd): t's place in the
// source rounded (halves to even) or truncated; a target of size 1 takes the
// middle of the source. The target run may reach past the int range.
int MapSourceIndex(std::int64_t t, std::int64_t targetStart, std::int64_t targetSize, int sourceStart, int sourceEnd,
                   StretchMapping mapping);

// A pixel target: rows of width pixels, row y at Row(y).
struct PixelTarget {
    TbsColor* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool bottomUp = false;

    TbsColor* Row(int y) const noexcept {
        const int row = bottomUp ? height - 1 - y : y;
        return pixels + static_cast<std::ptrdiff_t>(row) * width;
    }
};

// Draws sourceRect of source onto targetRect of the target, clipped to clip and
// to the target; nothing for an empty source rectangle or one not inside the
// source. Only target pixels are visited, wherever targetRect lies.
void StretchInto(const PixelTarget& target, const WideRect& targetRect, const WideRect& clip,
                 const cl::TRect& sourceRect, const TbsBitmap& source, StretchOp op, StretchMapping mapping);

} // namespace skincore
