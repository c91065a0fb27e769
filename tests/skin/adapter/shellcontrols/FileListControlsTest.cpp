// The drive box, folder list and file list in a window under Wine, in
// temporary folders: a root and nested folders with their rows and paths,
// files with "[name]" folder entries, typed text that sets the mask or
// switches it to a hidden file, the chain drive box -> folder list -> file
// list -> edit box and label, names beyond the code page (Polish, Greek,
// Japanese) whole along it, and pictures in the program's four skins.
#include "skin/adapter/shellcontrols/TbsSkinDirectoryListBox.h"
#include "skin/adapter/shellcontrols/TbsSkinDriveComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinFileListBox.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/text/Utf8.h"
#include "skin/adapter/shellcontrols/TbsSkinFilterComboBox.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "tests/skin/adapter/shell/TempFolderTree.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include <windows.h>

#include <string>
#include <vector>

using cl::ustring;
using namespace skinadapter;

namespace {

// Copies the texts in list order, so one comparison of vectors checks the number, the spelling and
// the order of the rows together; an empty list gives an empty vector.
std::vector<ustring> ItemsOf(cl::TItemStrings& items) {
    std::vector<ustring> texts;
    for (int i = 0; i < items.Count(); ++i) texts.push_back(items.Get(i));
    return texts;
}

// Builds the controls side by side on one shown form, with three files and two sub-folders to
// list. Nothing is linked here: each test connects the controls it needs. The form is the owner
// passed to each control as well as its parent, so the fixture deletes none of them through its
// plain pointers, and a test that deletes one early does so to see the links to it cleared.
class FileListControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        drives = new TbsSkinDriveComboBox(form.get());
        // Only drive c, so no test ever asks about another drive.
        drives->LogicalDrives = [] { return 1u << 2; };
        drives->SetParent(form.get());
        drives->SetBounds(10, 10, 200, 22);
        folders = new TbsSkinDirectoryListBox(form.get());
        folders->SetParent(form.get());
        folders->SetBounds(10, 40, 200, 180);
        files = new TbsSkinFileListBox(form.get());
        files->SetParent(form.get());
        files->SetBounds(220, 40, 170, 180);
        edit = new cl::TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(220, 10, 170, 22);
        label = new skincontrols::TbsSkinStdLabel(form.get());
        label->SetParent(form.get());
        label->SetBounds(10, 228, 120, 16);
        form->Show();
        // The three lists have their windows before a test fills them or asks for their rows.
        drives->HandleNeeded();
        folders->HandleNeeded();
        files->HandleNeeded();
        // The folders come before the files: File makes no parent folders and returns quietly when
        // it cannot open its file, so in the other order the files would simply be missing. "wave
        // b" is made before "Wave a" so that a sorted list differs from the order of creation.
        tree.Folder(u"data\\survey\\wave b");
        tree.Folder(u"data\\survey\\Wave a");
        tree.File(u"data\\survey\\one.sav");
        tree.File(u"data\\survey\\two.txt");
        // An ordinary file without the hidden attribute: it is hidden only in the sense that a
        // mask such as *.sav leaves it out.
        tree.File(u"data\\survey\\hidden.dat");
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 250)};
    shelltest::TempFolderTree tree{u"file lists"};
    TbsSkinDriveComboBox* drives = nullptr;
    TbsSkinDirectoryListBox* folders = nullptr;
    TbsSkinFileListBox* files = nullptr;
    cl::TEdit* edit = nullptr;
    skincontrols::TbsSkinStdLabel* label = nullptr;
};

