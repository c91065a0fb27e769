// What a sort of the file list by size, time or type needs of many files at
// once, read with one listing of each folder and one type look-up per
// extension: asking the disk and the shell file by file kept a large folder
// frozen for half a minute.
#pragma once

#include "classlib/core/Types.h"
#include "skin/adapter/shell/ShellItems.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace skinadapter {

struct FileFacts {
    std::int64_t Size = -1; // -1 for a folder and for what is not there
    std::int64_t Written = -1; // the last write as a file time; -1 when not there
};

// The facts of each path, in order, from one listing of each folder the
// paths lie in; a path whose file is gone (or outside the file system: empty)
// gets the unknown facts.
std::vector<FileFacts> ReadFileFacts(const std::vector<cl::ustring>& paths);

// The shell's type names ("Text Document", "sav file", "Folder"), asked once
// per extension: every file of an extension has its type.
class FileTypeNames {
public:
    // Empty outside the file system (an empty path).
    cl::ustring Of(const cl::ustring& path, bool folder);

private:
    static std::optional<cl::ustring> UnknownName(const cl::ustring& extensionWithoutDot);

    std::map<std::pair<cl::ustring, bool>, cl::ustring> known_;
    RegisteredExtensions registered_;
};

} // namespace skinadapter
