// The ledger file over a descriptor: the holder keeps an exclusive lock on it,
// which another open of the file, in this process or another, cannot take.
#include "classlib/io/LedgerFile.h"

#include "classlib/core/Exception.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/sys/SystemError.h"
#include "classlib/text/Utf8.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace cl {

namespace {

int LedgerFd(std::intptr_t handle) {
    return static_cast<int>(handle);
}

} // namespace

std::unique_ptr<LedgerFile> LedgerFile::CreateHeld(const ustring& path) {
    // O_EXCL lets only one creator have the name, and an existing ledger is never overwritten.
    // Mode 0600 gives access to the owner alone.
    const int fd = ::open(Utf8Encode(path).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        const int code = errno;
        if (fd >= 0) ::close(fd);
        throw EFCreateError(FileWriteText(FileWriteFault::CannotCreate) + u" \"" + path + u"\". " +
                            SystemErrorMessage(code));
    }
    return std::unique_ptr<LedgerFile>(new LedgerFile(fd));
}

// The system drops a flock lock when its holder's descriptors are closed, by a crash too, so
// getting the lock shows that no holder is left. Null means the file could not be opened or
// locked. The descriptor is read-only, so Append on the result returns false.
std::unique_ptr<LedgerFile> LedgerFile::TakeStale(const ustring& path) {
    const int fd = ::open(Utf8Encode(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<LedgerFile>(new LedgerFile(fd));
}

// Takes no lock: flock is advisory and does not stop a plain read while the holder lives. An empty
// result may also mean that the file could not be opened.
std::string LedgerFile::ReadShared(const ustring& path) {
    const int fd = ::open(Utf8Encode(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    LedgerFile reader(fd);
    return reader.ReadAll();
}

LedgerFile::~LedgerFile() {
    ::close(LedgerFd(handle_));
}

bool LedgerFile::Append(std::string_view bytes) {
    // ReadAll moves the same offset, so the end is sought anew before each append.
    if (::lseek(LedgerFd(handle_), 0, SEEK_END) < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(LedgerFd(handle_), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // The part written so far stays in the file.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string LedgerFile::ReadAll() {
    std::string bytes;
    if (::lseek(LedgerFd(handle_), 0, SEEK_SET) < 0) return bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(LedgerFd(handle_), buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        // An error ends the reading, and what was gathered up to then is returned.
        if (n < 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

} // namespace cl
