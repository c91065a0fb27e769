// Composing a form's frame at 1016 x 704 from a skin element and building its
// window region, the work of every resize of a skinned form.
#include "classlib/image/PixelBuffer.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/SkinRegion.h"

#include <benchmark/benchmark.h>

using namespace skincore;

namespace {

// Measures the steps from a small skin picture to a large frame: the picture's division is
// resized, the pieces are composed into a target bitmap, and the mask is turned into rectangles
// and then into region data. The source pictures and the resized division are prepared outside the
// timed loops, so their cost does not count. Composing and region building are timed apart and
// then together, and a last case builds region data straight from a mask of the full frame size.
constexpr int kW0 = 160;
constexpr int kH0 = 120;
constexpr int kFrameWidth = 1016;
constexpr int kFrameHeight = 704;
// The four points lie 40 pixels in from the sides and 30 from the top and bottom of the 160 x 120
// picture. The rectangle leaves borders of 6 at the left, right and bottom, and 30 at the top.
const TbsSkinDivision kFrame{{40, 30}, {120, 30}, {40, 90}, {120, 90}, {6, 30, 154, 114}};

cl::PixelBuffer FramePicture() {
    cl::PixelBuffer picture(kW0, kH0);
    for (int y = 0; y < kH0; ++y) {
        // Each pixel gets a colour of its own, since y stays below 997. The largest sum, 159 * 997
        // + 119 = 158642, fits in 24 bits and so leaves the opaque alpha byte alone.
        for (int x = 0; x < kW0; ++x) picture.SetPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 997 + y));
    }
    return picture;
}

// Black inside, the four corners rounded off over a few pixels.
cl::PixelBuffer FrameMask() {
    cl::PixelBuffer mask(kW0, kH0, 0xFF000000);
    for (int i = 0; i < 4; ++i) {
        // Row 0 whitens four pixels at each end, x 0 to 3 and 156 to 159, and row 3 just one. That
        // makes ten pixels a corner, mirrored at the bottom.
        for (int j = 0; j < 4 - i; ++j) {
            mask.SetPixel(j, i, 0xFFFFFFFF);
            mask.SetPixel(kW0 - 1 - j, i, 0xFFFFFFFF);
            mask.SetPixel(j, kH0 - 1 - i, 0xFFFFFFFF);
            mask.SetPixel(kW0 - 1 - j, kH0 - 1 - i, 0xFFFFFFFF);
        }
    }
    return mask;
}

void ComposeFrame(benchmark::State& state, bool stretch) {
    const cl::PixelBuffer picture = FramePicture();
    const TbsSkinDivision fresh = ResizedDivision(kFrame, kW0, kH0, kFrameWidth, kFrameHeight);
    TbsNinePieceCut cut = TbsNinePieceCut::Of(kFrame);
    // One flag sets all four sides, and the effect below follows it, so the two cases differ in
    // nothing but tiling against stretching.
    cut.LeftStretch = cut.TopStretch = cut.RightStretch = cut.BottomStretch = stretch;
    cut.StretchEffect = stretch;
    // Declared outside the loop, so later passes compose into a bitmap that has already been used,
    // not a new one.
    TbsBitmap target;
    for (auto _ : state) {
        CreateSkinImage(cut, fresh, target, ViewOf(picture), {0, 0, kW0, kH0}, kFrameWidth, kFrameHeight);
        benchmark::DoNotOptimize(target.Bits());
    }
    // Counts pixels, 1016 * 704 = 715264 per pass, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * kFrameWidth * kFrameHeight);
}

void BM_ComposeFrameTiled(benchmark::State& state) {
    ComposeFrame(state, false);
}
void BM_ComposeFrameStretched(benchmark::State& state) {
    ComposeFrame(state, true);
}

void BM_FrameRegion(benchmark::State& state) {
    const cl::PixelBuffer mask = FrameMask();
    const TbsSkinDivision fresh = ResizedDivision(kFrame, kW0, kH0, kFrameWidth, kFrameHeight);
    for (auto _ : state) {
        auto rects = SkinRegionRects(kFrame, fresh, ViewOf(mask), kFrameWidth);
        benchmark::DoNotOptimize(rects);
    }
}

void BM_ComposeFrameAndRegion(benchmark::State& state) {
    const cl::PixelBuffer picture = FramePicture();
    const cl::PixelBuffer mask = FrameMask();
    const TbsSkinDivision fresh = ResizedDivision(kFrame, kW0, kH0, kFrameWidth, kFrameHeight);
    TbsBitmap target;
    for (auto _ : state) {
        // The cut is used just as Of returns it, without the stretch flags that ComposeFrame sets.
        CreateSkinImage(TbsNinePieceCut::Of(kFrame), fresh, target, ViewOf(picture), {0, 0, kW0, kH0}, kFrameWidth,
                        kFrameHeight);
        auto rects = SkinRegionRects(kFrame, fresh, ViewOf(mask), kFrameWidth);
        // The bounds given are those of the whole frame, not of the small mask that the rectangles
        // were derived from.
        std::vector<std::uint8_t> data = RegionDataOf(*rects, {0, 0, kFrameWidth, kFrameHeight});
        benchmark::DoNotOptimize(data.data());
    }
}

// The region data of a whole form-sized mask (one run per row).
void BM_MaskRegionData(benchmark::State& state) {
    // Black all over, so each of the 704 rows is a single run of 1016 pixels.
    const cl::PixelBuffer mask(kFrameWidth, kFrameHeight, 0xFF000000);
    std::vector<std::uint8_t> data;
    for (auto _ : state) benchmark::DoNotOptimize(BitmapToRegionData(ViewOf(mask), 0, 0, data));
    state.SetItemsProcessed(state.iterations() * kFrameWidth * kFrameHeight);
}

} // namespace

// The library reports nanoseconds unless told otherwise.
BENCHMARK(BM_ComposeFrameTiled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeFrameStretched)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeFrameAndRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaskRegionData)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