TEST_F(FileListControlsTest, RootListsOneCurrentRowThenItsSubFolders) {
    folders->SetDirectory(u"C:\\");
    const std::vector<ustring> rows = ItemsOf(folders->Items());
    // The checks below read rows[0], so an empty list has to stop the test here.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], u"C:\\");
    EXPECT_EQ(folders->CurrentIndex(), 0);
    EXPECT_EQ(folders->ListBox().ItemIndex(), 0);
    // What lies in the root of drive C differs between machines, so the expected number is counted
    // on the spot: a root with three sub-folders gives four rows, the root's own and one for each
    // of them.
    EXPECT_EQ(rows.size(), 1 + SubFolderNames(u"C:\\").size());
}

TEST_F(FileListControlsTest, NestedFolderOpensItsParentsAndSortsItsSubFolders) {
    const ustring survey = tree.Path(u"data\\survey");
    folders->SetDirectory(survey);
    const std::vector<ustring> rows = ItemsOf(folders->Items());
    // The least the test can work with is the parent, the current folder and two sub-folders; the
    // folders above "data" add rows of their own, which is why the current row is asked for and
    // not assumed.
    ASSERT_GE(rows.size(), 4u);
    const int current = folders->CurrentIndex();
    EXPECT_EQ(rows[current], u"survey");
    EXPECT_EQ(rows[current - 1], u"data");
    // All rows after the current one are compared, so a file or a folder from elsewhere listed
    // below the sub-folders would fail here too.
    EXPECT_EQ(std::vector<ustring>(rows.begin() + current + 1, rows.end()),
              (std::vector<ustring>{u"Wave a", u"wave b"}));
    EXPECT_EQ(folders->ListBox().ItemIndex(), current);
    // A row holds only a folder's name; its path has to come from its place in the list. One row
    // up is the parent, two rows down is the second sub-folder.
    EXPECT_TRUE(cl::AnsiSameText(folders->GetItemPath(current - 1), tree.Path(u"data")));
    EXPECT_TRUE(cl::AnsiSameText(folders->GetItemPath(current + 2), survey + u"\\wave b"));
    // A relative folder goes from the current one, a missing one raises.
    folders->SetDirectory(u"wave b");
    EXPECT_TRUE(cl::AnsiSameText(folders->Directory(), survey + u"\\wave b"));
    EXPECT_THROW(folders->SetDirectory(survey + u"\\missing"), cl::EInOutError);
}

TEST_F(FileListControlsTest, FileListShowsFilesAndBracketedFoldersByKindAndMask) {
    files->SetDirectory(tree.Path(u"data\\survey"));
    // No kind has been set yet: by default the list shows files and leaves the folders out.
    EXPECT_EQ(ItemsOf(files->Items()), (std::vector<ustring>{u"hidden.dat", u"one.sav", u"two.txt"}));
    files->SetFileType({bsftNormal, bsftDirectory});
    // The expected order fits the texts with their brackets: "[..]" stands before "[.]" because at
    // the third character a full stop sorts before a closing bracket.
    EXPECT_EQ(ItemsOf(files->Items()),
              (std::vector<ustring>{u"[..]", u"[.]", u"[Wave a]", u"[wave b]", u"hidden.dat", u"one.sav", u"two.txt"}));
    files->SetFileType({bsftDirectory});
    EXPECT_EQ(ItemsOf(files->Items()), (std::vector<ustring>{u"[..]", u"[.]", u"[Wave a]", u"[wave b]"}));
    // Back to files alone, so that only the mask decides what is listed. A semicolon joins two
    // masks, and a file is shown when it fits either; hidden.dat fits neither.
    files->SetFileType({bsftNormal});
    files->SetMask(u"*.sav;*.txt");
    EXPECT_EQ(ItemsOf(files->Items()), (std::vector<ustring>{u"one.sav", u"two.txt"}));
}

