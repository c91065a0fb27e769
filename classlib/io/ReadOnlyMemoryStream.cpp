/*
 * Serves reads from a fixed block of memory through a single position that Read advances and Seek
 * moves, and refuses every change to the bytes.
 */
#include "classlib/io/ReadOnlyMemoryStream.h"

#include "classlib/core/Exception.h"

#include <algorithm>
#include <cstring>

namespace cl {

namespace {

[[noreturn]] void RaiseReadOnly() {
    throw EStreamError(u"Can't write to a read-only resource stream");
}

} // namespace

ReadOnlyMemoryStream::ReadOnlyMemoryStream(const void* data, std::size_t size) noexcept
    : data_(static_cast<const std::uint8_t*>(data)), size_(size) {}

std::size_t ReadOnlyMemoryStream::Read(void* buffer, std::size_t count) {
    // Seek may leave the position past the end, where size_ - start would wrap around to a huge
    // count.
    if (position_ >= Size()) return 0;
    const auto start = static_cast<std::size_t>(position_);
    const std::size_t n = std::min(count, size_ - start);
    if (n != 0) std::memcpy(buffer, data_ + start, n);
    position_ += static_cast<std::int64_t>(n);
    return n;
}

std::size_t ReadOnlyMemoryStream::Write(const void*, std::size_t) {
    RaiseReadOnly();
}

void ReadOnlyMemoryStream::SetSize(std::int64_t) {
    RaiseReadOnly();
}

std::int64_t ReadOnlyMemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    // SeekTarget throws before the assignment, so a refused seek leaves the position unchanged.
    position_ = SeekTarget(position_, Size(), offset, origin);
    return position_;
}

} // namespace cl
