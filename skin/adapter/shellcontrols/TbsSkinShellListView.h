// The file dialogs' file list: a skinned list view that shows one shell
// folder, its folders first and then the files the mask lets through, in the
// shell's own order, with the shell's pictures. It holds the entries itself
// and hands the control the text and picture of a row only when the control
// asks for it, so a large folder costs only the rows drawn. In report style it
// shows the shell's detail columns (name, size, type and modification time
// where the shell has none), and a click on a column sorts by it, a second
// click on the same column reverses the order. Double click or Enter on a
// folder enters it, Backspace goes up, F5 lists the folder again, F2 renames
// the selected item, Alt+Enter shows its properties and a right click the
// shell's menu of it. A linked look-in box and tree follow the folder shown,
// and with AutoRefresh the list is read again whenever the folder changes on
// the disk. Listed again (F5, or a change the watcher reports), a shown folder
// deleted or renamed meanwhile gives way to its nearest ancestor still there.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/TImageList.h"
#include "skin/adapter/model/files/ShellEntryOrder.h"
#include "skin/adapter/shell/ShellContextMenu.h"
#include "skin/adapter/shell/ShellItems.h"
#include "skin/adapter/shell/TbsShellFolder.h"
#include "skin/controls/views/TbsSkinCustomListView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace skinadapter {

class TbsShellChangeNotifier;
class TbsSkinShellComboBox;
class TbsSkinShellTreeView;

class TbsSkinShellListView : public skincontrols::TbsSkinCustomListView, public ItemCommandHook {
    CL_CLASS(TbsSkinShellListView, skincontrols::TbsSkinCustomListView)
public:
    explicit TbsSkinShellListView(cl::TComponent* owner = nullptr);
    ~TbsSkinShellListView() override;

    static constexpr const char16_t* kDesktopRoot = u"rfDesktop";

    // Shows the folder (nothing when it is the one shown or while the list
    // is busy moving) and fires OnPathChanged.
    void GoToFolder(PCIDLIST_ABSOLUTE folder);
    // What linked controls call when they move: the same as GoToFolder.
    void FollowItemIdList(PCIDLIST_ABSOLUTE folder) { GoToFolder(folder); }
    // The top folder: a special folder's root name ("rfDesktop") or a path.
    // Setting it shows that folder and gives a linked tree the same root; a
    // text that names no folder raises cl::EInvalidPath and keeps the old.
    const cl::ustring& Root() const noexcept { return root_; }
    void SetRoot(const cl::ustring& value);
    // On: the shown folder is watched and listed again when files or folders
    // appear in it, go or are renamed.
    bool AutoRefresh() const noexcept { return autoRefresh_; }
    void SetAutoRefresh(bool value);
    TbsShellChangeNotifier* Notifier() const noexcept { return notifier_.get(); }
    // Linked controls, not owned, both ways: a linked control gets this
    // list's Root and a link back, and follows the folder shown.
    TbsSkinShellTreeView* ShellTreeView() const noexcept { return treeView_; }
    void SetShellTreeView(TbsSkinShellTreeView* value);
    TbsSkinShellComboBox* ShellComboBox() const noexcept { return comboBox_; }
    void SetShellComboBox(TbsSkinShellComboBox* value);
    PCIDLIST_ABSOLUTE Folder() const noexcept { return folder_.Get(); }
    // The shown folder as a shell object bound to its folder; nullptr before
    // the first folder is shown.
    const TbsShellFolder* RootFolder() const noexcept { return rootFolder_.get(); }
    // The shown folder's file-system path; empty outside the file system.
    cl::ustring Path() const;
    const cl::ustring& Mask() const noexcept { return mask_; }
    // Patterns separated by ";" or "|"; lists the folder again.
    void SetMask(const cl::ustring& mask);
    // The parent folder; nothing at the desktop.
    void Back();
    // Lists the folder again and selects the same index when it still exists;
    // a folder gone from the disk gives way to its nearest ancestor still there.
    void Refresh();
    // Full name of the selected entry when it is a file, else empty.
    cl::ustring SelectedFile();
    // Full names of every selected entry that is a file, in list order.
    std::vector<cl::ustring> SelectedFiles();
    const ShellItem* SelectedEntry();
    // Which items are listed; otHidden adds the hidden ones. Lists again.
    TShellObjectTypes ObjectTypes() const noexcept { return objectTypes_; }
    void SetObjectTypes(TShellObjectTypes value);
    // Starts renaming the selected entry in place (nothing without one).
    void RenameSelected();
    // Starts renaming the entry of that name, selected (nothing without one).
    void RenameEntryNamed(const cl::ustring& name);
    // The shell's menu of the selected entry at a client point, with the
    // list's own Rename entry; nothing without a selection.
    void ShowContextMenuAt(cl::TPoint client);

