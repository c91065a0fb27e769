// The one way a data file's bytes are read: a bounded, buffered cursor over a
// stream. Every read checks its length against what the stream still holds and
// fails with a format error instead of reading short, seeking backwards or
// allocating more than the file can hold. The stream belongs to the caller.
// A cursor may also walk bytes already in memory that stand at a given place of
// the file, so that its failures name the file's offsets.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/io/Stream.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace xw {

class SavCursor {
public:
    // Reads from the stream's current position to its end.
    explicit SavCursor(cl::Stream& stream);
    // Reads the size bytes at bytes, which stand at position of the file and
    // end where the data end for this cursor. The bytes belong to the caller.
    SavCursor(const char* bytes, size_t size, int64_t position);

    int64_t Position() const { return position_; }
    int64_t Remaining() const { return size_ - position_; }
    bool AtEnd() const { return position_ >= size_; }

    // Fails unless count bytes remain; a negative count is a format error too.
    void Need(int64_t count) const;

    int32_t ReadInt32();
    double ReadDouble();
    uint8_t ReadByte();
    // Exactly count bytes; the count is checked before anything is allocated.
    cl::astring ReadBytes(int64_t count);
    // Copies 8 bytes into out; the case decoder's hot path, inline when buffered.
    void ReadUnit(char out[8]) {
        if (bufferEnd_ - bufferStart_ >= 8) {
            std::memcpy(out, data_ + bufferStart_, 8);
            bufferStart_ += 8;
            position_ += 8;
            return;
        }
        std::memcpy(out, Take(8), 8);
    }
    // The next count bytes when the buffer already holds them, taken as read;
    // nullptr, with nothing taken, when it does not (the caller reads them the
    // usual way).
    const char* TakeBuffered(size_t count) {
        if (bufferEnd_ - bufferStart_ < count) return nullptr;
        const char* at = data_ + bufferStart_;
        bufferStart_ += count;
        position_ += static_cast<int64_t>(count);
        return at;
    }
    void Skip(int64_t count);

private:
    const char* Take(size_t count);
    void Fill(size_t count);

    cl::Stream* stream_; // nullptr when the cursor walks memory
    int64_t position_;
    int64_t size_;
    std::vector<char> buffer_;
    // The buffered bytes: the buffer's, or the caller's memory.
    const char* data_;
    size_t bufferStart_ = 0; // index of position_ in buffer_
    size_t bufferEnd_ = 0;
};

// count * size in 64 bits, or a format error at offset when it overflows or a
// factor is negative.
int64_t CheckedProduct(int64_t count, int64_t size, int64_t offset);

} // namespace xw
