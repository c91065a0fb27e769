// Window regions from skin masks (pure black = inside), built as lists of
// one-row rectangles: the runs of a mask, the region-data block the platform
// makes a region from, and the rectangles of a skin element's region at a new
// size. The lists grow as needed; nothing is written past their end.
#pragma once

#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinPixels.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace skincore {

// A pixel is inside when its red, green and blue are all 0 (alpha not read).
constexpr bool IsMaskInside(std::uint32_t pixel) noexcept {
    return (pixel & 0x00FFFFFFu) == 0;
}

// Appends the runs where inside(column, row) holds on a width x height area,
// row by row from the top, each offset by (x, y); runs are not merged across
// rows and a run touching the right edge ends at the width.
template <class Inside>
void AppendRuns(int width, int height, int x, int y, Inside inside, std::vector<cl::TRect>& runs) {
    for (int row = 0; row < height; ++row) {
        int col = 0;
        while (col < width) {
            while (col < width && !inside(col, row)) ++col;
            if (col == width) break;
            const int start = col;
            while (col < width && inside(col, row)) ++col;
            runs.push_back({x + start, y + row, x + col, y + row + 1});
        }
    }
}

// The runs of the mask's inside pixels.
void AppendMaskRuns(const ConstSkinPixels& mask, int x, int y, std::vector<cl::TRect>& runs);
std::vector<cl::TRect> MaskRuns(const ConstSkinPixels& mask, int x, int y);

// The region-data block (a 32-byte header: size 32, type 1 = rectangles,
// count, 0, bounding rectangle; then 16 bytes a rectangle) of the given runs.
std::vector<std::uint8_t> RegionDataOf(const std::vector<cl::TRect>& runs, const cl::TRect& bound);
// The block of mask's runs offset by (x, y), bounded by the mask's rectangle
// there; its size in bytes, 0 (and data emptied) for an empty mask.
std::size_t BitmapToRegionData(const ConstSkinPixels& mask, int x, int y, std::vector<std::uint8_t>& data);

// The rectangles whose union is the element's window region at aw x ah: the
// new client rectangle and the inside runs of the mask's four bands, placed
// in the window. No region (nullopt) when the new size is smaller than the
// corners or the new client rectangle is empty.
std::optional<std::vector<cl::TRect>> SkinRegionRects(const TbsSkinDivision& stored, const TbsSkinDivision& fresh,
                                                      const ConstSkinPixels& mask, int aw);

} // namespace skincore
