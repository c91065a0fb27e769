#include "skin/core/compose/win/SkinRegionHandles.h"

#include "skin/core/compose/SkinRegion.h"

namespace {

cl::TRect BoundOf(const std::vector<cl::TRect>& rects) {
    cl::TRect bound;
    for (const cl::TRect& r : rects) bound = cl::UnionRect(bound, r);
    return bound;
}

}  // namespace

cl::UniqueRegion RegionFromRects(const std::vector<cl::TRect>& rects) {
    if (rects.empty()) return {};
    const std::vector<std::uint8_t> data = RegionDataOf(rects, BoundOf(rects));
    return cl::UniqueRegion(::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()),
                                              reinterpret_cast<const RGNDATA*>(data.data())));
}

cl::UniqueRegion BitmapToRegion(const ConstSkinPixels& mask) {
    std::vector<std::uint8_t> data;
    if (BitmapToRegionData(mask, 0, 0, data) == 0) return {};
    return cl::UniqueRegion(::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()),
                                              reinterpret_cast<const RGNDATA*>(data.data())));
}

cl::UniqueRegion CreateSkinRegion(const TbsSkinDivision& stored, const TbsSkinDivision& fresh,
                                  const ConstSkinPixels& mask, int aw, int) {
    const auto rects = SkinRegionRects(stored, fresh, mask, aw);
    if (!rects) return {};
    return RegionFromRects(*rects);
}
