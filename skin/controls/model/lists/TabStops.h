// The tab stops of a list's item text, read from the lines of its TabWidths:
// one pixel position a line, at most ten.
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace skinmodel {

// A line of digits gives its number; any other line, an empty one and one too
// large for a position, gives 0. Lines after the tenth are not read.
std::vector<int> ParseTabStops(const std::vector<cl::ustring>& lines);

} // namespace skinmodel
