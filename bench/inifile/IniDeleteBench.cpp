// The memory INI's deletes where a name repeats: in one section of 100,000
// keys one of whose names stands twice, 1,000 deletes and then deleting the
// rest; in a file of 100,000 sections one of whose names stands twice, 1,000
// erased. Each should cost as much as where no name repeats (given beside).
#include "classlib/io/MemIniFile.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/StringList.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEntries = 100000;
constexpr int kFirstDeletes = 1000;

cl::ustring Numbered(const char16_t* prefix, int n) {
    // Joined left to right: GCC 12 at -O3 warns of a false overflow on a
    // literal put before a temporary.
    return cl::Concat({prefix, cl::IntToStr(n)});
}

// One section of kEntries keys; with repeated, the name of the first stands
// once more at the end.
std::unique_ptr<cl::MemIniFile> OneLongSection(bool repeated) {
    auto ini = std::make_unique<cl::MemIniFile>();
    for (int i = 0; i < kEntries; ++i) ini->WriteString(u"S", Numbered(u"k", i), u"v");
    if (repeated) {
        cl::StringList lines;
        ini->GetStrings(lines);
        lines.Insert(lines.Count() - 1, u"k0=again");
        ini->SetStrings(lines);
    }
    return ini;
}

std::unique_ptr<cl::MemIniFile> ManySections(bool repeated) {
    cl::StringList lines;
    for (int i = 0; i < kEntries; ++i) {
        lines.Add(cl::Concat({u"[", Numbered(u"s", i), u"]"}));
        lines.Add(u"x=1");
    }
    if (repeated) {
        lines.Add(u"[s0]");
        lines.Add(u"x=2");
    }
    auto ini = std::make_unique<cl::MemIniFile>();
    ini->SetStrings(lines);
    return ini;
}

void BM_DeleteKeys(benchmark::State& state) {
    const bool repeated = state.range(0) != 0;
    const bool all = state.range(1) != 0;
    std::unique_ptr<cl::MemIniFile> ini;
    for (auto _ : state) {
        // The file of the last round goes untimed too.
        state.PauseTiming();
        ini = OneLongSection(repeated);
        state.ResumeTiming();
        const int deletes = all ? kEntries : kFirstDeletes;
        for (int i = 1; i <= deletes; ++i) ini->DeleteKey(u"S", Numbered(u"k", i % kEntries));
        benchmark::DoNotOptimize(ini->ValueExists(u"S", u"k0"));
    }
}
BENCHMARK(BM_DeleteKeys)
    ->ArgNames({"repeated", "all"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

void BM_EraseSections(benchmark::State& state) {
    const bool repeated = state.range(0) != 0;
    std::unique_ptr<cl::MemIniFile> ini;
    for (auto _ : state) {
        state.PauseTiming();
        ini = ManySections(repeated);
        state.ResumeTiming();
        for (int i = 1; i <= kFirstDeletes; ++i) ini->EraseSection(Numbered(u"s", i));
        benchmark::DoNotOptimize(ini->ValueExists(u"s0", u"x"));
    }
}
BENCHMARK(BM_EraseSections)->ArgNames({"repeated"})->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
