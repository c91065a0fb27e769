/*
 * Reads one folder into a sorted list box and passes each change of selection on to the linked
 * edit box and to OnChange. A change of folder, mask or entry kind ends in BuildFileList, which
 * refills the list and calls FileChanged, the one place that records the selection, updates the
 * edit and fires the event. Before the window exists nothing is read; CreateHandleDone does the
 * first read. ApplyFilePath is the way back from typed text: it changes folder first, then sets a
 * mask or selects a file. With a linked folder list the folder change goes through that list.
 */
#include "skin/adapter/shellcontrols/TbsSkinFileListBox.h"

#include "classlib/core/Exception.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/stdctrls/TCustomEdit.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "skin/adapter/model/files/DialogPaths.h"
#include "skin/adapter/shell/FilePathRoutines.h"
#include "skin/adapter/shell/ShownFolder.h"
#include "skin/adapter/shellcontrols/TbsSkinDirectoryListBox.h"
#include "skin/adapter/shellcontrols/TbsSkinFilterComboBox.h"

namespace skinadapter {

namespace {

// The ";"-separated parts of a mask text.
std::vector<cl::ustring> MaskParts(const cl::ustring& mask) {
    std::vector<cl::ustring> parts;
    std::size_t start = 0;
    // "*.txt;*.doc" gives two parts and "a;;b" gives "a" and "b". With a ";" at the end, start
    // equals the size, which substr still accepts, and the empty rest is dropped. An empty mask
    // gives no parts, so nothing is listed.
    while (start <= mask.size()) {
        const std::size_t end = mask.find(u';', start);
        cl::ustring part = mask.substr(start, end == cl::ustring::npos ? cl::ustring::npos : end - start);
        if (!part.empty()) parts.push_back(std::move(part));
        if (end == cl::ustring::npos) break;
        start = end + 1;
    }
    return parts;
}

} // namespace

TbsSkinFileListBox::TbsSkinFileListBox(cl::TComponent* owner) : TbsSkinListBox(owner) {
    directory_ = cl::GetCurrentDir();
    ListBox().SetSorted(true);
    SetBounds(Left(), Top(), 145, Height());
    ListBox().OnClick = [this](cl::TObject*) {
        // A click that leaves the selection where FileChanged last saw it fires no OnChange.
        if (SelectedIndex() != lastSel_) FileChanged();
    };
}

TbsSkinFileListBox::~TbsSkinFileListBox() {
    SetFileEdit(nullptr);
    SetDirList(nullptr);
    // The filter box's SetFileList calls back SetFilterCombo(nullptr), so both sides of the link
    // are cleared by this one call.
    if (filterCombo_) filterCombo_->SetFileList(nullptr);
}

char16_t TbsSkinFileListBox::Drive() const noexcept {
    return FolderDrive(directory_);
}

void TbsSkinFileListBox::SetDirectory(const cl::ustring& folder) {
    EnterDirectory(folder);
}

void TbsSkinFileListBox::EnterDirectory(const cl::ustring& folder) {
    if (folder.empty()) return;
    // directory_ changes only after EnteredFolder has returned, so an exception from it leaves the
    // old folder in place.
    const cl::ustring entered = EnteredFolder(directory_, folder);
    // The same folder is not read again here; Update does that.
    if (cl::AnsiSameText(entered, directory_)) return;
    directory_ = entered;
    BuildFileList();
}

void TbsSkinFileListBox::SetMask(const cl::ustring& value) {
    if (value == mask_) return;
    mask_ = value;
    BuildFileList();
}

void TbsSkinFileListBox::SetFileType(TbsFileType value) {
    if (value == fileType_) return;
    fileType_ = value;
    BuildFileList();
}

void TbsSkinFileListBox::SetFileEdit(cl::TCustomEdit* value) {
    if (fileEdit_ == value) return;
    if (fileEdit_) fileEdit_->RemoveFreeNotification(this);
    fileEdit_ = value;
    if (!fileEdit_) return;
    fileEdit_->FreeNotification(this);
    // A newly linked edit shows the selected entry or the mask at once.
    ShowInEdit();
}

void TbsSkinFileListBox::SetDirList(TbsSkinDirectoryListBox* value) {
    if (dirList_ == value) return;
    if (dirList_) dirList_->RemoveFreeNotification(this);
    // Just the pointer is kept here and the folder list is not called back, so its own linking
    // call cannot loop.
    dirList_ = value;
    if (dirList_) dirList_->FreeNotification(this);
}

void TbsSkinFileListBox::SetFilterCombo(TbsSkinFilterComboBox* value) {
    if (filterCombo_ == value) return;
    if (filterCombo_) filterCombo_->RemoveFreeNotification(this);
    filterCombo_ = value;
    if (filterCombo_) filterCombo_->FreeNotification(this);
}

void TbsSkinFileListBox::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinListBox::Notification(component, operation);
    if (operation != cl::TOperation::opRemove) return;
    if (component == fileEdit_) fileEdit_ = nullptr;
    if (component == dirList_) dirList_ = nullptr;
    if (component == filterCombo_) filterCombo_ = nullptr;
}

void TbsSkinFileListBox::CreateHandleDone() {
    TbsSkinListBox::CreateHandleDone();
    BuildFileList();
}

void TbsSkinFileListBox::Update() {
    BuildFileList();
}

