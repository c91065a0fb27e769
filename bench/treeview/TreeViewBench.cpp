// Costs of the tree's model core that must stay flat per node: adding nodes,
// selecting all top-level nodes, sorting one long sibling list, moving the
// nodes of one long list under other parents, and clearing.
// Deterministic and windowless, so it runs under callgrind as it is.
#include "treeview/core/TBaseVTree.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace tv;

namespace {

void AddNodes(benchmark::State& state) {
    const auto count = static_cast<std::int64_t>(state.range(0));
    for (auto _ : state) {
        TBaseVTree tree;
        tree.SetNodeDataSize(sizeof(void*));
        for (std::int64_t i = 0; i < count; ++i) benchmark::DoNotOptimize(tree.AddChild(nullptr, &tree));
        state.PauseTiming();
        tree.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AddNodes)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void SelectAllRootNodes(benchmark::State& state) {
    TBaseVTree tree;
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SetRootNodeCount(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        tree.SelectAll(false);
        state.PauseTiming();
        tree.ClearSelection();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SelectAllRootNodes)->Arg(5000)->Arg(20000)->Arg(80000)->Complexity()->Unit(benchmark::kMillisecond);

void SortSiblings(benchmark::State& state) {
    TBaseVTree tree;
    tree.SetNodeDataSize(sizeof(std::uint32_t));
    tree.SetRootNodeCount(static_cast<std::uint32_t>(state.range(0)));
    tree.OnCompareNodes = [](TBaseVTree& sender, PVNode a, PVNode b, TColumnIndex, int& result) {
        const auto x = *static_cast<std::uint32_t*>(sender.GetNodeData(a));
        const auto y = *static_cast<std::uint32_t*>(sender.GetNodeData(b));
        result = x < y ? -1 : x > y ? 1 : 0;
    };
    for (auto _ : state) {
        state.PauseTiming();
        std::uint32_t key = 12345;
        for (PVNode run = tree.RootNode()->FirstChild; run != nullptr; run = run->NextSibling) {
            key = key * 1103515245u + 12345u;
            *static_cast<std::uint32_t*>(tree.GetNodeData(run)) = key;
        }
        state.ResumeTiming();
        tree.Sort(nullptr, 0, sdAscending, false);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SortSiblings)->Arg(25000)->Arg(100000)->Arg(400000)->Complexity()->Unit(benchmark::kMillisecond);

// Every top-level node after the first tenth moves under one of those, front
// to back, the way the main window puts variables under their questions.
void MoveOutOfOneParent(benchmark::State& state) {
    const auto count = static_cast<std::uint32_t>(state.range(0));
    const std::uint32_t parents = count / 10;
    for (auto _ : state) {
        state.PauseTiming();
        TBaseVTree tree;
        tree.SetRootNodeCount(count);
        std::vector<PVNode> nodes;
        nodes.reserve(count);
        for (PVNode run = tree.RootNode()->FirstChild; run != nullptr; run = run->NextSibling) nodes.push_back(run);
        state.ResumeTiming();
        tree.BeginUpdate();
        for (std::uint32_t i = parents; i < count; ++i)
            tree.MoveTo(nodes[i], nodes[i % parents], amAddChildLast, false);
        tree.EndUpdate();
        state.PauseTiming();
        tree.Clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MoveOutOfOneParent)->Arg(20000)->Arg(80000)->Arg(320000)->Complexity()->Unit(benchmark::kMillisecond);

void ClearNodes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TBaseVTree tree;
        tree.SetRootNodeCount(static_cast<std::uint32_t>(state.range(0) / 10));
        for (PVNode run = tree.RootNode()->FirstChild; run != nullptr; run = run->NextSibling)
            tree.SetChildCount(run, 9);
        state.ResumeTiming();
        tree.Clear();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ClearNodes)->Arg(100000)->Arg(1000000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
