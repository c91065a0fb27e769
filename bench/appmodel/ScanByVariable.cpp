/*
 * Finds the lowest and highest value of each numeric variable, with the variables in the outer
 * loop and the records in the inner one, so the copy is read afresh for each variable whose data
 * is needed. Only that variable's column counts, though whole stretches of records are loaded to
 * reach it. Each field passes through text conversion and then the missing-value test before it
 * can move a bound. String variables are passed over with their bounds untouched.
 */
#include "bench/appmodel/ScanByVariable.h"

#include "base/spss/TXWSPSSMisList.h"
#include "base/spss/TXWSPSSValList.h"
#include "base/spss/TXWSPSSVar.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace zyr {

namespace {

constexpr std::int64_t kLineEnd = 2;
// Caps the buffer: a read holds at most 4095 whole steps plus one field, however long the copy is.
constexpr std::int64_t kRecordsPerRead = 4096;

bool HasLabels(const xw::TXWSPSSVar& var) {
    return var.ValList() != nullptr && var.ValList()->Count() > 0;
}

bool DeclaresMissing(const xw::TXWSPSSVar& var) {
    return var.MisList() != nullptr && var.MisList()->Count() > 0;
}

// Missing values declared on the variable replace the options' pattern; the two tests are never
// combined.
bool Counts(const ScanOptions& options, const xw::TXWSPSSVar& var, double value) {
    if (DeclaresMissing(var)) return !var.IsMis(value);
    return !options.IsCustomSysmis(value, var.Size());
}

} // namespace

void ScanByVariable(const ScanOptions& options, xw::TXWSPSSVarList& vars, int recsCount, int recLength,
                    cl::Stream& copy) {
    const std::int64_t step = recLength + kLineEnd;
    std::vector<char> chunk;
    for (int i = 0; i < vars.Count(); ++i) {
        xw::TXWSPSSVar& var = *vars.VarAt(i);
        if (var.Kind() == xw::vkString) continue;
        var.ResetMinMax();
        if (!options.FSkipValList && HasLabels(var)) {
            // The first and last labels serve as the bounds, which relies on the list being in
            // ascending order of value.
            var.SetMinVal(var.ValList()->ValAt(0)->FValue);
            var.SetMaxVal(var.ValList()->ValAt(var.ValList()->Count() - 1)->FValue);
            var.FMinFromData = false;
            var.FMaxFromData = false;
            continue;
        }
        // With no counted value these stay as they are, so the minimum ends above the maximum.
        double min = std::numeric_limits<double>::infinity();
        double max = -std::numeric_limits<double>::infinity();
        const std::int64_t offset = var.Pos() - 1;
        const std::int64_t size = var.Size();
        if (step > 0 && size > 0) {
            // Only a field that lies wholly inside the copy is read.
            const std::int64_t end = offset + size;
            // With a step of 12 and a field ending at byte 6, a copy of 30 bytes gives (30 - 6) /
            // 12 + 1 = 3 records, their fields ending at 6, 18 and 30.
            const std::int64_t available = copy.Size() < end ? 0 : (copy.Size() - end) / step + 1;
            const std::int64_t records = std::min<std::int64_t>(recsCount, available);
            for (std::int64_t first = 0; first < records; first += kRecordsPerRead) {
                const std::int64_t count = std::min(kRecordsPerRead, records - first);
                // The last record contributes only its field, not a full step, so the read never
                // runs past the copy's end when the final line is cut short after the field.
                chunk.resize(static_cast<size_t>((count - 1) * step + size));
                copy.SetPosition(offset + first * step);
                copy.ReadBuffer(chunk.data(), chunk.size());
                for (std::int64_t r = 0; r < count; ++r) {
                    const cl::astring_view field(chunk.data() + r * step, static_cast<size_t>(size));
                    double value = 0;
                    if (!cl::TryStrToFloat(cl::CodePage::System().ToUnicode(field), value)) continue;
                    if (!Counts(options, var, value)) continue;
                    min = std::min(min, value);
                    max = std::max(max, value);
                }
            }
        }
        var.SetMinVal(min);
        var.SetMaxVal(max);
        // Labels get this far only when the options skip them. With labels 1 to 5 and data 1 to 7,
        // only the maximum is marked.
        if (HasLabels(var)) {
            var.FMinFromData = var.ValList()->ValAt(0)->FValue != var.MinVal();
            var.FMaxFromData = var.ValList()->ValAt(var.ValList()->Count() - 1)->FValue != var.MaxVal();
        }
    }
}

} // namespace zyr
