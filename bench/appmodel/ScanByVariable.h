// The variable scan done the plain way, one variable at a time, each reading
// the copy on its own and every field through the full number conversion: the
// measure the program's one-pass scan is held to, in its benchmark for the time
// and in tests/bench/appmodel for the results.
#pragma once

#include "app/model/scan/ScanOptions.h"
#include "base/spss/TXWSPSSVarList.h"
#include "classlib/io/Stream.h"

namespace zyr {

// Sets the bounds of every numeric variable of the list from the copy (records
// of recLength bytes, each followed by CR LF) as the scan must: from the value
// labels unless the options skip them, else from the fields that are numbers
// and not missing; marks a bound from the data that differs from the labels.
void ScanByVariable(const ScanOptions& options, xw::TXWSPSSVarList& vars, int recsCount, int recLength,
                    cl::Stream& copy);

} // namespace zyr
