/*
 * Shows the chain of folders down to the current one, followed by its subfolders, and moves to a
 * row's folder on a double click or Enter. A move sets directory_, rebuilds the rows from it and
 * then passes the folder on to the linked file list, the label and OnChange. The linked drive box
 * can start a move as well, through DriveChanged. rows_ runs parallel to the list's items, so an
 * item index is also the index for its path, indent and picture.
 */
#include "skin/adapter/shellcontrols/TbsSkinDirectoryListBox.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "skin/adapter/model/files/DialogPaths.h"
#include "skin/adapter/shell/FilePathRoutines.h"
#include "skin/adapter/shell/ShownFolder.h"
#include "skin/adapter/shellcontrols/FolderGlyphs.h"
#include "skin/adapter/shellcontrols/TbsSkinDriveComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinFileListBox.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"

#include <windows.h>

#include <algorithm>

namespace skinadapter {

namespace {

// Compares as text so that c and C count as the same drive.
bool SameLetter(char16_t a, char16_t b) {
    return cl::AnsiSameText(cl::ustring(1, a), cl::ustring(1, b));
}

} // namespace

std::vector<cl::ustring> SubFolderNames(const cl::ustring& folder) {
    std::vector<cl::ustring> names;
    ForEachFolderEntry(folder, u"*.*", [&names](const cl::ustring& name, std::uint32_t attributes) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && name != u"." && name != u"..") names.push_back(name);
    });
    // The sort is stable: names that compare equal keep the order in which they were found.
    std::stable_sort(names.begin(), names.end(),
                     [](const cl::ustring& a, const cl::ustring& b) { return cl::AnsiCompareText(a, b) < 0; });
    return names;
}

TbsSkinDirectoryListBox::TbsSkinDirectoryListBox(cl::TComponent* owner) : TbsSkinListBox(owner) {
    directory_ = cl::GetCurrentDir();
    // The text starts two pixels right of the picture: a glyph indent of 10 puts it at 10 + 16 + 2
    // = 28.
    ItemIndent = [this](int index) { return GlyphIndent(index) + kFolderGlyphWidth + 2; };
    OnDrawItemGlyph = [this](int index, cl::TCanvas& canvas, const skincontrols::ListItemFace& face) {
        DrawGlyph(index, canvas, face);
    };
    ListBox().OnDblClick = [this](cl::TObject*) { OpenCurrent(); };
    ListBox().OnKeyPress = [this](cl::TObject*, char16_t& key) {
        if (key == u'\r') OpenCurrent();
    };
}

// Going through the setters withdraws the free notifications and clears the file list's link back,
// so the linked controls are not left holding this one through them.
TbsSkinDirectoryListBox::~TbsSkinDirectoryListBox() {
    SetFileList(nullptr);
    SetDirLabel(nullptr);
    SetDriveCombo(nullptr);
}

char16_t TbsSkinDirectoryListBox::Drive() const noexcept {
    return FolderDrive(directory_);
}

void TbsSkinDirectoryListBox::SetDirectory(const cl::ustring& value) {
    // An empty or unchanged folder causes no rebuild and no OnChange.
    if (value.empty() || cl::AnsiSameText(value, directory_)) return;
    const cl::ustring folder = EnteredFolder(directory_, value);
    const char16_t oldDrive = Drive();
    // Set before the drive box is told, so anything that asks this list for its drive during that
    // call gets the new one.
    directory_ = folder;
    const char16_t newDrive = Drive();
    if (!SameLetter(newDrive, oldDrive) && driveCombo_) {
        // The drive box calls back DriveChanged, which must not rebuild twice.
        inSetDir_ = true;
        driveCombo_->SetDrive(newDrive);
        inSetDir_ = false;
    }
    BuildDirectoryList();
    DirectoryChanged();
}

// Moves to the root of the other drive; naming the present drive keeps the current folder.
void TbsSkinDirectoryListBox::SetDrive(char16_t value) {
    if (SameLetter(value, Drive())) return;
    SetDirectory(cl::ustring(1, value) + u":\\");
}

// Sets directory_ itself rather than through SetDirectory, which would tell the drive box about a
// change that came from it. The new root is taken only if it exists.
void TbsSkinDirectoryListBox::DriveChanged(char16_t drive) {
    if (inSetDir_ || drive == u'\0') return;
    if (SameLetter(drive, Drive())) return;
    const cl::ustring root = cl::ustring(1, drive) + u":\\";
    if (IsExistingDirectory(root)) directory_ = root;
    BuildDirectoryList();
    DirectoryChanged();
}

void TbsSkinDirectoryListBox::SetFileList(TbsSkinFileListBox* value) {
    if (fileList_ == value) return;
    if (fileList_) {
        fileList_->RemoveFreeNotification(this);
        fileList_->SetDirList(nullptr);
    }
    // Stored before the link back is made, so a call back with the same list ends at the first
    // test.
    fileList_ = value;
    if (!fileList_) return;
    fileList_->FreeNotification(this);
    fileList_->SetDirList(this);
    fileList_->SetDirectory(directory_);
}

