// The skinned drive box: one entry per drive of the computer ("c: [label]",
// a network drive with its remote name), in lower or upper case, each with a
// picture of its kind of drive. Choosing an entry moves a linked folder list
// to that drive.
#pragma once

#include "skin/controls/lists/TbsSkinComboBox.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace skinadapter {

class TbsSkinDirectoryListBox;

enum class TTextCase { tcLowerCase, tcUpperCase };
using enum TTextCase;

// The platform's drive type of a drive letter (DRIVE_FIXED...).
using DriveTypeQuery = std::function<unsigned(char16_t drive)>;

// An entry's text for a drive of a platform drive type; empty for a type
// the box does not list. label gives the volume (or network) text.
cl::ustring DriveEntryText(char16_t letter, unsigned driveType, const std::function<cl::ustring(char16_t)>& label);

class TbsSkinDriveComboBox : public skincontrols::TbsSkinComboBox {
    CL_CLASS(TbsSkinDriveComboBox, skincontrols::TbsSkinComboBox)
public:
    explicit TbsSkinDriveComboBox(cl::TComponent* owner = nullptr);
    ~TbsSkinDriveComboBox() override;

    char16_t Drive() const noexcept { return drive_; }
    // Selects the drive's entry (#0: none) and moves a linked folder list.
    void SetDrive(char16_t value);
    TTextCase TextCase() const noexcept { return textCase_; }
    void SetTextCase(TTextCase value);
    TbsSkinDirectoryListBox* DirList() const noexcept { return dirList_; }
    void SetDirList(TbsSkinDirectoryListBox* value);

    // The drives (bit i: letter "a" + i) and their types; the platform's
    // by default. Set before the window is made.
    std::function<std::uint32_t()> LogicalDrives;
    DriveTypeQuery DriveType;

    void BuildDriveList();
    // The platform drive type of each entry, in entry order.
    const std::vector<unsigned>& EntryDriveTypes() const noexcept { return types_; }

    cl::TNotifyEvent OnDriveChange{u"OnDriveChange"};

    // Room a drive's picture takes before an entry's text.
    static constexpr int kGlyphRoom = 22;

protected:
    void CreateHandleDone() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void DriveSelected();
    char16_t Cased(char16_t letter) const noexcept;
    void DrawShownGlyph(skincore::TbsBitmap& target);
    std::vector<unsigned> types_;

    char16_t drive_ = u'\0';
    TTextCase textCase_ = tcLowerCase;
    TbsSkinDirectoryListBox* dirList_ = nullptr; // not owned
};

} // namespace skinadapter