TEST_F(FileListControlsTest, TypedWildCardSetsTheMaskAndAHiddenFileSwitchesIt) {
    files->SetDirectory(tree.Path(u"data\\survey"));
    files->SetFileEdit(edit);
    // With no file selected the edit box shows the mask, and it does so as soon as it is linked.
    EXPECT_EQ(edit->Text(), u"*.*");
    files->ApplyFilePath(u"*.sav");
    EXPECT_EQ(files->Mask(), u"*.sav");
    EXPECT_EQ(ItemsOf(files->Items()), (std::vector<ustring>{u"one.sav"}));
    EXPECT_TRUE(cl::AnsiSameText(files->Directory(), tree.Path(u"data\\survey")));
    // The mask is still *.sav, which would keep this file out of the list. The file's own name
    // becomes the mask, so the file is listed and can be selected.
    files->ApplyFilePath(u"hidden.dat");
    EXPECT_EQ(files->Mask(), u"hidden.dat");
    EXPECT_TRUE(cl::AnsiSameText(files->SelectedFilePath(), tree.Path(u"data\\survey\\hidden.dat")));
    EXPECT_EQ(edit->Text(), u"hidden.dat");
    // A folder typed in brackets is entered, the mask kept.
    files->ApplyFilePath(u"[Wave a]");
    EXPECT_TRUE(cl::AnsiSameText(files->Directory(), tree.Path(u"data\\survey\\Wave a")));
}

TEST_F(FileListControlsTest, FilterBoxGivesItsSelectedMaskToTheFileList) {
    auto* filter = new TbsSkinFilterComboBox(form.get());
    filter->SetParent(form.get());
    filter->SetBounds(10, 250, 200, 22);
    filter->HandleNeeded();
    files->SetDirectory(tree.Path(u"data\\survey"));
    // The link is made before the filter is set, so the first mask has a list to go to.
    filter->SetFileList(files);
    // The text alternates a name and its mask, parted by bars. The first pair is selected without
    // a further call, which gives *.sav.
    filter->SetFilter(u"Data files|*.sav|Text files|*.txt|Everything|*.sav;*.txt;*.dat");
    EXPECT_EQ(files->Mask(), u"*.sav");
    EXPECT_EQ(ItemsOf(files->Items()), (std::vector<ustring>{u"one.sav"}));
    // The index counts pairs and not the parts between the bars: 1 is "Text files" with *.txt.
    filter->SetItemIndex(1);
    EXPECT_EQ(ItemsOf(files->Items()), (std::vector<ustring>{u"two.txt"}));
    EXPECT_EQ(files->FilterCombo(), filter);
    // The filter box goes while the file list lives on, so the list has to forget it or would keep
    // a pointer to a freed control.
    delete filter;
    EXPECT_EQ(files->FilterCombo(), nullptr);
}

TEST_F(FileListControlsTest, ChainCarriesAFolderFromListToFilesEditAndLabel) {
    // The links are made first, so that the single SetDirectory below has to reach every control.
    drives->SetDirList(folders);
    folders->SetFileList(files);
    folders->SetDirLabel(label);
    files->SetFileEdit(edit);
    int changes = 0;
    folders->OnChange = [&](cl::TObject*) { ++changes; };
    folders->SetDirectory(tree.Path(u"data\\survey"));
    // The drive box and the file list move along with the folder list, yet that must not come back
    // to it as a second change.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(cl::AnsiSameText(files->Directory(), tree.Path(u"data\\survey")));
    // This rests on the temporary folder being on drive C, the only drive the fixture reports;
    // hence also the single entry at index 0.
    EXPECT_EQ(drives->Drive(), u'c');
    EXPECT_EQ(ItemsOf(drives->Items()).size(), 1u);
    EXPECT_EQ(drives->ItemIndex(), 0);
    // What follows the letter and colon depends on the machine's drive, so only these two
    // characters are compared.
    EXPECT_EQ(drives->Text().substr(0, 2), u"c:");
    // The label holds the folder shortened to its width, the name kept.
    EXPECT_NE(label->Caption(), folders->Directory());
    EXPECT_NE(label->Caption().find(u"survey"), ustring::npos);
    // Opening a sub-folder row moves the file list.
    folders->ListBox().SetItemIndex(folders->CurrentIndex() + 1);
    // The row chosen is the first below the current one, "Wave a". The count of 2 below shows that
    // choosing the row and opening it make one call between them.
    folders->OpenCurrent();
    EXPECT_TRUE(cl::AnsiSameText(files->Directory(), tree.Path(u"data\\survey\\Wave a")));
    EXPECT_EQ(changes, 2);
    // Typing a folder into the file list's edit moves the folder list too.
    files->ApplyFilePath(tree.Path(u"data"));
    EXPECT_TRUE(cl::AnsiSameText(folders->Directory(), tree.Path(u"data")));
    // As with the filter box, a control that goes first must leave no pointer to itself in the
    // folder list.
    delete files;
    EXPECT_EQ(folders->FileList(), nullptr);
}

