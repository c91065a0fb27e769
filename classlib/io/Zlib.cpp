/*
 * Runs zlib over streams in pieces of kPiece bytes. InflateState and DeflateState own the
 * z_stream, so zlib's memory is released even when a stream call or RaiseZlib throws midway. Both
 * loops refill the input only when it is used up, offer an empty output buffer on each pass and go
 * on until Z_STREAM_END. The string versions wrap the stream versions in memory streams.
 */
#include "classlib/io/Zlib.h"

#include "classlib/io/MemoryStream.h"
#include "classlib/io/ReadOnlyMemoryStream.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace cl {

namespace {

constexpr std::size_t kPiece = 4096;

[[noreturn]] void RaiseZlib(const char* what) {
    ustring message = u"Compressed data error: ";
    // Going through unsigned char keeps a byte above 127 from being sign-extended: E9 becomes
    // 00E9, not FFE9.
    for (const char* p = what; *p; ++p) message += static_cast<char16_t>(static_cast<unsigned char>(*p));
    throw EZlibError(message);
}

class InflateState {
public:
    InflateState() {
        if (inflateInit(&z) != Z_OK) RaiseZlib("cannot initialise");
    }
    ~InflateState() { inflateEnd(&z); }
    InflateState(const InflateState&) = delete;
    InflateState& operator=(const InflateState&) = delete;
    // Zeroed because inflateInit reads the allocator fields, where null selects zlib's own. The
    // zero avail_in also makes the first pass of the loop read input.
    z_stream z{};
};

class DeflateState {
public:
    DeflateState() {
        if (deflateInit(&z, 9) != Z_OK) RaiseZlib("cannot initialise");
    }
    ~DeflateState() { deflateEnd(&z); }
    DeflateState(const DeflateState&) = delete;
    DeflateState& operator=(const DeflateState&) = delete;
    z_stream z{};
};

} // namespace

void InflateToStream(Stream& source, MemoryStream& target) {
    InflateState state;
    z_stream& z = state.z;
    std::array<std::uint8_t, kPiece> in{};
    std::array<std::uint8_t, kPiece> out{};
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (z.avail_in == 0) {
            z.avail_in = static_cast<uInt>(source.Read(in.data(), in.size()));
            z.next_in = in.data();
            if (z.avail_in == 0) RaiseZlib("unexpected end of data");
        }
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        result = inflate(&z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) RaiseZlib(z.msg ? z.msg : "damaged data");
        target.WriteBuffer(out.data(), out.size() - z.avail_out);
    }
    // Whatever followed the compressed data stays unread.
    if (z.avail_in > 0) source.Seek(-static_cast<std::int64_t>(z.avail_in), SeekOrigin::Current);
}

astring Inflate(astring_view compressed) {
    ReadOnlyMemoryStream source(compressed);
    MemoryStream target;
    InflateToStream(source, target);
    return target.Bytes();
}

void DeflateLevel9(Stream& source, std::int64_t count, Stream& target) {
    Assert(count >= 0, u"Negative byte count");
    DeflateState state;
    z_stream& z = state.z;
    std::array<std::uint8_t, kPiece> in{};
    std::array<std::uint8_t, kPiece> out{};
    std::int64_t left = count;
    int flush = Z_NO_FLUSH;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        // Once flush is Z_FINISH no more input is read; further passes only drain what zlib still
        // holds.
        if (z.avail_in == 0 && flush == Z_NO_FLUSH) {
            const auto piece = static_cast<std::size_t>(std::min<std::int64_t>(left, kPiece));
            source.ReadBuffer(in.data(), piece);
            left -= static_cast<std::int64_t>(piece);
            z.next_in = in.data();
            z.avail_in = static_cast<uInt>(piece);
            // For a count of 5,000 the first piece takes 4,096 and leaves 904; the second leaves 0
            // and switches to Z_FINISH. A count of 0 switches on the first pass, so empty input
            // still gives a complete zlib stream.
            if (left == 0) flush = Z_FINISH;
        }
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        result = deflate(&z, flush);
        if (result == Z_STREAM_ERROR) RaiseZlib("cannot compress");
        target.WriteBuffer(out.data(), out.size() - z.avail_out);
    }
}

astring DeflateLevel9(astring_view bytes) {
    ReadOnlyMemoryStream source(bytes);
    MemoryStream target;
    DeflateLevel9(source, source.Size(), target);
    return target.Bytes();
}

} // namespace cl
