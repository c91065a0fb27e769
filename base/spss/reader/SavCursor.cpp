/*
 * Keeps a window of buffered bytes, bufferStart_ to bufferEnd_, in step with position_, the file
 * offset of the window's first unread byte. The typed reads go through Take, which checks the
 * count against the data's end, refills from the stream if the window is too short, and then
 * advances both. Over caller's memory the window is the whole input from the start, so no refill
 * is needed.
 */
#include "base/spss/reader/SavCursor.h"

#include "base/spss/reader/SavFormatError.h"

#include <cstring>
#include <limits>

namespace xw {

namespace {

constexpr size_t kBufferSize = 1 << 16;

} // namespace

SavCursor::SavCursor(cl::Stream& stream)
    : stream_(&stream), position_(stream.Position()), size_(stream.Size()), buffer_(kBufferSize),
      data_(buffer_.data()) {
    // A stream standing past its end counts as empty, so Remaining never starts negative.
    if (size_ < position_) size_ = position_;
}

SavCursor::SavCursor(const char* bytes, size_t size, int64_t position)
    : stream_(nullptr), position_(position), size_(position + static_cast<int64_t>(size)), data_(bytes),
      bufferEnd_(size) {}

void SavCursor::Need(int64_t count) const {
    if (count < 0) ThrowSavFormatError(position_, u"ujemna długość", u"negative length");
    if (count > Remaining())
        ThrowSavFormatError(position_, u"plik kończy się przed końcem rekordu", u"the file ends inside a record");
}

// Moves the unread bytes to the front and reads on behind them, so count can't exceed kBufferSize.
// Pointers that Take gave out earlier into buffer_ no longer hold their bytes afterwards.
void SavCursor::Fill(size_t count) {
    // Memory holds every byte up to the end, so Need has already failed.
    if (stream_ == nullptr)
        ThrowSavFormatError(position_, u"plik kończy się przed końcem rekordu", u"the file ends inside a record");
    const size_t kept = bufferEnd_ - bufferStart_;
    std::memmove(buffer_.data(), buffer_.data() + bufferStart_, kept);
    bufferStart_ = 0;
    bufferEnd_ = kept;
    const int64_t room = static_cast<int64_t>(buffer_.size() - kept);
    // The stream already stands kept bytes past position_, so those are not asked for again.
    const int64_t wanted = std::min<int64_t>(room, Remaining() - static_cast<int64_t>(kept));
    int64_t got = 0;
    // A read may return less than asked; only zero ends the loop.
    while (got < wanted) {
        const size_t n = stream_->Read(buffer_.data() + kept + got, static_cast<size_t>(wanted - got));
        if (n == 0) break;
        got += static_cast<int64_t>(n);
    }
    bufferEnd_ += static_cast<size_t>(got);
    if (bufferEnd_ < count)
        ThrowSavFormatError(position_, u"plik kończy się przed końcem rekordu", u"the file ends inside a record");
}

const char* SavCursor::Take(size_t count) {
    Need(static_cast<int64_t>(count));
    if (bufferEnd_ - bufferStart_ < count) Fill(count);
    const char* at = data_ + bufferStart_;
    bufferStart_ += count;
    position_ += static_cast<int64_t>(count);
    return at;
}

int32_t SavCursor::ReadInt32() {
    const auto* p = reinterpret_cast<const unsigned char*>(Take(4));
    const uint32_t value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(value);
}

double SavCursor::ReadDouble() {
    const auto* p = reinterpret_cast<const unsigned char*>(Take(8));
    uint64_t bits = 0;
    // Goes from the last byte down, so p[0] ends lowest whatever the machine's byte order.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | p[i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint8_t SavCursor::ReadByte() {
    return static_cast<uint8_t>(*Take(1));
}

cl::astring SavCursor::ReadBytes(int64_t count) {
    Need(count);
    cl::astring bytes;
    bytes.reserve(static_cast<size_t>(count));
    while (count > 0) {
        // Take can't span more than the buffer: 150000 bytes go as 65536, 65536 and 18928.
        const size_t piece = static_cast<size_t>(std::min<int64_t>(count, kBufferSize));
        bytes.append(Take(piece), piece);
        count -= static_cast<int64_t>(piece);
    }
    return bytes;
}

void SavCursor::Skip(int64_t count) {
    Need(count);
    const size_t buffered = bufferEnd_ - bufferStart_;
    if (static_cast<uint64_t>(count) <= buffered) {
        bufferStart_ += static_cast<size_t>(count);
    } else {
        // Reached only with a stream: in memory, Need has already limited count to the buffered
        // bytes.
        bufferStart_ = bufferEnd_ = 0;
        stream_->Seek(position_ + count, cl::SeekOrigin::Beginning);
    }
    position_ += count;
}

int64_t CheckedProduct(int64_t count, int64_t size, int64_t offset) {
    if (count < 0 || size < 0) ThrowSavFormatError(offset, u"ujemna liczba lub długość", u"negative count or size");
    // Dividing tests the limit without overflowing; a zero size must skip the division.
    if (size != 0 && count > std::numeric_limits<int64_t>::max() / size)
        ThrowSavFormatError(offset, u"zbyt duży rekord", u"record size overflows");
    return count * size;
}

} // namespace xw
