/*
 * Keeps three things in step: the entries, the platform drive type behind each one, and the
 * current drive letter. BuildDriveList fills the entries and types_ together once there is a
 * window, and the drawing code uses types_ to pick each picture. A pick in the list, a call from
 * code and the first showing all go through SetDrive, which selects the matching entry, moves the
 * linked folder list and then fires OnDriveChange. The link to the folder list is two-way, and
 * SetDirList tells the other side of each change.
 */
#include "skin/adapter/shellcontrols/TbsSkinDriveComboBox.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/shell/FilePathRoutines.h"
#include "skin/adapter/shellcontrols/FolderGlyphs.h"
#include "skin/adapter/shellcontrols/TbsSkinDirectoryListBox.h"
#include "skin/core/bitmaps/TbsBitmap.h"

#include <windows.h>

namespace skinadapter {

namespace {

char16_t LowerLetter(char16_t c) noexcept {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

char16_t UpperLetter(char16_t c) noexcept {
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

} // namespace

cl::ustring DriveEntryText(char16_t letter, unsigned driveType, const std::function<cl::ustring(char16_t)>& label) {
    const cl::ustring head = cl::ustring(1, letter) + u":";
    // Type decides the text: a removable 'a' gives "a:" without label being called, a fixed 'c'
    // whose label is "[DATA]" gives "c: [DATA]". The empty text for other types makes
    // BuildDriveList leave the drive out.
    switch (driveType) {
    case DRIVE_REMOVABLE:
        return head;
    case DRIVE_FIXED:
    case DRIVE_REMOTE:
    case DRIVE_CDROM:
    case DRIVE_RAMDISK:
        return head + u" " + label(letter);
    default:
        return {};
    }
}

TbsSkinDriveComboBox::TbsSkinDriveComboBox(cl::TComponent* owner) : TbsSkinComboBox(owner) {
    LogicalDrives = [] { return static_cast<std::uint32_t>(::GetLogicalDrives()); };
    DriveType = [](char16_t drive) {
        return static_cast<unsigned>(::GetDriveTypeW(cl::WideText(cl::ustring(1, drive) + u":\\")));
    };
    const cl::ustring current = cl::GetCurrentDir();
    // A current folder such as "C:\Work" starts the box at that drive, in the box's letter case. A
    // network folder has no ":" in second place and leaves #0.
    drive_ = current.size() > 1 && current[1] == u':' ? Cased(current[0]) : u'\0';
    OnChange = [this](cl::TObject*) { DriveSelected(); };
    List().ItemIndent = [](int) { return kGlyphRoom; };
    List().OnDrawItemGlyph = [this](int index, cl::TCanvas& canvas, const skincontrols::ListItemFace& face) {
        if (index >= 0 && index < static_cast<int>(types_.size()))
            DrawDriveGlyph(canvas, types_[static_cast<std::size_t>(index)], 2, (face.Size.cy - kDriveGlyphSize) / 2);
    };
}

TbsSkinDriveComboBox::~TbsSkinDriveComboBox() {
    SetDirList(nullptr);
}

char16_t TbsSkinDriveComboBox::Cased(char16_t letter) const noexcept {
    return textCase_ == tcUpperCase ? UpperLetter(letter) : LowerLetter(letter);
}

void TbsSkinDriveComboBox::BuildDriveList() {
    // Without a window there is nothing to fill; CreateHandleDone calls this again.
    if (!HandleAllocated()) return;
    Items().Clear();
    types_.clear();
    const std::uint32_t drives = LogicalDrives();
    for (int i = 0; i < 26; ++i) {
        // Bit i stands for letter 'a' + i, so a mask of binary 1100 lists c and d.
        if ((drives & (1u << i)) == 0) continue;
        const char16_t letter = Cased(char16_t(u'a' + i));
        const unsigned type = DriveType(letter);
        // Only a network drive asks the network; the others read their label.
        const cl::ustring text = DriveEntryText(letter, type, [type](char16_t d) {
            return type == DRIVE_REMOTE ? NetworkDriveText(d) : VolumeLabelText(d);
        });
        // A skipped drive must enter neither list: entry i and types_[i] have to describe the same
        // drive.
        if (text.empty()) continue;
        Items().Add(text);
        types_.push_back(type);
    }
}

void TbsSkinDriveComboBox::DrawDefaultImage(skincore::TbsBitmap& target) {
    TbsSkinComboBox::DrawDefaultImage(target);
    DrawShownGlyph(target);
}

void TbsSkinDriveComboBox::DrawSkinImage(skincore::TbsBitmap& target) {
    TbsSkinComboBox::DrawSkinImage(target);
    DrawShownGlyph(target);
}

void TbsSkinDriveComboBox::DrawShownGlyph(skincore::TbsBitmap& target) {
    const int shown = ShownIndex();
    const cl::TRect item = ItemRect();
    if (ToolButtonStyle() || shown < 0 || shown >= static_cast<int>(types_.size())) return;
    // The picture needs room for itself and a little text: a width of 26 or less (22 + 4) shows no
    // picture.
    if (item.Width() <= kGlyphRoom + 4 || item.Height() <= 2) return;
    const cl::TPoint at = OpenGlyphRoom(target.Canvas(), item, kGlyphRoom);
    DrawDriveGlyph(target.Canvas(), types_[static_cast<std::size_t>(shown)], at.X + 2,
                   at.Y + (item.Height() - kDriveGlyphSize) / 2);
}

void TbsSkinDriveComboBox::CreateHandleDone() {
    TbsSkinComboBox::CreateHandleDone();
    BuildDriveList();
    const char16_t drive = drive_;
    // With drive_ cleared, SetDrive does not take a real letter for the one already set, so the
    // new entries get their selection and the folder list is told.
    drive_ = u'\0';
    SetDrive(drive);
}

void TbsSkinDriveComboBox::DriveSelected() {
    const int index = ItemIndex();
    // The first character is the drive letter, since DriveEntryText starts its text with it and
    // empty texts are not added.
    if (index >= 0) SetDrive(Items().Get(index)[0]);
}

void TbsSkinDriveComboBox::SetDrive(char16_t value) {
    // An entry is selected and shown already.
    const bool selected = HandleAllocated() && ItemIndex() >= 0 && Text() == Items().Get(ItemIndex());
    // Letter case is ignored here. Without a window or a shown entry the same drive still goes
    // through, so the linked list and OnDriveChange hear of it.
    if (selected && LowerLetter(value) == LowerLetter(drive_)) return;
    drive_ = value == u'\0' ? u'\0' : Cased(value);
    if (HandleAllocated()) {
        int found = -1;
        // #0, or a drive without an entry, leaves found at -1, which clears the selection while
        // drive_ keeps the value.
        for (int i = 0; drive_ != u'\0' && i < Items().Count() && found < 0; ++i) {
            const cl::ustring text = Items().Get(i);
            if (text.size() > 1 && text[1] == u':' && LowerLetter(text[0]) == LowerLetter(drive_)) found = i;
        }
        const bool shown = found == ItemIndex() && (found < 0 || Text() == Items().Get(found));
        if (!shown) {
            // Selecting fires OnChange, which lands here again with the same drive.
            SetItemIndex(found);
        }
    }
    if (dirList_) dirList_->DriveChanged(drive_);
    cl::CallOutLast(OnDriveChange, this);
}

void TbsSkinDriveComboBox::SetTextCase(TTextCase value) {
    if (value == textCase_) return;
    textCase_ = value;
    BuildDriveList();
    const char16_t drive = drive_;
    drive_ = u'\0';
    SetDrive(drive);
}

void TbsSkinDriveComboBox::SetDirList(TbsSkinDirectoryListBox* value) {
    if (dirList_ == value) return;
    if (dirList_) {
        dirList_->RemoveFreeNotification(this);
        dirList_->SetDriveCombo(nullptr);
    }
    // Set before the other side is told, so that a call back with the same list ends at the first
    // check.
    dirList_ = value;
    if (!dirList_) return;
    dirList_->FreeNotification(this);
    dirList_->SetDriveCombo(this);
}

void TbsSkinDriveComboBox::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinComboBox::Notification(component, operation);
    if (operation == cl::TOperation::opRemove && component == dirList_) dirList_ = nullptr;
}

} // namespace skinadapter
