// Throughput of the fixed-ASCII copy's inner parts: number texts and whole-file
// conversion from memory. The data file comes from ZYR_BENCH_SAV, by default the
// generated big_compressed.sav in the build folder (see run-bench.sh).
#include "base/spss/FixedNumberText.h"
#include "base/spss/TXWSPSS.h"
#include "classlib/MemoryStream.h"
#include "classlib/Utf8.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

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

// Takes the copy's bytes and keeps only their count, so the decoder alone is timed.
class CountingSink : public cl::Stream {
public:
    size_t Read(void*, size_t) override { return 0; }
    size_t Write(const void*, size_t count) override {
        written += static_cast<int64_t>(count);
        return count;
    }
    int64_t Seek(int64_t, cl::SeekOrigin) override { return written; }
    int64_t Position() const override { return written; }
    int64_t Size() const override { return written; }
    void SetSize(int64_t) override {}
    int64_t written = 0;
};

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
        CountingSink output;
        spss.WriteSAV2DAT(data, output, nullptr);
        bytes += output.written;
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(CopyFromMemory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
