// How one case of a data file is stored and where its values go in the
// fixed-ASCII record: built by the dictionary reader, read by the case decoder.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cstddef>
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

// The 8-byte units a field takes in the case data: one for a number; for a
// string, whole units for each of its segments.
inline size_t StoredUnits(const SavCaseField& field) {
    if (!field.isString) return 1;
    size_t units = 0;
    for (const int segment : field.segments) units += (static_cast<size_t>(std::max(segment, 0)) + 7) / 8;
    return units;
}

struct SavCaseLayout {
    std::vector<SavCaseField> fields;
    int recordLength = 0;
    bool compressed = false;
    bool utf8 = false;
    double sysmis = -DBL_MAX;
    // What compressed data subtract from codes 1 to 251: the header's bias.
    int bias = 100;

    // The units of one case, whether the data are compressed or not.
    size_t CaseUnits() const {
        size_t units = 0;
        for (const SavCaseField& field : fields) units += StoredUnits(field);
        return units;
    }
};

} // namespace xw