// Names the system's code page cannot spell travel whole through the chain:
// listed, entered, typed and returned.
TEST_F(FileListControlsTest, NamesBeyondTheCodePageAreListedEnteredAndReturnedWhole) {
    // A code page of one byte per character has no room for all three scripts, so on such a system
    // at least one name is beyond it.
    const ustring polish = u"Łódź żółw";
    const ustring greek = u"Αθήνα";
    const ustring japanese = u"東京";
    for (const ustring& name : {polish, greek, japanese}) tree.Folder(u"world\\" + name);
    tree.File(u"world\\" + japanese + u"\\データ.sav");
    tree.File(u"world\\" + japanese + u"\\ankieta ęą.sav");
    folders->SetFileList(files);
    folders->SetDirLabel(label);
    files->SetFileEdit(edit);
    folders->SetDirectory(tree.Path(u"world"));
    const std::vector<ustring> rows = ItemsOf(folders->Items());
    const int current = folders->CurrentIndex();
    // How the three scripts sort against each other is left open: a set compares the names without
    // their order.
    const std::set<ustring> subFolders(rows.begin() + current + 1, rows.end());
    EXPECT_EQ(subFolders, (std::set<ustring>{polish, greek, japanese}));
    for (int i = current + 1; i < static_cast<int>(rows.size()); ++i)
        EXPECT_EQ(folders->GetItemPath(i), folders->Directory() + u"\\" + rows[i]) << cl::Utf8Encode(rows[i]);

    // A bare name is taken from the current folder, so this enters the folder below "world".
    folders->SetDirectory(japanese);
    EXPECT_TRUE(cl::AnsiSameText(folders->Directory(), tree.Path(u"world\\" + japanese)));
    EXPECT_EQ(folders->Items().Get(folders->CurrentIndex()), japanese);
    EXPECT_TRUE(cl::AnsiSameText(files->Directory(), folders->Directory()));
    EXPECT_EQ(ItemsOf(files->Items()), (std::vector<ustring>{u"ankieta ęą.sav", u"データ.sav"}));
    EXPECT_NE(label->Caption().find(japanese), ustring::npos) << cl::Utf8Encode(label->Caption());
    files->ApplyFilePath(u"データ.sav");
    EXPECT_EQ(edit->Text(), u"データ.sav");
    // The edit box shows the name alone, while FileName gives the whole path.
    EXPECT_EQ(files->FileName(), folders->Directory() + u"\\データ.sav");
    files->ApplyFilePath(tree.Path(u"world\\" + greek));
    EXPECT_TRUE(cl::AnsiSameText(folders->Directory(), tree.Path(u"world\\" + greek)));
}

