/*
 * Turns UTF-16 text into counted bytes on a stream and back, splitting and joining each unit by
 * hand so that the layout does not depend on the machine's byte order.
 */
#include "skin/core/effects/StreamString.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Stream.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace skincore {

void WriteStreamString(cl::Stream& stream, cl::ustring_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw cl::EWriteError(u"Stream write error");
    stream.WriteInt32(static_cast<std::int32_t>(text.size()));
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        // Low byte first: the unit 0x20AC goes out as AC 20.
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    if (!bytes.empty()) stream.WriteBuffer(bytes.data(), bytes.size());
}

void ReadStreamString(cl::Stream& stream, cl::ustring& text) {
    const std::int32_t count = stream.ReadInt32();
    if (count < 0) throw cl::EReadError(u"Stream read error");
    const std::uint64_t byteCount = static_cast<std::uint64_t>(count) * 2;
    // Checked before the buffer is allocated, since a damaged count could otherwise ask for almost
    // 4 GB.
    stream.RequireRemaining(byteCount);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(byteCount));
    if (!bytes.empty()) stream.ReadBuffer(bytes.data(), bytes.size());
    cl::ustring result(static_cast<std::size_t>(count), u'\0');
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    // Assigned last, so an exception from any read above leaves the caller's text as it was.
    text = std::move(result);
}

} // namespace skincore
