// Finds where the cases of a data file's case data end without decoding them,
// so that runs of whole cases can be decoded apart, each from its own bytes.
// Walks the stream as the case decoder would and stops where it would: at the
// end of the data between cases, or at a case that cannot be whole (cut short,
// or ended inside by the end-of-data code), which is left to the decoder to
// fail on with its own message and offset. What the units hold is not looked at.
#pragma once

#include <cstddef>
#include <cstdint>

namespace xw {

class SavCaseSplitter {
public:
    // caseUnits (at least 1): the 8-byte units of one case.
    SavCaseSplitter(size_t caseUnits, bool compressed);

    enum class Stop {
        Enough, // as many cases as wanted
        NeedMore, // the next case goes on past the bytes given
        End, // the data end before the next case
        Broken, // the next case can never be whole
    };

    // Walks whole cases in bytes[offset, size), at most wanted of them, moving
    // offset past each and counting it in cases, and past the padding of
    // compressed data before a case, which belongs to no case: the bytes
    // before offset are never needed again. atEnd: the data end at size.
    // At End, endOffset is where the decoder stands when it finds the end.
    // At NeedMore the walk of the unfinished case is kept: the next call, with
    // the same bytes from offset on and more after them, goes on from there.
    Stop Walk(const char* bytes, size_t size, bool atEnd, size_t wanted, size_t& offset, size_t& cases);

    // After NeedMore, with the bytes from offset on as the walk left them:
    // takes the blocks of padding inside the unfinished case out of them,
    // moving the rest down and making size smaller, so that a run of padding
    // inside a case is not held whole any more than one before a case is.
    // They stand for nothing: the case decodes from what is left as it would
    // have from the whole. Returns the count of bytes taken out.
    size_t DropPadding(char* bytes, size_t offset, size_t& size);

    // The commands of compressed data read before offset and not yet used.
    uint64_t PendingCommands() const { return commands_; }
    size_t EndOffset() const { return endOffset_; }

private:
    // One case from offset: Enough when it is whole, with offset past it.
    Stop WalkCase(const char* bytes, size_t size, bool atEnd, size_t& offset);
    Stop WalkCompressedCase(const char* bytes, size_t size, bool atEnd, size_t& offset);

    // Where the walk of a compressed case stopped for more bytes: so far from
    // the case's start, with its units and the commands not yet used.
    struct Unfinished {
        size_t at = 0;
        size_t units = 0;
        uint64_t commands = 0;
    };

    const size_t caseUnits_;
    const bool compressed_;
    uint64_t commands_ = 0;
    size_t endOffset_ = 0;
    bool resume_ = false;
    Unfinished unfinished_;
};

} // namespace xw
