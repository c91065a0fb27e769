// Drawing of a skin bitmap into another skin bitmap: the pixel-to-pixel half of
// the drawing family, through the routine table.
#include "skin/core/bitmaps/TbsBitmap.h"

#include "skin/core/bitmaps/Tiling.h"
#include "skin/core/pixels/PixelRoutines.h"
#include "skin/core/pixels/WideRect.h"

#include <algorithm>
#include <vector>

namespace skincore {

namespace {
cl::TRect WholeOf(const TbsBitmap& bitmap) {
    return cl::Rect(0, 0, bitmap.Width(), bitmap.Height());
}
} // namespace

void TbsBitmap::Draw(TbsBitmap& target, int x, int y) {
    const WideRect dst = PlacedAt(x, y, WholeOf(*this));
    DrawClipped(target, dst, dst, WholeOf(*this));
}

void TbsBitmap::Draw(TbsBitmap& target, int x, int y, const cl::TRect& srcRect) {
    const WideRect dst = PlacedAt(x, y, srcRect);
    DrawClipped(target, dst, dst, srcRect);
}

void TbsBitmap::Draw(TbsBitmap& target, const cl::TRect& dstRect) {
    Draw(target, dstRect, WholeOf(*this));
}

void TbsBitmap::Draw(TbsBitmap& target, const cl::TRect& dstRect, const cl::TRect& srcRect) {
    DrawClipped(target, dstRect, dstRect, srcRect);
}

void TbsBitmap::DrawClipped(TbsBitmap& target, const WideRect& dstRect, const WideRect& clip,
                            const cl::TRect& srcRect) {
    if (Empty() || target.Empty()) return;
    if (&target == this) {
        // Overlapping rows would read what was just written.
        TbsBitmap copy;
        copy.Assign(this);
        copy.DrawClipped(target, dstRect, clip, srcRect);
        return;
    }
    const TbsPixelRoutines& routines = PixelRoutines();
    if (alphaBlend_)
        routines.StretchBlend(target, dstRect, clip, srcRect, *this);
    else if (transparent_)
        routines.StretchTransparent(target, dstRect, clip, srcRect, *this);
    else
        routines.StretchCopy(target, dstRect, clip, srcRect, *this);
}

void TbsBitmap::Tile(TbsBitmap& target, const cl::TRect& dstRect, const cl::TRect& srcRect) {
    TileClip(target, dstRect, cl::TRect{}, srcRect);
}

void TbsBitmap::TileClip(TbsBitmap& target, const cl::TRect& dstRect, const cl::TRect& dstClip,
                         const cl::TRect& srcRect) {
    if (Empty() || target.Empty()) return;
    ForEachTile(dstRect, srcRect, dstClip, WholeOf(target), {width_, height_},
                [&](const cl::TRect& tile, const cl::TRect& source) { Draw(target, tile, source); });
}

void TbsBitmap::MergeDraw(const TbsBitmap& source, int x, int y, const cl::TRect& srcRect) {
    if (Empty() || source.Empty()) return;
    const cl::TRect src = cl::IntersectRect(srcRect, WholeOf(source));
    if (src.IsEmpty()) return;
    // Source (a, b) lands on (a + dx, b + dy); only what lands inside counts,
    // and that lies in both bitmaps, whatever x, y and srcRect were.
    const std::int64_t dx = std::int64_t{x} - srcRect.Left;
    const std::int64_t dy = std::int64_t{y} - srcRect.Top;
    const cl::TRect placed = Narrow(Intersect(Offset(src, dx, dy), WholeOf(*this)));
    if (placed.IsEmpty()) return;
    Flush();
    source.Flush();
    // Transparent pixels take the source, translucent ones the blend of
    // themselves over it, opaque ones stay: the blend of this row over the
    // source row in every case.
    const TbsPixelRoutines& routines = PixelRoutines();
    const int width = placed.Width();
    std::vector<TbsColor> line(static_cast<std::size_t>(width));
    for (int ty = placed.Top; ty < placed.Bottom; ++ty) {
        TbsColor* row = PixelPtr(placed.Left, ty);
        routines.MoveLongword(source.PixelPtr(static_cast<int>(placed.Left - dx), static_cast<int>(ty - dy)),
                              line.data(), width);
        routines.BlendLine(row, line.data(), width);
        routines.MoveLongword(line.data(), row, width);
    }
}

void TbsBitmap::FillRect(const cl::TRect& rect, TbsColor color) {
    if (Empty()) return;
    const cl::TRect r = cl::IntersectRect(rect, WholeOf(*this));
    if (r.IsEmpty()) return;
    Flush();
    const TbsPixelRoutines& routines = PixelRoutines();
    if (!alphaBlend_) {
        routines.FillRectLongword(bits_, width_, height_, color, {r.Left, r.Top, r.Right - 1, r.Bottom - 1});
        return;
    }
    const std::vector<TbsColor> line(static_cast<std::size_t>(r.Width()), color);
    for (int y = r.Top; y < r.Bottom; ++y) routines.BlendLine(line.data(), PixelPtr(r.Left, y), r.Width());
}

} // namespace skincore
