// A growable stream held in memory; it owns its bytes. The read-only view over
// someone else's bytes is ReadOnlyMemoryStream.
#pragma once

#include "classlib/io/ReadOnlyMemoryStream.h"
#include "classlib/io/Stream.h"

#include <vector>

namespace cl {

class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(astring_view bytes);

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Position() const override { return position_; }
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
    void SetSize(std::int64_t size) override;

    std::uint8_t* Memory() noexcept { return bytes_.data(); }
    const std::uint8_t* Memory() const noexcept { return bytes_.data(); }
    // The whole content, independent of the position.
    astring_view View() const noexcept;
    astring Bytes() const { return astring(View()); }

    // Empties the stream and rewinds it.
    void Clear() noexcept;
    // Replaces the content with the whole of source (read from its start).
    void LoadFromStream(Stream& source);
    void LoadFromFile(const ustring& path);
    // Writes the whole content at target's position.
    void SaveToStream(Stream& target) const;
    // Through SafeFileWriter: the old file survives a failed save.
    void SaveToFile(const ustring& path) const;

private:
    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

} // namespace cl