// Several files chosen by the keyboard alone, then one dropped again with a
// Ctrl+click: the edit box shows the focused entry only while it is selected.
TEST_F(FileListControlsTest, MultiSelectTakesSeveralFilesByKeysAndDropsOneByCtrlClick) {
    files->SetDirectory(tree.Path(u"data\\survey"));
    files->SetFileEdit(edit);
    files->SetMultiSelect(true);
    ASSERT_TRUE(files->MultiSelect());
    // The keys and the click below count on exactly these three rows in this order, still there
    // after the switch to multiple selection.
    ASSERT_EQ(ItemsOf(files->Items()), (std::vector<ustring>{u"hidden.dat", u"one.sav", u"two.txt"}));
    files->ListBox().SetFocus();
    // Home puts the focus and the starting point of the selection on the first row. Injected input
    // arrives through the message queue, so its effect is waited for.
    testing_support::InjectKey(VK_HOME);
    EXPECT_TRUE(wintest::PumpUntil([&] { return edit->Text() == u"hidden.dat"; }, 2000))
        << cl::Utf8Encode(edit->Text());
    const auto withShift = [](WORD key) { EXPECT_TRUE(testing_support::KeysTaken({VK_SHIFT, key})); };
    // Shift+End extends the selection from the first row to the last, which takes all three files
    // and moves the focus to two.txt, the name the edit box then shows.
    withShift(VK_END);
    EXPECT_TRUE(wintest::PumpUntil([&] { return files->SelectedFilePaths().size() == 3; }, 2000));
    EXPECT_EQ(edit->Text(), u"two.txt");
    EXPECT_TRUE(cl::AnsiSameText(files->FileName(), tree.Path(u"data\\survey\\two.txt")));
    const auto shot = testing_support::ScreenCapture::FromWindow(form->Handle());
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("dialogs", "file_list_box_multiselect.png")));
    // Ctrl+click on the last entry drops it; the others stay.
    const cl::TRect row = files->ListBox().ItemRect(2);
    // A point inside the third row, ten pixels from its left edge and halfway down, turned into
    // screen coordinates for the injected mouse.
    const cl::TPoint at = files->ListBox().ClientToScreen({row.Left + 10, (row.Top + row.Bottom) / 2});
    INPUT ctrl{};
    // Ctrl is sent as a key press of its own and stays down over both mouse events; without it the
    // click would select the row alone instead of dropping it.
    ctrl.type = INPUT_KEYBOARD;
    ctrl.ki.wVk = VK_CONTROL;
    ::SendInput(1, &ctrl, sizeof ctrl);
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
    // Ctrl is let go only after the button, and it must be let go: a key left down would change
    // the meaning of later input.
    ctrl.ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(1, &ctrl, sizeof ctrl);
    EXPECT_TRUE(wintest::PumpUntil([&] { return files->SelectedFilePaths().size() == 2; }, 2000));
    // The focus stays on the dropped row, which is no longer selected. So the edit box goes back
    // to the mask and FileName is empty, although two files are still selected.
    EXPECT_TRUE(wintest::PumpUntil([&] { return edit->Text() == u"*.*"; }, 2000)) << cl::Utf8Encode(edit->Text());
    EXPECT_EQ(files->FileName(), u"");
    // A name typed in the edit box selects that file alone.
    files->ApplyFilePath(u"one.sav");
    const std::vector<ustring> chosen = files->SelectedFilePaths();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(cl::AnsiSameText(chosen[0], tree.Path(u"data\\survey\\one.sav")));
}

TEST_F(FileListControlsTest, DriveEntriesFollowTheLetterCaseAndTheDriveType) {
    // Stands in for the volume's label, so the expected texts do not depend on real drives. Inside
    // this test the name hides the fixture's label control.
    const auto label = [](char16_t d) { return ustring(u"[") + d + u"]"; };
    EXPECT_EQ(DriveEntryText(u'c', DRIVE_FIXED, label), u"c: [c]");
    // A removable drive shows its letter alone, without a label, and an unknown type gives an
    // empty text.
    EXPECT_EQ(DriveEntryText(u'a', DRIVE_REMOVABLE, label), u"a:");
    EXPECT_EQ(DriveEntryText(u'n', DRIVE_REMOTE, label), u"n: [n]");
    EXPECT_EQ(DriveEntryText(u'x', DRIVE_UNKNOWN, label), u"");
    // The letter is given back in the box's own letter case, not as it was passed: C comes back as
    // c until the case is set to upper.
    drives->SetDrive(u'C');
    EXPECT_EQ(drives->Drive(), u'c');
    drives->SetTextCase(tcUpperCase);
    EXPECT_EQ(drives->Drive(), u'C');
    EXPECT_EQ(drives->Text().substr(0, 2), u"C:");
}

