#include "app/model/scan/VariableScan.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/io/FileStream.h"
#include "classlib/sys/Mutex.h"
#include "classlib/sys/ParallelParts.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/FormatSettings.h"
#include "classlib/text/Numbers.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>

using xw::TXWSPSS;
using xw::TXWSPSSValList;
using xw::TXWSPSSVar;
using xw::TXWSPSSVarList;
using xw::vkString;

namespace zyr {

namespace {

// Each record of the copy ends in CR LF.
constexpr int64_t kScanLineEnd = 2;
// About this many bytes of whole records are read at once; a large copy makes
// several times as many chunks as a machine has cores, so that the parts end
// together.
constexpr int64_t kScanChunkBytes = int64_t{1} << 20;
// A mantissa below this has at most fifteen digits, which a double holds
// exactly and which its shortest text gives back.
constexpr uint64_t kPlainMantissaLimit = 1'000'000'000'000'000ULL;
constexpr int kPlainDigitsMax = 18;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

bool ScanVarHasLabels(const TXWSPSSVar& var) {
    return var.ValList() != nullptr && var.ValList()->Count() > 0;
}

bool ScanVarDeclaresMissing(const TXWSPSSVar& var) {
    return var.MisList() != nullptr && var.MisList()->Count() > 0;
}

// The decimal separator as the copy writes it, when it is a plain ASCII mark;
// 0 when fields with a separator must take the full conversion.
char PlainSeparator() {
    const char16_t separator = cl::CurrentFormatSettings().DecimalSeparator;
    const bool plain = separator > 32 && separator < 0x80 && !(separator >= u'0' && separator <= u'9') &&
                       separator != u'-' && separator != u'+';
    return plain ? static_cast<char>(separator) : '\0';
}

enum class FieldText { Number, Blank, Other };

bool IsBlankByte(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// A field as the copy writes numbers: blanks, a sign, digits with at most one
// separator between digits, blanks, fifteen digits at most. Its value is then
// the correctly rounded one, as the full conversion gives it: a mantissa below
// 2^53 divided by an exact power of ten rounds once. Other text is left to the
// full conversion.
FieldText ReadPlainNumber(const char* p, const char* end, char separator, double& value) {
    while (p < end && IsBlankByte(*p)) ++p;
    while (end > p && IsBlankByte(end[-1])) --end;
    if (p == end) return FieldText::Blank;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    uint64_t mantissa = 0;
    int digits = 0;
    int fraction = -1; // digits after the separator; -1 without one
    for (; p < end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            if (++digits > kPlainDigitsMax) return FieldText::Other;
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            if (fraction >= 0) ++fraction;
        } else if (c == separator && separator != '\0' && fraction < 0 && digits > 0) {
            fraction = 0;
        } else {
            return FieldText::Other;
        }
    }
    if (digits == 0 || fraction == 0 || mantissa >= kPlainMantissaLimit) return FieldText::Other;
    double number = static_cast<double>(mantissa);
    if (fraction > 0) number /= kPowersOfTen[fraction];
    value = negative ? -number : number;
    return FieldText::Number;
}

} // namespace

// One numeric variable read from the data: where its field lies in a record,
// what counts as missing for it, and the bounds found so far.
struct VariableScan::Field {
    TXWSPSSVar* var = nullptr;
    int64_t offset = 0;
    int64_t size = 0;
    bool declares = false;
    // The values the custom patterns take out at this field's width.
    double custom[3] = {0, 0, 0};
    int customCount = 0;
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
};

cl::ustring VariableScan::CopyFileName(const TXWSPSS& data) {
    return data.DATCopyFileName();
}

void VariableScan::Run(TXWSPSS& data, const Progress& progress) const {
    // The user knows the data file, not its copy: a copy gone or a data file
    // changed since it was opened is told by the data file's name.
    data.RequireDATCopy();
    cl::FileStream copy(CopyFileName(data), cl::fmOpenRead | cl::fmShareDenyWrite);
    Run(*data.VarList(), data.FSAVRecsCount, data.FSAVRecLength, copy, progress);
}

void VariableScan::Run(TXWSPSSVarList& vars, int recsCount, int recLength, cl::Stream& copy,
                       const Progress& progress) const {
    // The copy is read whole before any variable changes, so a read that
    // fails leaves every variable with the bounds it had.
    std::vector<TXWSPSSVar*> labelled;
    std::vector<Field> fields;
    for (int i = 0; i < vars.Count(); ++i) {
        TXWSPSSVar& var = *vars.VarAt(i);
        if (var.Kind() == vkString) continue;
        if (TakesLabels(var))
            labelled.push_back(&var);
        else
            fields.push_back(MakeField(var));
    }
    ReadFields(fields, recsCount, recLength, copy, progress, vars.Count());
    for (TXWSPSSVar* var : labelled) {
        var->ResetMinMax();
        TakeLabels(*var);
    }
    for (Field& field : fields) {
        field.var->ResetMinMax();
        field.var->SetMinVal(field.min);
        field.var->SetMaxVal(field.max);
        MarkFromData(*field.var);
    }
}

bool VariableScan::TakesLabels(const TXWSPSSVar& var) const {
    return !options_.FSkipValList && ScanVarHasLabels(var);
}

void VariableScan::TakeLabels(TXWSPSSVar& var) {
    const TXWSPSSValList& labels = *var.ValList();
    var.SetMinVal(labels.ValAt(0)->FValue);
    var.SetMaxVal(labels.ValAt(labels.Count() - 1)->FValue);
    var.FMinFromData = false;
    var.FMaxFromData = false;
}

// A variable without value labels keeps its two flags as they were.
void VariableScan::MarkFromData(TXWSPSSVar& var) {
    if (!ScanVarHasLabels(var)) return;
    const TXWSPSSValList& labels = *var.ValList();
    var.FMinFromData = labels.ValAt(0)->FValue != var.MinVal();
    var.FMaxFromData = labels.ValAt(labels.Count() - 1)->FValue != var.MaxVal();
}

VariableScan::Field VariableScan::MakeField(TXWSPSSVar& var) const {
    Field field;
    field.var = &var;
    field.offset = var.Pos() - 1;
    field.size = var.Size();
    field.declares = ScanVarDeclaresMissing(var);
    if (field.declares || !options_.FCustomMiss || field.size < 1) return field;
    // A pattern takes out the one number whose text it is, if any.
    const int width = static_cast<int>(field.size);
    for (const TZyrCustomMiss& row : options_.FCustomMissArr) {
        if (!row.enabled || row.fill.empty() || row.end.empty()) continue;
        double value = 0;
        if (!cl::TryStrToFloat(cl::ustring(static_cast<size_t>(width - 1), row.fill.front()) + row.end, value))
            continue;
        if (ScanOptions::MatchesSysmisPattern(row, value, width)) field.custom[field.customCount++] = value;
    }
    return field;
}

void VariableScan::ReadFields(std::vector<Field>& fields, int recsCount, int recLength, cl::Stream& copy,
                              const Progress& progress, int varCount) const {
    const int64_t step = recLength + kScanLineEnd;
    const int64_t total = step <= 0 || recsCount <= 0 ? 0 : std::min<int64_t>(recsCount * step, copy.Size());
    if (fields.empty() || total == 0) {
        if (progress) progress(varCount, varCount);
        return;
    }
    // Chunks of whole records go to as many parts as there are cores, each
    // part taking the next chunk as it finishes one, with bounds of its own;
    // the copy is read by one part at a time.
    const int64_t perChunk = std::max<int64_t>(1, kScanChunkBytes / step) * step;
    const int64_t chunks = (total + perChunk - 1) / perChunk;
    const size_t parts = cl::PartsFor(static_cast<size_t>(chunks), 1);
    std::vector<std::vector<Field>> partFields(parts, fields);
    const char separator = PlainSeparator();
    cl::Mutex reading;
    std::atomic<int64_t> nextChunk{0};
    std::atomic<int64_t> bytesDone{0};
    std::atomic<bool> failed{false};
    cl::RunInParts(parts, parts, [&](size_t part, size_t, size_t) {
        std::vector<char> chunk;
        // A part that fails stops the others at their next chunk.
        auto fail = cl::MakeScopeGuard([&failed] { failed = true; });
        for (int64_t index; !failed && (index = nextChunk++) < chunks;) {
            const int64_t begin = index * perChunk;
            chunk.resize(static_cast<size_t>(std::min(perChunk, total - begin)));
            {
                std::lock_guard lock(reading);
                copy.SetPosition(begin);
                copy.ReadBuffer(chunk.data(), chunk.size());
            }
            TakeRecords(partFields[part], chunk, step, separator);
            const int64_t done = bytesDone += static_cast<int64_t>(chunk.size());
            // The first part runs on the caller's thread, which alone tells.
            if (part == 0 && progress && done < total) progress(static_cast<int>(done * varCount / total), varCount);
        }
        fail.Dismiss();
    });
    for (size_t i = 0; i < fields.size(); ++i)
        for (const std::vector<Field>& found : partFields) {
            fields[i].min = std::min(fields[i].min, found[i].min);
            fields[i].max = std::max(fields[i].max, found[i].max);
        }
    if (progress) progress(varCount, varCount);
}

void VariableScan::TakeRecords(std::vector<Field>& fields, const std::vector<char>& chunk, int64_t step,
                               char separator) const {
    const auto bytes = static_cast<int64_t>(chunk.size());
    // Only a field that lies wholly inside the copy is read.
    for (int64_t record = 0; record < bytes; record += step) {
        for (Field& field : fields) {
            if (record + field.offset + field.size > bytes || field.size <= 0) continue;
            TakeField(field, chunk.data() + record + field.offset, separator);
        }
    }
}

void VariableScan::TakeField(Field& field, const char* bytes, char separator) const {
    double value = 0;
    switch (ReadPlainNumber(bytes, bytes + field.size, separator, value)) {
    case FieldText::Blank:
        return;
    case FieldText::Other:
        TakeSlowly(field, cl::astring_view(bytes, static_cast<size_t>(field.size)));
        return;
    case FieldText::Number:
        break;
    }
    if (field.declares) {
        if (field.var->IsMis(value)) return;
    } else {
        for (int i = 0; i < field.customCount; ++i)
            if (value == field.custom[i]) return;
    }
    field.min = std::min(field.min, value);
    field.max = std::max(field.max, value);
}

void VariableScan::TakeSlowly(Field& field, cl::astring_view bytes) const {
    double value = 0;
    if (!cl::TryStrToFloat(cl::CodePage::System().ToUnicode(bytes), value)) return;
    if (!Counts(*field.var, value)) return;
    field.min = std::min(field.min, value);
    field.max = std::max(field.max, value);
}

bool VariableScan::Counts(const TXWSPSSVar& var, double value) const {
    if (ScanVarDeclaresMissing(var)) return !var.IsMis(value);
    return !options_.IsCustomSysmis(value, var.Size());
}

} // namespace zyr