void TbsSkinFileListBox::BuildFileList() {
    if (!ListBox().HandleAllocated()) return;
    // Checked before the list is cleared: when the folder has gone, the old entries stay.
    if (!IsExistingDirectory(directory_)) throw cl::EInOutError(u"Folder not found: \"" + directory_ + u"\"");
    cl::TItemStrings& items = Items();
    items.Clear();
    for (const cl::ustring& part : MaskParts(mask_)) {
        ForEachFolderEntry(directory_, part, [&](const cl::ustring& name, std::uint32_t attributes) {
            const cl::ustring text = FileListEntryText(name, attributes, fileType_);
            // An empty text keeps an entry out. The IndexOf test keeps out doubles: with
            // "*.txt;a*.*" the file a.txt matches both masks but is listed once.
            if (!text.empty() && items.IndexOf(text) < 0) items.Add(text);
        });
    }
    // Refilling drops the selection, so the edit goes back to the mask, and OnChange fires even if
    // nothing was selected before.
    FileChanged();
}

void TbsSkinFileListBox::FileChanged() {
    lastSel_ = SelectedIndex();
    ShowInEdit();
    cl::CallOutLast(OnChange, this);
}

void TbsSkinFileListBox::SetMultiSelect(bool value) {
    if (value == ListBox().MultiSelect()) return;
    ListBox().SetMultiSelect(value);
    FileChanged();
}

int TbsSkinFileListBox::SelectedIndex() {
    if (!ListBox().HandleAllocated()) return -1;
    const int index = ListBox().ItemIndex();
    if (index < 0 || index >= Items().Count()) return -1;
    // In a multi-select list the item index is just the focus mark, which can rest on an entry
    // that is not selected; that counts as no selection.
    return !ListBox().MultiSelect() || ListBox().Selected(index) ? index : -1;
}

std::vector<cl::ustring> TbsSkinFileListBox::SelectedFilePaths() {
    std::vector<cl::ustring> paths;
    if (!ListBox().HandleAllocated()) return paths;
    for (int i = 0; i < Items().Count(); ++i)
        if (ListBox().Selected(i)) paths.push_back(AppendPathName(directory_, Items().Get(i)));
    return paths;
}

void TbsSkinFileListBox::ShowInEdit() {
    if (!fileEdit_) return;
    const int index = SelectedIndex();
    fileEdit_->SetText(index >= 0 ? Items().Get(index) : mask_);
    // With the whole text selected, the next typing replaces it.
    if (fileEdit_->HandleAllocated()) fileEdit_->SelectAll();
}

cl::ustring TbsSkinFileListBox::SelectedFilePath() {
    const int index = SelectedIndex();
    return index >= 0 ? AppendPathName(directory_, Items().Get(index)) : cl::ustring();
}

void TbsSkinFileListBox::SelectFileName(const cl::ustring& name) {
    const int index = SelectedIndex();
    if (index >= 0 && cl::AnsiSameText(Items().Get(index), name)) return;
    for (int i = 0; i < Items().Count(); ++i) {
        if (!cl::AnsiSameText(Items().Get(i), name)) continue;
        if (ListBox().MultiSelect()) {
            // SelectedIndex needs both the selected state and the focus mark, so with multi-select
            // the entry gets both.
            ListBox().ClearSelection();
            ListBox().SetSelected(i, true);
        }
        ListBox().SetItemIndex(i);
        FileChanged();
        return;
    }
}

void TbsSkinFileListBox::ApplyFilePath(const cl::ustring& editText) {
    // The edit's text may be the path that is selected already; applying it would change nothing.
    if (editText.empty() || cl::AnsiSameText(editText, SelectedFilePath())) return;
    const EditedPath parts = SplitEditPath(editText);
    // A typed folder name without a wild card is entered like a folder part.
    cl::ustring folderPart = parts.FolderPart;
    cl::ustring filePart = parts.FilePart;
    if (!filePart.empty() && !HasWildCard(filePart)) {
        const cl::ustring typed = folderPart.empty() ? filePart : AppendPathName(folderPart, filePart);
        // With directory_ at C:\Work, a typed "docs" is looked up as C:\Work\docs. If that is a
        // folder, "docs" becomes the folder part and no file part is left.
        const cl::ustring full = IsRootedPath(typed) ? typed : AppendPathName(directory_, typed);
        if (IsExistingDirectory(full)) {
            folderPart = typed;
            filePart.clear();
        }
    }
    if (!folderPart.empty()) {
        // The folder list resolves a relative path against its own folder, which may differ from
        // directory_, so it is given a full path.
        if (dirList_)
            dirList_->SetDirectory(IsRootedPath(folderPart) ? folderPart : AppendPathName(directory_, folderPart));
        else
            EnterDirectory(folderPart);
    }
    // The folder had to change first: the mask and the file name below apply to the new
    // directory_.
    if (filePart.empty()) return;
    if (HasWildCard(filePart)) {
        SetMask(filePart);
        return;
    }
    SelectFileName(filePart);
    // A file the mask hides: the mask becomes its name.
    if (SelectedIndex() < 0 && cl::FileExists(AppendPathName(directory_, filePart))) {
        SetMask(filePart);
        // SetMask has refilled the list and dropped the selection, so the name is looked up again.
        SelectFileName(filePart);
    }
}

} // namespace skinadapter
