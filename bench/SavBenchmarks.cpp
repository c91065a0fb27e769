// Throughput of the fixed-ASCII copy's inner parts: number texts and whole-file
// conversion from memory; and the whole copy to a file against its floor, merely
// writing as many bytes to a file in the same pieces. The data file comes from ZYR_BENCH_SAV, by default the
// generated big_compressed.sav in the build folder (see run-bench.sh).
#include "base/spss/TXWSPSS.h"
#include "base/spss/reader/FixedNumberText.h"
#include "classlib/io/CountingStream.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/io/Stream.h"
#include "classlib/text/Utf8.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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

std::string CopyTarget() {
    return std::string(ZYR_BENCH_DIR) + "/bench_copy.dat";
}

// The copy as the program makes it: the data file read from disk, the records
// written to a new file that replaces the old one.
void CopyToFile(benchmark::State& state) {
    TXWSPSS spss;
    try {
        spss.ReadSAVDefsFromFile(cl::Utf8Decode(BenchFile()), nullptr);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const cl::ustring target = cl::Utf8Decode(CopyTarget());
    for (auto _ : state) spss.SaveSAV2DAT(target, u".dat", nullptr);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(CopyTarget())));
}
BENCHMARK(CopyToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the copy: as many bytes as it wrote, in pieces of 1 MiB, through
// the same safe writer, with nothing decoded.
void WriteOnlyFloor(benchmark::State& state) {
    const cl::ustring target = cl::Utf8Decode(CopyTarget() + ".floor");
    std::error_code missing;
    const auto total = static_cast<int64_t>(std::filesystem::file_size(CopyTarget(), missing));
    if (missing) {
        state.SkipWithError("run CopyToFile first");
        return;
    }
    const std::vector<char> piece(1 << 20, '7');
    for (auto _ : state) {
        cl::SafeFileWriter writer(target);
        for (int64_t left = total; left > 0; left -= static_cast<int64_t>(piece.size()))
            writer.GetStream().WriteBuffer(piece.data(), static_cast<size_t>(std::min<int64_t>(left, piece.size())));
        writer.Commit();
    }
    state.SetBytesProcessed(state.iterations() * total);
}
BENCHMARK(WriteOnlyFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// A dictionary of `count` numeric variables, each renamed by the long-names
// record; the names are about as long as surveys give them. Little-endian
// words as the format has them.
std::string LongNamedDictionary(int count) {
    std::string bytes;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    const auto text = [&](std::string value, std::size_t width) {
        value.resize(width, ' ');
        bytes += value;
    };
    text("$FL2", 64);
    word(2);
    word(static_cast<std::uint32_t>(count));
    word(0); // uncompressed
    word(0); // no weight
    word(0); // no cases
    text("", 176 - 84);
    std::string record;
    for (int i = 0; i < count; ++i) {
        std::string name = "V";
        name += std::to_string(i);
        word(2); // variable record: numeric, no label, no missing values
        word(0);
        word(0);
        word(0);
        word(0x050200);
        word(0x050200);
        text(name, 8);
        record += name + "=Question_" + std::to_string(i) + "_of_the_wave\t";
    }
    word(7); // long names
    word(13);
    word(1);
    word(static_cast<std::uint32_t>(record.size()));
    bytes += record;
    word(999);
    word(0);
    return bytes;
}

// Reading the dictionary of a file of many long-named variables (the record of
// 40,000 names is about 1.1 MB).
void ReadLongNames(benchmark::State& state) {
    const std::string bytes = LongNamedDictionary(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        cl::MemoryStream stream(bytes);
        TXWSPSS spss;
        spss.ReadSAVDefsFromStream(stream, nullptr);
        benchmark::DoNotOptimize(spss.FSAVVarsCount);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadLongNames)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

// A compressed file of two numbers whose cases stand on both sides of a run of
// `megabytes` of padding commands, as a writer that fills the data out to a
// size leaves them; with insideACase, the run stands between the two values
// of one more case.
std::string PaddedRunFile(int megabytes, bool insideACase = false) {
    std::string bytes;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    const auto text = [&](std::string value, std::size_t width) {
        value.resize(width, ' ');
        bytes += value;
    };
    constexpr int kCasesAround = 4000; // each side of the run
    text("$FL2", 64);
    word(2);
    word(2);
    word(1); // compressed
    word(0);
    word(2 * kCasesAround + (insideACase ? 1 : 0));
    const double bias = 100;
    std::uint64_t biasBits;
    std::memcpy(&biasBits, &bias, sizeof biasBits);
    word(static_cast<std::uint32_t>(biasBits));
    word(static_cast<std::uint32_t>(biasBits >> 32));
    text("", 176 - 92);
    for (const char* name : {"A", "B"}) {
        for (std::uint32_t value : {2u, 0u, 0u, 0u, 0x050200u, 0x050200u}) word(value);
        text(name, 8);
    }
    word(999);
    word(0);
    const auto cases = [&] {
        for (int i = 0; i < kCasesAround / 4; ++i) bytes += "\x65\x66\x67\x68\x69\x6A\x6B\x6C";
    };
    cases();
    if (insideACase) bytes += std::string("\x65\0\0\0\0\0\0\0", 8);
    bytes.append(static_cast<std::size_t>(megabytes) << 20, '\0');
    if (insideACase) bytes += std::string("\x66\0\0\0\0\0\0\0", 8);
    cases();
    return bytes;
}

// The copy of a file whose data hold a long run of padding: between cases
// (second argument 0) or inside one (1).
void CopyPaddingRun(benchmark::State& state) {
    const std::string bytes = PaddedRunFile(static_cast<int>(state.range(0)), state.range(1) != 0);
    cl::MemoryStream data(bytes);
    TXWSPSS spss;
    spss.ReadSAVDefsFromStream(data, nullptr);
    for (auto _ : state) {
        cl::CountingStream output;
        spss.WriteSAV2DAT(data, output, nullptr);
        benchmark::DoNotOptimize(output.Written());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(CopyPaddingRun)->ArgsProduct({{16, 64, 128}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
