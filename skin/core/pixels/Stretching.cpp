/*
 * Draws a rectangle of a skin bitmap onto a pixel target, taking one source pixel for each target
 * pixel without blending neighbours. StretchInto clips first, then either shifts rows straight
 * across when the sizes agree or looks up source columns and rows through MapSourceIndex. Finished
 * rows go through ApplyLine, which hands them to the shared routine table. Positions are computed
 * against the whole target rectangle, not the clipped part, so clipping never changes which source
 * pixel a target pixel gets.
 */
#include "skin/core/pixels/Stretching.h"

#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/pixels/PixelRoutines.h"

#include <cstdint>
#include <vector>

namespace skincore {

int MapSourceIndex(std::int64_t t, std::int64_t targetStart, std::int64_t targetSize, int sourceStart, int sourceEnd,
                   StretchMapping mapping) {
    // A run of one pixel would make the divisor below zero; source [0, 4) gives (0 + 4 - 1) / 2 =
    // 1.
    if (targetSize < 2) return static_cast<int>((std::int64_t{sourceStart} + sourceEnd - 1) / 2);
    // The exact place is sourceStart + num / den, t lying in the target run;
    // integers keep the halves exact.
    const std::uint64_t den = static_cast<std::uint64_t>(targetSize - 1);
    // t must not lie before targetStart, as the difference is taken unsigned. The last target
    // pixel gives quotient sourceEnd - sourceStart - 1 and remainder 0, so rounding cannot step
    // past the source.
    const WideQuotient place = MulDiv(static_cast<std::uint64_t>(t - targetStart),
                                      static_cast<std::uint64_t>(std::int64_t{sourceEnd} - sourceStart - 1), den);
    std::int64_t index = std::int64_t{sourceStart} + static_cast<std::int64_t>(place.Quotient);
    // With 5 target pixels over source [0, 3) the divisor is 4: t = 1 gives 0 remainder 2, a half
    // that stays at even 0, while t = 3 gives 1 remainder 2 and moves up to 2. Truncating gives 0
    // and 1.
    if (mapping == StretchMapping::Round &&
        (2 * place.Remainder > den || (2 * place.Remainder == den && index % 2 != 0)))
        ++index;
    return static_cast<int>(index);
}

namespace {
void ApplyLine(StretchOp op, const TbsColor* source, TbsColor* target, int count) {
    const TbsPixelRoutines& routines = PixelRoutines();
    switch (op) {
    case StretchOp::Copy:
        routines.MoveLongword(source, target, count);
        break;
    case StretchOp::Blend:
        routines.BlendLine(source, target, count);
        break;
    case StretchOp::Transparent:
        routines.TransparentLine(source, target, count);
        break;
    }
}

// Entry i belongs to target column from + i, so the division is done once per column instead of
// once per pixel.
std::vector<int> SourceMap(int from, int to, std::int64_t targetStart, std::int64_t targetSize, int sourceStart,
                           int sourceEnd, StretchMapping mapping) {
    std::vector<int> map;
    map.reserve(static_cast<std::size_t>(to - from));
    for (int t = from; t < to; ++t)
        map.push_back(MapSourceIndex(t, targetStart, targetSize, sourceStart, sourceEnd, mapping));
    return map;
}
} // namespace

void StretchInto(const PixelTarget& target, const WideRect& targetRect, const WideRect& clip,
                 const cl::TRect& sourceRect, const TbsBitmap& source, StretchOp op, StretchMapping mapping) {
    if (sourceRect.IsEmpty() || source.Empty() || !target.pixels) return;
    const cl::TRect bounds =
        Narrow(Intersect(Intersect(clip, WideRect(0, 0, target.width, target.height)), targetRect));
    if (bounds.IsEmpty()) return;
    if (sourceRect.Left < 0 || sourceRect.Top < 0 || sourceRect.Right > source.Width() ||
        sourceRect.Bottom > source.Height())
        return;
    const int width = bounds.Width();
    if (sourceRect.Width() == targetRect.Width() && sourceRect.Height() == targetRect.Height()) {
        // bounds lies in targetRect, so its pixels' sources lie in sourceRect.
        const std::int64_t dx = sourceRect.Left - targetRect.Left;
        const std::int64_t dy = sourceRect.Top - targetRect.Top;
        for (int y = bounds.Top; y < bounds.Bottom; ++y)
            ApplyLine(op, source.PixelPtr(static_cast<int>(bounds.Left + dx), static_cast<int>(y + dy)),
                      target.Row(y) + bounds.Left, width);
        return;
    }
    const std::vector<int> columns = SourceMap(bounds.Left, bounds.Right, targetRect.Left, targetRect.Width(),
                                               sourceRect.Left, sourceRect.Right, mapping);
    std::vector<TbsColor> line(static_cast<std::size_t>(width));
    // No source row is negative after the check above, so the first row is always gathered.
    int gathered = -1;
    for (int y = bounds.Top; y < bounds.Bottom; ++y) {
        const int sy =
            MapSourceIndex(y, targetRect.Top, targetRect.Height(), sourceRect.Top, sourceRect.Bottom, mapping);
        TbsColor* row = target.Row(y) + bounds.Left;
        // Only a copy can repeat the finished row; the other operations depend on what already
        // lies in each target row.
        if (op == StretchOp::Copy && sy == gathered) {
            // Same source row as the row before: repeat that target row.
            PixelRoutines().MoveLongword(target.Row(y - 1) + bounds.Left, row, width);
            continue;
        }
        if (sy != gathered) {
            const TbsColor* sourceRow = source.ScanLine(sy);
            for (int i = 0; i < width; ++i)
                line[static_cast<std::size_t>(i)] = sourceRow[columns[static_cast<std::size_t>(i)]];
            gathered = sy;
        }
        ApplyLine(op, line.data(), row, width);
    }
}

} // namespace skincore
