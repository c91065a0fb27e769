// Decodes the case data of a data file, one case at a time, into fixed-ASCII
// records. Reads only through the cursor it is given (which starts at the first
// case) and holds no more than one case; the layout and cursor belong to the caller.
#pragma once

#include "base/spss/reader/SavCaseLayout.h"
#include "base/spss/reader/SavCursor.h"
#include "base/spss/reader/StringFieldRecoding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xw {

class SavCaseDecoder {
public:
    // Strings keep the data file's own bytes (a UTF-8 file's copy is UTF-8)
    // unless recoding rewrites them.
    SavCaseDecoder(const SavCaseLayout& layout, SavCursor& cursor, char decimalSeparator,
                   SavStringRecoding recoding = {});

    // Fills record (layout.recordLength bytes) with the next case; false at the
    // end of the data. A case cut short, a code that does not fit its variable or
    // an end-of-data code inside a case is a format error.
    bool Next(char* record);

    // Goes on from another cursor standing at the start of a case, with the
    // commands of compressed data that were read before it and not yet used
    // (0 when none are), as one decoder goes on from where another stopped.
    void Resume(SavCursor& cursor, uint64_t pendingCommands);

    // Whether a string value of the cases decoded since the last call kept
    // its bytes because the recoder cannot spell it; value gets the first
    // such value's bytes, without trailing blanks.
    bool TakeUnspelled(std::string& value);

private:
    // One field of the record, with what its decoding needs at hand.
    struct Step {
        const SavCaseField* field = nullptr;
        size_t column = 0;
        size_t width = 0;
        // Numbers: the field's texts of all codes of compressed data (the small
        // whole numbers), width bytes per code (nullptr for very wide fields). A field of at most 8 columns with
        // 8 columns of the record from it on takes its text as one 8-byte copy;
        // the fields after it overwrite the rest.
        const char* codeTexts = nullptr;
        bool wholeUnit = false;
        // The fields from this one on that take whole units of the same texts
        // (so also of the same width): a run of codes is copied in one loop.
        size_t codeRun = 0;
        bool isString = false;
        // A string of one segment as wide as its field is decoded straight into
        // the record.
        bool inPlace = false;
        // Room after the string's bytes for one more unit, so that each unit
        // is copied whole.
        bool unitRoom = false;
    };
    // The commands of compressed data are held as the rest of the block being
    // read, the next one in the lowest byte; 0 when a new block is due (zeros
    // are padding, skipped). A case is decoded with this in a local, passed and
    // returned by value, which stores through the record's bytes cannot touch.
    using Commands = uint64_t;

    void PrepareSteps();
    void PrepareCodeTexts();
    template <bool Compressed>
    bool DecodeCase(char* record);
    // An uncompressed case whose bytes the cursor already holds, decoded
    // straight from them.
    void DecodeBufferedCase(const char* bytes, char* record);
    // A run of numbers whose texts are ready, from the step on; a value with
    // no code text takes the general way. Returns the fields filled.
    size_t PutNumberRun(const Step& step, const char* bytes, char* out) const;
    // Both set ended_ when the data end before the field.
    template <bool Compressed>
    Commands DecodeNumber(const Step& step, Commands commands, bool atCaseStart, char* out);
    template <bool Compressed>
    Commands DecodeString(const Step& step, Commands commands, bool atCaseStart, char* out);
    uint8_t TakeCommand(Commands& commands, bool atCaseStart);
    Commands ReadCommandBlock();
    static void PutCode(const Step& step, uint8_t command, char* out);
    // Copies the texts of the codes of the run from step on, as many as the
    // block holds; returns how many.
    static size_t TakeCodeRun(const Step& step, Commands& commands, char* out);
    // Takes the common units of compressed numbers, from the number field at
    // step on: codes whose texts are ready, the bulk of the data, and a raw
    // value. Returns the fields filled; 0 leaves the field to the general way,
    // which alone takes the first field of a case, as it knows where the data
    // may end.
    size_t TakeCommonUnits(const Step& step, Commands& commands, bool atCaseStart, char* out);
    void PutRawNumber(const Step& step, char* out);
    void PutNumber(const Step& step, double value, char* out) const;
    void PutString(const Step& step, char* bytes, size_t length, char* out);
    // Whatever recoding_ asks of a string field once it is made.
    void AfterString(const Step& step, char* out);
    [[noreturn]] void Fail(cl::ustring_view polish, cl::ustring_view english) const;

    const SavCaseLayout& layout_;
    SavCursor* cursor_;
    char separator_;
    Commands commands_ = 0;
    bool ended_ = false;
    std::vector<Step> steps_;
    // The bytes of one case of uncompressed data.
    size_t plainCaseBytes_ = 0;
    // The bytes of a string that cannot be decoded in place, or that needs more
    // than copying; as long as the longest string, and a unit more.
    std::string value_;
    // The code texts, one table per width and decimals.
    std::vector<std::string> texts_;
    SavStringRecoding recoding_;
    std::string spelled_;
    bool unspelled_ = false;
    std::string unspelledValue_;
};

} // namespace xw
