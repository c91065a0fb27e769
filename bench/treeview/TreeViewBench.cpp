// Costs of the tree's model core that must stay flat per node: adding nodes,
// selecting all top-level nodes or one node at a time, sorting one long
// sibling list, moving the nodes of one long list under other parents,
// clearing, and building, expanding and collapsing one deep chain.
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

// Each top-level node selected on its own, in tree order, as clicks with
// Ctrl held would, in a tree with a window that repaints what changes.
void SelectOneAtATime(benchmark::State& state) {
    TBaseVTree tree;
    tree.HandleNeeded();
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SetRootNodeCount(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        for (PVNode run = tree.RootNode()->FirstChild; run != nullptr; run = run->NextSibling)
            tree.SetSelected(run, true);
        state.PauseTiming();
        tree.ClearSelection();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SelectOneAtATime)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(1000000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The reverse: every top-level node selected, then each unselected on its
// own in tree order.
void UnselectOneAtATime(benchmark::State& state) {
    TBaseVTree tree;
    tree.HandleNeeded();
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SetRootNodeCount(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        tree.SelectAll(false);
        state.ResumeTiming();
        for (PVNode run = tree.RootNode()->FirstChild; run != nullptr; run = run->NextSibling)
            tree.SetSelected(run, false);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UnselectOneAtATime)->Arg(5000)->Arg(40000)->Arg(1000000)->Complexity()->Unit(benchmark::kMillisecond);

// Both in turn: every other top-level node selected, then, pair by pair, the
// unselected one selected and the selected one unselected, as Ctrl clicks
// moving down a list would.
void SelectAndUnselectInTurn(benchmark::State& state) {
    TBaseVTree tree;
    tree.HandleNeeded();
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    tree.SetRootNodeCount(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        tree.ClearSelection();
        for (PVNode run = tree.RootNode()->FirstChild; run != nullptr; run = run->NextSibling->NextSibling)
            tree.SetSelected(run, true);
        state.ResumeTiming();
        for (PVNode run = tree.RootNode()->FirstChild; run != nullptr; run = run->NextSibling->NextSibling) {
            tree.SetSelected(run->NextSibling, true);
            tree.SetSelected(run, false);
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SelectAndUnselectInTurn)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Arg(1000000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// A chain: each node the only child of the one before, made outside any
// update or inside one, whose end counts the tree once.
PVNode BuildChain(TBaseVTree& tree, std::int64_t depth, bool inOneUpdate) {
    if (inOneUpdate) tree.BeginUpdate();
    PVNode node = nullptr;
    for (std::int64_t i = 0; i < depth; ++i) node = tree.AddChild(node);
    if (inOneUpdate) tree.EndUpdate();
    return node;
}

// Arguments: depth, and whether the chain is made inside one update (1).
void AddChildChain(benchmark::State& state) {
    for (auto _ : state) {
        TBaseVTree tree;
        benchmark::DoNotOptimize(BuildChain(tree, state.range(0), state.range(1) != 0));
        state.PauseTiming();
        tree.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AddChildChain)->ArgsProduct({{10000, 40000, 150000}, {0, 1}})->Unit(benchmark::kMillisecond);

// Arguments: depth, and whether the whole expansion (0) or the whole
// collapse (1) is measured; the other one puts the chain back between runs.
void ChainExpandedOrCollapsedWhole(benchmark::State& state) {
    const bool collapse = state.range(1) != 0;
    TBaseVTree tree;
    BuildChain(tree, state.range(0), true);
    for (auto _ : state) {
        if (collapse) state.PauseTiming();
        tree.FullExpand();
        if (collapse) state.ResumeTiming();
        if (!collapse) state.PauseTiming();
        tree.FullCollapse();
        if (!collapse) state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ChainExpandedOrCollapsedWhole)->ArgsProduct({{10000, 40000, 150000}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
