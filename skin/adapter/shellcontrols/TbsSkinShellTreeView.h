// The skinned tree of shell folders: one root node (the desktop unless Root
// names a folder) whose children are read when a node is expanded, with the
// shell's names and small icons. Setting Path expands the chain down to a
// folder and selects it; a linked shell list follows the selected folder (a
// file node's own folder). Opening a file node goes through the injected
// launcher; nothing is started by the tree itself. Each node's data is a
// ShellNode the tree owns.
#pragma once

#include "classlib/core/EnumSet.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/TImageList.h"
#include "skin/adapter/shell/ShellContextMenu.h"
#include "skin/adapter/shell/ShellItems.h"
#include "skin/controls/views/TbsSkinCustomTreeView.h"

#include <functional>
#include <memory>
#include <optional>

namespace skinadapter {

class TbsSkinShellComboBox;
class TbsSkinShellListView;
class TbsShellChangeNotifier;

struct ShellNode {
    ShellItemIdList Id; // absolute
    cl::ustring Path; // file-system path; empty outside it
    bool IsFolder = true;
};

// Opens a file with the shell; the tree's default launcher.
void OpenWithShell(const cl::ustring& path);

class TbsSkinShellTreeView : public skincontrols::TbsSkinCustomTreeView, public ItemCommandHook {
    CL_CLASS(TbsSkinShellTreeView, skincontrols::TbsSkinCustomTreeView)
public:
    static constexpr const char16_t* kDesktopRoot = u"rfDesktop";

    explicit TbsSkinShellTreeView(cl::TComponent* owner = nullptr);
    ~TbsSkinShellTreeView() override;

    const cl::ustring& Root() const noexcept { return root_; }
    // "rfDesktop" or a folder's path; a root that cannot be resolved keeps
    // the old root and its nodes and raises cl::EInvalidPath.
    void SetRoot(const cl::ustring& value);
    TShellObjectTypes ObjectTypes() const noexcept { return objectTypes_; }
    void SetObjectTypes(TShellObjectTypes value);
    // The selected node's parsing path; empty without a selection.
    cl::ustring Path();
    // Expands the chain down to the folder and selects it; raises
    // cl::EInvalidPath "Error setting path" for a path the shell refuses.
    void SetPath(const cl::ustring& value);
    bool AutoRefresh() const noexcept { return autoRefresh_; }
    // On: a watcher refreshes the selected node when its folder changes.
    void SetAutoRefresh(bool value);
    bool UseShellImages() const noexcept { return useShellImages_; }
    void SetUseShellImages(bool value);
    TbsSkinShellListView* ShellListView() const noexcept { return listView_; }
    // The list follows the selected folder; not owned.
    void SetShellListView(TbsSkinShellListView* value);
    TbsSkinShellComboBox* ShellComboBox() const noexcept { return comboBox_; }
    // The look-in box shows the selected folder's chain; not owned. What the
    // user picks there reaches the box's OnFolderChosen, whose owner may
    // call SelectItemIdList.
    void SetShellComboBox(TbsSkinShellComboBox* value);

    // Asked for each new node; canAdd false drops it.
    cl::EventHandler<void(cl::TObject* sender, const ShellNode& folder, bool& canAdd)> OnAddFolder{u"OnAddFolder"};
    // Opens a file node that is expanded; the shell's by default.
    std::function<void(const cl::ustring& path)> Launcher;

    const ShellNode* NodeFolder(cl::TTreeNode* node) const noexcept;
    const ShellNode* SelectedFolder();
    // Reads the node's children again, keeping what was expanded and selected.
    void Refresh(cl::TTreeNode* node);
    void ExpandMyComputer();
    void SelectItemIdList(PCIDLIST_ABSOLUTE id);
    // The shell's command hook: "rename" edits the selected node; "open"
    // runs in the selected item's folder as the current one.
    void ExecuteCommand(const cl::ustring& verb, bool& handled) override;
    // After a command: "open" gives the current folder back, "delete" drops
    // a node whose item is gone, "paste" refreshes the selected node.
    void CommandCompleted(const cl::ustring& verb, bool succeeded) override;
    // The shell's menu of the selected node at a client point, with the
    // tree's own Rename entry; nothing without a selection.
    void ShowContextMenuAt(cl::TPoint client);
    // A right click shows the shell's menu of the node under it.
    bool AutoContextMenus = true;
    TbsShellChangeNotifier* Notifier() const noexcept { return notifier_.get(); }

protected:
    void CreateHandleDone() override;
    bool CanExpand(cl::TTreeNode* node) override;
    void Change(cl::TTreeNode* node) override;
    void Deletion(cl::TTreeNode* node) override;
    // The end of renaming in place: the shell renames the item first; a
    // refused name keeps the old text. A parent node is read again.
    void Edit(cl::TTreeNode* node, cl::ustring& text) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    // Any image list given to the window is answered with the tree's own
    // choice (the Images list, the system's small icons, or none).
    void WndProc(cl::TMessage& message) override;

private:
    void BuildRootNode();
    void ApplyRootChange();
    void AddChildNodes(cl::TTreeNode* node);
    cl::TTreeNode* AddNode(cl::TTreeNode* parent, ShellItem item);
    void SetIcons(cl::TTreeNode* node);
    cl::TTreeNode* FindNodeById(cl::TTreeNode* start, PCIDLIST_ABSOLUTE id) const;
    void ExpandOneLevel(cl::TTreeNode* node);
    void FollowInList(cl::TTreeNode* node);
    void RefreshSelectedNode();
    void MakeNotifier();
    void ApplyImageChoice();

    cl::ustring root_ = kDesktopRoot;
    TShellObjectTypes objectTypes_{otFolders};
    bool autoRefresh_ = false;
    bool useShellImages_ = true;
    bool updating_ = false;
    TbsSkinShellListView* listView_ = nullptr; // not owned
    TbsSkinShellComboBox* comboBox_ = nullptr; // not owned
    bool imageListChanging_ = false;
    std::unique_ptr<TbsShellChangeNotifier> notifier_;
    std::optional<cl::ustring> savedCurrentFolder_; // while the "open" verb runs
    cl::TImageList systemImages_; // shares the system's small icons
};

} // namespace skinadapter
