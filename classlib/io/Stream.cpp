/*
 * Builds checked transfers, typed values and copying on the few virtual operations a concrete
 * stream supplies. The typed readers and writers go through one pair of templates that fix the
 * byte order, and these go through ReadBuffer and WriteBuffer, which turn a short transfer into an
 * exception. The stream's position is the state they share, so values must be read back in the
 * order and widths they were written.
 */
#include "classlib/io/Stream.h"

#include "classlib/core/Exception.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <vector>

namespace cl {

std::int64_t Stream::SeekTarget(std::int64_t position, std::int64_t size, std::int64_t offset, SeekOrigin origin) {
    std::int64_t base = 0;
    if (origin == SeekOrigin::Current) base = position;
    if (origin == SeekOrigin::End) base = size;
    // Subtracting from the maximum tests the sum without overflowing it: from base 10, an offset
    // of the maximum minus 9 is refused.
    if ((offset < 0 && base + offset < 0) || (offset > 0 && offset > std::numeric_limits<std::int64_t>::max() - base))
        throw EStreamError(u"Invalid stream position");
    return base + offset;
}

namespace {

constexpr std::size_t kCopyChunk = 64 * 1024;

[[noreturn]] void RaiseReadError() {
    throw EReadError(u"Stream read error");
}

template <class T>
T ReadLittleEndian(Stream& stream) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    stream.ReadBuffer(bytes.data(), bytes.size());
    std::uint64_t value = 0;
    // Starts at the highest byte, so the bytes 34 12 become 0x12 and then 0x1234, whatever the
    // machine's own byte order.
    for (std::size_t i = sizeof(T); i-- > 0;) value = (value << 8) | bytes[i];
    return static_cast<T>(value);
}

template <class T>
void WriteLittleEndian(Stream& stream, T value) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    // Only the low sizeof(T) bytes are written, so an int16 of -2, widened here with its sign,
    // goes out as FE FF.
    auto bits = static_cast<std::uint64_t>(value);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    stream.WriteBuffer(bytes.data(), bytes.size());
}

} // namespace

std::int64_t Stream::Remaining() const {
    const std::int64_t left = Size() - Position();
    return left > 0 ? left : 0;
}

void Stream::RequireRemaining(std::uint64_t count) const {
    // Remaining is never negative, so the cast keeps its value, and a huge count is compared
    // unsigned instead of turning negative.
    if (count > static_cast<std::uint64_t>(Remaining())) RaiseReadError();
}

void Stream::ReadBuffer(void* buffer, std::size_t count) {
    // A zero count never reaches Read. A short read raises after the bytes have moved, and the
    // position is not put back here.
    if (count != 0 && Read(buffer, count) != count) RaiseReadError();
}

void Stream::WriteBuffer(const void* buffer, std::size_t count) {
    if (count != 0 && Write(buffer, count) != count) throw EWriteError(u"Stream write error");
}

std::int64_t Stream::CopyFrom(Stream& source, std::int64_t count) {
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    if (count < 0) RaiseReadError();
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min<std::int64_t>(count, kCopyChunk)));
    for (std::int64_t left = count; left > 0;) {
        // A count of 150000 moves as 65536, 65536 and 18928 bytes; if a later piece fails, the
        // earlier ones have already been written.
        const auto piece = static_cast<std::size_t>(std::min<std::int64_t>(left, kCopyChunk));
        source.ReadBuffer(buffer.data(), piece);
        WriteBuffer(buffer.data(), piece);
        left -= static_cast<std::int64_t>(piece);
    }
    return count;
}

std::uint8_t Stream::ReadUInt8() {
    return ReadLittleEndian<std::uint8_t>(*this);
}
std::int16_t Stream::ReadInt16() {
    return ReadLittleEndian<std::int16_t>(*this);
}
std::uint16_t Stream::ReadUInt16() {
    return ReadLittleEndian<std::uint16_t>(*this);
}
std::int32_t Stream::ReadInt32() {
    return ReadLittleEndian<std::int32_t>(*this);
}
std::uint32_t Stream::ReadUInt32() {
    return ReadLittleEndian<std::uint32_t>(*this);
}
std::int64_t Stream::ReadInt64() {
    return ReadLittleEndian<std::int64_t>(*this);
}
std::uint64_t Stream::ReadUInt64() {
    return ReadLittleEndian<std::uint64_t>(*this);
}
double Stream::ReadDouble() {
    return std::bit_cast<double>(ReadUInt64());
}
void Stream::WriteUInt8(std::uint8_t value) {
    WriteLittleEndian(*this, value);
}
void Stream::WriteInt16(std::int16_t value) {
    WriteLittleEndian(*this, value);
}
void Stream::WriteUInt16(std::uint16_t value) {
    WriteLittleEndian(*this, value);
}
void Stream::WriteInt32(std::int32_t value) {
    WriteLittleEndian(*this, value);
}
void Stream::WriteUInt32(std::uint32_t value) {
    WriteLittleEndian(*this, value);
}
void Stream::WriteInt64(std::int64_t value) {
    WriteLittleEndian(*this, value);
}
void Stream::WriteUInt64(std::uint64_t value) {
    WriteLittleEndian(*this, value);
}
void Stream::WriteDouble(double value) {
    WriteUInt64(std::bit_cast<std::uint64_t>(value));
}

astring Stream::ReadBytes(std::size_t count) {
    // Checked before the string is allocated, so a damaged length cannot demand more memory than
    // the stream has bytes left.
    RequireRemaining(count);
    astring bytes(count, '\0');
    ReadBuffer(bytes.data(), count);
    return bytes;
}

} // namespace cl
