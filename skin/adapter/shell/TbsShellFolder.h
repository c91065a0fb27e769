// One shell item as the file controls hold it: its absolute item list, the
// folder object it was listed under, and what the shell says of it when
// asked (names, pictures, what it is and what may be done with it). Each
// answer is asked of the shell afresh, so an item renamed or deleted since
// shows what the shell says now. A folder's object may hold the folder's own
// shell interface, through which the details of the items listed under it
// (size, type, time, attributes) are read; it runs an item's default verb.
#pragma once

#include "classlib/core/ComRef.h"
#include "skin/adapter/shell/ShellItems.h"

#include <windows.h>

#include <shlobj.h>

#include <vector>

namespace skinadapter {

class TbsShellFolder {
public:
    // parent: the object the item was listed under (not owned; it must
    // outlive this one); nullptr for an item taken from the desktop. id is
    // absolute and copied. folder: the item's own shell folder as its maker
    // bound it (BindShellFolder), or none.
    TbsShellFolder(const TbsShellFolder* parent, PCIDLIST_ABSOLUTE id, cl::ComRef<IShellFolder> folder = {});
    // A copy names the same item under the same parent, with the same folder
    // interface; its details are loaded afresh.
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
    // Runs the item's default verb (what a double click does) through its
    // context menu; owner parents what the shell shows. 1 when the shell ran
    // it, else 0.
    int ExecuteDefault(HWND owner = nullptr) const;

    // The item's own folder interfaces; none for a file or an unbound item.
    // The two detail interfaces are looked for once, on the first asking;
    // the folder's details come through the second one when it has it, else
    // through the first.
    IShellFolder* ShellFolder() const noexcept { return folder_.Get(); }
    IShellFolder2* ShellFolder2() const;
    IShellDetails* ShellDetails() const;
    // The owner window of the shell calls for details.
    HWND ViewHandle() const noexcept { return viewHandle_; }
    void SetViewHandle(HWND value) noexcept { viewHandle_ = value; }
    // Loads this item's detail texts of columns 1 to count from the folder it
    // is listed in (rootFolder), unless as many are loaded already: through
    // the folder's detail interface, else, in a folder of the file system,
    // from the file itself (size in bytes, -1 for a folder; extension; last
    // write time; attribute bits). A file that cannot be read raises
    // cl::EInvalidPath; a column the shell cannot answer is empty.
    void LoadColumnDetails(const TbsShellFolder& rootFolder, HWND handle, int count);
    // The loaded text of column `index` (empty beyond the loaded ones); raises
    // "<name>: Missing call to LoadColumnDetails" when none are loaded.
    cl::ustring DetailText(int index) const;

private:
    void BindDetails() const;
    std::vector<cl::ustring> FileDetails() const;

    const TbsShellFolder* parent_; // not owned
    ShellItemIdList id_;
    int level_;
    cl::ComRef<IShellFolder> folder_;
    mutable cl::ComRef<IShellFolder2> folder2_;
    mutable cl::ComRef<IShellDetails> details_;
    mutable bool detailsBound_ = false;
    HWND viewHandle_ = nullptr;
    std::vector<cl::ustring> detailTexts_; // column 1 first
};

} // namespace skinadapter
