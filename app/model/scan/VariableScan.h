// Sets the minimum and maximum of every numeric variable of a data file, from
// its value labels or from its values in the fixed-ASCII copy, skipping
// missing values: the declared ones, or for a variable that declares none the
// custom patterns of the options. Marks a bound read from the data that
// differs from the value labels.
#pragma once

#include "app/model/scan/ScanOptions.h"
#include "base/spss/TXWSPSS.h"
#include "classlib/io/Stream.h"

#include <functional>

namespace zyr {

class VariableScan {
public:
    // Told the 1-based number of the variable about to be scanned and the number of variables.
    using Progress = std::function<void(int number, int count)>;

    explicit VariableScan(ScanOptions options) : options_(std::move(options)) {}

    // The copy beside the data file, or where the project put it.
    static cl::ustring CopyFileName(const xw::TXWSPSS& data);

    // Every variable of the data file against its copy, opened here; a copy
    // that cannot be opened raises before any variable changes.
    void Run(xw::TXWSPSS& data, const Progress& progress) const;
    // Every variable of the list against the copy: records of recLength bytes,
    // each followed by a line end. A copy shorter than the records ends the
    // reading of each variable at its last whole field.
    void Run(xw::TXWSPSSVarList& vars, int recsCount, int recLength, cl::Stream& copy, const Progress& progress) const;
    void ScanVariable(xw::TXWSPSSVar& var, int recsCount, int recLength, cl::Stream& copy) const;

private:
    void ReadValues(xw::TXWSPSSVar& var, int recsCount, int recLength, cl::Stream& copy) const;
    // A field that reads as a number and is not missing moves the bounds.
    void TakeField(xw::TXWSPSSVar& var, cl::astring_view field) const;
    bool Counts(const xw::TXWSPSSVar& var, double value) const;

    ScanOptions options_;
};

} // namespace zyr
