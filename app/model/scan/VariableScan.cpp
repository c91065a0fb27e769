#include "app/model/scan/VariableScan.h"

#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Numbers.h"

#include <algorithm>
#include <vector>

using xw::TXWSPSS;
using xw::TXWSPSSValList;
using xw::TXWSPSSVar;
using xw::TXWSPSSVarList;
using xw::vkString;

namespace zyr {

namespace {

// Each record of the copy ends in CR LF.
constexpr int64_t kScanLineEnd = 2;
// Records read at once while one variable is scanned.
constexpr int64_t kScanRecordsPerChunk = 4096;

bool ScanVarHasLabels(const TXWSPSSVar& var) {
    return var.ValList() != nullptr && var.ValList()->Count() > 0;
}

} // namespace

cl::ustring VariableScan::CopyFileName(const TXWSPSS& data) {
    return data.FDATCopyFileName.empty() ? cl::ChangeFileExt(data.FSAVFileName, u".###") : data.FDATCopyFileName;
}

void VariableScan::Run(TXWSPSS& data, const Progress& progress) const {
    cl::FileStream copy(CopyFileName(data), cl::fmOpenRead | cl::fmShareDenyWrite);
    Run(*data.VarList(), data.FSAVRecsCount, data.FSAVRecLength, copy, progress);
}

void VariableScan::Run(TXWSPSSVarList& vars, int recsCount, int recLength, cl::Stream& copy,
                       const Progress& progress) const {
    for (int i = 0; i < vars.Count(); ++i) {
        if (progress) progress(i + 1, vars.Count());
        TXWSPSSVar& var = *vars.VarAt(i);
        if (var.Kind() == vkString) continue;
        ScanVariable(var, recsCount, recLength, copy);
    }
}

void VariableScan::ScanVariable(TXWSPSSVar& var, int recsCount, int recLength, cl::Stream& copy) const {
    var.ResetMinMax();
    if (!options_.FSkipValList && ScanVarHasLabels(var)) {
        const TXWSPSSValList& labels = *var.ValList();
        var.SetMinVal(labels.ValAt(0)->FValue);
        var.SetMaxVal(labels.ValAt(labels.Count() - 1)->FValue);
        var.FMinFromData = false;
        var.FMaxFromData = false;
        return;
    }
    ReadValues(var, recsCount, recLength, copy);
    if (!ScanVarHasLabels(var)) return;
    const TXWSPSSValList& labels = *var.ValList();
    var.FMinFromData = labels.ValAt(0)->FValue != var.MinVal();
    var.FMaxFromData = labels.ValAt(labels.Count() - 1)->FValue != var.MaxVal();
}

void VariableScan::ReadValues(TXWSPSSVar& var, int recsCount, int recLength, cl::Stream& copy) const {
    const int64_t step = recLength + kScanLineEnd;
    const int64_t offset = var.Pos() - 1;
    const int64_t size = var.Size();
    if (step <= 0 || size <= 0) return;
    // Only records whose field lies wholly inside the copy are read.
    const int64_t available = copy.Size() < offset + size ? 0 : (copy.Size() - offset - size) / step + 1;
    const int64_t records = std::min<int64_t>(recsCount, available);
    std::vector<char> chunk;
    for (int64_t first = 0; first < records; first += kScanRecordsPerChunk) {
        const int64_t count = std::min(kScanRecordsPerChunk, records - first);
        chunk.resize(static_cast<size_t>((count - 1) * step + size));
        copy.SetPosition(offset + first * step);
        copy.ReadBuffer(chunk.data(), chunk.size());
        for (int64_t r = 0; r < count; ++r)
            TakeField(var, cl::astring_view(chunk.data() + r * step, static_cast<size_t>(size)));
    }
}

void VariableScan::TakeField(TXWSPSSVar& var, cl::astring_view field) const {
    double value = 0;
    if (!cl::TryStrToFloat(cl::CodePage::System().ToUnicode(field), value)) return;
    if (!Counts(var, value)) return;
    var.SetMinVal(value);
    var.SetMaxVal(value);
}

bool VariableScan::Counts(const TXWSPSSVar& var, double value) const {
    const bool declares = var.MisList() != nullptr && var.MisList()->Count() > 0;
    if (declares) return !var.IsMis(value);
    return !options_.IsCustomSysmis(value, var.Size());
}

} // namespace zyr
