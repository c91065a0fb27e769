/*
 * Turns the black pixels of masks into one-row rectangles, packs such lists into a region-data
 * block, and gathers the rectangles of an element at a new size. SkinRegionRects composes each
 * mask band into a temporary buffer and scans it with AppendMaskRuns, the scan that MaskRuns and
 * BitmapToRegionData also rest on.
 */
#include "skin/core/compose/SkinRegion.h"

#include "classlib/image/PixelBuffer.h"
#include "skin/core/compose/SkinBands.h"

#include <cstring>

namespace skincore {

namespace {

// Writes the low byte first whatever the host's byte order, so 258 becomes 2, 1, 0, 0. Going
// through unsigned gives negative coordinates their two's complement bytes.
void PutInt32(std::uint8_t* at, std::int32_t value) noexcept {
    const auto bits = static_cast<std::uint32_t>(value);
    at[0] = static_cast<std::uint8_t>(bits);
    at[1] = static_cast<std::uint8_t>(bits >> 8);
    at[2] = static_cast<std::uint8_t>(bits >> 16);
    at[3] = static_cast<std::uint8_t>(bits >> 24);
}

void PutRect(std::uint8_t* at, const cl::TRect& r) noexcept {
    PutInt32(at, r.Left);
    PutInt32(at + 4, r.Top);
    PutInt32(at + 8, r.Right);
    PutInt32(at + 12, r.Bottom);
}

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kRectSize = 16;

} // namespace

void AppendMaskRuns(const ConstSkinPixels& mask, int x, int y, std::vector<cl::TRect>& runs) {
    if (mask.Empty()) return;
    AppendRuns(
        mask.Width, mask.Height, x, y, [&](int col, int row) { return IsMaskInside(mask.Row(row)[col]); }, runs);
}

std::vector<cl::TRect> MaskRuns(const ConstSkinPixels& mask, int x, int y) {
    std::vector<cl::TRect> runs;
    AppendMaskRuns(mask, x, y, runs);
    return runs;
}

std::vector<std::uint8_t> RegionDataOf(const std::vector<cl::TRect>& runs, const cl::TRect& bound) {
    // Three runs take 32 + 3 * 16 = 80 bytes.
    std::vector<std::uint8_t> data(kHeaderSize + kRectSize * runs.size(), 0);
    PutInt32(data.data(), static_cast<std::int32_t>(kHeaderSize));
    PutInt32(data.data() + 4, 1);
    PutInt32(data.data() + 8, static_cast<std::int32_t>(runs.size()));
    // Bytes 12 to 15 are passed over and keep the zero the vector was filled with.
    PutRect(data.data() + 16, bound);
    std::uint8_t* at = data.data() + kHeaderSize;
    for (const cl::TRect& run : runs) {
        PutRect(at, run);
        at += kRectSize;
    }
    return data;
}

std::size_t BitmapToRegionData(const ConstSkinPixels& mask, int x, int y, std::vector<std::uint8_t>& data) {
    data.clear();
    if (mask.Empty()) return 0;
    // A mask with pixels but no black ones still yields a 32-byte block with a count of 0, unlike
    // an empty mask.
    data = RegionDataOf(MaskRuns(mask, x, y), {x, y, x + mask.Width, y + mask.Height});
    return data.size();
}

std::optional<std::vector<cl::TRect>> SkinRegionRects(const TbsSkinDivision& stored, const TbsSkinDivision& fresh,
                                                      const ConstSkinPixels& mask, int aw) {
    // With corners at 10 and 90 of a 100 wide element, aw 15 moves RTPt.X to 5, left of LTPt.X, so
    // there is no region.
    if (fresh.LTPt.X > fresh.RTPt.X || fresh.LTPt.Y > fresh.LBPt.Y) return std::nullopt;
    if (fresh.ClRect.IsEmpty()) return std::nullopt;
    // The client rectangle goes in whole; the mask is scanned for the bands around it only.
    std::vector<cl::TRect> rects{fresh.ClRect};
    const int nct = fresh.ClRect.Top;
    const struct {
        SkinBand band;
        cl::TPoint place;
    } bands[] = {{SkinBand::Top, {0, 0}},
                 {SkinBand::Left, {0, nct}},
                 {SkinBand::Right, {fresh.ClRect.Right, nct}},
                 {SkinBand::Bottom, {0, fresh.ClRect.Bottom}}};
    for (const auto& [band, place] : bands) {
        const cl::TSize size = MaskBandSize(band, stored, fresh, mask.Width, mask.Height, aw);
        // An empty mask skips all four bands and leaves the client rectangle as the whole result.
        if (size.cx <= 0 || size.cy <= 0 || mask.Empty()) continue;
        cl::PixelBuffer picture(size.cx, size.cy);
        ComposeMaskBand(band, ViewOf(picture), mask, stored, fresh);
        // The runs are copied out before the buffer goes away. Place shifts them into the window:
        // columns 0..3 of the right band become 240..243 when ClRect.Right is 240.
        AppendMaskRuns(ViewOf(picture), place.X, place.Y, rects);
    }
    return rects;
}

} // namespace skincore
