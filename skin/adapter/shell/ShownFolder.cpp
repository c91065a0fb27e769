/*
 * Turns typed text into an existing folder in one fixed spelling, reads the drive letter from a
 * folder name, and walks the entries that a pattern matches. The three functions share no state.
 */
#include "skin/adapter/shell/ShownFolder.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/model/files/DialogPaths.h"
#include "skin/adapter/shell/FilePathRoutines.h"

#include <windows.h>

namespace skinadapter {

cl::ustring EnteredFolder(const cl::ustring& current, const cl::ustring& typed) {
    const TypedTarget target =
        ResolveTypedText(current, typed, [](cl::ustring_view p) { return IsExistingDirectory(p); });
    if (target.Kind != TypedKind::Folder) throw cl::EInOutError(u"Folder not found: \"" + typed + u"\"");
    cl::ustring folder = target.Path;
    // "C:\a\" is "C:\a"; a root keeps its backslash.
    if (folder.size() > 3 && folder.back() == u'\\') folder.pop_back();
    // A bare "C:" means the drive's current directory to Windows, not its root, so it becomes
    // "C:\".
    if (folder.size() == 2 && folder[1] == u':') folder += u'\\';
    return folder;
}

char16_t FolderDrive(const cl::ustring& folder) noexcept {
    return folder.size() > 1 && folder[1] == u':' ? folder[0] : u'\0';
}

void ForEachFolderEntry(const cl::ustring& folder, const cl::ustring& pattern,
                        const std::function<void(const cl::ustring& name, std::uint32_t attributes)>& take) {
    WIN32_FIND_DATAW data{};
    const HANDLE find = ::FindFirstFileW(cl::WidePath(AppendPathName(folder, pattern)).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return;
    const auto close = cl::MakeScopeGuard([find] { ::FindClose(find); });
    // FindFirstFileW has already delivered the first entry, so it is handed over before the next
    // is fetched; "." and ".." reach take too when the pattern matches them.
    do {
        take(cl::FromWide(data.cFileName), data.dwFileAttributes);
    } while (::FindNextFileW(find, &data));
}

} // namespace skinadapter
