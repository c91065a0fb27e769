// Shell folders as the file controls see them: an item-ID list named by its
// display name and, inside the file system, by its path. The look-ups raise
// cl::EInvalidPath or cl::EOleError; a folder that cannot be listed has no
// children.
#pragma once

#include "classlib/core/Types.h"
#include "skin/adapter/shell/ShellItemIdList.h"

#include <shlobj.h>

#include <vector>

namespace skinadapter {

struct ShellItem {
    ShellItemIdList Id; // absolute
    cl::ustring Name; // display name in its folder
    cl::ustring Path; // file-system path; empty outside the file system
    bool IsFolder = false;
};

ShellItemIdList CopyItemIdList(PCIDLIST_ABSOLUTE id);
// The list of a path ("C:" is taken as "C:\"); raises cl::EInvalidPath.
ShellItemIdList ItemIdListOfPath(const cl::ustring& path);
// The desktop: the empty list.
ShellItemIdList DesktopItemIdList();
// A special folder (CSIDL_DRIVES...); empty when the system has none.
ShellItemIdList SpecialFolderItemIdList(int csidl);
// The parent's list: the desktop stays the desktop.
ShellItemIdList ParentItemIdList(PCIDLIST_ABSOLUTE id);
cl::ustring ShellDisplayName(PCIDLIST_ABSOLUTE id);
// A name unique among folders: the parsing name from the desktop.
cl::ustring ShellParsingName(PCIDLIST_ABSOLUTE id);
cl::ustring ShellFileSystemPath(PCIDLIST_ABSOLUTE id);
// Whether two lists name the same item (the desktop folder's comparison).
bool SameShellItem(PCIDLIST_ABSOLUTE a, PCIDLIST_ABSOLUTE b);
// The folder's children of the SHCONTF flags in the shell's own order.
std::vector<ShellItem> ShellChildren(PCIDLIST_ABSOLUTE folder, SHCONTF flags);

} // namespace skinadapter
