// The skinned folder list: the chain down to its folder (root, opened
// parents, the current folder) and then the folder's sub-folders, each with
// its folder picture. A double click or Enter opens a row. A linked drive box
// and file list follow its folder, a linked label shows the folder shortened
// to its width. Links are cleared when the other side is freed.
#pragma once

#include "skin/adapter/model/files/FolderListItems.h"
#include "skin/controls/lists/TbsSkinListBox.h"

#include <vector>

namespace skincontrols {
class TbsSkinStdLabel;
} // namespace skincontrols

namespace skinadapter {

class TbsSkinDriveComboBox;
class TbsSkinFileListBox;

class TbsSkinDirectoryListBox : public skincontrols::TbsSkinListBox {
    CL_CLASS(TbsSkinDirectoryListBox, skincontrols::TbsSkinListBox)
public:
    explicit TbsSkinDirectoryListBox(cl::TComponent* owner = nullptr);
    ~TbsSkinDirectoryListBox() override;

    const cl::ustring& Directory() const noexcept { return directory_; }
    // A folder, absolute or relative to the current one; the same folder
    // changes nothing. Raises cl::EInOutError for a folder that is not there.
    void SetDirectory(const cl::ustring& value);
    // The drive letter of the folder (#0 for a network folder).
    char16_t Drive() const noexcept;
    void SetDrive(char16_t value);
    // From the linked drive box: the drive it now shows.
    void DriveChanged(char16_t drive);

    TbsSkinFileListBox* FileList() const noexcept { return fileList_; }
    void SetFileList(TbsSkinFileListBox* value);
    TbsSkinDriveComboBox* DriveCombo() const noexcept { return driveCombo_; }
    // Called by the drive box when it links itself.
    void SetDriveCombo(TbsSkinDriveComboBox* value);
    skincontrols::TbsSkinStdLabel* DirLabel() const noexcept { return dirLabel_; }
    void SetDirLabel(skincontrols::TbsSkinStdLabel* value);

    // Re-reads the folder's sub-folders.
    void Update();
    // Goes to the folder of the selected row.
    void OpenCurrent();
    cl::ustring GetItemPath(int index) const;
    const std::vector<FolderListItem>& Rows() const noexcept { return rows_; }
    int CurrentIndex() const noexcept { return currentIndex_; }
    // Pixels from the row's left edge to its picture.
    int GlyphIndent(int index) const noexcept;

    cl::TNotifyEvent OnChange{u"OnChange"};

protected:
    void CreateHandleDone() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void BuildDirectoryList();
    void DirectoryChanged();
    void UpdateDirLabel();
    void DrawGlyph(int index, cl::TCanvas& canvas, const skincontrols::ListItemFace& face) const;

    cl::ustring directory_;
    std::vector<FolderListItem> rows_;
    int currentIndex_ = 0;
    TbsSkinFileListBox* fileList_ = nullptr; // not owned
    TbsSkinDriveComboBox* driveCombo_ = nullptr; // not owned
    skincontrols::TbsSkinStdLabel* dirLabel_ = nullptr; // not owned
    bool inSetDir_ = false; // a folder change is switching the drive
};

// The sub-folder names of folder, sorted without regard to case, without
// "." and "..".
std::vector<cl::ustring> SubFolderNames(const cl::ustring& folder);

} // namespace skinadapter
