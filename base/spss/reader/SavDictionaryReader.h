// Reads the dictionary of a data file into a TXWSPSS: one read function per record
// kind behind one switch, all state of one read in this object (the value-label
// list that a variable-index record applies is that of this read only). Reads
// through the bounded cursor it is given; refuses what the format does not allow.
#pragma once

#include "base/spss/TXWSPSS.h"
#include "base/spss/reader/SavCursor.h"

#include <unordered_map>
#include <unordered_set>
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
    void ReadLongNames(const cl::ustring& text);
    void ReadVeryLongStrings(const cl::ustring& text);
    void ApplyVeryLongString(TXWSPSSVar& var, int length);
    void Complete();
    void DecodeLabels();
    void BuildLayout();

    cl::ustring DecodeName(cl::astring_view bytes) const;
    [[noreturn]] void Fail(cl::ustring_view polish, cl::ustring_view english) const;

    TXWSPSS& spss_;
    SavCursor& cursor_;
    TXWSPSSValList* lastValList_ = nullptr; // owned by the value-label collection
    // Per dictionary entry: its storage width (0 numeric, -1 continuation, else the
    // string width), the storage widths of its string segments, its raw label.
    std::unordered_map<const TXWSPSSVar*, int> storageWidths_;
    std::unordered_map<const TXWSPSSVar*, std::vector<int>> segments_;
    std::unordered_map<const TXWSPSSVar*, cl::astring> rawDescs_;
    std::unordered_map<const TXWSPSSVal*, cl::astring> rawLabels_;
    std::unordered_set<const TXWSPSSVar*> veryLong_;
};

} // namespace xw