TEST_F(FileListControlsTest, EachKindOfDriveShowsItsOwnPicture) {
    // A floppy, a hard disk, a network drive, a compact disc and a RAM disk.
    const std::vector<std::pair<char16_t, unsigned>> kinds{
        {u'a', DRIVE_REMOVABLE}, {u'c', DRIVE_FIXED}, {u'd', DRIVE_CDROM}, {u'n', DRIVE_REMOTE}, {u'r', DRIVE_RAMDISK}};
    // One bit for each letter, counted from a: the five drives set bits 0, 2, 3, 13 and 17.
    drives->LogicalDrives = [&kinds] {
        std::uint32_t bits = 0;
        for (const auto& [letter, type] : kinds) bits |= 1u << (letter - u'a');
        return bits;
    };
    drives->DriveType = [&kinds](char16_t letter) {
        for (const auto& [l, type] : kinds)
            if (l == letter) return type;
        // The cast keeps both returns of the same type, as a lambda without a stated return type
        // requires.
        return static_cast<unsigned>(DRIVE_UNKNOWN);
    };
    // The two functions were replaced after the box was made, so the entries are built again from
    // them.
    drives->BuildDriveList();
    ASSERT_EQ(drives->EntryDriveTypes().size(), kinds.size());
    drives->SetDrive(u'c');
    drives->DropDown();
    // The rows as the open list paints them, not as the screen shows that
    // area: what lies under the list there (the folder list of the working
    // folder, as deep as the checkout) must not stand in for its rows.
    const HWND list = drives->List().ListBox().Handle();
    const auto shot = testing_support::RenderControl(drives->List().ListBox());
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin/adapter/dialogs", "drive_kinds.png")));
    // Equal pictures fall together in a set, so it reaches five members only when no two rows look
    // alike.
    std::set<std::vector<std::uint32_t>> pictures;
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        RECT row{};
        ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&row));
        std::vector<std::uint32_t> pixels;
        // Only the sixteen columns from 2 to 17 are taken: the drive letters in the rest of the
        // row would make the rows differ even with equal pictures. The mask drops the top byte, so
        // only the colour is compared.
        for (int y = row.top; y < row.bottom; ++y)
            for (int x = 2; x < 18; ++x) pixels.push_back(shot.Pixel(x, y) & 0xFFFFFF);
        pictures.insert(pixels);
    }
    drives->CloseUp(false);
    EXPECT_EQ(pictures.size(), kinds.size()) << "five kinds, five pictures";
}

TEST_F(FileListControlsTest, PicturesInTheProgramSkins) {
    drives->SetDirList(folders);
    folders->SetFileList(files);
    folders->SetDirLabel(label);
    folders->SetDirectory(tree.Path(u"data\\survey"));
    // The linked controls keep their folder while the skins change under them, so the pictures
    // differ by skin alone. No pixels are compared here; what is checked is that each picture can
    // be saved.
    for (int skin = 0; skin < testing_support::kProgramSkins; ++skin) {
        skincore::TbsSkinData* data = &testing_support::ProgramSkin(skin);
        drives->SetSkinData(data);
        folders->SetSkinData(data);
        files->SetSkinData(data);
        label->SetSkinData(data);
        form->Repaint();
        const auto shot = wintest::CaptureWhenStill(form->Handle());
        EXPECT_TRUE(shot.SavePng(
            testing_support::ScreenshotPath("skin_adapter", "file_lists_skin" + std::to_string(skin) + ".png")));
    }
}

} // namespace
