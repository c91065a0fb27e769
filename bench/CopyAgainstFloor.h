// The fixed-ASCII copy of a data file to a file against its floor: merely
// reading the data file and writing as many bytes as the copy has, in pieces
// of 1 MiB, through the same safe writer. The two are timed in turn, runs times
// each, in one process, and the medians printed with their ratio and the
// decoding alone from memory.
#pragma once

#include "classlib/core/Types.h"

namespace bench {

void TimeCopyAgainstFloor(const cl::ustring& dataFile, int runs);

} // namespace bench
