// Counts the values of one field of the fixed-ASCII copy: every line is one case,
// the field is cut by bytes from its 1-based position. Equal fields are counted
// together; Runs gives the rows in collation order (blanks, symbols, digits in
// natural order, letters), merging texts that differ only in ASCII case on request.
#pragma once

#include "base/spss/freq/DistinctFields.h"
#include "classlib/core/Types.h"
#include "classlib/text/CodePage.h"

#include <string>
#include <string_view>

#include <vector>

namespace xw {

class FrequencyCounter {
public:
    struct Run {
        cl::ustring text;
        int count;
    };

    FrequencyCounter(int pos, int size);

    void CountLine(cl::astring_view line);
    // Reads the file line by line (CR LF or LF); read errors become EInOutError.
    void CountFile(const cl::ustring& fileName);

    // The distinct texts in collation order, equal ones by count, texts that
    // differ only in ASCII case merged unless caseSens; sorted by keys made
    // once, the full collation only between texts of equal keys.
    std::vector<Run> Runs(bool caseSens) const;

private:
    // The texts of fields [begin, end) back to back in buffer, texts[i] each one's.
    void MakeTexts(size_t begin, size_t end, const cl::CodePage& codePage, cl::ustring& buffer,
                   std::vector<cl::ustring_view>& texts) const;
    // Their collation keys likewise.
    static void MakeKeys(size_t begin, size_t end, const std::vector<cl::ustring_view>& texts, std::string& buffer,
                         std::vector<std::string_view>& keys);

    size_t offset_;
    size_t size_;
    DistinctFields fields_;
};

} // namespace xw
