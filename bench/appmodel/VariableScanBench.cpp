// The variable scan over copies the size of the 200,000-case file:
//  - forty numeric variables of two digits without value labels, so that
//    every field of every record is read, with the default missing patterns;
//  - the 116 variables of the file bench/make-big-sav.sps (or .py) makes:
//    five strings, a hundred codes 1 to 10 (F2), ten amounts (F10.2) and the
//    case number (F7), in one pass and one variable at a time, whose results
//    must be equal. With ZYR_SCAN_SAV naming a data file, its own copy is
//    scanned instead of the generated one.
#include "app/model/scan/VariableScan.h"
#include "base/spss/TXWSPSS.h"
#include "base/spss/TXWSPSSVarList.h"
#include "bench/appmodel/ScanByVariable.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/ReadOnlyMemoryStream.h"
#include "classlib/text/Format.h"
#include "classlib/text/Utf8.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace zyr;

namespace {

constexpr int kScanBenchVars = 40;
constexpr int kScanBenchWidth = 2;
constexpr int kBigRecords = 200000;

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

xw::TXWSPSSVar& AddBenchVar(xw::TXWSPSSVarList& vars, const cl::ustring& name, int pos, int width, int decimals,
                            bool text) {
    auto var = std::make_unique<xw::TXWSPSSVar>();
    var->SetIDAsRead(name);
    var->SetPos(pos);
    var->FSizeLong = width;
    var->FFormat.Size = static_cast<uint8_t>(width);
    var->FFormat.Prec = static_cast<uint8_t>(decimals);
    if (text) var->SetKind(xw::vkString);
    xw::TXWSPSSVar& added = *var;
    vars.Add(std::move(var));
    return added;
}

// The variables side by side in the record, without labels or missing values.
void AddScanBenchVars(xw::TXWSPSSVarList& vars) {
    for (int v = 0; v < kScanBenchVars; ++v)
        AddBenchVar(vars, cl::Format(u"V%d", {v + 1}), v * kScanBenchWidth + 1, kScanBenchWidth, 0, false);
}

void BM_VariableScan(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    xw::TXWSPSSVarList vars(true);
    AddScanBenchVars(vars);
    const std::string bytes = ScanBenchCopy(records);
    const ScanOptions options = ScanOptions::From(TZyrUser());
    const VariableScan scan(options);
    for (auto _ : state) {
        cl::ReadOnlyMemoryStream copy(bytes);
        scan.Run(vars, records, kScanBenchVars * kScanBenchWidth, copy, {});
        benchmark::DoNotOptimize(vars.VarAt(0)->MaxVal());
    }
    state.SetItemsProcessed(state.iterations() * records * kScanBenchVars);
}
BENCHMARK(BM_VariableScan)->Arg(200000)->Unit(benchmark::kMillisecond);

// The big file's shape, its copy and its variables, made once.
struct BigScan {
    std::unique_ptr<xw::TXWSPSS> data; // the real file's, whose variables are scanned
    xw::TXWSPSSVarList own{true}; // or the made shape's
    xw::TXWSPSSVarList* vars = &own;
    std::string copy;
    int records = 0;
    int recLength = 0;
};

// The copy as the program writes it: numbers right-aligned, two decimals for
// the amounts, strings left-aligned and padded.
void MakeBigShape(BigScan& big) {
    static const struct {
        const char16_t* name;
        int width;
    } strings[] = {{u"NAME", 12}, {u"CITY", 20}, {u"COMMENT", 60}, {u"CODE", 3}, {u"EMAIL", 30}};
    int pos = 1;
    for (const auto& s : strings) {
        AddBenchVar(*big.vars, s.name, pos, s.width, 0, true);
        pos += s.width;
    }
    for (int q = 1; q <= 100; ++q, pos += 2) AddBenchVar(*big.vars, cl::Format(u"Q%d", {q}), pos, 2, 0, false);
    for (int x = 1; x <= 10; ++x, pos += 10) AddBenchVar(*big.vars, cl::Format(u"X%d", {x}), pos, 10, 2, false);
    AddBenchVar(*big.vars, u"ID", pos, 7, 0, false);
    big.recLength = pos + 7 - 1;
    big.records = kBigRecords;
    big.copy.reserve(static_cast<size_t>(big.records) * (big.recLength + 2));
    unsigned seed = 7;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    char field[64];
    for (int r = 1; r <= big.records; ++r) {
        char id[24];
        std::snprintf(id, sizeof id, "resp%d", r);
        std::snprintf(field, sizeof field, "%-12s%-20s", id, "Warszawa");
        big.copy += field;
        std::snprintf(field, sizeof field, "Komentarz numer %-44d", r);
        big.copy += field;
        char mail[31];
        std::snprintf(mail, sizeof mail, "r%d@example.org", r);
        std::snprintf(field, sizeof field, "%-3s%-30s", "ABC", mail);
        big.copy += field;
        for (int q = 0; q < 100; ++q) {
            std::snprintf(field, sizeof field, "%2u", (next() >> 16) % 10 + 1);
            big.copy += field;
        }
        for (int x = 0; x < 10; ++x) {
            std::snprintf(field, sizeof field, "%10.2f", static_cast<double>((next() >> 8) % 10000001) / 100);
            big.copy += field;
        }
        std::snprintf(field, sizeof field, "%7d", r);
        big.copy += field;
        big.copy += "\r\n";
    }
}

// A real data file's copy, written as the program writes it when it opens it.
bool LoadBigFile(BigScan& big, const char* sav) {
    big.data = std::make_unique<xw::TXWSPSS>();
    xw::TXWSPSS& data = *big.data;
    data.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
    const cl::ustring copy = cl::TemporaryDir() + u"zyr-scan-bench.###";
    data.SaveSAV2DAT(copy, u".###", nullptr);
    {
        cl::FileStream file(copy, cl::fmOpenRead);
        big.copy.resize(static_cast<size_t>(file.Size()));
        file.ReadBuffer(big.copy.data(), big.copy.size());
    }
    cl::DeleteFile(copy);
    big.vars = data.VarList();
    big.records = data.FSAVRecsCount;
    big.recLength = data.FSAVRecLength;
    return true;
}

BigScan& Big() {
    static const std::unique_ptr<BigScan> big = [] {
        auto made = std::make_unique<BigScan>();
        const char* sav = std::getenv("ZYR_SCAN_SAV");
        if (sav == nullptr || !LoadBigFile(*made, sav)) MakeBigShape(*made);
        return made;
    }();
    return *big;
}

struct Bounds {
    double min, max;
    bool minFromData, maxFromData;
    bool operator==(const Bounds&) const = default;
};

std::vector<Bounds> BoundsOf(const xw::TXWSPSSVarList& vars) {
    std::vector<Bounds> bounds;
    for (int i = 0; i < vars.Count(); ++i) {
        const xw::TXWSPSSVar& var = *vars.VarAt(i);
        bounds.push_back({var.MinVal(), var.MaxVal(), var.FMinFromData, var.FMaxFromData});
    }
    return bounds;
}

void BM_BigFileScan(benchmark::State& state, bool onePass) {
    BigScan& big = Big();
    const ScanOptions options = ScanOptions::From(TZyrUser());
    const VariableScan scan(options);
    for (auto _ : state) {
        cl::ReadOnlyMemoryStream copy(big.copy);
        if (onePass)
            scan.Run(*big.vars, big.records, big.recLength, copy, {});
        else
            ScanByVariable(options, *big.vars, big.records, big.recLength, copy);
        benchmark::DoNotOptimize(big.vars->VarAt(0)->MaxVal());
    }
    // Both ways must agree on every variable.
    cl::ReadOnlyMemoryStream copy(big.copy);
    ScanByVariable(options, *big.vars, big.records, big.recLength, copy);
    const std::vector<Bounds> byVariable = BoundsOf(*big.vars);
    copy.SetPosition(0);
    scan.Run(*big.vars, big.records, big.recLength, copy, {});
    if (BoundsOf(*big.vars) != byVariable) state.SkipWithError("the one-pass scan differs from the per-variable scan");
    state.counters["variables"] = big.vars->Count();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(big.copy.size()));
}
BENCHMARK_CAPTURE(BM_BigFileScan, one_pass, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BigFileScan, by_variable, false)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
