// The skinned file list: the entries of one folder that match its masks
// (several joined by ";") and its kinds of entry, sorted, folders shown as
// "[name]". A linked edit box mirrors the selected entry (or the mask), and
// text typed there is applied back: a wild card becomes the mask, a file is
// selected, a folder is entered. Links are cleared when the other side goes.
#pragma once

#include "skin/adapter/model/files/FolderListItems.h"
#include "skin/controls/lists/TbsSkinListBox.h"

#include <vector>

namespace cl {
class TCustomEdit;
} // namespace cl

namespace skinadapter {

class TbsSkinDirectoryListBox;
class TbsSkinFilterComboBox;

class TbsSkinFileListBox : public skincontrols::TbsSkinListBox {
    CL_CLASS(TbsSkinFileListBox, skincontrols::TbsSkinListBox)
public:
    explicit TbsSkinFileListBox(cl::TComponent* owner = nullptr);
    ~TbsSkinFileListBox() override;

    const cl::ustring& Directory() const noexcept { return directory_; }
    // Enters folder (absolute or relative to the current one) and re-reads
    // it; raises cl::EInOutError for a folder that is not there.
    void SetDirectory(const cl::ustring& folder);
    char16_t Drive() const noexcept;
    const cl::ustring& Mask() const noexcept { return mask_; }
    void SetMask(const cl::ustring& value);
    TbsFileType FileType() const noexcept { return fileType_; }
    void SetFileType(TbsFileType value);
    // Several entries may be selected; the entry with the focus mark is the
    // one shown in the edit box and returned by FileName when it is selected.
    bool MultiSelect() noexcept { return ListBox().MultiSelect(); }
    void SetMultiSelect(bool value);
    // Full paths of every selected entry, in list order.
    std::vector<cl::ustring> SelectedFilePaths();
    cl::TCustomEdit* FileEdit() const noexcept { return fileEdit_; }
    void SetFileEdit(cl::TCustomEdit* value);
    TbsSkinDirectoryListBox* DirList() const noexcept { return dirList_; }
    // Called by the folder list when it links itself.
    void SetDirList(TbsSkinDirectoryListBox* value);
    TbsSkinFilterComboBox* FilterCombo() const noexcept { return filterCombo_; }
    // Called by the filter box when it links itself.
    void SetFilterCombo(TbsSkinFilterComboBox* value);

    // Re-reads the folder.
    void Update();
    // The selected entry's full path; empty without a selection.
    cl::ustring SelectedFilePath();
    cl::ustring FileName() { return SelectedFilePath(); }
    // Text typed into the linked edit box (or given in code).
    void ApplyFilePath(const cl::ustring& editText);

    cl::TNotifyEvent OnChange{u"OnChange"};

protected:
    void CreateHandleDone() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void BuildFileList();
    void FileChanged();
    void ShowInEdit();
    void SelectFileName(const cl::ustring& name);
    // The entry with the focus mark when it is selected, else -1.
    int SelectedIndex();
    void EnterDirectory(const cl::ustring& folder);

    cl::ustring directory_;
    cl::ustring mask_ = u"*.*";
    TbsFileType fileType_{bsftNormal};
    cl::TCustomEdit* fileEdit_ = nullptr; // not owned
    TbsSkinDirectoryListBox* dirList_ = nullptr; // not owned
    TbsSkinFilterComboBox* filterCombo_ = nullptr; // not owned
    int lastSel_ = -1;
};

} // namespace skinadapter
