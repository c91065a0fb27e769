/*
 * Lists one shell folder in a list box and lets the user walk the tree from it. Each move ends in
 * GoToFolder, which stores the folder, has Fill rebuild the rows and then fires OnPathChanged. Row
 * numbers index entries_ directly, so the two must be filled in the same order.
 */
#include "skin/adapter/dialogs/TbsSkinShellListBox.h"

#include "classlib/io/Paths.h"
#include "skin/adapter/model/FilterEntries.h"

#include <algorithm>

namespace skinadapter {

namespace {

// Folders pass whatever the mask says, so the user can still enter them. An item with a path is
// matched by its file name there, not by the name the shell displays.
bool EntryPasses(const ShellItem& item, const cl::ustring& mask) {
    if (item.IsFolder) return true;
    if (item.Path.empty()) return NameMatchesFilter(item.Name, mask, true);
    return NameMatchesFilter(cl::ExtractFileName(item.Path), mask, false);
}

} // namespace

TbsSkinShellListBox::TbsSkinShellListBox(cl::TComponent* owner) : skincontrols::TbsSkinListBox(owner) {
    ListBox().OnClick = [this](cl::TObject*) { Fire(OnSelectionChange); };
    ListBox().OnDblClick = [this](cl::TObject*) { EnterSelected(); };
    ListBox().OnKeyDown = [this](cl::TObject*, WORD& key, cl::TShiftState) { KeyDown(key); };
}

void TbsSkinShellListBox::GoToFolder(PCIDLIST_ABSOLUTE folder) {
    if (folder_ && SameShellItem(folder_.Get(), folder)) return;
    // The folder is stored before Fill, which reads it, and the event comes last, so handlers find
    // the new rows.
    folder_ = CopyItemIdList(folder);
    Fill();
    Fire(OnPathChanged);
}

cl::ustring TbsSkinShellListBox::Path() const {
    return folder_ ? ShellFileSystemPath(folder_.Get()) : cl::ustring();
}

void TbsSkinShellListBox::SetMask(const cl::ustring& mask) {
    if (mask == mask_) return;
    mask_ = mask;
    // Before the first folder the mask is just stored; the first Fill applies it.
    if (folder_) Fill();
}

void TbsSkinShellListBox::Back() {
    // An empty id list is the desktop, which has no parent.
    if (!folder_ || folder_.Get()->mkid.cb == 0) return;
    const ShellItemIdList parent = ParentItemIdList(folder_.Get());
    GoToFolder(parent.Get());
}

// The selection is kept by position, so after a file was added or deleted above it, it can land on
// another entry.
void TbsSkinShellListBox::Refresh() {
    const int selected = ItemIndex();
    Fill();
    if (selected >= 0 && selected < Items().Count()) SetItemIndex(selected);
}

void TbsSkinShellListBox::Fill() {
    entries_.clear();
    for (ShellItem& item : ShellChildren(folder_.Get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS))
        if (EntryPasses(item, mask_)) entries_.push_back(std::move(item));
    // Folders first; within each kind the shell's order stays.
    std::stable_partition(entries_.begin(), entries_.end(), [](const ShellItem& item) { return item.IsFolder; });
    Items().BeginUpdate();
    Items().Clear();
    for (const ShellItem& item : entries_) Items().Add(item.Name);
    Items().EndUpdate();
    SyncScrollBar();
}

// The pointer is good until the next Fill rebuilds entries_.
const ShellItem* TbsSkinShellListBox::SelectedEntry() {
    const int index = ItemIndex();
    if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[index];
}

cl::ustring TbsSkinShellListBox::SelectedFile() {
    const ShellItem* item = SelectedEntry();
    return item && !item->IsFolder ? item->Path : cl::ustring();
}

void TbsSkinShellListBox::EnterSelected() {
    const ShellItem* item = SelectedEntry();
    if (!item) return;
    if (!item->IsFolder) {
        Fire(OnFileChosen);
        return;
    }
    // The id lives in entries_, which Fill clears during GoToFolder, hence the copy.
    const ShellItemIdList folder = CopyItemIdList(item->Id.Get());
    GoToFolder(folder.Get());
    if (Items().Count() > 0) SetItemIndex(0);
}

void TbsSkinShellListBox::KeyDown(WORD& key) {
    switch (key) {
    case VK_RETURN:
        EnterSelected();
        // Zero marks the key as used; other keys keep their value and go on to the list box.
        key = 0;
        break;
    case VK_BACK:
        Back();
        key = 0;
        break;
    case VK_F5:
        Refresh();
        key = 0;
        break;
    default:
        break;
    }
}

} // namespace skinadapter
