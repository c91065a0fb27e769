#include "skin/adapter/shell/ShownFolder.h"

#include "classlib/core/Exception.h"
#include "skin/adapter/dialogs/FilePathRoutines.h"
#include "skin/adapter/model/DialogPaths.h"

namespace skinadapter {

cl::ustring EnteredFolder(const cl::ustring& current, const cl::ustring& typed) {
    const TypedTarget target =
        ResolveTypedText(current, typed, [](cl::ustring_view p) { return IsExistingDirectory(p); });
    if (target.Kind != TypedKind::Folder) throw cl::EInOutError(u"Folder not found: \"" + typed + u"\"");
    cl::ustring folder = target.Path;
    // "C:\a\" is "C:\a"; a root keeps its backslash.
    if (folder.size() > 3 && folder.back() == u'\\') folder.pop_back();
    if (folder.size() == 2 && folder[1] == u':') folder += u'\\';
    return folder;
}

char16_t FolderDrive(const cl::ustring& folder) noexcept {
    return folder.size() > 1 && folder[1] == u':' ? folder[0] : u'\0';
}

} // namespace skinadapter
