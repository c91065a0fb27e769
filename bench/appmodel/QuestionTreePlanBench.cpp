// Rebuilding the variable tree's root level from a project of 2,000 questions
// over 20,000 variables: the plan alone, without a tree to fill.
#include "app/model/QuestionTreePlan.h"

#include <benchmark/benchmark.h>

using namespace zyr;

namespace {

std::vector<std::vector<int>> QuestionsOverVariables(int questions, int variables) {
    // Each question takes a run of consecutive variables, every second run left ungrouped.
    const int run = variables / (questions * 2);
    std::vector<std::vector<int>> result(static_cast<std::size_t>(questions));
    for (int q = 0; q < questions; ++q)
        for (int v = 0; v < run; ++v) result[static_cast<std::size_t>(q)].push_back(q * 2 * run + v);
    return result;
}

void BM_QuestionTreePlan(benchmark::State& state) {
    const int variables = static_cast<int>(state.range(0));
    const int questions = static_cast<int>(state.range(1));
    const auto questionVars = QuestionsOverVariables(questions, variables);
    for (auto _ : state) benchmark::DoNotOptimize(QuestionTreePlan::Rows(variables, questionVars));
}
BENCHMARK(BM_QuestionTreePlan)->Args({20000, 2000})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
