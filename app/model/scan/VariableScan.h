// Sets the minimum and maximum of every numeric variable of a data file, from
// its value labels or from its values in the fixed-ASCII copy, skipping
// missing values: the declared ones, or for a variable that declares none the
// custom patterns of the options. Marks a bound read from the data that
// differs from the value labels. The copy is read once, in chunks of records
// taken on as many threads as there are cores, every variable taking its field
// as the records go by.
#pragma once

#include "app/model/scan/ScanOptions.h"
#include "base/spss/TXWSPSS.h"
#include "classlib/io/Stream.h"

#include <functional>
#include <vector>

namespace zyr {

class VariableScan {
public:
    // Told how far the scan is, as a part number of count (the number of
    // variables), as the records go by; the last call tells count.
    using Progress = std::function<void(int number, int count)>;

    explicit VariableScan(ScanOptions options) : options_(std::move(options)) {}

    // The copy beside the data file, or where the project put it.
    static cl::ustring CopyFileName(const xw::TXWSPSS& data);

    // Every variable of the data file against its copy, opened here; a copy
    // that cannot be opened, or a data file changed since it was opened,
    // raises before any variable changes, naming the data file.
    void Run(xw::TXWSPSS& data, const Progress& progress) const;
    // Every variable of the list against the copy: records of recLength bytes,
    // each followed by a line end. A copy shorter than the records ends the
    // reading of each variable at its last whole field; a read that fails
    // raises before any variable changes.
    void Run(xw::TXWSPSSVarList& vars, int recsCount, int recLength, cl::Stream& copy, const Progress& progress) const;

private:
    struct Field;

    // Whether the options let the variable take its bounds from its labels;
    // otherwise they are read from the data.
    bool TakesLabels(const xw::TXWSPSSVar& var) const;
    // The bounds of its first and last label, not from the data.
    static void TakeLabels(xw::TXWSPSSVar& var);
    static void MarkFromData(xw::TXWSPSSVar& var);
    Field MakeField(xw::TXWSPSSVar& var) const;
    void ReadFields(std::vector<Field>& fields, int recsCount, int recLength, cl::Stream& copy,
                    const Progress& progress, int varCount) const;
    // Every field of every record of the chunk, records of step bytes.
    void TakeRecords(std::vector<Field>& fields, const std::vector<char>& chunk, int64_t step, char separator) const;
    // A field that reads as a number and is not missing moves the bounds.
    // separator: the decimal separator when plain ASCII, else 0.
    void TakeField(Field& field, const char* bytes, char separator) const;
    void TakeSlowly(Field& field, cl::astring_view bytes) const;
    bool Counts(const xw::TXWSPSSVar& var, double value) const;

    ScanOptions options_;
};

} // namespace zyr