void TbsSkinDirectoryListBox::SetDriveCombo(TbsSkinDriveComboBox* value) {
    if (driveCombo_ == value) return;
    if (driveCombo_) driveCombo_->RemoveFreeNotification(this);
    driveCombo_ = value;
    if (driveCombo_) driveCombo_->FreeNotification(this);
}

void TbsSkinDirectoryListBox::SetDirLabel(skincontrols::TbsSkinStdLabel* value) {
    if (dirLabel_ == value) return;
    if (dirLabel_) dirLabel_->RemoveFreeNotification(this);
    dirLabel_ = value;
    if (!dirLabel_) return;
    dirLabel_->FreeNotification(this);
    UpdateDirLabel();
}

// A linked control being removed is only forgotten here; nothing is called on it, since it is
// already going.
void TbsSkinDirectoryListBox::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinListBox::Notification(component, operation);
    if (operation != cl::TOperation::opRemove) return;
    if (component == fileList_) fileList_ = nullptr;
    if (component == driveCombo_) driveCombo_ = nullptr;
    if (component == dirLabel_) dirLabel_ = nullptr;
}

void TbsSkinDirectoryListBox::CreateHandleDone() {
    TbsSkinListBox::CreateHandleDone();
    // Builds made before the window existed filled rows_ but not the list's items, so the list is
    // filled now.
    BuildDirectoryList();
}

void TbsSkinDirectoryListBox::Update() {
    BuildDirectoryList();
}

void TbsSkinDirectoryListBox::BuildDirectoryList() {
    rows_ = FolderChainItems(directory_);
    // The chain comes first and ends with the current folder, so its last index is the current
    // row; the subfolders follow it.
    currentIndex_ = static_cast<int>(rows_.size()) - 1;
    for (const cl::ustring& name : SubFolderNames(directory_)) rows_.push_back({name, FolderItemKind::Closed});
    // rows_ is complete even without a window; only the visible items wait for one.
    if (!ListBox().HandleAllocated()) return;
    cl::TItemStrings& items = Items();
    items.Clear();
    for (const FolderListItem& row : rows_) items.Add(row.Text);
    // Selected last, once the row exists in the refilled list.
    SetItemIndex(currentIndex_);
}

// OnChange comes last, after the file list and label show the new folder. A handler may free this
// control, so nothing here or in the callers touches a member afterwards.
void TbsSkinDirectoryListBox::DirectoryChanged() {
    if (fileList_) fileList_->SetDirectory(directory_);
    UpdateDirLabel();
    cl::CallOutLast(OnChange, this);
}

void TbsSkinDirectoryListBox::UpdateDirLabel() {
    if (!dirLabel_) return;
    // A one-pixel bitmap serves only to give a canvas on which text can be measured in the label's
    // font.
    cl::TBitmap measure;
    measure.SetSize(1, 1);
    measure.Canvas().SetFont(dirLabel_->Font());
    // An auto-sized label's width follows its caption and so sets no limit; the list's own width
    // is used instead.
    const int room = dirLabel_->AutoSize() ? Width() : dirLabel_->Width();
    dirLabel_->SetCaption(
        ShortenPathForWidth(directory_, room, [&](cl::ustring_view text) { return measure.Canvas().TextWidth(text); }));
}

cl::ustring TbsSkinDirectoryListBox::GetItemPath(int index) const {
    return FolderItemPath(directory_, rows_, index);
}

void TbsSkinDirectoryListBox::OpenCurrent() {
    const int index = ListBox().ItemIndex();
    // Without a selection the index is -1 and nothing is opened.
    if (index >= 0) SetDirectory(GetItemPath(index));
}

// Chain rows step in by 4 pixels each, while the subfolders share one indent. With a
// BackslashCount of 2 they stand at 4 * 2 + 6 = 14, one step right of chain row 2 at 4 * 2 + 2 =
// 10.
int TbsSkinDirectoryListBox::GlyphIndent(int index) const noexcept {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return 0;
    if (rows_[static_cast<std::size_t>(index)].Kind == FolderItemKind::Closed)
        return 4 * BackslashCount(directory_) + 6;
    return 4 * index + 2;
}

void TbsSkinDirectoryListBox::DrawGlyph(int index, cl::TCanvas& canvas, const skincontrols::ListItemFace& face) const {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    // Centres the picture in the row: a height of 19 leaves 2 pixels above it.
    const int top = (face.Size.cy - kFolderGlyphHeight) / 2;
    DrawFolderGlyph(canvas, rows_[static_cast<std::size_t>(index)].Kind, GlyphIndent(index), top);
}

} // namespace skinadapter
