// The file dialogs' look-in box: a skinned combo box that lists shell folders
// as an indented chain, the desktop, its folders and the computer's drives,
// with the ancestors of the shown folder inserted under the deepest one
// listed, each with the shell's small picture in the box and its drop-down.
// Picking an entry moves a linked shell list and tree there and tells the
// owner; when a linked control moves, the box re-lists the chain from the
// root list (FollowFolder).
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "skin/adapter/model/files/LookInChain.h"
#include "skin/adapter/shell/ShellItemIdList.h"
#include "skin/adapter/shell/ShellItems.h"
#include "skin/adapter/shellcontrols/TbsItemsEx.h"
#include "skin/controls/lists/TbsSkinComboBox.h"

#include <functional>
#include <vector>

namespace skinadapter {

class TbsSkinShellListView;
class TbsSkinShellTreeView;

class TbsSkinShellComboBox : public skincontrols::TbsSkinComboBox {
    CL_CLASS(TbsSkinShellComboBox, skincontrols::TbsSkinComboBox)
public:
    // Pixels a level of nesting moves an entry's text in the drop-down list.
    static constexpr int kIndentStep = 8;

    explicit TbsSkinShellComboBox(cl::TComponent* owner = nullptr);
    ~TbsSkinShellComboBox() override;

    static constexpr const char16_t* kDesktopRoot = u"rfDesktop";

    // The top folder: a special folder's root name ("rfDesktop") or a path;
    // a text that names no folder raises cl::EInvalidPath and keeps the old.
    const cl::ustring& Root() const noexcept { return root_; }
    void SetRoot(const cl::ustring& value);
    // Which children are listed (folders; with otNonFolders files too).
    TShellObjectTypes ObjectTypes() const noexcept { return objectTypes_; }
    void SetObjectTypes(TShellObjectTypes value);
    // The selected entry's parsing path; setting it shows that folder and
    // moves the linked controls there as a pick does (cl::EInvalidPath for a
    // bad text).
    cl::ustring Path();
    void SetPath(const cl::ustring& value);

    // Rebuilds the entries for the folder and selects it; picks nothing.
    void FollowFolder(PCIDLIST_ABSOLUTE folder);
    // The same, unless the box is busy with a change of its own or already
    // shows that folder: what linked controls call when they move.
    void FollowItemIdList(PCIDLIST_ABSOLUTE folder);
    // The entries, each owning its folder object; a folder's parent is the
    // folder of the entry it is listed under. Setting copies the entries.
    const TbsItemsEx& ItemsEx() const noexcept { return itemsEx_; }
    void SetItemsEx(const TbsItemsEx& value);
    // Linked controls, not owned, both ways: a linked control gets this
    // box's Root and a link back; each follows what the user picks here.
    TbsSkinShellListView* ShellListView() const noexcept { return listView_; }
    void SetShellListView(TbsSkinShellListView* value);
    TbsSkinShellTreeView* ShellTreeView() const noexcept { return treeView_; }
    void SetShellTreeView(TbsSkinShellTreeView* value);
    // The selected entry's folder; nullptr without a selection.
    PCIDLIST_ABSOLUTE SelectedFolder();
    // Captions and levels of the entries, in order.
    std::vector<LookInEntry> Entries() const;

    // The user picked an entry, after the linked controls moved there (not
    // called by FollowFolder).
    cl::EventHandler<void(PCIDLIST_ABSOLUTE folder)> OnFolderChosen{u"OnFolderChosen"};

    // Room a picture takes before an entry's text.
    static constexpr int kIconRoom = 20;

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void DrawShownEntry(int index, cl::TCanvas& canvas, const cl::TRect& room) const;
    void DrawEntryIcon(int index, cl::TCanvas& canvas, int x, int rowHeight) const;
    struct Entry {
        LookInEntry Look;
        ShellItemIdList Id;
    };
    std::vector<Entry> RootEntries();
    void Chosen();
    // Moves the linked tree and list to the folder, lists its chain and tells the owner.
    void MoveTo(PCIDLIST_ABSOLUTE folder);
    void CopyCaptionsToItems();
    int EntryCount() const noexcept { return itemsEx_.Count(); }

    TbsItemsEx itemsEx_;
    TbsSkinShellListView* listView_ = nullptr; // not owned
    TbsSkinShellTreeView* treeView_ = nullptr; // not owned
    cl::ustring root_ = kDesktopRoot;
    TShellObjectTypes objectTypes_{otFolders};
    bool updating_ = false;
    bool choicePending_ = false; // picked in the open list, told when it closes
};

} // namespace skinadapter
