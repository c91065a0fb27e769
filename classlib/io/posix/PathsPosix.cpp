// The native file-system calls behind Paths.h.
#include "classlib/io/Paths.h"

#include "classlib/text/Utf8.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cl {

namespace {

// stat follows symbolic links, so a link answers for its target and a dangling one counts as
// missing. mode is set only on success.
bool StatMode(ustring_view path, mode_t& mode) {
    struct stat info {};
    if (path.empty() || ::stat(Utf8Encode(path).c_str(), &info) != 0) return false;
    mode = info.st_mode;
    return true;
}

} // namespace

bool FileExists(ustring_view fileName) {
    mode_t mode = 0;
    return StatMode(fileName, mode) && !S_ISDIR(mode);
}

bool IsReadOnlyFile(ustring_view fileName) {
    mode_t mode = 0;
    // Looks at the permission bits alone: 0444 is read-only, 0644 is not. Whether this particular
    // process may write is a different question.
    return StatMode(fileName, mode) && !S_ISDIR(mode) && (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool DirectoryExists(ustring_view directory) {
    mode_t mode = 0;
    return StatMode(directory, mode) && S_ISDIR(mode);
}

bool DeleteFile(ustring_view fileName) {
    // Since DirectoryExists follows links, a symbolic link to a directory is refused as well.
    return !fileName.empty() && !DirectoryExists(fileName) && ::unlink(Utf8Encode(fileName).c_str()) == 0;
}

bool CreateDir(ustring_view directory) {
    return !directory.empty() && ::mkdir(Utf8Encode(directory).c_str(), 0777) == 0;
}

bool RemoveDir(ustring_view directory) {
    return !directory.empty() && ::rmdir(Utf8Encode(directory).c_str()) == 0;
}

// Inode numbers are unique only within one device, so both must match. Hard links and symbolic
// links to one file compare equal; a missing file equals nothing, not even itself.
bool SameExistingFile(ustring_view a, ustring_view b) {
    if (a.empty() || b.empty()) return false;
    struct stat first {};
    struct stat second {};
    return ::stat(Utf8Encode(a).c_str(), &first) == 0 && ::stat(Utf8Encode(b).c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool RenameFileReplacing(ustring_view source, ustring_view target) {
    // rename replaces an existing target in one step, but fails between file systems; there is no
    // fallback to copying.
    return std::rename(Utf8Encode(source).c_str(), Utf8Encode(target).c_str()) == 0;
}

ustring GetCurrentDir() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // Any getcwd failure comes here, not just a short buffer, so the limit also ends the loop
        // when the directory is gone. The last size tried is 2 MiB.
        if (buffer.size() > (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
    return Utf8Decode(buffer.data());
}

bool SetCurrentDir(ustring_view directory) {
    return !directory.empty() && ::chdir(Utf8Encode(directory).c_str()) == 0;
}

ustring TemporaryDir() {
    const char* folder = std::getenv("TMPDIR");
    // An empty TMPDIR is treated like an unset one.
    return IncludeTrailingPathDelimiter(Utf8Decode(folder != nullptr && *folder != 0 ? folder : "/tmp"));
}

} // namespace cl
