// The ledger file over a Windows handle: the holder shares it for reading only,
// so another process's open for itself alone fails while the holder lives.
#include "classlib/io/LedgerFile.h"

#include "classlib/core/Exception.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/sys/SystemError.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>

namespace cl {

namespace {

HANDLE LedgerHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

std::unique_ptr<LedgerFile> LedgerFile::CreateHeld(const ustring& path) {
    // CREATE_NEW fails on an existing name, so a ledger left by an earlier run is not overwritten.
    // Read access is requested as well so that ReadAll works on the holder's own object.
    const HANDLE handle = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw EFCreateError(FileWriteText(FileWriteFault::CannotCreate) + u" \"" + path + u"\". " +
                            SystemErrorMessage(LastSystemError()));
    return std::unique_ptr<LedgerFile>(new LedgerFile(reinterpret_cast<std::intptr_t>(handle)));
}

// A share mode of 0 is refused while another handle has the file open for reading or writing, be
// it the holder's or that of a ReadShared in progress. Windows closes the handles of a process
// that died, so its ledger can be taken. The object returned keeps others out while it lives, but
// has no write access, so Append returns false.
std::unique_ptr<LedgerFile> LedgerFile::TakeStale(const ustring& path) {
    const HANDLE handle =
        ::CreateFileW(WidePath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::unique_ptr<LedgerFile>(new LedgerFile(reinterpret_cast<std::intptr_t>(handle)));
}

// The holder writes while it lives: the reader shares writing with it.
std::string LedgerFile::ReadShared(const ustring& path) {
    // Sharing is checked both ways: the read access asked for here must also fit the holder's
    // FILE_SHARE_READ. While a TakeStale object lives, this open fails and the result is empty.
    const HANDLE handle =
        ::CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {};
    // The local object owns the handle and closes it on return.
    LedgerFile reader(reinterpret_cast<std::intptr_t>(handle));
    return reader.ReadAll();
}

LedgerFile::~LedgerFile() {
    ::CloseHandle(LedgerHandle(handle_));
}

bool LedgerFile::Append(std::string_view bytes) {
    LARGE_INTEGER end{};
    // The zero distance is counted from the end of the file. The move is needed each time because
    // ReadAll shifts the same file pointer.
    if (!::SetFilePointerEx(LedgerHandle(handle_), end, nullptr, FILE_END)) return false;
    DWORD written = 0;
    // A short write counts as failure, though its bytes may already be in the file.
    return ::WriteFile(LedgerHandle(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

std::string LedgerFile::ReadAll() {
    std::string bytes;
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(LedgerHandle(handle_), start, nullptr, FILE_BEGIN)) return bytes;
    char buffer[4096];
    DWORD read = 0;
    // Stops at the end of the file or at an error; either way the bytes read so far are returned.
    while (::ReadFile(LedgerHandle(handle_), buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    return bytes;
}

} // namespace cl
