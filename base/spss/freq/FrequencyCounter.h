// Counts the values of one field of the fixed-ASCII copy: every line is one case,
// the field is cut by bytes from its 1-based position. Fields of the same bytes
// are counted together; ForEachRun gives the rows in collation order (blanks,
// symbols, digits in natural order, letters), merging texts that differ only in
// ASCII case on request. A field's text shows each byte that is no character
// of the copy's code page by its value ("<C5>"), so that fields that differ
// in any byte read differently.
#pragma once

#include "base/spss/freq/DistinctFields.h"
#include "base/spss/freq/TextChunks.h"
#include "classlib/core/Types.h"
#include "classlib/text/CodePage.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cl {
class FileStream;
}

namespace xw {

class FrequencyCounter {
public:
    // Given each row's text, alive only during the call, and its count.
    using RunSink = std::function<void(cl::ustring_view text, int count)>;
    // The same with the bytes of the row's first field.
    using RunBytesSink = std::function<void(cl::ustring_view text, cl::astring_view bytes, int count)>;

    // codePage: the code page of the copy's text; lives as long as the counter.
    FrequencyCounter(int pos, int size, const cl::CodePage& codePage = cl::CodePage::System());

    void CountLine(cl::astring_view line);
    // Reads the file line by line (CR LF or LF); read errors become EInOutError.
    // A large file is read in parts at once, as many as the machine has cores.
    void CountFile(const cl::ustring& fileName);
    // The same in the given number of parts (at least one), each the lines
    // starting in its share of the file's bytes.
    void CountFile(const cl::ustring& fileName, size_t parts);

    // The distinct fields in collation order of their texts, equal texts by
    // their bytes, then by count; with caseSens a row for each distinct
    // field, else one for the fields whose texts differ only in ASCII case.
    // Sorted by keys made once, the full collation only between texts of
    // equal keys. Equal fields counted in different parts of the file come as
    // one row.
    void ForEachRun(bool caseSens, const RunBytesSink& sink) const;
    void ForEachRun(bool caseSens, const RunSink& sink) const;
    // The distinct texts counted: as many rows as ForEachRun gives at most.
    size_t DistinctCount() const { return FieldCount(); }

private:
    // The fields counted by the parts, side by side: index i of all of them
    // is part's field local.
    struct FieldAt {
        size_t part;
        size_t local;
    };

    // Counts the file's lines in parts, each on a thread of its own into its
    // own fields.
    void CountParts(cl::FileStream& file, const cl::ustring& fileName, size_t parts);
    // Counts the lines of file that start in [begin, end) into fields.
    void CountPart(cl::FileStream& file, std::int64_t begin, std::int64_t end, DistinctFields& fields) const;
    void CountField(cl::astring_view line, DistinctFields& fields) const;

    size_t FieldCount() const;
    FieldAt Locate(size_t index) const;
    std::string_view Field(size_t index) const;
    int CountOf(size_t index) const;

    // A text kept in a buffer of texts, trivially made: the arrays of many
    // thousands of them are left unwritten until each part of the work fills
    // its own share on its own thread (the first touch of fresh memory costs a
    // page fault for each page, which one thread would take one by one).
    template <class Char>
    struct TextRef {
        const Char* data;
        size_t size;

        std::basic_string_view<Char> View() const { return {data, size}; }
    };
    using Texts = std::span<TextRef<char16_t>>;
    using Order = std::span<size_t>;

    // The fields' texts made into textBuffers (one for each part of the
    // work), texts[i] each one's, and order made and sorted by their
    // collation; the keys it sorts by live only as long as the sort.
    void SortByCollation(Texts texts, std::vector<TextChunks<char16_t>>& textBuffers, Order order) const;
    // Each run of equal texts in order to sink, with the sum of its counts.
    void GiveRuns(Order order, Texts texts, bool caseSens, const RunBytesSink& sink) const;
    // The texts of fields [begin, end) kept in buffer, texts[i] each one's.
    void MakeTexts(size_t begin, size_t end, const cl::CodePage& codePage, TextChunks<char16_t>& buffer,
                   Texts texts) const;
    // Their collation keys likewise.
    static void MakeKeys(size_t begin, size_t end, Texts texts, TextChunks<char>& buffer,
                         std::span<TextRef<char>> keys);

    size_t offset_;
    size_t size_;
    const cl::CodePage& codePage_;
    // One for each part of the file, in file order; one for counted lines.
    std::vector<DistinctFields> parts_;
};

} // namespace xw
