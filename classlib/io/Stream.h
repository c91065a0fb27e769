// The byte stream every reader and writer of the program works through. Readers
// of untrusted data check each count they read against Remaining() before they
// allocate or read, and use ReadBuffer, which refuses a short transfer.
#pragma once

#include "classlib/core/Types.h"

#include <cstddef>
#include <cstdint>

namespace cl {

enum class SeekOrigin { Beginning, Current, End };

class Stream {
public:
    virtual ~Stream() = default;

    // Transfer up to count bytes; return how many moved.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
    // Returns the new position.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual std::int64_t Position() const = 0;
    virtual std::int64_t Size() const = 0;
    // Grows (zero-filled) or truncates the stream.
    virtual void SetSize(std::int64_t size) = 0;
    // Pushes the bytes written so far to the disk; nothing for a stream in memory.
    virtual void Flush() {}

    void SetPosition(std::int64_t position) { Seek(position, SeekOrigin::Beginning); }
    // Bytes between the position and the end; 0 past the end.
    std::int64_t Remaining() const;
    // Raises EReadError "Stream read error" when fewer than count bytes remain.
    void RequireRemaining(std::uint64_t count) const;

    // Raise EReadError "Stream read error" / EWriteError "Stream write error"
    // when fewer than count bytes move.
    void ReadBuffer(void* buffer, std::size_t count);
    void WriteBuffer(const void* buffer, std::size_t count);

    // Copies count bytes from source's position; count 0 copies the whole source
    // from its start. Returns the number of bytes copied.
    std::int64_t CopyFrom(Stream& source, std::int64_t count);

    // The position a seek of offset from origin reaches in a stream of the given
    // position and size; raises EStreamError for a place before the start or
    // beyond what 64 bits can count.
    static std::int64_t SeekTarget(std::int64_t position, std::int64_t size, std::int64_t offset, SeekOrigin origin);

    // Little-endian fixed-size values, through ReadBuffer/WriteBuffer.
    std::uint8_t ReadUInt8();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    double ReadDouble(); // IEEE 754 binary64
    void WriteUInt8(std::uint8_t value);
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteDouble(double value);
    // Reads count bytes as a byte string, checked against Remaining() first.
    astring ReadBytes(std::size_t count);
    void WriteBytes(astring_view bytes) { WriteBuffer(bytes.data(), bytes.size()); }
};

} // namespace cl
