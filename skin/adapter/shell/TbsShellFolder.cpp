#include "skin/adapter/shell/TbsShellFolder.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"

#include <shlobj.h>

namespace skinadapter {

TbsShellFolder::TbsShellFolder(const TbsShellFolder* parent, PCIDLIST_ABSOLUTE id)
    : parent_(parent), id_(CopyItemIdList(id)), level_(parent ? parent->Level() + 1 : 0) {}

TbsShellFolder::TbsShellFolder(const TbsShellFolder& other)
    : parent_(other.parent_), id_(CopyItemIdList(other.AbsoluteID())), level_(other.level_) {}

PCUITEMID_CHILD TbsShellFolder::RelativeID() const noexcept {
    return ::ILFindLastID(id_.Get());
}

cl::ustring TbsShellFolder::DisplayName() const {
    return ShellDisplayName(id_.Get());
}

cl::ustring TbsShellFolder::PathName() const {
    return ShellParsingName(id_.Get());
}

cl::ustring TbsShellFolder::FullObjectName() const {
    return ShellFileSystemPath(id_.Get());
}

bool TbsShellFolder::IsFolder() const {
    if (id_.Get()->mkid.cb == 0) return true; // the desktop
    if (!(ShellItemAttributes(id_.Get(), SFGAO_FOLDER) & SFGAO_FOLDER)) return false;
    return !cl::AnsiSameText(cl::ExtractFileExt(FullObjectName()), u".zip");
}

bool TbsShellFolder::SubFolders() const {
    return ShellHasSubFolders(id_.Get());
}

TbsShellFolderCapabilities TbsShellFolder::Capabilities() const {
    return ShellCapabilities(id_.Get());
}

TbsShellFolderProperties TbsShellFolder::Properties() const {
    return ShellProperties(id_.Get());
}

int TbsShellFolder::ImageIndex(bool large, bool open) const {
    return ShellIconIndex(id_.Get(), large, open);
}

bool TbsShellFolder::Rename(const cl::ustring& name, HWND owner) {
    if (!Capabilities().Contains(TbsShellFolderCapability::fcCanRename)) return false;
    ShellItemIdList renamed = RenamedShellItem(id_.Get(), name, owner);
    if (!renamed) throw cl::Exception(u"Rename to " + name + u" failed");
    id_ = std::move(renamed);
    return true;
}

} // namespace skinadapter
