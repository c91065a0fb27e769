// A read-only stream over bytes it does not own (a resource, a mapped buffer);
// the bytes must outlive the stream. Writing or resizing raises EStreamError.
#pragma once

#include "classlib/io/Stream.h"

namespace cl {

class ReadOnlyMemoryStream : public Stream {
public:
    ReadOnlyMemoryStream(const void* data, std::size_t size) noexcept;
    explicit ReadOnlyMemoryStream(astring_view bytes) noexcept : ReadOnlyMemoryStream(bytes.data(), bytes.size()) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    // Raise EStreamError "Can't write to a read-only resource stream".
    std::size_t Write(const void* buffer, std::size_t count) override;
    void SetSize(std::int64_t size) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Position() const override { return position_; }
    std::int64_t Size() const override { return static_cast<std::int64_t>(size_); }

    const std::uint8_t* Memory() const noexcept { return data_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::int64_t position_ = 0;
};

} // namespace cl
