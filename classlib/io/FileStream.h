// A stream over an operating-system file (CreateFileW on Windows, open natively)
// with 64-bit positions. The stream owns the handle and closes it when destroyed.
// Programs write files through SafeFileWriter, which uses this class underneath.
#pragma once

#include "classlib/io/Stream.h"

#include <cstdint>

namespace cl {

// Open mode plus sharing flags, combined with |.
enum FileMode : unsigned {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareCompat = 0x0000,
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    // Creates the file, or truncates an existing one, and opens it read-write.
    fmCreate = 0xFF00,
    // Creates a new file only: a name that exists already fails (EFCreateError),
    // so that of two programs claiming one name only one succeeds.
    fmCreateNew = 0x1FF00,
};

class FileStream : public Stream {
public:
    // Raises EFCreateError (fmCreate) or EFOpenError naming the file.
    FileStream(ustring path, unsigned mode);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Position() const override;
    std::int64_t Size() const override;
    // Raises EStreamError when the file cannot be resized.
    void SetSize(std::int64_t size) override;

    // When the file was last written, in the system's own ticks (to compare
    // with another reading only); 0 when the system does not tell.
    std::int64_t LastWriteTime() const;

    const ustring& FileName() const noexcept { return path_; }
    // Pushes written data to the disk; raises EWriteError on failure.
    void Flush() override;
    // Closes the handle now; raises EWriteError when the system reports a failure.
    void Close();

private:
    ustring path_;
    std::intptr_t handle_; // HANDLE on Windows, a descriptor natively; -1 when closed
};

} // namespace cl
