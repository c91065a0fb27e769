// The variable scan over a copy the size of the 200,000-case file: forty
// numeric variables of two digits without value labels, so that every field
// of every record is read, and the custom missing patterns of the defaults.
#include "app/model/scan/VariableScan.h"
#include "base/spss/TXWSPSSVarList.h"
#include "classlib/io/ReadOnlyMemoryStream.h"
#include "classlib/text/Format.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace zyr;

namespace {

constexpr int kScanBenchVars = 40;
constexpr int kScanBenchWidth = 2;

// Records of the variables' fields, each ended by CR LF; the values run
// through 1 to 99 so that some match the pattern of nines.
std::string ScanBenchCopy(int records) {
    std::string copy;
    copy.reserve(static_cast<size_t>(records) * (kScanBenchVars * kScanBenchWidth + 2));
    for (int r = 0; r < records; ++r) {
        for (int v = 0; v < kScanBenchVars; ++v) {
            const int value = (r * 7 + v * 13) % 99 + 1;
            copy += static_cast<char>(value < 10 ? ' ' : '0' + value / 10);
            copy += static_cast<char>('0' + value % 10);
        }
        copy += "\r\n";
    }
    return copy;
}

// The variables side by side in the record, without labels or missing values.
void AddScanBenchVars(xw::TXWSPSSVarList& vars) {
    for (int v = 0; v < kScanBenchVars; ++v) {
        auto var = std::make_unique<xw::TXWSPSSVar>();
        var->SetIDAsRead(cl::Format(u"V%d", {v + 1}));
        var->SetPos(v * kScanBenchWidth + 1);
        var->FSizeLong = kScanBenchWidth;
        var->FFormat.Size = static_cast<uint8_t>(kScanBenchWidth);
        vars.Add(std::move(var));
    }
}

void BM_VariableScan(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    xw::TXWSPSSVarList vars(true);
    AddScanBenchVars(vars);
    const std::string bytes = ScanBenchCopy(records);
    const VariableScan scan(ScanOptions::From(TZyrUser()));
    for (auto _ : state) {
        cl::ReadOnlyMemoryStream copy(bytes);
        scan.Run(vars, records, kScanBenchVars * kScanBenchWidth, copy, {});
        benchmark::DoNotOptimize(vars.VarAt(0)->MaxVal());
    }
    state.SetItemsProcessed(state.iterations() * records * kScanBenchVars);
}
BENCHMARK(BM_VariableScan)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
