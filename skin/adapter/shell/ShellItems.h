// Shell folders as the file controls see them: an item-ID list named by its
// display name and, inside the file system, by its path. The look-ups raise
// cl::EInvalidPath or cl::EOleError; a folder that cannot be listed has no
// children.
#pragma once

#include "classlib/core/ComRef.h"
#include "classlib/core/EnumSet.h"
#include "classlib/core/Types.h"
#include "skin/adapter/shell/ShellItemIdList.h"

#include <commctrl.h>
#include <shlobj.h>

#include <optional>
#include <set>
#include <vector>

namespace skinadapter {

// Which children a folder lists: folders, other items, hidden ones too.
enum class TShellObjectType { otFolders, otNonFolders, otHidden };
using TShellObjectTypes = cl::EnumSet<TShellObjectType>;
using enum TShellObjectType;

// The SHCONTF flags of the object types.
SHCONTF ShellContentFlags(TShellObjectTypes types) noexcept;

struct ShellItem {
    ShellItemIdList Id; // absolute
    cl::ustring Name; // display name in its folder
    cl::ustring Path; // file-system path; empty outside the file system
    bool IsFolder = false;
};

ShellItemIdList CopyItemIdList(PCIDLIST_ABSOLUTE id);
// The folder object of an absolute list (the desktop's for the empty list);
// empty for an item that is no folder or cannot be bound.
cl::ComRef<IShellFolder> BindShellFolder(PCIDLIST_ABSOLUTE id);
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
// The item's folder or file on the disk (the desktop's is its folder on the
// disk); empty outside the file system.
cl::ustring ShellFileSystemPath(PCIDLIST_ABSOLUTE id);
// Whether two lists name the same item (the desktop folder's comparison).
bool SameShellItem(PCIDLIST_ABSOLUTE a, PCIDLIST_ABSOLUTE b);
// The folder's children of the SHCONTF flags in the shell's own order.
std::vector<ShellItem> ShellChildren(PCIDLIST_ABSOLUTE folder, SHCONTF flags);
// Whether the platform knows the extension (".sav") as a file type: the shell
// treats every extension no one registers alike.
bool IsRegisteredExtension(const cl::ustring& extension);

// The same question over one listing of many names: the first extensions are
// asked one by one, and past a few dozen the registered ones are read all at
// once. Each question opens a key of the platform's classes, half a second
// for a folder of 5,000 extensions under Wine; one walk over the classes'
// names takes a few hundred look-ups however many extensions a folder holds.
class RegisteredExtensions {
public:
    bool Contains(const cl::ustring& extension);

private:
    int asked_ = 0;
    std::optional<std::set<cl::ustring>> all_; // lower case, with the dot
};

// The item's picture in the system image list, closed or open; -1 when the
// shell gives none.
int ShellIconIndex(PCIDLIST_ABSOLUTE id, bool large, bool open = false);
// The system image list of small or large pictures; the shell owns it.
HIMAGELIST SystemImageList(bool large) noexcept;
// The SFGAO attributes of the item among `wanted`; 0 when it cannot be asked.
SFGAOF ShellItemAttributes(PCIDLIST_ABSOLUTE id, SFGAOF wanted);
// What the shell lets be done with an item, and what it is.
enum class TbsShellFolderCapability {
    fcCanCopy,
    fcCanDelete,
    fcCanLink,
    fcCanMove,
    fcCanRename,
    fcDropTarget,
    fcHasPropSheet
};
using TbsShellFolderCapabilities = cl::EnumSet<TbsShellFolderCapability>;
enum class TbsShellFolderProperty {
    fpCut,
    fpIsLink,
    fpReadOnly,
    fpShared,
    fpFileSystem,
    fpFileSystemAncestor,
    fpRemovable,
    fpValidate
};
using TbsShellFolderProperties = cl::EnumSet<TbsShellFolderProperty>;
TbsShellFolderCapabilities ShellCapabilities(PCIDLIST_ABSOLUTE id);
TbsShellFolderProperties ShellProperties(PCIDLIST_ABSOLUTE id);
// Whether the shell says the folder holds folders.
bool ShellHasSubFolders(PCIDLIST_ABSOLUTE id);

// The item renamed in its folder through the shell (the owner window parents
// any question the shell asks); empty when the shell refused the name.
ShellItemIdList RenamedShellItem(PCIDLIST_ABSOLUTE id, const cl::ustring& name, HWND owner);

// A column of a folder's details as the shell describes it.
struct ShellDetailColumn {
    cl::ustring Caption;
    int Format = LVCFMT_LEFT; // LVCFMT_LEFT, _RIGHT or _CENTER
    int Chars = 10; // width in characters
};
// The columns the shell shows for the folder by default, in order, each
// caption once; empty when the folder has no details of its own.
std::vector<ShellDetailColumn> ShellDetailColumns(PCIDLIST_ABSOLUTE folder);

} // namespace skinadapter
