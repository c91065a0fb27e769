// The Windows file-system calls behind Paths.h.
#include "classlib/io/Paths.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>

#include <vector>

// Paths.h removes windows.h's DeleteFile macro only if windows.h came first,
// which a unity batch or a precompiled header may decide otherwise: ours is
// defined here under its own name whatever the order.
#ifdef DeleteFile
#undef DeleteFile
#endif

namespace cl {

namespace {

// An empty path gets the same answer as a missing one. Callers must test for
// INVALID_FILE_ATTRIBUTES first: all its bits are set, so it would pass for a read-only directory.
DWORD Attributes(ustring_view path) {
    return path.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(WidePath(path).c_str());
}

} // namespace

// GetFileAttributesW describes a symbolic link itself and not its target, so a dangling file link
// still counts as existing here.
bool FileExists(ustring_view fileName) {
    const DWORD attributes = Attributes(fileName);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsReadOnlyFile(ustring_view fileName) {
    const DWORD attributes = Attributes(fileName);
    // This is the file attribute only; access rights that forbid writing do not show here.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (attributes & FILE_ATTRIBUTE_READONLY);
}

bool DirectoryExists(ustring_view directory) {
    const DWORD attributes = Attributes(directory);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DeleteFile(ustring_view fileName) {
    // DeleteFileW refuses directories by itself, so no separate test is made. It also fails on a
    // file with the read-only attribute.
    return !fileName.empty() && ::DeleteFileW(WidePath(fileName).c_str());
}

bool CreateDir(ustring_view directory) {
    return !directory.empty() && ::CreateDirectoryW(WidePath(directory).c_str(), nullptr);
}

bool RemoveDir(ustring_view directory) {
    // Succeeds only for an empty directory.
    return !directory.empty() && ::RemoveDirectoryW(WidePath(directory).c_str());
}

namespace {

// The volume and file number of an existing file or folder; false when it
// cannot be opened for its attributes.
bool FileIdentity(ustring_view path, BY_HANDLE_FILE_INFORMATION& info) {
    if (path.empty()) return false;
    // Asking for no access rights lets the open succeed even when another handle shares nothing.
    // FILE_FLAG_BACKUP_SEMANTICS is required to open a folder. Links are followed, so the numbers
    // are those of the target.
    const HANDLE file = ::CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = ::GetFileInformationByHandle(file, &info) != 0;
    ::CloseHandle(file);
    return known;
}

} // namespace

// The file index, split into two halves, is unique only within one volume, hence the serial number
// as well. If either path cannot be opened the answer is false, even for two equal names.
bool SameExistingFile(ustring_view a, ustring_view b) {
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return FileIdentity(a, first) && FileIdentity(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

bool RenameFileReplacing(ustring_view source, ustring_view target) {
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy
    // and a delete. Write-through makes the call wait until the move has reached the disk.
    return ::MoveFileExW(WidePath(source).c_str(), WidePath(target).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

ustring GetCurrentDir() {
    // With no buffer the call returns the size including the closing null; the second call returns
    // the length without it. For C:\ab that is 6, a buffer of 7 and then 5.
    const DWORD needed = ::GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return {};
    std::vector<wchar_t> buffer(needed + 1);
    const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    // If another thread switched to a longer directory in between, the second call returns the
    // size it needs, which does not fit, and the result is empty.
    return length == 0 || length >= buffer.size() ? ustring() : FromWide(buffer.data(), length);
}

bool SetCurrentDir(ustring_view directory) {
    return !directory.empty() && ::SetCurrentDirectoryW(WidePath(directory).c_str());
}

ustring TemporaryDir() {
    // GetTempPathW returns at most MAX_PATH + 1 characters, which leaves one place for the closing
    // null.
    std::vector<wchar_t> buffer(MAX_PATH + 2);
    const DWORD length = ::GetTempPathW(static_cast<DWORD>(buffer.size()), buffer.data());
    // When Windows gives no temporary folder, the current directory serves instead.
    if (length == 0 || length >= buffer.size()) return IncludeTrailingPathDelimiter(GetCurrentDir());
    return IncludeTrailingPathDelimiter(FromWide(buffer.data(), length));
}

} // namespace cl
