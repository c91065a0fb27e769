// The Windows file stream over CreateFileW handles.
#include "classlib/io/FileStream.h"

#include "classlib/core/Exception.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/sys/SystemError.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>

#include <algorithm>

namespace cl {

namespace {

// ReadFile and WriteFile take a 32-bit count, so a longer transfer has to go in pieces; this bound
// always fits a DWORD.
constexpr std::size_t kMaxTransfer = 1u << 30;

HANDLE H(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

ustring Reason() {
    return SystemErrorMessage(LastSystemError());
}

// The constants are opposites: fmShare names say what others are denied, FILE_SHARE flags what
// they are allowed. Denying writes therefore leaves FILE_SHARE_READ. Any other value in these bits
// gives 0, which shuts out other opens altogether.
DWORD ShareMode(unsigned mode) {
    switch (mode & 0xF0) {
    case fmShareDenyWrite:
        return FILE_SHARE_READ;
    case fmShareDenyRead:
        return FILE_SHARE_WRITE;
    case fmShareDenyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
        return 0;
    }
}

} // namespace

FileStream::FileStream(ustring path, unsigned mode) : path_(std::move(path)), handle_(-1) {
    const bool create = (mode & fmCreate) == fmCreate;
    DWORD access = GENERIC_READ;
    // Creating gives both kinds of access, whatever the two low bits say.
    if (create || (mode & 3) == fmOpenReadWrite)
        access = GENERIC_READ | GENERIC_WRITE;
    else if ((mode & 3) == fmOpenWrite)
        access = GENERIC_WRITE;
    // CREATE_NEW fails when the file exists, CREATE_ALWAYS empties it, and OPEN_EXISTING never
    // makes a file.
    const HANDLE handle = ::CreateFileW(WidePath(path_).c_str(), access, ShareMode(mode), nullptr,
                                        !create                               ? OPEN_EXISTING
                                        : (mode & fmCreateNew) == fmCreateNew ? CREATE_NEW
                                                                              : CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is -1 and not null; that is why
    // -1 marks a closed stream throughout.
    if (handle == INVALID_HANDLE_VALUE) {
        const FileWriteFault fault = create ? FileWriteFault::CannotCreate : FileWriteFault::CannotOpen;
        const ustring message = FileWriteText(fault) + u" \"" + path_ + u"\". " + Reason();
        if (create) throw EFCreateError(message);
        throw EFOpenError(message);
    }
    handle_ = reinterpret_cast<std::intptr_t>(handle);
}

// A failing CloseHandle goes unnoticed here; only Close() reports it.
FileStream::~FileStream() {
    if (handle_ != -1) ::CloseHandle(H(handle_));
}

std::size_t FileStream::Read(void* buffer, std::size_t count) {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count && handle_ != -1) {
        DWORD n = 0;
        const auto piece = static_cast<DWORD>(std::min(count - done, kMaxTransfer));
        // A successful ReadFile with n at 0 is the end of the file. Errors leave the loop the same
        // way, so the caller sees just a smaller count.
        if (!::ReadFile(H(handle_), out + done, piece, &n, nullptr) || n == 0) break;
        done += n;
    }
    return done;
}

// Does not throw on a failed write; the caller has to compare the result with count.
std::size_t FileStream::Write(const void* buffer, std::size_t count) {
    const auto* in = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count && handle_ != -1) {
        DWORD n = 0;
        const auto piece = static_cast<DWORD>(std::min(count - done, kMaxTransfer));
        if (!::WriteFile(H(handle_), in + done, piece, &n, nullptr) || n == 0) break;
        done += n;
    }
    return done;
}

// Throws when the stream is closed or the new position would be negative. A position past the end
// is accepted, and the file does not grow until something is written there or the size is set.
std::int64_t FileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    const DWORD method = origin == SeekOrigin::Beginning ? FILE_BEGIN
                         : origin == SeekOrigin::Current ? FILE_CURRENT
                                                         : FILE_END;
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER result{};
    if (handle_ == -1 || !::SetFilePointerEx(H(handle_), distance, &result, method))
        throw EStreamError(u"Invalid stream position");
    return result.QuadPart;
}

std::int64_t FileStream::Position() const {
    LARGE_INTEGER zero{};
    LARGE_INTEGER result{};
    // A move by zero from the current position reads the position without changing it. Failure
    // gives 0 instead of an exception.
    if (handle_ == -1 || !::SetFilePointerEx(H(handle_), zero, &result, FILE_CURRENT)) return 0;
    return result.QuadPart;
}

std::int64_t FileStream::Size() const {
    LARGE_INTEGER size{};
    if (handle_ == -1 || !::GetFileSizeEx(H(handle_), &size)) return 0;
    return size.QuadPart;
}

std::int64_t FileStream::LastWriteTime() const {
    FILETIME written{};
    if (handle_ == -1 || !::GetFileTime(H(handle_), nullptr, nullptr, &written)) return 0;
    // FILETIME counts steps of 100 ns since 1601 in two halves: high 1 and low 5 make
    // 4,294,967,301. The high half is widened before the shift, since shifting a 32-bit value by
    // 32 is undefined.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(written.dwHighDateTime) << 32) |
                                     written.dwLowDateTime);
}

void FileStream::SetSize(std::int64_t size) {
    if (size < 0) throw EStreamError(u"Invalid stream position");
    // SetEndOfFile cuts or extends the file at the current position, so the seek must come first.
    // It also throws for a closed stream, which keeps the next call from getting an invalid
    // handle, and it leaves the position at the new end.
    Seek(size, SeekOrigin::Beginning);
    if (!::SetEndOfFile(H(handle_))) throw EStreamError(u"Cannot resize file \"" + path_ + u"\". " + Reason());
}

// FlushFileBuffers needs write access, so flushing a stream opened only for reading raises
// EWriteError.
void FileStream::Flush() {
    if (handle_ != -1 && !::FlushFileBuffers(H(handle_)))
        throw EWriteError(u"Cannot write file \"" + path_ + u"\". " + Reason());
}

void FileStream::Close() {
    if (handle_ == -1) return;
    const HANDLE handle = H(handle_);
    // Cleared before CloseHandle, so that if this throws, the destructor does not close the handle
    // a second time.
    handle_ = -1;
    if (!::CloseHandle(handle)) throw EWriteError(u"Cannot write file \"" + path_ + u"\". " + Reason());
}

} // namespace cl
