// Selecting a million top-level rows one at a time, as Ctrl clicks would, in
// three orders of the rows against the order of their records in memory: the
// tree's order as made, the order after a sort by a key, and the tree's order
// reversed. Each case is meant for a process of its own (the first tree of a
// process gets the allocator's fresh memory):
//   bench/treeview/select-one-at-a-time.sh [BUILD_DIR]
#include "treeview/core/TBaseVTree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

using namespace tv;

namespace {

enum class SelectionOrder : std::int64_t { TreeOrder, AfterSortByKey, Reversed };

void SortRowsByRandomKey(TBaseVTree& tree) {
    tree.SetNodeDataSize(sizeof(std::uint32_t));
    std::mt19937 keys(17);
    for (PVNode run = tree.RootNode()->FirstChild; run != nullptr; run = run->NextSibling)
        *tree.GetNodeDataAs<std::uint32_t>(run) = static_cast<std::uint32_t>(keys());
    tree.OnCompareNodes = [](TBaseVTree& sender, PVNode a, PVNode b, TColumnIndex, int& result) {
        const std::uint32_t left = *sender.GetNodeDataAs<std::uint32_t>(a);
        const std::uint32_t right = *sender.GetNodeDataAs<std::uint32_t>(b);
        result = left < right ? -1 : (left > right ? 1 : 0);
    };
    tree.SortTree(NoColumn, sdAscending);
}

std::vector<PVNode> RowsInOrder(TBaseVTree& tree, SelectionOrder order) {
    if (order == SelectionOrder::AfterSortByKey) SortRowsByRandomKey(tree);
    std::vector<PVNode> rows;
    rows.reserve(tree.RootNodeCount());
    for (PVNode run = tree.RootNode()->FirstChild; run != nullptr; run = run->NextSibling) rows.push_back(run);
    if (order == SelectionOrder::Reversed) std::reverse(rows.begin(), rows.end());
    return rows;
}

// Arguments: the order (0 tree order, 1 after a sort by key, 2 reversed) and
// the number of rows.
void SelectOneAtATimeInOrder(benchmark::State& state) {
    TBaseVTree tree;
    tree.HandleNeeded();
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SetRootNodeCount(static_cast<std::uint32_t>(state.range(1)));
    const std::vector<PVNode> rows = RowsInOrder(tree, static_cast<SelectionOrder>(state.range(0)));
    for (auto _ : state) {
        for (PVNode row : rows) tree.SetSelected(row, true);
        state.PauseTiming();
        tree.ClearSelection();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}
BENCHMARK(SelectOneAtATimeInOrder)
    ->ArgNames({"order", "rows"})
    ->ArgsProduct({{0, 1, 2}, {1000000, 2000000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
