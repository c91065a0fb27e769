/*
 * Finds the program's and the user's folders and converts paths under the program folder to and
 * from a short form. The program folder is looked up once, on first use, and both conversions read
 * that stored value.
 */
#include "base/XWExe.h"

#include "base/ProgramFolders.h"
#include "classlib/io/Paths.h"
#include "scanner/kit/PYMStrings.h"

using scan::CommonPrefix;
using scan::LeftChars;

namespace xw {

namespace {

constexpr cl::ustring_view kRelativeMark = u"..\\";

cl::ustring& ProgramDirStore() {
    static cl::ustring folder = [] {
        cl::ustring dir = PlatformProgramFolder();
        if (!dir.empty() && dir.back() != cl::PathDelim) dir += cl::PathDelim;
        return dir;
    }();
    return folder;
}

} // namespace

const cl::ustring& ProgramDir() {
    return ProgramDirStore();
}

// The folder is stored as given, so it should end with a separator: the conversions cut and join
// without adding one.
void SetProgramDir(cl::ustring folder) {
    ProgramDirStore() = std::move(folder);
}

cl::ustring SpecialFolderPath(int csidl) {
    return PlatformSpecialFolder(csidl);
}

cl::ustring AppDataFolder() {
    return SpecialFolderPath(kCsidlAppData);
}

cl::ustring UserDataDir(cl::ustring_view name) {
    cl::ustring dir = AppDataFolder();
    if (!dir.empty() && dir.back() == cl::PathDelim) dir.pop_back();
    dir += cl::PathDelim;
    dir += u"UVRO Software";
    dir += cl::PathDelim;
    dir += name;
    dir += cl::PathDelim;
    // When the folder neither exists nor can be made, the caller gets the program folder instead.
    if (cl::DirectoryExists(dir) || cl::ForceDirectories(dir)) return dir;
    return ProgramDir();
}

cl::ustring ToProgramRelativePath(cl::ustring_view path) {
    const cl::ustring& dir = ProgramDir();
    if (dir.empty() || CommonPrefix(dir, path).size() != dir.size()) return cl::ustring(path);
    return cl::ustring(kRelativeMark) + cl::ustring(path.substr(dir.size()));
}

cl::ustring FromProgramRelativePath(cl::ustring_view path) {
    if (LeftChars(path, 3) != kRelativeMark) return cl::ustring(path);
    return ProgramDir() + cl::ustring(path.substr(kRelativeMark.size()));
}

} // namespace xw
