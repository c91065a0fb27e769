// Decodes the case data of a data file, one case at a time, into fixed-ASCII
// records. Reads only through the cursor it is given (which starts at the first
// case) and holds no more than one case; the layout and cursor belong to the caller.
#pragma once

#include "base/spss/reader/SavCaseLayout.h"
#include "base/spss/reader/SavCursor.h"
#include "classlib/text/CodePage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xw {

class SavCaseDecoder {
public:
    SavCaseDecoder(const SavCaseLayout& layout, SavCursor& cursor, char decimalSeparator,
                   const cl::CodePage& systemCodePage);

    // Fills record (layout.recordLength bytes) with the next case; false at the
    // end of the data. A case cut short, a code that does not fit its variable or
    // an end-of-data code inside a case is a format error.
    bool Next(char* record);

private:
    enum class Unit { Raw, Spaces, Number, Missing, End };

    // The next unit of the data; for Number, number_ holds the value.
    Unit NextUnit(bool atCaseStart);
    Unit UnitOfCommand(uint8_t command, bool atCaseStart);
    uint8_t NextCommand(bool atCaseStart);
    void PrepareCodeTexts();
    struct CodeRow;
    static void PutCodeText(const CodeRow& row, uint8_t command, char* out);
    bool DecodeNumber(const SavCaseField& field, const CodeRow* row, char* out, bool atCaseStart);
    bool DecodeString(const SavCaseField& field, char* out, bool atCaseStart);
    void PutString(const SavCaseField& field, std::string_view value, char* out);
    [[noreturn]] void Fail(cl::ustring_view polish, cl::ustring_view english) const;

    const SavCaseLayout& layout_;
    SavCursor& cursor_;
    char separator_;
    const cl::CodePage& codePage_;
    uint8_t commands_[8] = {};
    int nextCommand_ = 8;
    bool ended_ = false;
    double number_ = 0;
    char unit_[8] = {};
    // The bytes of the string being decoded; grows to the longest string.
    std::string value_;
    // Compressed data hold most numbers as one-byte codes, so each numeric
    // field's texts of all codes are written once: codeTexts_[field] is the
    // field's row of width bytes per code (nullptr for strings and very wide
    // fields), kept in texts_, one table per width and decimals. A field of at
    // most 8 columns with 8 columns of the record from it on takes its text as
    // one 8-byte copy; the fields after it overwrite the rest.
    struct CodeRow {
        const char* texts = nullptr;
        size_t width = 0;
        bool wholeUnit = false;
    };
    std::vector<CodeRow> codeRows_;
    std::vector<std::string> texts_;
};

} // namespace xw
