// The tree work of opening a large data file and its project, as the main
// window's variable tree does it inside one update: clear, one node per
// variable, the question nodes inserted before them, every variable moved
// under its question, then everything expanded and collapsed again.
#include "treeview/core/TBaseVTree.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace tv;

namespace {

void OpenDataFileAndProject(benchmark::State& state) {
    const auto variables = static_cast<std::uint32_t>(state.range(0));
    const std::uint32_t questions = variables / 10;
    TBaseVTree tree;
    tree.SetNodeDataSize(sizeof(void*));
    tree.SetRootNodeCount(variables);
    for (auto _ : state) {
        tree.BeginUpdate();
        tree.Clear();
        std::vector<PVNode> variableNodes;
        variableNodes.reserve(variables);
        for (std::uint32_t i = 0; i < variables; ++i) variableNodes.push_back(tree.AddChild(nullptr));
        std::vector<PVNode> questionNodes;
        questionNodes.reserve(questions);
        for (std::uint32_t i = 0; i < questions; ++i)
            questionNodes.push_back(tree.InsertNode(variableNodes.front(), amInsertBefore));
        for (std::uint32_t i = 0; i < variables; ++i)
            tree.MoveTo(variableNodes[i], questionNodes[i % questions], amAddChildLast, false);
        tree.FullExpand();
        tree.FullCollapse();
        tree.EndUpdate();
    }
    state.counters["nodes"] = static_cast<double>(tree.TotalCount());
}
BENCHMARK(OpenDataFileAndProject)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
