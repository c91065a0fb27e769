// Throughput of the fixed-ASCII copy's inner parts: number texts and whole-file
// conversion from memory. The data file comes from ZYR_BENCH_SAV, by default the
// generated big_compressed.sav in the build folder (see run-bench.sh).
#include "base/spss/TXWSPSS.h"
#include "base/spss/reader/FixedNumberText.h"
#include "classlib/io/CountingStream.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/Utf8.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace xw;

namespace {

std::string BenchFile() {
    const char* path = std::getenv("ZYR_BENCH_SAV");
    return path != nullptr ? path : std::string(ZYR_BENCH_DIR) + "/big_compressed.sav";
}

void NumberField(benchmark::State& state, double value, int width, int decimals) {
    char field[64];
    for (auto _ : state) {
        WriteNumberField(value, width, decimals, '.', field);
        benchmark::DoNotOptimize(field);
    }
}
BENCHMARK_CAPTURE(NumberField, integer, 7.0, 2, 0);
BENCHMARK_CAPTURE(NumberField, decimals, 1234.56, 10, 2);

void CopyFromMemory(benchmark::State& state) {
    cl::MemoryStream data;
    try {
        data.LoadFromFile(cl::Utf8Decode(BenchFile()));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    TXWSPSS spss;
    spss.ReadSAVDefsFromStream(data, nullptr);
    int64_t bytes = 0;
    for (auto _ : state) {
        // Only the count of the copy's bytes is kept, so the decoder alone is timed.
        cl::CountingStream output;
        spss.WriteSAV2DAT(data, output, nullptr);
        bytes += output.Written();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(CopyFromMemory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
