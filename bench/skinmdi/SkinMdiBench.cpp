// Costs of the layouts behind the MDI tabs bar, the main-menu bar and the
// images menu: each runs on every paint and on every mouse move while a tab is
// dragged, so a bar with many tabs must stay far below a frame's time.
#include "skin/forms/frame/bars/ImagesMenuLayout.h"
#include "skin/forms/frame/bars/MdiArrange.h"
#include "skin/forms/frame/bars/MdiTabsLayout.h"
#include "skin/forms/frame/bars/MenuBarLayout.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace skinframe;

namespace {

void TabsWhileDragging(benchmark::State& state) {
    MdiTabsParams params;
    params.Count = static_cast<int>(state.range(0));
    params.Width = 1000;
    params.TabHeight = 21;
    params.MinTabWidth = 40;
    params.DragIndex = 0;
    int step = 0;
    for (auto _ : state) {
        params.DragDistance = step++ % 900;
        const MdiTabsLayout layout = LayOutMdiTabs(params);
        benchmark::DoNotOptimize(MdiTabDropTarget(layout, params.DragIndex, params.DragDistance));
    }
}
BENCHMARK(TabsWhileDragging)->Arg(10)->Arg(200);

void MenuBar(benchmark::State& state) {
    const std::vector<int> widths(static_cast<std::size_t>(state.range(0)), 48);
    MenuBarLayoutParams params{cl::Rect(2, 2, 798, 20), true, {{}, {16, 14}, {16, 14}, {16, 14}}};
    for (auto _ : state) benchmark::DoNotOptimize(LayOutMenuBar(widths, params));
}
BENCHMARK(MenuBar)->Arg(8)->Arg(64);

void Tile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(TileHorizontal(count, {1200, 900}));
        benchmark::DoNotOptimize(TileVertical(count, {1200, 900}));
    }
}
BENCHMARK(Tile)->Arg(10)->Arg(100);

void ImagesMenuMoves(benchmark::State& state) {
    std::vector<ImagesMenuItemKind> items(static_cast<std::size_t>(state.range(0)), ImagesMenuItemKind::Image);
    items.front() = ImagesMenuItemKind::Header;
    const ImagesMenuLayoutParams params{{16, 16}, 10, {5, 5}, 0};
    int current = -1;
    for (auto _ : state) {
        const std::vector<cl::TRect> rects = LayOutImagesMenu(items, params);
        current = MoveInImagesMenu(items, rects, current, ImagesMenuMove::Down);
        benchmark::DoNotOptimize(current);
    }
}
BENCHMARK(ImagesMenuMoves)->Arg(50)->Arg(500);

} // namespace

BENCHMARK_MAIN();
