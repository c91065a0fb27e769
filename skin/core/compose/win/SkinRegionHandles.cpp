/*
 * Turns skin masks and rectangle lists into GDI regions. Every path ends the same way: a run list
 * is packed into one RGNDATA byte block and passed to a single ExtCreateRegion call. The overloads
 * differ in how they get the runs: from ready rectangles, from skin pixels, or from a bitmap
 * copied through TbsFBitmap. Empty input returns an empty handle before any GDI region call.
 */
#include "skin/core/compose/win/SkinRegionHandles.h"

#include "skin/core/compose/SkinRegion.h"
#include "skin/core/compose/win/TbsFBitmap.h"

namespace skincore {

namespace {

cl::TRect BoundOf(const std::vector<cl::TRect>& rects) {
    // The start is an empty rectangle, so a tight bound depends on cl::UnionRect ignoring an empty
    // operand.
    cl::TRect bound;
    for (const cl::TRect& r : rects) bound = cl::UnionRect(bound, r);
    return bound;
}

} // namespace

cl::UniqueRegion RegionFromRects(const std::vector<cl::TRect>& rects) {
    if (rects.empty()) return {};
    const std::vector<std::uint8_t> data = RegionDataOf(rects, BoundOf(rects));
    return cl::UniqueRegion(
        ::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data())));
}

cl::UniqueRegion BitmapToRegion(const ConstSkinPixels& mask) {
    std::vector<std::uint8_t> data;
    if (BitmapToRegionData(mask, 0, 0, data) == 0) return {};
    return cl::UniqueRegion(
        ::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data())));
}

cl::UniqueRegion BitmapToRegion(HBITMAP mask) {
    const TbsFBitmap pixels(mask);
    if (pixels.Width() == 0 || pixels.Height() == 0) return {};
    std::vector<cl::TRect> runs;
    AppendRuns(
        pixels.Width(), pixels.Height(), 0, 0,
        [&](int col, int row) {
            // Three bytes make one pixel, so column 5 starts at byte 15. Only pure black counts as
            // inside the region; a pixel of 1, 0, 0 is already outside.
            const std::uint8_t* p = pixels.Pixels(row) + 3 * col;
            return p[0] == 0 && p[1] == 0 && p[2] == 0;
        },
        runs);
    const std::vector<std::uint8_t> data = RegionDataOf(runs, {0, 0, pixels.Width(), pixels.Height()});
    return cl::UniqueRegion(
        ::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data())));
}

cl::UniqueRegion CreateSkinRegion(const TbsSkinDivision& stored, const TbsSkinDivision& fresh,
                                  const ConstSkinPixels& mask, int aw, int) {
    const auto rects = SkinRegionRects(stored, fresh, mask, aw);
    // No value means the element has no region at this size, while an empty list is turned into an
    // empty handle by RegionFromRects.
    if (!rects) return {};
    return RegionFromRects(*rects);
}

} // namespace skincore