    // The first row takes the focus mark, not the selection, as in a folder
    // just entered: the arrow keys start there (once the window is made).
    void FocusFirstRow();

    // "rename" renames the selected row in place; "open" runs with the
    // selected item's folder as the current folder, and the current folder
    // comes back when the command completes, whatever its result.
    void ExecuteCommand(const cl::ustring& verb, bool& handled) override;
    void CommandCompleted(const cl::ustring& verb, bool succeeded) override;
    const std::vector<ShellItem>& Entries() const noexcept { return entries_; }
    // Report style builds its columns.
    void SetStyle(cl::TViewStyle style);
    // As a click on the column's header: sorts by it, again reversed.
    void SortByColumn(int column);

    cl::TNotifyEvent OnPathChanged{u"OnPathChanged"};
    cl::TNotifyEvent OnSelectionChange{u"OnSelectionChange"};
    // Double click or Enter on a file.
    cl::TNotifyEvent OnFileChosen{u"OnFileChosen"};
    // Each row the control asked the text of, by index.
    cl::EventHandler<void(int index)> OnRowAsked{u"OnRowAsked"};
    // Before an entry is listed; clearing canAdd leaves it out.
    cl::EventHandler<void(const ShellItem& item, bool& canAdd)> OnAddFolder{u"OnAddFolder"};

    void WndProc(cl::TMessage& message) override;

protected:
    void ColClick(cl::TListColumn* column) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void Edit(cl::TListItem* item, cl::ustring& text) override;
    void CreateHandleDone() override;

private:
    struct Details {
        // Name, kind and place in the shell's order from the listing; the
        // rest when a sort first needs it.
        ShellEntryKeys Keys;
        // The entry as a shell object under the shown folder, made when its
        // details are first shown; it reads and keeps them.
        std::unique_ptr<TbsShellFolder> Object;
        int SmallIcon = -2; // -2: not asked yet
        int LargeIcon = -2;
    };
    void Fill();
    void BuildColumns();
    void FitListColumn();
    void WithOneRow(const std::function<void()>& measure);
    void MeasureRowsOnce();
    void ReadSortKeys(int column);
    void TellRenameRefused(const cl::ustring& name);
    void RowsChanged();
    void RowData(cl::TListItem* item);
    void AddDetailTexts(int index, cl::TListItem* item);
    void FindRow(const cl::ustring& text, int start, bool wrap, int& found);
    void EnterSelected();
    void KeyDown(WORD& key);
    int IconOf(int index, bool large);
    void UseSystemImages();
    void SyncLinkedControls();
    void MakeNotifier();
    bool ShownFolderGone() const;
    // The list's events are raised through Raise: once a handler took the
    // list from the user (released it, its owner or form, hid or disabled it
    // or a container) the pass under way raises no more of them (see Pass).
    // False when the list is gone.
    template <class Event, class... Args>
    bool Raise(const Event& event, Args&&... args);
    void Fire(const cl::TNotifyEvent& event);
    // A pass: a message of the list's window, or a listing or move called
    // from code, with what it raises. The outermost one to end forgets that
    // a handler took the list away in it.
    class Pass;

    ShellItemIdList folder_;
    std::unique_ptr<TbsShellFolder> rootFolder_;
    cl::ustring root_ = kDesktopRoot;
    bool autoRefresh_ = false;
    bool updating_ = false; // moving: linked controls calling back are ignored
    std::unique_ptr<TbsShellChangeNotifier> notifier_;
    TbsSkinShellTreeView* treeView_ = nullptr; // not owned
    TbsSkinShellComboBox* comboBox_ = nullptr; // not owned
    cl::ustring mask_ = u"*.*";
    std::vector<ShellItem> entries_;
    std::vector<Details> details_;
    // The picture of each extension whose files all share one, small and
    // large, as the first file of it was given.
    std::map<std::pair<cl::ustring, bool>, int> extensionIcons_;
    ShellSortState sort_;
    bool factsRead_ = false; // the sizes and times of the listing's rows
    bool typesRead_ = false; // their type names
    TShellObjectTypes objectTypes_{otFolders, otNonFolders};
    bool rowsMeasured_ = false; // the window's first measure of its rows is done
    bool focusFirstRow_ = false; // asked before the window was made
    std::optional<cl::ustring> savedCurrentFolder_; // while the "open" verb runs
    int passDepth_ = 0; // the passes under way (Pass)
    bool takenInPass_ = false; // a handler took the list from the user in the pass under way
    cl::TImageList smallImages_; // the system's lists, not owned
    cl::TImageList largeImages_;
};

} // namespace skinadapter
