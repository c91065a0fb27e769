// The portable stages of a variable's frequencies, for a string variable of
// 200,000 distinct values like the first one of the 200,000-case file
// ("resp" and the case number right-aligned in seven places, then a blank):
// counting the fields (and those of one wide value), the rows in collation
// order, the whole counting of the variable from its copy, and the chart's
// bars made from the rows.
#include "app/model/freq/FreqChartModel.h"
#include "base/spss/TXWSPSSVar.h"
#include "base/spss/freq/FrequencyCounter.h"
#include "base/spss/freq/TXWSPSSFreqList.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFreqBenchWidth = 12;

std::string DistinctNameField(int caseNumber) {
    char field[24];
    std::snprintf(field, sizeof field, "resp%7d ", caseNumber);
    return field;
}

std::vector<std::string> DistinctNameLines(int records) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(records));
    for (int r = 1; r <= records; ++r) lines.push_back(DistinctNameField(r));
    return lines;
}

xw::FrequencyCounter CountedNames(const std::vector<std::string>& lines) {
    xw::FrequencyCounter counter(1, kFreqBenchWidth);
    for (const std::string& line : lines) counter.CountLine(line);
    return counter;
}

void BM_FreqCountDistinctTexts(benchmark::State& state) {
    const std::vector<std::string> lines = DistinctNameLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        xw::FrequencyCounter counter = CountedNames(lines);
        benchmark::DoNotOptimize(&counter);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FreqCountDistinctTexts)->Arg(200000)->Unit(benchmark::kMillisecond);

// One value of a field too wide to be kept inside a short text, in every
// record, like the city of the 200,000-case file.
void BM_FreqCountOneWideText(benchmark::State& state) {
    const std::string line = "Warszawa            ";
    const int records = static_cast<int>(state.range(0));
    for (auto _ : state) {
        xw::FrequencyCounter counter(1, static_cast<int>(line.size()));
        for (int r = 0; r < records; ++r) counter.CountLine(line);
        benchmark::DoNotOptimize(&counter);
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_FreqCountOneWideText)->Arg(200000)->Unit(benchmark::kMillisecond);

// Code-page conversion, collation sort and the merge of equal texts.
void BM_FreqRunsOfDistinctTexts(benchmark::State& state) {
    const xw::FrequencyCounter counter = CountedNames(DistinctNameLines(static_cast<int>(state.range(0))));
    const bool caseSens = state.range(1) != 0;
    for (auto _ : state) {
        size_t rows = 0;
        counter.ForEachRun(caseSens, [&rows](cl::ustring_view, int) { ++rows; });
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FreqRunsOfDistinctTexts)->Args({200000, 0})->Args({200000, 1})->Unit(benchmark::kMillisecond);

// The variable counted from a copy on disk into its frequency list.
void BM_FreqOfStringVariable(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    const std::filesystem::path copy = std::filesystem::temp_directory_path() / "zyr_freq_bench.dat";
    {
        std::ofstream out(copy, std::ios::binary);
        for (int r = 1; r <= records; ++r) out << DistinctNameField(r) << "\r\n";
    }
    xw::TXWSPSSVar var;
    var.SetKind(xw::vkString);
    var.SetPos(1);
    var.FSizeLong = kFreqBenchWidth;
    const std::u16string name = copy.u16string();
    for (auto _ : state) {
        var.GetFreq(name, false, true, false);
        benchmark::DoNotOptimize(var.FFreqList.get());
    }
    std::filesystem::remove(copy);
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_FreqOfStringVariable)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_FreqChartModelFill(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    xw::TXWSPSSFreqList list;
    for (int r = 1; r <= records; ++r) {
        const std::string field = DistinctNameField(r);
        list.AddFreq(cl::ustring(field.begin(), field.end()), 1, false, nullptr);
    }
    zyr::FreqChartModel model;
    for (auto _ : state) {
        model.Fill(&list, records);
        benchmark::DoNotOptimize(model.Points().data());
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_FreqChartModelFill)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
