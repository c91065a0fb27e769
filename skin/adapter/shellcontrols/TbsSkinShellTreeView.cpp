/*
 * Shows the shell's folders, and files when asked for, as a tree whose children are read the first
 * time a node is expanded. Each node owns a ShellNode through its data pointer: AddNode creates it
 * and Deletion frees it. A new selection arrives in Change, which passes the folder to the linked
 * list and box and moves the change watcher. The updating_ flag marks moves made by the tree
 * itself, so that calls coming back from linked controls start nothing new. Refreshing deletes and
 * re-creates nodes, so item ids are copied wherever a node may go in the meantime.
 */
#include "skin/adapter/shellcontrols/TbsSkinShellTreeView.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/dialogs/DialogOwnTexts.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shell/TbsShellChangeNotifier.h"
#include "skin/adapter/shellcontrols/ShellControlLink.h"
#include "skin/adapter/shellcontrols/TbsSkinShellComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellListView.h"

#include <shellapi.h>
#include <shlobj.h>
#include <windowsx.h>

#include <cstring>
#include <utility>
#include <vector>

namespace skinadapter {

namespace {

// Null for a null node and also for one whose data Deletion has already cleared, so callers test
// the result rather than the node.
ShellNode* NodeData(cl::TTreeNode* node) noexcept {
    return node ? static_cast<ShellNode*>(node->Data()) : nullptr;
}

// The ancestors of id, from the desktop down to its parent.
std::vector<ShellItemIdList> AncestorChain(PCIDLIST_ABSOLUTE id) {
    std::vector<ShellItemIdList> chain;
    ShellItemIdList parent = ParentItemIdList(id);
    while (!SameShellItem(parent.Get(), id)) {
        ShellItemIdList next = ParentItemIdList(parent.Get());
        const bool atDesktop = SameShellItem(next.Get(), parent.Get());
        chain.insert(chain.begin(), std::move(parent));
        // Without this stop the walk would go on for good, because the parent of the desktop is
        // the desktop again.
        if (atDesktop) break;
        parent = std::move(next);
    }
    return chain;
}

} // namespace

void OpenWithShell(const cl::ustring& path) {
    // For C:\Docs\a.txt the working directory is C:\Docs; the null verb lets the shell choose the
    // default action of the file type.
    const cl::ustring folder = cl::ExtractFileDir(path);
    ::ShellExecuteW(nullptr, nullptr, cl::WideText(path), nullptr, cl::WideText(folder), SW_HIDE);
}

TbsSkinShellTreeView::TbsSkinShellTreeView(cl::TComponent* owner) : TbsSkinCustomTreeView(owner) {
    SetShowRoot(false);
    SetRightClickSelect(true);
    Launcher = OpenWithShell;
    SHFILEINFOW info{};
    // With SHGFI_SYSICONINDEX the call returns the system's small image list itself; the path
    // merely gives it something to look up, and info is not read.
    const auto list = reinterpret_cast<HIMAGELIST>(
        ::SHGetFileInfoW(L"C:\\", 0, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    if (list) {
        ::ImageList_SetBkColor(list, CLR_NONE);
        // The system owns this list, so it is marked as shared before the handle goes in;
        // otherwise systemImages_ would destroy it along with itself.
        systemImages_.SetShareImages(true);
        systemImages_.SetHandle(list);
    }
    SetUseShellImages(true);
    notifier_ = std::make_unique<TbsShellChangeNotifier>();
}

TbsSkinShellTreeView::~TbsSkinShellTreeView() {
    // The watcher goes first, so that no change report can reach a tree being taken down. Clear
    // has to run here, while this class's Deletion can still be called; from the base destructor
    // the call would no longer reach it and the ShellNode objects would stay allocated.
    notifier_.reset();
    SetShellListView(nullptr);
    SetShellComboBox(nullptr);
    Clear();
}

// --- properties

void TbsSkinShellTreeView::SetRoot(const cl::ustring& value) {
    if (cl::AnsiSameText(value, root_)) return;
    // A refused root leaves the old one in place, with its nodes.
    auto keepOld = cl::MakeScopeGuard([this, old = root_] { root_ = old; });
    // Set before the rebuild because BuildRootNode reads root_. That method resolves the name
    // before it clears anything, so a name that raises an exception costs no nodes.
    root_ = value;
    ApplyRootChange();
    keepOld.Dismiss();
}

void TbsSkinShellTreeView::SetObjectTypes(TShellObjectTypes value) {
    // Rebuilds from the root even for an unchanged value, so expanded nodes below the first level
    // and the former selection are not kept.
    objectTypes_ = value;
    ApplyRootChange();
}

void TbsSkinShellTreeView::SetUseShellImages(bool value) {
    useShellImages_ = value;
    ApplyImageChoice();
}

void TbsSkinShellTreeView::SetShellListView(TbsSkinShellListView* value) {
    // What follows uses listView_ without a null test, so this check must also return for a null
    // value, which the destructor passes.
    if (!ExchangeShellLink(this, listView_, value, &TbsSkinShellListView::ShellTreeView,
                           &TbsSkinShellListView::SetShellTreeView))
        return;
    // The root goes over before the folder, so that the list moves to the selected folder last and
    // ends up showing it.
    listView_->SetRoot(root_);
    listView_->SetShellTreeView(this);
    FollowInList(Selected());
}
void TbsSkinShellTreeView::SetShellComboBox(TbsSkinShellComboBox* value) {
    if (!ExchangeShellLink(this, comboBox_, value, &TbsSkinShellComboBox::ShellTreeView,
                           &TbsSkinShellComboBox::SetShellTreeView))
        return;
    comboBox_->SetRoot(root_);
    comboBox_->SetShellTreeView(this);
    FollowInList(Selected());
}
void TbsSkinShellTreeView::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinCustomTreeView::Notification(component, operation);
    if (operation != cl::TOperation::opRemove) return;
    // The linked controls are not owned; a pointer left here after one is destroyed would be used
    // at the next selection.
    if (component == listView_) listView_ = nullptr;
    if (component == comboBox_) comboBox_ = nullptr;
}

void TbsSkinShellTreeView::WndProc(cl::TMessage& message) {
    // An image list sent from elsewhere is answered by putting the tree's own choice back. The
    // flag lets the messages ApplyImageChoice causes go on to the base class; without it they
    // would start it again and again.
    if (message.Msg == TVM_SETIMAGELIST && message.WParam == TVSIL_NORMAL && !imageListChanging_) {
        ApplyImageChoice();
        message.Result = 0;
        return;
    }
    // The shell menu's own sub-menus draw themselves through its handler.
    if (RelayContextMenuMessage(message.Msg, message.WParam, message.LParam)) {
        message.Result = 0;
        return;
    }
    // A right click: the tree tracks the button itself and tells its parent,
    // which hands the news back here.
    if (message.Msg == cl::CN_NOTIFY && reinterpret_cast<NMHDR*>(message.LParam)->code == NM_RCLICK &&
        AutoContextMenus && !PopupMenu() && Selected()) {
        // The position is in screen pixels, packed as two signed 16-bit halves. The macros keep
        // the sign, which matters on a monitor left of the main one: 0x0064FFF6 gives x = -10, y =
        // 100.
        const DWORD at = ::GetMessagePos();
        ShowContextMenuAt(ScreenToClient({GET_X_LPARAM(at), GET_Y_LPARAM(at)}));
        // A nonzero result tells the tree control that the click is dealt with, so it skips its
        // default processing.
        message.Result = 1;
        return;
    }
    if (message.Msg == WM_CONTEXTMENU && AutoContextMenus && !PopupMenu() && Selected()) {
        const cl::TPoint at{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
        // From the keyboard (-1, -1) the menu opens at the selected node.
        if (at.X == -1 && at.Y == -1) {
            RECT row{};
            const HTREEITEM selected = Selected()->ItemId();
            std::memcpy(&row, &selected, sizeof selected); // the item goes in, its rectangle comes out
            ::SendMessageW(Handle(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&row));
            // The rectangle is already in client coordinates and covers just the text, so the menu
            // opens at the text's lower left corner without conversion.
            ShowContextMenuAt({row.left, row.bottom});
        } else {
            ShowContextMenuAt(ScreenToClient(at));
        }
        message.Result = 0;
        return;
    }
    TbsSkinCustomTreeView::WndProc(message);
}

void TbsSkinShellTreeView::ShowContextMenuAt(cl::TPoint client) {
    const ShellNode* folder = SelectedFolder();
    if (!folder) return;
    // A copy, because a command from the menu can delete or refresh nodes and free the ShellNode
    // while the menu call is still running. The tree passes itself as the hook, which brings the
    // verbs to ExecuteCommand and CommandCompleted.
    const ShellItemIdList id = CopyItemIdList(folder->Id.Get());
    const cl::TPoint screen = ClientToScreen(client);
    ShowItemContextMenuWithRename(Handle(), id.Get(), POINT{screen.X, screen.Y}, this,
                                  DialogText(DialogOwnText::Rename, SkinData()));
}

// Once, guarded: the lists given here come back through WndProc.
void TbsSkinShellTreeView::ApplyImageChoice() {
    if (imageListChanging_) return;
    imageListChanging_ = true;
    const auto done = cl::MakeScopeGuard([this] { imageListChanging_ = false; });
    cl::TCustomImageList* choice = useShellImages_ && systemImages_.HandleAllocated() ? &systemImages_ : nullptr;
    SetImages(nullptr);
    SetImages(choice);
    // Without a list to show, the window is told directly to drop the one it has. The guard is
    // still set, so WndProc lets this message through.
    if (!choice && HandleAllocated()) ::SendMessageW(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
}

cl::ustring TbsSkinShellTreeView::Path() {
    const ShellNode* folder = SelectedFolder();
    // Takes the parsing name instead of the node's Path, which can be empty for items outside the
    // file system.
    return folder ? ShellParsingName(folder->Id.Get()) : cl::ustring();
}

void TbsSkinShellTreeView::SetPath(const cl::ustring& value) {
    ShellItemIdList id;
    try {
        id = ItemIdListOfPath(value);
    } catch (const cl::Exception&) {
        throw cl::EInvalidPath(u"Error setting path: \"" + value + u"\"");
    }
    // Outside the try block on purpose: just a path that can't be turned into an item becomes
    // EInvalidPath, while errors from selecting keep their own type.
    SelectItemIdList(id.Get());
    ExpandOneLevel(Selected());
}

void TbsSkinShellTreeView::SetAutoRefresh(bool value) {
    autoRefresh_ = value;
    // The old watcher is dropped in either case, so calling this with true again moves the watch
    // to the current selection. Change relies on that. After false, notifier_ is null.
    notifier_.reset();
    if (value) MakeNotifier();
}

void TbsSkinShellTreeView::MakeNotifier() {
    const ShellNode* folder = SelectedFolder();
    // With nothing selected the root node is watched instead; in an empty tree the watcher gets no
    // folder at all.
    if (!folder && GetFirstNode()) folder = NodeData(GetFirstNode());
    notifier_ = std::make_unique<TbsShellChangeNotifier>();
    notifier_->SetWatchSubTree(false);
    if (folder) notifier_->SetRoot(folder->Path);
    notifier_->SetOnChange([this] { RefreshSelectedNode(); });
}

// --- nodes

const ShellNode* TbsSkinShellTreeView::NodeFolder(cl::TTreeNode* node) const noexcept {
    return NodeData(node);
}

const ShellNode* TbsSkinShellTreeView::SelectedFolder() {
    return NodeData(Selected());
}

void TbsSkinShellTreeView::CreateHandleDone() {
    TbsSkinCustomTreeView::CreateHandleDone();
    // Nodes already present are kept, so this builds the tree just when it has no root node yet.
    if (!GetFirstNode()) BuildRootNode();
}

void TbsSkinShellTreeView::ApplyRootChange() {
    // A linked control may set the root back while the tree is moving; rebuilding then would
    // delete the nodes in use.
    if (updating_) return;
    updating_ = true;
    const cl::ScopeGuard done([this] { updating_ = false; });
    BuildRootNode();
}

void TbsSkinShellTreeView::BuildRootNode() {
    ShellItemIdList id;
    if (cl::AnsiSameText(root_, kDesktopRoot)) {
        id = DesktopItemIdList();
    } else {
        cl::ustring root = root_;
        id = ResolveRootPath(root, root_);
    }
    // Nothing is cleared until the id is known, since resolving the root can raise an exception.
    Clear();
    ShellItem item;
    item.Name = ShellDisplayName(id.Get());
    item.Path = ShellFileSystemPath(id.Get());
    item.IsFolder = true;
    // Moved last, because the name and path above are read from the same id.
    item.Id = std::move(id);
    cl::TTreeNode* node = AddNode(nullptr, std::move(item));
    if (!node) return;
    ExpandOneLevel(node);
    SetSelected(node);
}

cl::TTreeNode* TbsSkinShellTreeView::AddNode(cl::TTreeNode* parent, ShellItem item) {
    auto folder = std::make_unique<ShellNode>();
    folder->Id = std::move(item.Id);
    folder->Path = std::move(item.Path);
    folder->IsFolder = item.IsFolder;
    bool canAdd = true;
    // The handler sees the entry before a node exists for it. When CallOut returns false nothing
    // of the tree may be touched any more, hence the immediate return.
    if (!cl::CallOut(cl::Survival{this}, OnAddFolder, this, *folder, canAdd)) return nullptr;
    if (!canAdd) return nullptr;
    cl::TTreeNode* node = AddChildObject(parent, item.Name, folder.get());
    // A folder may have children, as the shell says; they are read when it
    // is expanded. With files listed too, any folder may have some.
    node->SetHasChildren(folder->IsFolder &&
                         (objectTypes_.Contains(otNonFolders) || ShellHasSubFolders(folder->Id.Get())));
    // From here the node holds the ShellNode, and Deletion is what frees it.
    folder.release();
    SetIcons(node);
    return node;
}

void TbsSkinShellTreeView::SetIcons(cl::TTreeNode* node) {
    if (!useShellImages_) return;
    const ShellNode* folder = NodeData(node);
    const int closed = ShellIconIndex(folder->Id.Get(), false, false);
    const int open = ShellIconIndex(folder->Id.Get(), false, true);
    node->SetImageIndex(closed);
    // An open icon of 0 or below counts as none: closed 3 with open 0 shows 3 in both states,
    // while open 4 shows 4 when selected.
    node->SetSelectedIndex(open <= 0 ? closed : open);
}

void TbsSkinShellTreeView::Deletion(cl::TTreeNode* node) {
    delete NodeData(node);
    // Cleared before the base class runs, so that code reached from there gets null from NodeData
    // and not a freed object.
    node->SetData(nullptr);
    TbsSkinCustomTreeView::Deletion(node);
}

void TbsSkinShellTreeView::AddChildNodes(cl::TTreeNode* node) {
    const ShellNode* folder = NodeData(node);
    if (!folder) return;
    BeginUpdate();
    for (ShellItem& item : ShellChildren(folder->Id.Get(), ShellContentFlags(objectTypes_)))
        AddNode(node, std::move(item));
    EndUpdate();
}

bool TbsSkinShellTreeView::CanExpand(cl::TTreeNode* node) {
    bool allowed = TbsSkinCustomTreeView::CanExpand(node);
    if (!allowed || !node) return allowed;
    const ShellNode* folder = NodeData(node);
    if (folder && folder->IsFolder) {
        // Children are read once, while the count is still 0; Refresh is the way to read them
        // again. An entry that is not a folder goes to Launcher instead.
        if (node->Count() == 0) AddChildNodes(node);
    } else if (folder && Launcher) {
        Launcher(folder->Path);
    }
    // Corrects the guess made in AddNode: a folder whose entries were all turned down by
    // OnAddFolder loses its expand button.
    node->SetHasChildren(node->Count() > 0);
    return allowed;
}

void TbsSkinShellTreeView::ExpandOneLevel(cl::TTreeNode* node) {
    if (!node) return;
    // CanExpand is called for its effect of reading the children, and must come before Count is
    // looked at. A further CanExpand during Expand finds them there and doesn't read again.
    if (CanExpand(node) && node->Count() > 0) node->Expand(false);
}

cl::TTreeNode* TbsSkinShellTreeView::FindNodeById(cl::TTreeNode* start, PCIDLIST_ABSOLUTE id) const {
    if (!start) return nullptr;
    const int level = start->Level();
    // Walks start and everything below it in display order, ending at the first node that is not
    // deeper. From a node at level 1 it visits levels 2, 3 and so on, and stops at the next level
    // 1 node. Children not yet read can't be found.
    for (cl::TTreeNode* node = start; node && (node == start || node->Level() > level); node = node->GetNext()) {
        const ShellNode* folder = NodeData(node);
        if (folder && SameShellItem(folder->Id.Get(), id)) return node;
    }
    return nullptr;
}

void TbsSkinShellTreeView::SelectItemIdList(PCIDLIST_ABSOLUTE id) {
    const ShellNode* selected = SelectedFolder();
    if (selected && SameShellItem(selected->Id.Get(), id)) return;
    // Keeps Change quiet while branches open on the way down; it is cleared before the final
    // SetSelected, so that one does reach the linked controls.
    updating_ = true;
    cl::TTreeNode* current = GetFirstNode();
    for (const ShellItemIdList& ancestor : AncestorChain(id)) {
        cl::TTreeNode* found = FindNodeById(current, ancestor.Get());
        if (!found) continue;
        current = found;
        ExpandOneLevel(current);
    }
    cl::TTreeNode* target = FindNodeById(current, id);
    updating_ = false;
    if (target) SetSelected(target);
}

void TbsSkinShellTreeView::Change(cl::TTreeNode* node) {
    TbsSkinCustomTreeView::Change(node);
    if (updating_ || !node) return;
    FollowInList(node);
    // Replaces the watcher with one for the newly selected folder.
    if (autoRefresh_) SetAutoRefresh(true);
}

void TbsSkinShellTreeView::FollowInList(cl::TTreeNode* node) {
    if ((!listView_ && !comboBox_) || !node) return;
    // A file node shows its own folder.
    cl::TTreeNode* folderNode = node;
    if (const ShellNode* folder = NodeData(node); folder && !folder->IsFolder && node->Parent())
        folderNode = node->Parent();
    const ShellNode* folder = NodeData(folderNode);
    if (!folder) return;
    // Both call back here while they move; the tree already shows the folder.
    const ShellItemIdList id = CopyItemIdList(folder->Id.Get());
    updating_ = true;
    const cl::ScopeGuard done([this] { updating_ = false; });
    // Each link is tested right before its use, as moving the box can run handlers that change the
    // links.
    if (comboBox_) comboBox_->FollowItemIdList(id.Get());
    if (listView_) listView_->FollowItemIdList(id.Get());
}

void TbsSkinShellTreeView::ExpandMyComputer() {
    const ShellItemIdList drives = SpecialFolderItemIdList(CSIDL_DRIVES);
    if (!drives) return;
    SelectItemIdList(drives.Get());
    ExpandOneLevel(Selected());
}

void TbsSkinShellTreeView::RefreshSelectedNode() {
    if (Selected()) Refresh(Selected());
}

void TbsSkinShellTreeView::Refresh(cl::TTreeNode* node) {
    if (!NodeData(node)) return;
    // What was expanded and selected, by item, to find again afterwards.
    std::vector<ShellItemIdList> expanded;
    // Ids are kept rather than nodes, since every node below this one is deleted. The walk lists
    // parents before their children, and restoring depends on it: A must be expanded, and so read,
    // before A\B can be found.
    for (cl::TTreeNode* n = node->getFirstChild(); n && n->Level() > node->Level(); n = n->GetNext())
        if (n->Expanded()) expanded.push_back(CopyItemIdList(NodeData(n)->Id.Get()));
    const ShellItemIdList selected = SelectedFolder() ? CopyItemIdList(SelectedFolder()->Id.Get()) : ShellItemIdList();
    BeginUpdate();
    const bool wasExpanded = node->Expanded();
    while (node->Count() > 0) Delete(node->Item(0));
    AddChildNodes(node);
    node->SetHasChildren(node->Count() > 0);
    if (wasExpanded) node->Expand(false);
    for (const ShellItemIdList& id : expanded)
        if (cl::TTreeNode* again = FindNodeById(node, id.Get())) ExpandOneLevel(again);
    EndUpdate();
    // Looks through the whole tree, as the selected item may lie outside the refreshed branch. An
    // item that no longer exists is not selected again.
    if (selected)
        if (cl::TTreeNode* again = FindNodeById(GetFirstNode(), selected.Get())) SetSelected(again);
}

// --- renaming in place

void TbsSkinShellTreeView::Edit(cl::TTreeNode* node, cl::ustring& text) {
    TbsSkinCustomTreeView::Edit(node, text);
    ShellNode* folder = NodeData(node);
    if (text.empty() || !folder) return;
    ShellItemIdList renamed = RenamedShellItem(folder->Id.Get(), text, Handle());
    if (!renamed) {
        // text goes back to the caller, so a refused rename restores the old name there.
        text = node->Text();
        return;
    }
    // The new id has to be in place before the parent is refreshed: Refresh notes the selected
    // item by its id and would not find the old one again.
    folder->Id = std::move(renamed);
    folder->Path = ShellFileSystemPath(folder->Id.Get());
    node->SetText(text);
    // Stays last, because it deletes this node with its ShellNode and lists the parent's children
    // anew.
    if (cl::TTreeNode* parent = node->Parent()) Refresh(parent);
}

// --- shell commands

void TbsSkinShellTreeView::ExecuteCommand(const cl::ustring& verb, bool& handled) {
    if (verb == u"rename" && Selected()) {
        ::SendMessageW(Handle(), TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(Selected()->ItemId()));
        handled = true;
        return;
    }
    // The item opens in the folder it lies in, as the current folder of the
    // process while the shell runs the verb; the program's comes back after it.
    if (verb == u"open" && SelectedFolder()) {
        const cl::ustring folder = cl::ExtractFilePath(ShellParsingName(SelectedFolder()->Id.Get()));
        // Without a containing folder nothing is saved, so CommandCompleted has nothing to put
        // back. In both cases handled is left alone, and the shell runs the verb itself.
        if (folder.empty()) return;
        savedCurrentFolder_ = cl::GetCurrentDir();
        cl::SetCurrentDir(folder);
    }
}

void TbsSkinShellTreeView::CommandCompleted(const cl::ustring& verb, bool succeeded) {
    // Back whether or not the verb succeeded: a failed open must not leave
    // the program in the item's folder.
    if (verb == u"open" && savedCurrentFolder_) {
        cl::SetCurrentDir(*savedCurrentFolder_);
        savedCurrentFolder_.reset();
    }
    if (!succeeded || !Selected()) return;
    if (verb == u"delete") {
        // Gone is gone, file or folder: a folder is never "an existing file".
        const ShellNode* folder = SelectedFolder();
        // Success alone doesn't prove the item went, so one still found on the disk keeps its
        // node.
        if (!folder->Path.empty() && (cl::FileExists(folder->Path) || cl::DirectoryExists(folder->Path))) return;
        Delete(Selected());
    } else if (verb == u"paste") {
        Refresh(Selected());
    }
}

} // namespace skinadapter
