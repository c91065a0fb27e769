// The native file stream over POSIX descriptors. Sharing flags have no
// counterpart here (no mandatory locks) and are accepted without effect.
#include "classlib/io/FileStream.h"

#include "classlib/core/Exception.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/sys/SystemError.h"
#include "classlib/text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cl {

namespace {

// Upper bound for one read or write call; the loops in Read and Write carry on from there, so 3
// GiB takes at least three calls.
constexpr std::size_t kMaxTransfer = 1u << 30;

ustring Reason() {
    return SystemErrorMessage(errno);
}

int Fd(std::intptr_t handle) {
    return static_cast<int>(handle);
}

} // namespace

FileStream::FileStream(ustring path, unsigned mode) : path_(std::move(path)), handle_(-1) {
    const std::string native = Utf8Encode(path_);
    int flags = O_CLOEXEC;
    // Creating takes precedence over the two low access bits and opens for both reading and
    // writing. With fmCreateNew, O_EXCL makes an existing file an error; otherwise O_TRUNC empties
    // it.
    if ((mode & fmCreate) == fmCreate) {
        flags |= O_RDWR | O_CREAT | ((mode & fmCreateNew) == fmCreateNew ? O_EXCL : O_TRUNC);
    } else if ((mode & 3) == fmOpenWrite) {
        flags |= O_WRONLY;
    } else if ((mode & 3) == fmOpenReadWrite) {
        flags |= O_RDWR;
    } else {
        flags |= O_RDONLY;
    }
    int fd = -1;
    do {
        fd = ::open(native.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    struct stat info {};
    // A directory can be opened with O_RDONLY, so it is turned into a failed open here instead of
    // failing at the first read.
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        fd = -1;
        // Set after close, which may change errno itself.
        errno = EISDIR;
    }
    if (fd < 0) {
        const bool create = (mode & fmCreate) == fmCreate;
        const FileWriteFault fault = create ? FileWriteFault::CannotCreate : FileWriteFault::CannotOpen;
        const ustring message = FileWriteText(fault) + u" \"" + path_ + u"\". " + Reason();
        if (create) throw EFCreateError(message);
        throw EFOpenError(message);
    }
    handle_ = fd;
}

// An error from close is dropped here; call Close() to learn of it.
FileStream::~FileStream() {
    if (handle_ >= 0) ::close(Fd(handle_));
}

// Loops because read may deliver less than asked. A result below count means end of file, an error
// or a closed stream; the number alone does not tell which.
std::size_t FileStream::Read(void* buffer, std::size_t count) {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count && handle_ >= 0) {
        const ssize_t n = ::read(Fd(handle_), out + done, std::min(count - done, kMaxTransfer));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// Never throws: a result below count is the only sign that the rest was not written.
std::size_t FileStream::Write(const void* buffer, std::size_t count) {
    const auto* in = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count && handle_ >= 0) {
        const ssize_t n = ::write(Fd(handle_), in + done, std::min(count - done, kMaxTransfer));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::int64_t FileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    const int whence = origin == SeekOrigin::Beginning ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
    const off_t result = handle_ >= 0 ? ::lseek(Fd(handle_), static_cast<off_t>(offset), whence) : -1;
    if (result < 0) throw EStreamError(u"Invalid stream position");
    return result;
}

// Asks by moving zero bytes from the current offset. A closed stream gives 0, where Seek throws.
std::int64_t FileStream::Position() const {
    return handle_ >= 0 ? ::lseek(Fd(handle_), 0, SEEK_CUR) : 0;
}

std::int64_t FileStream::Size() const {
    struct stat info {};
    if (handle_ < 0 || ::fstat(Fd(handle_), &info) != 0) return 0;
    return info.st_size;
}

std::int64_t FileStream::LastWriteTime() const {
    struct stat info {};
    if (handle_ < 0 || ::fstat(Fd(handle_), &info) != 0) return 0;
    // Nanoseconds since the Unix epoch: 2 s and 5 ns give 2,000,000,005. The Windows stream counts
    // in other units, so the values do not compare across platforms.
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

void FileStream::SetSize(std::int64_t size) {
    if (size < 0 || handle_ < 0 || ::ftruncate(Fd(handle_), static_cast<off_t>(size)) != 0)
        throw EStreamError(u"Cannot resize file \"" + path_ + u"\". " + Reason());
    // ftruncate leaves the offset where it was, so the move to the new end is made explicitly.
    Seek(size, SeekOrigin::Beginning);
}

void FileStream::Flush() {
    // fsync answers EINVAL for descriptors that cannot be synced, such as pipes; that is not a
    // lost write.
    if (handle_ >= 0 && ::fsync(Fd(handle_)) != 0 && errno != EINVAL)
        throw EWriteError(u"Cannot write file \"" + path_ + u"\". " + Reason());
}

void FileStream::Close() {
    if (handle_ < 0) return;
    const int fd = Fd(handle_);
    // Marked closed first, so that after a throw the destructor does not close the same number
    // again, which may by then belong to another open file.
    handle_ = -1;
    // On Linux the descriptor is already released when close reports EINTR, so it is neither an
    // error nor a reason to retry.
    if (::close(fd) != 0 && errno != EINTR) throw EWriteError(u"Cannot write file \"" + path_ + u"\". " + Reason());
}

} // namespace cl
