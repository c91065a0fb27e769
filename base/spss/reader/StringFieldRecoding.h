// The string fields of a fixed-ASCII record in another code page than the
// data file's: a value rewritten keeps its field's columns, padded with blanks
// to the field's width again, and a value the other code page cannot spell
// in that width keeps the file's bytes.
#pragma once

#include "classlib/text/CodePage.h"

#include <cstddef>
#include <string>

namespace xw {

// What a copy does with its string fields besides writing them.
struct SavStringRecoding {
    // None: the fields keep the file's bytes, unchecked.
    const cl::CodePageRecoder* recoder = nullptr;
    // True: each field is rewritten where the recoder spells it. False: the
    // fields keep the file's bytes, and whether it spells them is noted.
    bool rewrite = false;
};

// Some byte is beyond ASCII, which every code page of a data file spells alike.
bool HasBytesBeyondAscii(const char* bytes, std::size_t length);

// The field's value (without its trailing blanks) in the recoder's target
// code page, when that spells it in no more bytes than the field holds.
bool SpellsStringField(const char* field, std::size_t width, const cl::CodePageRecoder& recoder, std::string& spelled);
// The same, and the field rewritten so; untouched when false.
bool RecodeStringField(char* field, std::size_t width, const cl::CodePageRecoder& recoder, std::string& spelled);

// The field's value without its trailing blanks.
std::string StringFieldValue(const char* field, std::size_t width);

} // namespace xw
