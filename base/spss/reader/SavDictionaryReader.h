// Reads the dictionary of a data file into a TXWSPSS: one read function per record
// kind behind one switch, all state of one read in this object (the value-label
// list that a variable-index record applies is that of this read only). Reads
// through the bounded cursor it is given; refuses what the format does not allow.
#pragma once

#include "base/spss/TXWSPSS.h"
#include "base/spss/reader/SavCursor.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace xw {

class SavDictionaryReader {
public:
    SavDictionaryReader(TXWSPSS& target, SavCursor& cursor);

    void Read();

private:
    void ReadHeader();
    // False once the termination record is read.
    bool ReadRecord();
    void ReadVariable();
    void ReadValueLabels();
    void ReadValueLabelIndices();
    void ReadDocument();
    void ReadExtension();
    void ReadMachineIntegers(int64_t length);
    void ReadMachineFloats(int64_t length);
    // Names are decoded once the whole dictionary is read: the encoding record
    // that tells how comes after the variables and the name records.
    void DecodeNames();
    void ReadLongNames(cl::astring_view text);
    void ReadVeryLongStrings(cl::astring_view text);
    void ApplyVeryLongString(int index, int length);
    void ReadLongStringValueLabels(int64_t length);
    void ApplyLongStringLabels();
    // The missing values of strings longer than 8 bytes, each 8 bytes.
    void ReadLongStringMissingValues(int64_t length);
    void ApplyLongStringMissingValues();
    void Complete();
    void DecodeLabels();
    // A string variable's missing values are the 8 bytes of a number's.
    void BuildLayout();

    // One name-value text of an extension record ("name=value" entries between
    // separators), walked once without copying the rest of the record.
    template <class Apply>
    void ForEachPair(cl::astring_view text, cl::astring_view separator, Apply apply);
    // The entry the next pair naming shortName applies to: the first variable of
    // that short name for the first pair, the second for the second and so on (the
    // last again once they run out); -1 when no variable has that short name.
    int EntryForPair(cl::ustring_view shortName, std::unordered_map<cl::ustring, size_t>& turns) const;
    void MoveVariablesToTheList();

    // Takes the code page the file declares, by its encoding record or else
    // by its machine record's character code, when this system has it.
    void TakeDeclaredCodePage();
    // A name or label as the file declares its text: UTF-8 or its code page.
    cl::ustring DecodeText(cl::astring_view bytes) const;
    [[noreturn]] void Fail(cl::ustring_view polish, cl::ustring_view english) const;
    [[noreturn]] void FailInVeryLongStrings(cl::ustring_view polish, cl::ustring_view english) const;

    // A dictionary entry while reading: the variable until Complete hands it to
    // the data file's list, so that record indices stay those of the file.
    struct Entry {
        std::unique_ptr<TXWSPSSVar> var;
        int width = 0; // storage width: 0 numeric, -1 continuation, else the string width
        bool absorbed = false; // a segment of a very long string before it
        bool veryLong = false;
        std::vector<int> segments; // storage widths of the string's segments
        std::optional<cl::astring> rawDesc;
        cl::astring rawName; // the short name's bytes, trimmed
    };

    TXWSPSS& spss_;
    SavCursor& cursor_;
    TXWSPSSValList* lastValList_ = nullptr; // owned by the value-label collection
    std::vector<Entry> entries_;
    // The entries by short name (upper case), in dictionary order.
    std::unordered_map<cl::ustring, std::vector<int>> byShortName_;
    // A label's bytes and its value's, decoded once the file's encoding is known.
    struct RawLabel {
        cl::astring label;
        cl::astring value;
    };
    std::unordered_map<const TXWSPSSVal*, RawLabel> rawLabels_;
    // One variable's labels of a long-string label record, as bytes.
    struct LongStringLabels {
        cl::astring name;
        std::vector<std::pair<cl::astring, cl::astring>> labels; // value, label
    };
    std::vector<LongStringLabels> longStringLabels_;
    // One variable's missing values of a long-string missing-value record.
    struct LongStringMissing {
        cl::astring name;
        std::vector<double> values; // the 8 bytes of each, as a number's
    };
    std::vector<LongStringMissing> longStringMissing_;
    // The long-name and very-long-string records as read, with where they stood.
    cl::astring longNames_;
    cl::astring veryLongStrings_;
    int64_t veryLongStringsAt_ = 0;
    // The machine record's character code: a code page's number, or 0.
    int32_t characterCode_ = 0;
    // The header's compression bias, taken by the case decoder.
    int bias_ = 100;
};

} // namespace xw
