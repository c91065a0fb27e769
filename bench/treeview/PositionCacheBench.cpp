// The position cache and its worker: how long a cache build takes, how many
// nodes a lookup by position walks with and without the cache, and how long a
// structural change waits for a running build to stop. Runs on the windowless
// control base, whose state hand-over stands in for the window message.
#include "treeview/core/TBaseVTree.h"
#include "treeview/core/VTWorkerThread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

using namespace tv;

namespace {

// A tree of rows top-level nodes, each with a window so that the worker's
// state changes reach it.
std::unique_ptr<TBaseVTree> MakeTree(std::uint32_t rows) {
    auto tree = std::make_unique<TBaseVTree>();
    tree->HandleNeeded();
    tree->SetRootNodeCount(rows);
    return tree;
}

void SettleCache(TBaseVTree& tree) {
    for (;;) {
        tree.DispatchTreeStates();
        TWorkerThread* worker = TWorkerThread::Instance();
        if (!worker->IsQueued(tree) && worker->CurrentTree() != &tree && !tree.TreeStates().Contains(tsValidating))
            return;
        std::this_thread::yield();
    }
}

void CacheBuild(benchmark::State& state) {
    auto tree = MakeTree(static_cast<std::uint32_t>(state.range(0)));
    SettleCache(*tree);
    for (auto _ : state) benchmark::DoNotOptimize(tree->BuildPositionCache());
    state.counters["entries"] = static_cast<double>(tree->PositionCache().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CacheBuild)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Nodes a lookup at plane position y walks: from the cache entry at or before
// y when the cache is in use, else from the first row.
double NodesWalked(TBaseVTree& tree, std::uint32_t y) {
    const std::uint32_t row = y / tree.DefaultNodeHeight();
    if (!tree.TreeStates().Contains(tsUseCache)) return row + 1.0;
    std::uint32_t top = 0;
    tree.FindCacheEntryForTop(y, top);
    return row - top / tree.DefaultNodeHeight() + 1.0;
}

// Arguments: rows, where to look (0 top, 1 middle, 2 bottom), cache on (1) or off.
void NodeAt(benchmark::State& state) {
    const auto rows = static_cast<std::uint32_t>(state.range(0));
    auto tree = MakeTree(rows);
    SettleCache(*tree);
    if (state.range(2) == 0) tree->DoStateChange({}, {tsUseCache});
    const std::uint32_t height = tree->RangeY();
    const std::uint32_t y = state.range(1) == 0 ? 5 : state.range(1) == 1 ? height / 2 : height - 5;
    int top = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tree->GetNodeAt(0, static_cast<int>(y), false, top));
    state.counters["walked"] = NodesWalked(*tree, y);
}
BENCHMARK(NodeAt)
    ->ArgsProduct({{100000, 1000000}, {0, 1, 2}, {1}})
    ->ArgsProduct({{100000}, {0, 1, 2}, {0}})
    ->Unit(benchmark::kMicrosecond);

// The longest time a structural change waits for a running build to stop.
void StopWait(benchmark::State& state) {
    auto tree = MakeTree(1000000);
    PVNode node = tree->GetFirst();
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A change queues a build; wait until the worker is inside it.
        tree->SetNodeHeight(node, tree->NodeHeight(node) == 18 ? 19 : 18);
        while (!tree->TreeStates().Contains(tsValidating)) {
            tree->DispatchTreeStates();
            std::this_thread::yield();
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        tree->SetNodeHeight(node, tree->NodeHeight(node) == 18 ? 19 : 18);
        const std::chrono::duration<double, std::micro> waited = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, waited.count());
    }
    state.counters["longest_us"] = longest;
}
BENCHMARK(StopWait)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
