/*
 * Implements a stream over a byte vector with a separate 64-bit position. Reads stop at the end of
 * the bytes, while writes overwrite from the position and grow the vector as needed. Loading and
 * saving move the whole content, whatever the position.
 */
#include "classlib/io/MemoryStream.h"

#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/SafeFileWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace cl {

namespace {

// Refuses negative sizes and those above half the range of size_t, which leaves room for the
// additions made in Write.
std::size_t CheckedSize(std::int64_t size) {
    if (size < 0 || static_cast<std::uint64_t>(size) > std::numeric_limits<std::size_t>::max() / 2)
        throw EStreamError(u"Out of memory while expanding memory stream");
    return static_cast<std::size_t>(size);
}

} // namespace

MemoryStream::MemoryStream(astring_view bytes) : bytes_(bytes.begin(), bytes.end()) {}

std::size_t MemoryStream::Read(void* buffer, std::size_t count) {
    // Also covers a position past the end, where the subtraction below would wrap around.
    if (position_ >= Size()) return 0;
    const auto start = static_cast<std::size_t>(position_);
    const std::size_t n = std::min(count, bytes_.size() - start);
    if (n != 0) std::memcpy(buffer, bytes_.data() + start, n);
    position_ += static_cast<std::int64_t>(n);
    return n;
}

std::size_t MemoryStream::Write(const void* buffer, std::size_t count) {
    if (count == 0) return 0;
    const std::size_t start = CheckedSize(position_);
    // Compared by subtraction, as start + count could overflow before the test.
    if (count > std::numeric_limits<std::size_t>::max() / 2 - start)
        throw EStreamError(u"Out of memory while expanding memory stream");
    // With 4 bytes held and the position at 6, writing 3 grows the vector to 9 and leaves bytes 4
    // and 5 zero.
    if (start + count > bytes_.size()) bytes_.resize(start + count);
    std::memcpy(bytes_.data() + start, buffer, count);
    position_ += static_cast<std::int64_t>(count);
    return count;
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    position_ = SeekTarget(position_, Size(), offset, origin);
    return position_;
}

void MemoryStream::SetSize(std::int64_t size) {
    bytes_.resize(CheckedSize(size));
    // Shrinking pulls the position back to the new end; growing leaves it.
    position_ = std::min(position_, size);
}

astring_view MemoryStream::View() const noexcept {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
}

void MemoryStream::Clear() noexcept {
    bytes_.clear();
    bytes_.shrink_to_fit();
    position_ = 0;
}

void MemoryStream::LoadFromStream(Stream& source) {
    source.SetPosition(0);
    const std::int64_t size = source.Size();
    // Read into a separate vector, so a source that raises leaves the old content in place.
    std::vector<std::uint8_t> bytes(CheckedSize(size));
    source.ReadBuffer(bytes.data(), bytes.size());
    bytes_ = std::move(bytes);
    position_ = 0;
}

void MemoryStream::LoadFromFile(const ustring& path) {
    FileStream file(path, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void MemoryStream::SaveToStream(Stream& target) const {
    target.WriteBuffer(bytes_.data(), bytes_.size());
}

void MemoryStream::SaveToFile(const ustring& path) const {
    SafeFileWriter writer(path);
    SaveToStream(writer.GetStream());
    // Reached only when all bytes were written; an exception before it skips the commit.
    writer.Commit();
}

} // namespace cl
