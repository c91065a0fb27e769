// What tells one state of a data file from another: its size, the time it was
// last written and its dictionary's bytes (their length and a hash of them).
// A file replaced within the time's resolution by one of the same size still
// differs in its dictionary, where the layout of its cases is written.
#pragma once

#include "classlib/io/FileStream.h"

#include <cstdint>

namespace xw {

class SavFileStamp {
public:
    // The stamp of the open file whose dictionary takes its first dictionaryEnd
    // bytes, which are read again from the file's start.
    static SavFileStamp Of(cl::FileStream& file, int64_t dictionaryEnd);

    bool operator==(const SavFileStamp& other) const = default;

private:
    int64_t size_ = -1;
    int64_t writeTime_ = 0;
    int64_t dictionaryEnd_ = -1;
    uint64_t dictionaryHash_ = 0;
};

} // namespace xw
