// How one case of a data file is stored and where its values go in the
// fixed-ASCII record: built by the dictionary reader, read by the case decoder.
#pragma once

#include <cfloat>
#include <cstdint>
#include <vector>

namespace xw {

struct SavCaseField {
    bool isString = false;
    int width = 0; // columns in the fixed-ASCII record
    int decimals = 0; // numbers only
    // Storage widths of the string's segments in the data (one for an ordinary
    // string; a very long string has one per segment variable).
    std::vector<int> segments;
};

struct SavCaseLayout {
    std::vector<SavCaseField> fields;
    int recordLength = 0;
    bool compressed = false;
    bool utf8 = false;
    double sysmis = -DBL_MAX;
};

} // namespace xw
