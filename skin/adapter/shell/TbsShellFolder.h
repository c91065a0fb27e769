// One shell item as the file controls hold it: its absolute item list, the
// folder object it was listed under, and what the shell says of it when
// asked (names, pictures, what it is and what may be done with it). Each
// answer is asked of the shell afresh, so an item renamed or deleted since
// shows what the shell says now.
#pragma once

#include "skin/adapter/shell/ShellItems.h"

#include <windows.h>

namespace skinadapter {

class TbsShellFolder {
public:
    // parent: the object the item was listed under (not owned; it must
    // outlive this one); nullptr for an item taken from the desktop. id is
    // absolute and copied.
    TbsShellFolder(const TbsShellFolder* parent, PCIDLIST_ABSOLUTE id);
    // A copy names the same item under the same parent.
    TbsShellFolder(const TbsShellFolder& other);
    TbsShellFolder& operator=(const TbsShellFolder&) = delete;

    const TbsShellFolder* Parent() const noexcept { return parent_; }
    PCIDLIST_ABSOLUTE AbsoluteID() const noexcept { return id_.Get(); }
    // The last item of the absolute list; the desktop's is the empty list.
    PCUITEMID_CHILD RelativeID() const noexcept;
    // How many objects lie above it: 0 without a parent.
    int Level() const noexcept { return level_; }

    // The name in its folder.
    cl::ustring DisplayName() const;
    // The parsing name from the desktop: unique among folders.
    cl::ustring PathName() const;
    // The file or folder on the disk; empty outside the file system.
    cl::ustring FullObjectName() const;
    // A folder of the shell, but not a ZIP archive that the shell shows as one.
    bool IsFolder() const;
    // Whether the shell says it holds folders.
    bool SubFolders() const;
    TbsShellFolderCapabilities Capabilities() const;
    TbsShellFolderProperties Properties() const;
    // The picture in the system's small or large image list; -1 for none.
    int ImageIndex(bool large, bool open = false) const;
    // Renames the item through the shell (owner parents any question the
    // shell asks): false when the shell lets it not be renamed; raises
    // "Rename to <name> failed" when the shell refuses the name. After it the
    // object names the renamed item, still under its parent.
    bool Rename(const cl::ustring& name, HWND owner = nullptr);

private:
    const TbsShellFolder* parent_; // not owned
    ShellItemIdList id_;
    int level_;
};

} // namespace skinadapter
