// A write-only stream that keeps nothing but the number of bytes written: for
// timing or fuzzing a writer without touching the disk.
#pragma once

#include "classlib/io/Stream.h"

namespace cl {

class CountingStream : public Stream {
public:
    std::size_t Read(void*, std::size_t) override { return 0; }
    std::size_t Write(const void*, std::size_t count) override {
        written_ += static_cast<std::int64_t>(count);
        return count;
    }
    std::int64_t Seek(std::int64_t, SeekOrigin) override { return written_; }
    std::int64_t Position() const override { return written_; }
    std::int64_t Size() const override { return written_; }
    void SetSize(std::int64_t) override {}

    std::int64_t Written() const noexcept { return written_; }

private:
    std::int64_t written_ = 0;
};

} // namespace cl
