// The skinned open and save dialogs in windows under Wine, driven by real
// keys in temporary folders: typed names completed with the default
// extension, a missing file that keeps the window open, Esc, the overwrite
// question through the skinned message dialog, a typed mask, a typed full
// path, the filter index carried to the next call, Backspace, the Back list,
// New Folder names, the file type changing the typed extension, the look-in
// chain, names outside the code page, the window's least size, the first
// row's focus mark, details from the first paint, a refused rename told in
// both languages, the open verb's current folder, and pictures of both
// dialogs in the program's skins and languages.
#include "skin/adapter/filedialogs/TbsSkinOpenDialog.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/gui/stdctrls/StdControlTypes.h"
#include "classlib/gui/window/TWinControl.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/dialogs/TbsMessageForm.h"
#include "skin/adapter/dialogs/TbsSkinMessage.h"
#include "skin/adapter/filedialogs/TbsOpenDlgForm.h"
#include "skin/adapter/shell/FilePathRoutines.h"
#include "skin/adapter/shell/ShellContextMenu.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shell/ShellItems.h"
#include "skin/adapter/shellcontrols/TbsSkinFilterComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellListView.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/skins/win/ProgramSkinResources.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "tests/skin/controls/SkinHandlerStage.h"
#include "tests/support/FreeWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/HandlerTable.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/PolishUiStrings.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

using cl::ustring;
using skinadapter::TbsOpenDlgForm;
using skinadapter::TbsSkinOpenDialog;
using skinadapter::TbsSkinSaveDialog;
using testing_support::InjectKey;
using testing_support::InjectText;

namespace {

using Step = std::function<void(TbsOpenDlgForm&)>;

// A modal result other than cl::mrNone, kept apart from the OK and Cancel results. NextStep gives
// it to a dialog that is still running once the steps are used up, so the modal loop ends and the
// test goes on to its checks.
constexpr int kGaveUp = 99;
// Milliseconds between ticks, above the 10 that SetTimer takes as its least. Each step costs at
// least one tick, so a script of six steps runs for 120 ms or more, and the tick after the last
// step is the one that gives up.
constexpr UINT kStepMs = 20;

// The script being played. It is global because a timer callback gets no pointer of the caller's,
// so one script can run at a time. The steps mostly hold references to the test's local variables,
// which is why they have to be played while the test function is still in Execute.
std::vector<Step> gSteps;
// Index of the next step to play. It moves on before the step is called, so a step counts as used
// even if it closes the dialog or opens another window.
std::size_t gNext = 0;
// The dialog's window, not owned. It is set by the hook that runs before the window shows, and
// while it is null NextStep does nothing. The return of Execute does not clear it, so a test that
// pumps messages afterwards calls Script::Stop first.
TbsOpenDlgForm* gForm = nullptr;
// The id that SetTimer returned, or 0 when no timer runs. A timer without a window can be killed
// by this id alone, since the id asked for in the call is ignored.
UINT_PTR gTimer = 0;

// One step a tick while the dialog runs: a thread's timer fires only when no
// input, posted message or paint waits, so a step finds what the steps before
// it did handled. After the last one a dialog still open is closed with
// kGaveUp, so a test never hangs. A step that pumps messages itself (one
// that waits for a picture to settle) lets the timer fire inside it: that
// tick is skipped, or the later steps would run before the step is done and
// its picture would show their state.
void CALLBACK NextStep(HWND, UINT, UINT_PTR, DWORD) {
    static bool inStep = false;
    if (!gForm || inStep) return;
    if (gNext < gSteps.size()) {
        // The step is copied out of the vector, so the callable that runs does not depend on
        // gSteps while it works.
        const Step step = gSteps[gNext++];
        inStep = true;
        step(*gForm);
        inStep = false;
        return;
    }
    // A result that is already set is left alone: the window is closing with it, and kGaveUp would
    // replace the answer the test is about to check.
    if (gForm->ModalResult() == cl::mrNone) gForm->SetModalResult(kGaveUp);
}

// Plays the steps through the dialog's modal run.
class Script {
public:
    // Stores the steps and hooks the dialog, but starts nothing yet: the timer begins when Execute
    // calls the hook. So a Script is made before Execute and has to live until it returns. Making
    // a second one while the first is alive replaces the steps and the hook, which is how some
    // tests run a dialog twice.
    explicit Script(std::vector<Step> steps) {
        gSteps = std::move(steps);
        gNext = 0;
        // The hook is a static member shared by the dialogs, the save dialog included, so one
        // assignment serves both kinds. The window is brought to the foreground because real keys
        // and clicks go to the foreground window.
        TbsSkinOpenDialog::OnBeforeShowModal = [](TbsOpenDlgForm& form) {
            gForm = &form;
            ::SetForegroundWindow(form.Handle());
            // With no window given, the timer belongs to the thread, and its callback is called
            // from whichever message loop the thread is in. That is why steps keep coming while a
            // message dialog or a popup menu runs its own loop above the dialog.
            gTimer = ::SetTimer(nullptr, 0, kStepMs, NextStep);
        };
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    // Stopping in the destructor ends the script on any way out of the test, a failed ASSERT
    // included, before the locals declared ahead of the Script and used by its steps go away.
    ~Script() { Stop(); }
    // Static, so that the fixture's TearDown and the tests can call it without a Script at hand.
    // It may be called repeatedly: the id is zeroed after the kill, and clearing the hook keeps a
    // later dialog from playing old steps.
    static void Stop() {
        if (gTimer) ::KillTimer(nullptr, gTimer);
        gTimer = 0;
        gForm = nullptr;
        TbsSkinOpenDialog::OnBeforeShowModal = {};
    }
};

// Makes a step that types the text into whatever has the focus when the step is played. The text
// is captured by value, because the step outlives the argument. Nothing here sets the focus, so a
// script does that first when the focus may be elsewhere.
Step Type(ustring text) {
    return [text](TbsOpenDlgForm&) { InjectText(text); };
}
// Makes a step that sends one key to whatever window has the focus. With one key a step, a key is
// handled before the next one is sent, so Enter can open a question and the following key can
// answer it.
Step Press(WORD key) {
    return [key](TbsOpenDlgForm&) { InjectKey(key); };
}
// Makes a step that empties the name box and gives it the focus, so text typed next replaces what
// the box held instead of joining it. The text is set directly, without keys.
Step ClearName() {
    return [](TbsOpenDlgForm& form) {
        form.FileNameEdit->SetText(u"");
        form.FileNameEdit->SetFocus();
    };
}
// Makes a step that spends one tick. It is placed after input whose effect comes in stages, such
// as a key that opens or closes a window, so the following step looks at the settled state.
Step Wait() {
    return [](TbsOpenDlgForm&) {};
}

// The names in the list, sorted by character code, so a comparison does not depend on the order on
// screen. The expected vectors have to be written in that order too: a folder "sub" stands after
// "b.sav" here, though the list shows it first.
std::vector<ustring> Names(skinadapter::TbsSkinShellListView& list) {
    std::vector<ustring> names;
    for (const auto& entry : list.Entries()) names.push_back(entry.Name);
    std::sort(names.begin(), names.end());
    return names;
}

// Makes an empty file, or empties an existing one. The wide call takes names outside the code
// page. The file has zero bytes, which the size-sorting test counts on. The ASSERT leaves this
// function, not the test that called it.
void WriteFile(const ustring& name) {
    const HANDLE file = ::CreateFileW(cl::WidePath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ::CloseHandle(file);
}

// Deletes the folder and what is in it, depth first, because a folder has to be empty before it
// can be removed. A folder that does not exist fails the search and falls through to the removal,
// which then has nothing to do. Results are not checked, since this is clean-up.
void RemoveTree(const ustring& folder) {
    WIN32_FIND_DATAW data{};
    const HANDLE find = ::FindFirstFileW(cl::WidePath(folder + u"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const ustring name = cl::FromWide(data.cFileName);
            // A search for "*" also returns the folder itself and its parent. Following "." would
            // recurse without end, and following ".." would delete files beside the test's folder.
            if (name == u"." || name == u"..") continue;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(folder + u"\\" + name);
            else
                cl::DeleteFile(folder + u"\\" + name);
        } while (::FindNextFileW(find, &data));
        ::FindClose(find);
    }
    // Removed after the search handle is closed, as an open search keeps the folder in use.
    cl::RemoveDir(folder);
}

using testing_support::PolishUiStrings;

} // namespace

// Gives each test an empty folder of its own and the application, shell and message settings the
// dialogs need, and takes them down afterwards. Tests fill the folder, set up a dialog with
// Prepare, make a Script and then call Execute.
class SkinOpenDialogTest : public ::testing::Test {
protected:
    // The order matters: the application comes first, then the shell folder support, and the test
    // folder last, because the dialogs opened later rely on all three. If the folder cannot be
    // made, the ASSERT ends the set-up and the test body is not run.
    void SetUp() override {
        wintest::App();
        // The skinned message dialog shows for real; the answer queue stays for the rest.
        cl::DialogAnswerQueue::Enable(false);
        skinadapter::StartShellFolders();
        // The process id in the name keeps test processes that run side by side apart.
        const ustring base = cl::TemporaryDir() + u"zyr dialog " + cl::IntToStr(::GetCurrentProcessId());
        folder = base;
        // A folder left from an earlier run with the same process id is passed over, not reused,
        // as its files would show up in the lists compared. With id 1234 the tries are "zyr dialog
        // 1234", "zyr dialog 1234 2", "zyr dialog 1234 3" and so on.
        for (int n = 2; cl::DirectoryExists(folder); ++n) folder = base + u" " + cl::IntToStr(n);
        ASSERT_TRUE(cl::ForceDirectories(folder));
        if (folder.back() == u'\\') folder.pop_back();
    }
    // Undoes SetUp. The script is stopped first so that no tick reaches a window that has gone,
    // then the files are deleted while the shell folder support is still up, and the answer queue
    // is switched on again for other tests in the process.
    void TearDown() override {
        Script::Stop();
        RemoveTree(folder);
        skinadapter::StopShellFolders();
        cl::DialogAnswerQueue::Enable(true);
    }
    // Gives a dialog the usual set-up: program skin 2 for the window and for its controls, the
    // filter, the default extension and the test's folder to start in. A test that wants another
    // start folder or no control skin changes that after this call, or it would be overwritten.
    template <class Dialog>
    void Prepare(Dialog& dialog, const ustring& filter, const ustring& defaultExt) {
        dialog.SetSkinData(&testing_support::ProgramSkin(2));
        dialog.SetCtrlSkinData(&testing_support::ProgramSkin(2));
        dialog.Filter = filter;
        dialog.DefaultExt = defaultExt;
        dialog.InitialDir = folder;
    }
    // The full path of a name in the test's folder. The folder is kept without a trailing
    // backslash, so the one added here is the single separator; the name may itself hold a path,
    // such as "other\\x.sav".
    ustring In(const ustring& name) const { return folder + u"\\" + name; }

    // A member, so it is constructed before SetUp and destroyed after TearDown. It therefore spans
    // the start and the stop of the shell folder support and all dialogs a test makes.
    cl::OleInitializer ole;
    ustring folder;
};

TEST_F(SkinOpenDialogTest, TypedNameIsCompletedWithTheDefaultExtension) {
    WriteFile(In(u"data.sav"));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"Data files (*.sav)|*.sav", u"sav");
    // No step sets the focus, so the test also relies on the dialog opening with the focus in its
    // name box. "data" has no extension; the default "sav" makes it "data.sav", which exists, and
    // Enter closes the dialog with the full path.
    Script script({Type(u"data"), Press(VK_RETURN)});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), In(u"data.sav"));
}

TEST_F(SkinOpenDialogTest, MissingFileKeepsTheWindowOpenAndEscKeepsTheOldName) {
    WriteFile(In(u"data.sav"));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"Data files (*.sav)|*.sav", u"sav");
    dialog.SetFileName(u"previous.sav");
    bool stayedOpen = false;
    // The old name is cleared first so that "missing" stands alone in the box. Whether the dialog
    // is still open has to be noted from inside the run, two ticks after Enter: once Execute has
    // returned, the window is no longer there to ask.
    Script script({ClearName(), Type(u"missing"), Press(VK_RETURN), Wait(),
                   [&](TbsOpenDlgForm& form) { stayedOpen = form.ModalResult() == cl::mrNone; }, Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialog.FileName(), u"previous.sav");
}

TEST_F(SkinOpenDialogTest, SavingOverAnExistingFileAsksFirst) {
    struct Case {
        const char* name;
        WORD answer;
        bool returned;
    };
    const Case cases[]{{"OK overwrites", VK_RETURN, true}, {"Cancel keeps the dialog", VK_ESCAPE, false}};
    // Written once for both cases: the save dialog hands back a name and does not touch the file,
    // so it is still there for the second case.
    WriteFile(In(u"out.var"));
    for (const Case& c : cases) {
        TbsSkinSaveDialog dialog;
        Prepare(dialog, u"VAR files (*.var)|*.var", u"var");
        dialog.OverwritePrompt = true;
        bool asked = false;
        bool stayedOpen = false;
        // Enter turns "out" into the existing "out.var", so the question opens and the next steps
        // run inside its loop. In the OK case the answer closes the dialog and the steps after it
        // are not played; in the Cancel case they see the dialog still open and Esc then ends it.
        Script script({Type(u"out"), Press(VK_RETURN), Wait(),
                       [&](TbsOpenDlgForm& form) {
                           // The question is the active window over the dialog.
                           asked = ::GetActiveWindow() != form.Handle();
                       },
                       Press(c.answer), Wait(),
                       [&](TbsOpenDlgForm& form) { stayedOpen = form.ModalResult() == cl::mrNone; }, Press(VK_ESCAPE)});
        EXPECT_EQ(dialog.Execute(), c.returned) << c.name;
        EXPECT_TRUE(asked) << c.name;
        // In the OK case stayedOpen keeps its starting value, since the step that sets it does not
        // come, so it is checked for the Cancel case alone.
        if (c.returned)
            EXPECT_EQ(dialog.FileName(), In(u"out.var")) << c.name;
        else
            EXPECT_TRUE(stayedOpen) << c.name;
    }
}

TEST_F(SkinOpenDialogTest, TypedMaskFiltersTheListAndKeepsTheFileType) {
    WriteFile(In(u"a.dat"));
    WriteFile(In(u"b.sav"));
    ASSERT_TRUE(cl::CreateDir(In(u"sub")));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    std::vector<ustring> before, after;
    // Starts at a value that is no item index, so the check for 0 fails if the step that reads the
    // index does not run.
    int fileType = -1;
    // The list is read before and after the mask is entered. A mask does not close the dialog: it
    // narrows the files to "a.dat", leaves the folder "sub" in the list, and the file type box
    // stays on item 0 though its own mask is *.*.
    Script script({[&](TbsOpenDlgForm& form) { before = Names(*form.FileList); }, Type(u"*.dat"), Press(VK_RETURN),
                   Wait(),
                   [&](TbsOpenDlgForm& form) {
                       after = Names(*form.FileList);
                       fileType = form.FilterComboBox->ItemIndex();
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(before, (std::vector<ustring>{u"a.dat", u"b.sav", u"sub"}));
    EXPECT_EQ(after, (std::vector<ustring>{u"a.dat", u"sub"}));
    EXPECT_EQ(fileType, 0);
}

TEST_F(SkinOpenDialogTest, TypedFullPathReturnsThatFile) {
    ASSERT_TRUE(cl::CreateDir(In(u"other")));
    WriteFile(In(u"other\\x.sav"));
    ASSERT_TRUE(cl::CreateDir(In(u"start")));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"Data files (*.sav)|*.sav", u"sav");
    // Replaces the start folder that Prepare set. With the dialog in "start" and the file in
    // "other", the right answer cannot come from joining the folder shown with a bare name.
    dialog.InitialDir = In(u"start");
    Script script({Type(In(u"other\\x.sav")), Press(VK_RETURN)});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), In(u"other\\x.sav"));
}

TEST_F(SkinOpenDialogTest, FilterIndexIsCarriedToTheNextCall) {
    WriteFile(In(u"a.dat"));
    WriteFile(In(u"b.sav"));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"Data files (*.sav)|*.sav|Text (*.dat)|*.dat", u"");
    {
        // This Script is in a block of its own, so it is stopped before the second one is made.
        // The type is changed and the dialog cancelled: the index has to be carried over even when
        // no file is returned.
        Script script({[](TbsOpenDlgForm& form) { form.FilterComboBox->SetItemIndex(1); }, Press(VK_ESCAPE)});
        EXPECT_FALSE(dialog.Execute());
    }
    // FilterIndex counts from 1 and the box's ItemIndex from 0, so item 1, the *.dat type, comes
    // back as 2 and is shown as item 1 again in the next call.
    EXPECT_EQ(dialog.FilterIndex, 2);
    std::vector<ustring> listed;
    int shown = -1;
    Script script({[&](TbsOpenDlgForm& form) {
                       listed = Names(*form.FileList);
                       shown = form.FilterComboBox->ItemIndex();
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(listed, std::vector<ustring>{u"a.dat"});
}

TEST_F(SkinOpenDialogTest, BackspaceInTheListGoesUpAndBackWalksTheHistory) {
    // Parents come before children, as CreateDir makes one level at a time.
    for (const char16_t* sub : {u"A", u"A\\B", u"A\\B\\C"}) ASSERT_TRUE(cl::CreateDir(In(sub)));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.InitialDir = In(u"A\\B\\C");
    ustring afterBackspace;
    std::vector<ustring> afterBack;
    // The history after each move, so the test sees what Back takes out as well as where it goes.
    std::vector<std::vector<ustring>> histories;
    Script script({[](TbsOpenDlgForm& form) { form.FileList->SetFocus(); }, Press(VK_BACK), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       afterBackspace = form.FileList->Path();
                       // History now [C, B]; go on to A: [C, B, A].
                       const auto a = skinadapter::ItemIdListOfPath(In(u"A"));
                       // The move goes through the list itself, so it is entered in the history
                       // like a move by the user.
                       form.FileList->GoToFolder(a.Get());
                       histories.push_back(form.HistoryPaths());
                       // Back goes to the entry before the folder shown and takes it out of the
                       // list. From A with [C, B, A] it shows B and leaves [C, A]; the second
                       // press shows C and leaves [A]. The third finds nothing earlier than C and
                       // stays there, which is why C appears twice in the paths expected.
                       form.BackToolButtonClick();
                       afterBack.push_back(form.FileList->Path());
                       histories.push_back(form.HistoryPaths());
                       form.BackToolButtonClick();
                       afterBack.push_back(form.FileList->Path());
                       histories.push_back(form.HistoryPaths());
                       form.BackToolButtonClick();
                       afterBack.push_back(form.FileList->Path());
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(afterBackspace, In(u"A\\B"));
    const ustring a = In(u"A"), b = In(u"A\\B"), c = In(u"A\\B\\C");
    EXPECT_EQ(histories[0], (std::vector<ustring>{c, b, a}));
    EXPECT_EQ(afterBack, (std::vector<ustring>{b, c, c}));
    EXPECT_EQ(histories[1], (std::vector<ustring>{c, a}));
    EXPECT_EQ(histories[2], (std::vector<ustring>{a}));
}

TEST_F(SkinOpenDialogTest, NewFolderPressesMakeNumberedFolders) {
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    // Takes off the control skin that Prepare set, so the folder names expected are the ones the
    // dialog uses without a skin.
    dialog.SetCtrlSkinData(nullptr);
    std::vector<ustring> listed;
    Script script({[&](TbsOpenDlgForm& form) {
                       // Three presses in a row, with no tick between them. The first takes the
                       // plain name and the later ones find it used, so the numbers begin at 2:
                       // "New Folder", "New Folder(2)", "New Folder(3)".
                       for (int i = 0; i < 3; ++i) form.NewFolderToolButtonClick();
                       listed = Names(*form.FileList);
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(listed, (std::vector<ustring>{u"New Folder", u"New Folder(2)", u"New Folder(3)"}));
    EXPECT_TRUE(cl::DirectoryExists(In(u"New Folder(3)")));
}

TEST_F(SkinOpenDialogTest, ChangingTheFileTypeReplacesOnlyTheTrailingExtension) {
    struct Case {
        const char16_t* typed;
        const char16_t* shown;
    };
    // The second name holds ".txt" twice: replacing the first match would give "my.varfile.txt",
    // and replacing both "my.varfile.var". The third has no extension to replace, so the new one
    // is added.
    const Case cases[]{
        {u"report.txt", u"report.var"}, {u"my.txtfile.txt", u"my.txtfile.var"}, {u"notes", u"notes.var"}};
    for (const Case& c : cases) {
        TbsSkinSaveDialog dialog;
        Prepare(dialog, u"Text (*.txt)|*.txt|VAR files (*.var)|*.var", u"");
        ustring shown;
        Script script({[&](TbsOpenDlgForm& form) {
                           form.FileNameEdit->SetText(c.typed);
                           // Item 1 is the *.var type. The name box is read in the same step, so
                           // the change has to be made at once and not after some later message.
                           form.FilterComboBox->SetItemIndex(1);
                           shown = form.FileNameEdit->Text();
                       },
                       Press(VK_ESCAPE)});
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(SkinOpenDialogTest, LookInBoxShowsTheChainOfTheFolderAndFollowsToADriveRoot) {
    ASSERT_TRUE(cl::CreateDir(In(u"deep")));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.InitialDir = In(u"deep");
    std::vector<skinadapter::LookInEntry> deep, root;
    int deepSelected = -1, rootSelected = -1;
    // Both chains are read in one step: first for the folder the dialog opened in, then after the
    // box is told to follow the root of a drive.
    Script script({[&](TbsOpenDlgForm& form) {
                       deep = form.ShellBox->Entries();
                       deepSelected = form.ShellBox->ItemIndex();
                       // The id list is held in a local while its raw pointer is in use, because
                       // Get hands out a pointer into an object that still owns the list.
                       const auto drive = skinadapter::ItemIdListOfPath(u"C:\\");
                       form.ShellBox->FollowFolder(drive.Get());
                       root = form.ShellBox->Entries();
                       rootSelected = form.ShellBox->ItemIndex();
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    ASSERT_GE(deepSelected, 0);
    EXPECT_EQ(deep[0].Indent, 0) << "the desktop";
    EXPECT_EQ(deep[deepSelected].Caption, u"deep");
    // Going up from the folder, each entry that leads to it is one level higher, down to the drive at 2.
    int level = deep[deepSelected].Indent;
    // Walks up from the folder's own row and lowers the level at each row one step further out;
    // rows at other depths are passed over. From depth 6 it needs to meet rows at 5, 4, 3 and 2 in
    // turn. If a parent were missing from the chain, the level would stay above 2 and the next
    // check would fail.
    for (int i = deepSelected - 1; i >= 0 && level > 2; --i)
        if (deep[i].Indent == level - 1) --level;
    EXPECT_EQ(level, 2);
    ASSERT_GE(rootSelected, 0);
    EXPECT_EQ(root[rootSelected].Indent, 2);
    // Below the drive, the chain adds one row for each level. A folder at depth 6 has four rows
    // more than its drive alone, so the list for the drive root plus four has to equal the earlier
    // list. Rows left from the old chain would make the sum too large.
    EXPECT_EQ(root.size() + (deep[deepSelected].Indent - 2), deep.size()) << "the old chain is gone";
}

TEST_F(SkinOpenDialogTest, PicturesOfBothDialogsInEveryProgramSkinAndLanguage) {
    WriteFile(In(u"data.sav"));
    WriteFile(In(u"out.var"));
    ASSERT_TRUE(cl::CreateDir(In(u"sub")));
    // Goes through each program skin, both languages and both dialogs, so every skin gives four
    // pictures. The file name spells out the combination, so no picture overwrites another.
    for (int skin = 0; skin < testing_support::kProgramSkins; ++skin) {
        skincore::TbsSkinData& data = testing_support::ProgramSkin(skin);
        for (const bool inPolish : {false, true}) {
            // Held in the scope around the dialog, so a dialog made in the Polish round is
            // destroyed before the Polish texts are taken away, and the next round starts without
            // them.
            std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(data) : nullptr;
            for (const bool save : {false, true}) {
                std::unique_ptr<TbsSkinOpenDialog> dialog =
                    save ? std::make_unique<TbsSkinSaveDialog>() : std::make_unique<TbsSkinOpenDialog>();
                dialog->SetSkinData(&data);
                dialog->SetCtrlSkinData(&data);
                dialog->Filter = u"Data files (*.sav)|*.sav|All files (*.*)|*.*";
                // FilterIndex counts from 1, so 2 is "All files" and the pictures show both files
                // and the folder.
                dialog->FilterIndex = 2;
                dialog->InitialDir = folder;
                const std::string name = std::string(save ? "save" : "open") + "_dialog_" + (inPolish ? "pl" : "en") +
                                         "_skin" + std::to_string(skin) + ".png";
                // The Wait step gives the window time to paint before the picture is taken. The
                // name is captured by value, so the step holds its own copy.
                Script script({Wait(), [name](TbsOpenDlgForm& form) {
                                   testing_support::ParkPointer();
                                   form.ShellBox->DropDown();
                                   wintest::CaptureClientAsPainted(form.ShellBox->List());
                                   // The open look-in list is a window of its own and may reach
                                   // past the dialog's edge. The picture is therefore taken from
                                   // the screen, over the smallest rectangle that holds both
                                   // windows.
                                   RECT area{}, list{};
                                   ::GetWindowRect(form.Handle(), &area);
                                   ::GetWindowRect(form.ShellBox->List().Handle(), &list);
                                   ::UnionRect(&area, &area, &list);
                                   const auto shot = testing_support::ScreenCapture::FromScreen(area);
                                   EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_adapter", name)));
                                   form.ShellBox->CloseUp(false);
                                   // Ends the run from code, without a key. The result is no
                                   // longer cl::mrNone, so a late tick does not replace it with
                                   // kGaveUp.
                                   form.SetModalResult(cl::mrCancel);
                               }});
                EXPECT_FALSE(dialog->Execute());
            }
        }
    }
}

TEST_F(SkinOpenDialogTest, ALargeFolderAsksOnlyForTheRowsItDraws) {
    // Names from f1000.sav to f1999.sav: four digits throughout, so the order by name is also the
    // order by number.
    for (int i = 0; i < 1000; ++i) WriteFile(In(u"f" + cl::IntToStr(1000 + i) + u".sav"));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"Data files (*.sav)|*.sav", u"");
    // A set, so a row asked for several times counts once and the size is the number of different
    // rows. A list that read all its rows would bring it to 1000.
    std::set<int> asked;
    std::size_t askedFirst = 0;
    std::size_t askedAfterStyles = 0;
    int listed = 0;
    int selectedAfterStyles = -1;
    Script script({Wait(),
                   [&](TbsOpenDlgForm& form) {
                       listed = form.FileList->ItemCount();
                       askedFirst = asked.size();
                       // Emptied so that the second count covers the style changes alone and not
                       // the rows of the first show.
                       asked.clear();
                       // Into the report style and back to the list style,
                       // with a row selected far down.
                       form.FileList->SetItemIndex(500);
                       form.SetListStyle(cl::vsReport);
                       form.SetListStyle(cl::vsList);
                   },
                   Wait(),
                   [&](TbsOpenDlgForm& form) {
                       askedAfterStyles = asked.size();
                       selectedAfterStyles = form.FileList->ItemIndex();
                       // Takes the counting handler off before the dialog closes, so no row asked
                       // for during the closing reaches the test's set.
                       form.FileList->OnRowAsked = {};
                   },
                   Press(VK_ESCAPE)});
    // Counted from before the window first shows.
    const auto scripted = TbsSkinOpenDialog::OnBeforeShowModal;
    TbsSkinOpenDialog::OnBeforeShowModal = [&asked, scripted](TbsOpenDlgForm& form) {
        form.FileList->OnRowAsked = [&asked](int index) { asked.insert(index); };
        cl::CallOutLast(scripted, form);
    };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(listed, 1000);
    EXPECT_GT(askedFirst, 0u);
    // The limits are loose on purpose: the number of rows on screen depends on the font and the
    // window's size. What they tell apart is a screenful from the whole thousand.
    EXPECT_LT(askedFirst, 200u) << "only the rows on screen when first shown";
    EXPECT_GT(askedAfterStyles, 0u);
    EXPECT_LT(askedAfterStyles, 400u) << "only the rows on screen in each style";
    EXPECT_EQ(selectedAfterStyles, 500);
}

TEST_F(SkinOpenDialogTest, RefreshKeepsTheSelectedIndexAndColumnClicksSortThenReverse) {
    // The sizes are chosen against the names: b.sav has 0 bytes, a.sav 5000 and c.sav 3000. By
    // size the order is b, c, a, which differs from the order by name, so a sort that did nothing
    // would show.
    WriteFile(In(u"b.sav"));
    { std::ofstream(cl::Utf8Encode(In(u"a.sav")), std::ios::binary) << std::string(5000, 'x'); }
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the dialog lists the folder.
    std::ofstream(cl::Utf8Encode(In(u"c.sav")), std::ios::binary) << std::string(3000, 'x');
    ASSERT_TRUE(cl::CreateDir(In(u"sub")));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.ListViewStyle = cl::vsReport;
    int selectedAfterRefresh = -1;
    std::vector<ustring> bySize, bySizeReversed;
    // Unlike Names, this keeps the order of the list, since the order is what is being tested.
    const auto order = [](skinadapter::TbsSkinShellListView& list) {
        std::vector<ustring> names;
        for (const auto& entry : list.Entries()) names.push_back(entry.Name);
        return names;
    };
    // The list opens as sub, a.sav, b.sav, c.sav. Row 2 is selected and has to stay row 2 after
    // Refresh. Then column 1, the size, is sorted twice: the first call sorts upward with the
    // folder first, and the second turns that whole order round.
    Script script({[&](TbsOpenDlgForm& form) {
                       form.FileList->SetItemIndex(2);
                       form.FileList->Refresh();
                       selectedAfterRefresh = form.FileList->ItemIndex();
                       form.FileList->SortByColumn(1);
                       bySize = order(*form.FileList);
                       form.FileList->SortByColumn(1);
                       bySizeReversed = order(*form.FileList);
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(selectedAfterRefresh, 2);
    EXPECT_EQ(bySize, (std::vector<ustring>{u"sub", u"b.sav", u"c.sav", u"a.sav"}));
    // The second click reverses the whole order: the folder goes last.
    EXPECT_EQ(bySizeReversed, (std::vector<ustring>{u"a.sav", u"c.sav", u"b.sav", u"sub"}));
    EXPECT_EQ(dialog.ListViewStyle, cl::vsReport);
}

TEST_F(SkinOpenDialogTest, PicturesOfTheFourViewStyles) {
    WriteFile(In(u"data.sav"));
    WriteFile(In(u"out.var"));
    ASSERT_TRUE(cl::CreateDir(In(u"sub")));
    // The second part of each pair goes into the picture's file name.
    constexpr std::pair<cl::TViewStyle, const char*> kStyles[] = {
        {cl::vsIcon, "icons"}, {cl::vsSmallIcon, "small_icons"}, {cl::vsList, "list"}, {cl::vsReport, "details"}};
    for (const auto& [style, styleName] : kStyles)
        for (const bool inPolish : {false, true}) {
            skincore::TbsSkinData& data = testing_support::ProgramSkin(2);
            std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(data) : nullptr;
            TbsSkinOpenDialog dialog;
            Prepare(dialog, u"All files (*.*)|*.*", u"");
            // The style is set before Execute, so the window opens in it; no switch of style
            // happens while it runs.
            dialog.ListViewStyle = style;
            const std::string name =
                std::string("open_dialog_") + styleName + (inPolish ? "_pl" : "_en") + "_skin2.png";
            // Painting goes ahead of timer ticks, so after the Wait step the window has been
            // drawn. The pointer is then moved away, so nothing in the picture is drawn as
            // hovered.
            Script script({Wait(), [name](TbsOpenDlgForm& form) {
                               testing_support::ParkPointer();
                               const auto shot = testing_support::ScreenCapture::FromWindow(form.Handle());
                               EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_adapter", name)));
                               form.SetModalResult(cl::mrCancel);
                           }});
            EXPECT_FALSE(dialog.Execute());
        }
}

// The folder is listed in a view that needs no sizes, then a file is deleted behind the dialog's
// back, and only then does the sort ask for the sizes. The step runs these in a fixed order for
// that reason.
TEST_F(SkinOpenDialogTest, AFileDeletedAfterListingSortsWithAnUnknownSize) {
    std::ofstream(cl::Utf8Encode(In(u"big.sav")), std::ios::binary) << std::string(4000, 'x');
    std::ofstream(cl::Utf8Encode(In(u"gone.sav")), std::ios::binary) << std::string(8000, 'x');
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    std::vector<ustring> bySize;
    bool sorted = false;
    // gone.sav had 8000 bytes against 4000 for big.sav, so its true size would put it last. Coming
    // first shows that the missing file was given a value below all real sizes. The flag shows
    // that the sort returned at all.
    Script script({[&](TbsOpenDlgForm& form) {
                       cl::DeleteFile(In(u"gone.sav"));
                       form.FileList->SetStyle(cl::vsReport);
                       form.FileList->SortByColumn(1);
                       sorted = true;
                       for (const auto& entry : form.FileList->Entries()) bySize.push_back(entry.Name);
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(sorted);
    EXPECT_EQ(bySize, (std::vector<ustring>{u"gone.sav", u"big.sav"})) << "an unknown size counts as -1";
}

namespace {

// The screen point of a row of the look-in box's open list.
cl::TPoint LookInRowPoint(skinadapter::TbsSkinShellComboBox& box, int index) {
    const HWND list = box.List().ListBox().Handle();
    RECT row{};
    ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
    POINT p{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
    ::ClientToScreen(list, &p);
    return {p.x, p.y};
}

// Makes a step that clicks a point of the screen. The point is given as a function and worked out
// when the step is played, because the window has no position yet while the script is being put
// together. Press and release are queued together and handled after the step.
Step ClickAt(std::function<cl::TPoint(TbsOpenDlgForm&)> where) {
    return [where](TbsOpenDlgForm& form) {
        const cl::TPoint p = where(form);
        testing_support::InjectMouse(p, MOUSEEVENTF_LEFTDOWN);
        testing_support::InjectMouse(p, MOUSEEVENTF_LEFTUP);
    };
}

// The middle of a control in screen coordinates, which is what the mouse helper takes.
cl::TPoint CentreOf(cl::TWinControl& control) {
    return control.ClientToScreen({control.Width() / 2, control.Height() / 2});
}

// The folder on disk behind the desktop, not the desktop as the root of the shell's tree, which
// has no path of its own. The buffer starts empty, so a failed call gives an empty text that
// matches no expected path.
ustring DesktopFolderPath() {
    wchar_t path[MAX_PATH] = L"";
    ::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path);
    return cl::FromWide(path);
}

// The edit box of a label being renamed in the list; none when no rename runs.
HWND RenameBox(skinadapter::TbsSkinShellListView& list) {
    return reinterpret_cast<HWND>(::SendMessageW(list.Handle(), LVM_GETEDITCONTROL, 0, 0));
}

} // namespace

TEST_F(SkinOpenDialogTest, PickingAFolderInTheLookInBoxMovesTheListByClickAndByEnter) {
    ASSERT_TRUE(cl::CreateDir(In(u"deep")));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.InitialDir = In(u"deep");
    ustring afterClick, afterEnter;
    bool listClosed = false;
    // First by mouse: a click opens the box, the list is scrolled to its top because the row of a
    // deep folder may have pushed the desktop out of view, and row 0 is clicked. Then by keys:
    // with the list in "deep" again, Up moves to the row above, its parent, and Enter picks it.
    Script script({ClickAt([](TbsOpenDlgForm& form) { return CentreOf(*form.ShellBox); }), Wait(),
                   [](TbsOpenDlgForm& form) { form.ShellBox->List().SetTopIndex(0); },
                   ClickAt([](TbsOpenDlgForm& form) { return LookInRowPoint(*form.ShellBox, 0); }), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       listClosed = !form.ShellBox->DroppedDown();
                       afterClick = form.FileList->Path();
                       // Back in the deep folder, the keys pick its parent.
                       const auto deep = skinadapter::ItemIdListOfPath(In(u"deep"));
                       // The list was left on the desktop by the click, so it is sent back to the
                       // deep folder before the part with the keys starts. The box follows, which
                       // puts the highlight on the deep folder's row.
                       form.FileList->GoToFolder(deep.Get());
                       form.ShellBox->SetFocus();
                   },
                   [](TbsOpenDlgForm& form) {
                       // The pointer away, so it hovers over no row of the list.
                       testing_support::ParkPointer();
                       // Opened in a step after the focus was set. From here on the keys go to the
                       // open list, so Enter picks a row in it and does not confirm the dialog.
                       form.ShellBox->DropDown();
                   },
                   Press(VK_UP), Press(VK_RETURN), Wait(),
                   [&](TbsOpenDlgForm& form) { afterEnter = form.FileList->Path(); }, Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(listClosed);
    EXPECT_EQ(afterClick, DesktopFolderPath()) << "the desktop, picked by a click";
    EXPECT_EQ(afterEnter, folder) << "the deep folder's parent, picked by Enter";
}

TEST_F(SkinOpenDialogTest, ANameTypedOnTheDesktopIsTheDesktopFoldersFile) {
    TbsSkinSaveDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    // The process id makes the name unlikely to meet a file that is really on the desktop, which
    // could bring up a question. The dialog returns the name without making the file, so nothing
    // is left there.
    const ustring name = u"zyr typed " + cl::IntToStr(::GetCurrentProcessId());
    // The list is sent to the desktop as the shell knows it, the root of its tree. A bare name
    // confirmed there has to be joined to the desktop's folder on disk; with an empty default
    // extension and the *.* type nothing is added to the name.
    Script script({[](TbsOpenDlgForm& form) {
                       const auto desktop = skinadapter::DesktopItemIdList();
                       form.FileList->GoToFolder(desktop.Get());
                       form.FileNameEdit->SetFocus();
                   },
                   Type(name), Press(VK_RETURN)});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), DesktopFolderPath() + u"\\" + name);
}

TEST_F(SkinOpenDialogTest, ANameTypedInTheComputerFolderIsRefusedWithAMessage) {
    TbsSkinSaveDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.SetFileName(u"old.var");
    bool told = false, stayedOpen = false;
    // The computer folder lists the drives and has no path on disk, so a bare name has nothing to
    // be joined to. Enter therefore brings up a message; the second Enter goes to that message and
    // closes it, the dialog is found still open, and Esc ends it.
    Script script({[](TbsOpenDlgForm& form) {
                       const auto computer = skinadapter::SpecialFolderItemIdList(CSIDL_DRIVES);
                       form.FileList->GoToFolder(computer.Get());
                       form.FileNameEdit->SetText(u"");
                       form.FileNameEdit->SetFocus();
                   },
                   Type(u"out"), Press(VK_RETURN), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       told = ::GetActiveWindow() != form.Handle();
                       // The picture is taken only if another window is active, so a missing
                       // message shows up as a failed check and not as a picture of the dialog
                       // under the message's file name.
                       if (told) {
                           const auto shot = testing_support::ScreenCapture::FromWindow(::GetActiveWindow());
                           EXPECT_TRUE(shot.SavePng(
                               testing_support::ScreenshotPath("skin/adapter/dialogs", "not_in_file_system_en.png")));
                       }
                   },
                   Press(VK_RETURN), Wait(),
                   [&](TbsOpenDlgForm& form) { stayedOpen = form.ModalResult() == cl::mrNone; }, Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(told) << "a message says why";
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialog.FileName(), u"old.var");
}

TEST_F(SkinOpenDialogTest, TheWindowSizesWithinItsLeastSizeAndTheSizeCarriesOver) {
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.DialogMinWidth = 520;
    dialog.DialogMinHeight = 360;
    bool sizeable = false;
    MINMAXINFO limits{};
    // The limits are asked for in the way the system asks when a border is dragged, which avoids a
    // real drag. The structure starts zeroed, so the sizes found in it were put there by the
    // window. The new size, 700 by 480, is above both limits and is not cut back.
    Script script({[&](TbsOpenDlgForm& form) {
                       sizeable = (::GetWindowLongW(form.Handle(), GWL_STYLE) & WS_THICKFRAME) != 0;
                       ::SendMessageW(form.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
                       form.SetBounds(form.Left(), form.Top(), 700, 480);
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(sizeable);
    EXPECT_EQ(limits.ptMinTrackSize.x, 520);
    EXPECT_EQ(limits.ptMinTrackSize.y, 360);
    // The dialog was cancelled, so the size has to be kept however the call ends. The checks allow
    // a margin below 700 and 480 and so do not depend on how the size is measured.
    EXPECT_GT(dialog.DialogWidth, 600) << "the size the user gave";
    EXPECT_GT(dialog.DialogHeight, 400);
}

TEST_F(SkinOpenDialogTest, RowsAndLookInEntriesShowTheShellsPictures) {
    WriteFile(In(u"data.sav"));
    ASSERT_TRUE(cl::CreateDir(In(u"sub")));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    std::vector<int> images;
    Script script({[&](TbsOpenDlgForm& form) {
                       for (int i = 0; i < form.FileList->ItemCount(); ++i) {
                           LVITEMW item{};
                           // Only the picture index is asked for. If the message failed, the
                           // zeroed structure would give 0 for both rows, and the check that the
                           // two differ would catch it.
                           item.mask = LVIF_IMAGE;
                           item.iItem = i;
                           ::SendMessageW(form.FileList->Handle(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
                           images.push_back(item.iImage);
                       }
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    // Row 0 is the folder, since folders are listed ahead of files, and row 1 is the file. Both
    // need a valid index, and a folder may not share the picture of a data file.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_GE(images[0], 0) << "the folder's picture";
    EXPECT_GE(images[1], 0) << "the file's picture";
    EXPECT_NE(images[0], images[1]);
}

TEST_F(SkinOpenDialogTest, TheReportViewShowsTheShellsDetailColumns) {
    // The file gets some content so that there is a size worth showing in the details.
    std::ofstream(cl::Utf8Encode(In(u"data.sav")), std::ios::binary) << std::string(2048, 'x');
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.ListViewStyle = cl::vsReport;
    int columns = 0;
    std::vector<ustring> texts;
    Script script({[&](TbsOpenDlgForm& form) {
                       columns = form.FileList->ColumnCount();
                       // The texts are fetched from the control by message, cell by cell for row
                       // 0, so the test sees what the view shows and not what the list object
                       // holds. The buffer is cleared for each cell, so a cell that gives nothing
                       // is recorded as empty.
                       for (int c = 0; c < columns; ++c) {
                           wchar_t text[260] = L"";
                           LVITEMW item{};
                           item.iSubItem = c;
                           item.pszText = text;
                           item.cchTextMax = 260;
                           ::SendMessageW(form.FileList->Handle(), LVM_GETITEMTEXTW, 0,
                                          reinterpret_cast<LPARAM>(&item));
                           texts.push_back(cl::FromWide(text));
                       }
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    // At least four, because columns 0, 1 and 3 are looked at below. The size and time are only
    // checked for being there, as their wording depends on the system's settings.
    ASSERT_GE(columns, 4);
    EXPECT_EQ(texts[0], u"data.sav");
    EXPECT_FALSE(texts[1].empty()) << "the size";
    EXPECT_FALSE(texts[3].empty()) << "the time";
}

TEST_F(SkinOpenDialogTest, F2RenamesTheSelectedFileThroughTheShell) {
    WriteFile(In(u"before.sav"));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    bool editing = false;
    std::vector<ustring> listed;
    ustring shown;
    ustring typed;
    // F2 opens an edit box over the label, which is fetched and given the new name as a whole.
    // Enter then goes to that box and ends the renaming. The final Esc closes the dialog, so an
    // Enter that leaked through to the dialog would show as a result of true.
    Script script({[](TbsOpenDlgForm& form) {
                       form.FileList->SetFocus();
                       form.FileList->SetItemIndex(0);
                   },
                   Press(VK_F2), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       editing = RenameBox(*form.FileList) != nullptr;
                       ::SetWindowTextW(RenameBox(*form.FileList), L"after.sav");
                   },
                   Press(VK_RETURN), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       listed = Names(*form.FileList);
                       wchar_t text[64] = {};
                       // Reads the row through the control's own message, besides the entries in
                       // the list object, so a row still showing the old text is noticed even when
                       // the entries are right.
                       ListView_GetItemText(form.FileList->Handle(), 0, 0, text, 64);
                       shown = cl::FromWide(text);
                       typed = form.FileNameEdit->Text();
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute()) << "Enter ends the renaming, not the dialog";
    EXPECT_TRUE(editing);
    EXPECT_TRUE(cl::FileExists(In(u"after.sav")));
    EXPECT_FALSE(cl::FileExists(In(u"before.sav")));
    EXPECT_EQ(listed, std::vector<ustring>{u"after.sav"});
    // The row and the file-name box show the new name: Open would otherwise
    // look for the old one.
    EXPECT_EQ(shown, u"after.sav");
    EXPECT_EQ(typed, u"after.sav");
}

TEST_F(SkinOpenDialogTest, TheShellMenuOpensOnARightClickAndItsRenameEntryRenames) {
    WriteFile(In(u"menu.sav"));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    bool menuOpen = false, relayHeld = false, editing = false;
    Script script({[](TbsOpenDlgForm& form) {
                       form.FileList->SetFocus();
                       form.FileList->SetItemIndex(0);
                       // The message takes its input in the rectangle it fills: the left field
                       // names the part wanted, here the label, and on return the four fields hold
                       // its place in client coordinates.
                       RECT row{LVIR_LABEL, 0, 0, 0};
                       ::SendMessageW(form.FileList->Handle(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
                       const cl::TPoint p = form.FileList->ClientToScreen({row.left + 8, (row.top + row.bottom) / 2});
                       testing_support::InjectMouse(p, MOUSEEVENTF_RIGHTDOWN);
                       testing_support::InjectMouse(p, MOUSEEVENTF_RIGHTUP);
                   },
                   Wait(),
                   [&](TbsOpenDlgForm& form) {
                       // "#32768" is the system's window class for popup menus. The menu runs a
                       // loop of its own, and the thread timer is called from it, so this step can
                       // look at the menu while it is open and the next ones can drive it with
                       // keys.
                       const HWND menu = ::FindWindowW(L"#32768", nullptr);
                       menuOpen = menu && ::IsWindowVisible(menu);
                       relayHeld = skinadapter::ActiveContextMenu2() != nullptr;
                       if (menuOpen) {
                           RECT area{}, popup{};
                           ::GetWindowRect(form.Handle(), &area);
                           ::GetWindowRect(menu, &popup);
                           ::UnionRect(&area, &area, &popup);
                           const auto shot = testing_support::ScreenCapture::FromScreen(area);
                           EXPECT_TRUE(shot.SavePng(
                               testing_support::ScreenshotPath("skin/adapter/dialogs", "context_menu_en.png")));
                       }
                   },
                   // The list's own Rename entry is the menu's last.
                   Press(VK_UP), Press(VK_RETURN), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       // By now the menu has closed and its Rename entry has opened the label's
                       // edit box. The rest goes as with F2: the text is replaced, Enter ends the
                       // renaming and Esc closes the dialog.
                       editing = RenameBox(*form.FileList) != nullptr;
                       ::SetWindowTextW(RenameBox(*form.FileList), L"renamed.sav");
                   },
                   Press(VK_RETURN), Wait(), Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(menuOpen);
    EXPECT_TRUE(relayHeld) << "the menu's handler of owner-drawn entries is held while it is open";
    // Checked after Execute, when the menu has long gone. A handler still held here would be
    // passed messages for a menu that no longer exists.
    EXPECT_EQ(skinadapter::ActiveContextMenu2(), nullptr) << "and let go after";
    EXPECT_TRUE(editing);
    EXPECT_TRUE(cl::FileExists(In(u"renamed.sav")));
}

TEST_F(SkinOpenDialogTest, ANewFolderGoesStraightIntoRenaming) {
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.SetCtrlSkinData(nullptr);
    bool editing = false;
    Script script({[&](TbsOpenDlgForm& form) {
                       form.NewFolderToolButtonClick();
                       // Looked for in the same step, with no wait: the new folder's label is open
                       // for editing by the time the button's handler returns. Enter then turns
                       // the folder made as "New Folder" into "Waves", so the first name must be
                       // gone from the disk.
                       editing = RenameBox(*form.FileList) != nullptr;
                       ::SetWindowTextW(RenameBox(*form.FileList), L"Waves");
                   },
                   Press(VK_RETURN), Wait(), Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(editing);
    EXPECT_TRUE(cl::DirectoryExists(In(u"Waves")));
    EXPECT_FALSE(cl::DirectoryExists(In(u"New Folder")));
}

TEST_F(SkinOpenDialogTest, HiddenFilesAreListedOnlyWhenAsked) {
    WriteFile(In(u"seen.sav"));
    WriteFile(In(u"hidden.sav"));
    // Asserted, because without the attribute the file would be an ordinary one and the first
    // round would fail for the wrong reason.
    ASSERT_TRUE(::SetFileAttributesW(cl::WidePath(In(u"hidden.sav")).c_str(), FILE_ATTRIBUTE_HIDDEN));
    for (const bool show : {false, true}) {
        TbsSkinOpenDialog dialog;
        Prepare(dialog, u"All files (*.*)|*.*", u"");
        dialog.ShowHiddenFiles = show;
        std::vector<ustring> listed;
        Script script({[&](TbsOpenDlgForm& form) { listed = Names(*form.FileList); }, Press(VK_ESCAPE)});
        EXPECT_FALSE(dialog.Execute());
        // The first round expects the visible file alone, the second both, in the sorted order
        // that Names gives.
        EXPECT_EQ(listed,
                  show ? (std::vector<ustring>{u"hidden.sav", u"seen.sav"}) : std::vector<ustring>{u"seen.sav"});
    }
}

TEST_F(SkinOpenDialogTest, SeveralSelectedFilesComeBackInFiles) {
    for (const char16_t* name : {u"a.sav", u"b.sav", u"c.sav"}) WriteFile(In(name));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.MultiSelection = true;
    ustring selectedWhileOpen;
    Script script({[&](TbsOpenDlgForm& form) {
        form.FileList->SetFocus();
        LVITEMW state{};
        // The mask says which state bits to change and the state gives their new values, so rows 0
        // and 2 are selected and their other bits stay. Setting the state by message leaves row 1
        // out, as a Ctrl click would.
        state.stateMask = LVIS_SELECTED;
        state.state = LVIS_SELECTED;
        for (const int i : {0, 2})
            ::SendMessageW(form.FileList->Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(&state));
        // GetSelectedFile answers from the open window, with the first of the selected files. The
        // same call after Execute gives an empty text, because the window it reads from is gone.
        selectedWhileOpen = dialog.GetSelectedFile();
        form.OpenButtonClick();
    }});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(selectedWhileOpen, In(u"a.sav"));
    EXPECT_EQ(dialog.FileName(), In(u"a.sav"));
    // Files holds each selected file with its full path, in the order of the list, and FileName is
    // the first of them. b.sav, which lies between the two, must not be in it.
    EXPECT_EQ(dialog.Files, (std::vector<ustring>{In(u"a.sav"), In(u"c.sav")}));
    EXPECT_EQ(dialog.GetSelectedFile(), u"") << "no window, no selection";
}

TEST_F(SkinOpenDialogTest, OnAddFolderLeavesEntriesOut) {
    for (const char16_t* name : {u"keep.sav", u"drop.sav"}) WriteFile(In(name));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    std::vector<ustring> listed;
    Script script({[&](TbsOpenDlgForm& form) {
                       // The handler gets each item and says through canAdd whether it goes into
                       // the list. By the time of this step the list has already been filled, so
                       // the handler takes effect at the Refresh that follows.
                       form.FileList->OnAddFolder = [](const skinadapter::ShellItem& item, bool& canAdd) {
                           canAdd = item.Name != u"drop.sav";
                       };
                       form.FileList->Refresh();
                       listed = Names(*form.FileList);
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(listed, std::vector<ustring>{u"keep.sav"});
}

// The open and save dialogs in list and report view with the shell's
// pictures, and a rename under way, in both languages.
TEST_F(SkinOpenDialogTest, PicturesOfTheViewsAndARenameInBothLanguages) {
    WriteFile(In(u"data.sav"));
    WriteFile(In(u"out.var"));
    ASSERT_TRUE(cl::CreateDir(In(u"sub")));
    skincore::TbsSkinData& data = testing_support::ProgramSkin(2);
    // For each language, four pictures of the dialogs come first, open and save in two views, and
    // then a separate open dialog is run for the rename and the menu.
    for (const bool inPolish : {false, true}) {
        std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(data) : nullptr;
        const std::string language = inPolish ? "_pl" : "_en";
        for (const bool save : {false, true})
            for (const cl::TViewStyle style : {cl::vsList, cl::vsReport}) {
                std::unique_ptr<TbsSkinOpenDialog> dialog =
                    save ? std::make_unique<TbsSkinSaveDialog>() : std::make_unique<TbsSkinOpenDialog>();
                Prepare(*dialog, u"All files (*.*)|*.*", u"");
                dialog->ListViewStyle = style;
                const std::string name = std::string(save ? "save" : "open") +
                                         (style == cl::vsList ? "_list" : "_details") + language + ".png";
                Script script({Wait(), [name](TbsOpenDlgForm& form) {
                                   testing_support::ParkPointer();
                                   const auto shot = testing_support::ScreenCapture::FromWindow(form.Handle());
                                   EXPECT_TRUE(
                                       shot.SavePng(testing_support::ScreenshotPath("skin/adapter/dialogs", name)));
                                   form.SetModalResult(cl::mrCancel);
                               }});
                EXPECT_FALSE(dialog->Execute());
            }
        // Made after the loops, so the dialogs of the pictures above are gone by now. The Polish
        // texts are still in force in the Polish round, since they live until the end of the outer
        // loop.
        TbsSkinOpenDialog dialog;
        Prepare(dialog, u"All files (*.*)|*.*", u"");
        // Row 1 is data.sav, as the folder comes first. The typed text goes into the label's edit
        // box, the picture is taken with the renaming under way, and Esc drops it. After the
        // menu's picture one Esc closes the menu and the next one the dialog, so the two have
        // separate steps.
        Script script(
            {[](TbsOpenDlgForm& form) {
                 form.FileList->SetFocus();
                 form.FileList->SetItemIndex(1);
                 form.FileList->RenameSelected();
             },
             Type(u"renamed"), Wait(),
             [language](TbsOpenDlgForm& form) {
                 testing_support::ParkPointer();
                 const auto shot = testing_support::ScreenCapture::FromWindow(form.Handle());
                 EXPECT_TRUE(shot.SavePng(
                     testing_support::ScreenshotPath("skin/adapter/dialogs", "rename" + language + ".png")));
             },
             Press(VK_ESCAPE), Wait(),
             [](TbsOpenDlgForm& form) {
                 // The shell's menu of the selected row, opened by a right click.
                 RECT row{LVIR_LABEL, 0, 0, 0};
                 ::SendMessageW(form.FileList->Handle(), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
                 const cl::TPoint p = form.FileList->ClientToScreen({row.left + 8, (row.top + row.bottom) / 2});
                 testing_support::InjectMouse(p, MOUSEEVENTF_RIGHTDOWN);
                 testing_support::InjectMouse(p, MOUSEEVENTF_RIGHTUP);
             },
             Wait(),
             [language](TbsOpenDlgForm& form) {
                 const HWND menu = ::FindWindowW(L"#32768", nullptr);
                 // Without a menu there is no second window to frame, and the picture is left out.
                 if (!menu) return;
                 RECT area{}, popup{};
                 ::GetWindowRect(form.Handle(), &area);
                 ::GetWindowRect(menu, &popup);
                 ::UnionRect(&area, &area, &popup);
                 const auto shot = testing_support::ScreenCapture::FromScreen(area);
                 EXPECT_TRUE(shot.SavePng(
                     testing_support::ScreenshotPath("skin/adapter/dialogs", "context_menu_list" + language + ".png")));
             },
             Press(VK_ESCAPE), Wait(), Press(VK_ESCAPE)});
        EXPECT_FALSE(dialog.Execute());
        EXPECT_TRUE(cl::FileExists(In(u"data.sav"))) << "Esc ends the renaming without a rename";
    }
}

TEST_F(SkinOpenDialogTest, TheToolBarTakesTheGivenImages) {
    cl::TImageList images;
    images.SetSize(16, 16);
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    // A plain pointer is given and the buttons are expected to report the same one, so the list is
    // not copied. It is declared ahead of the dialog and so outlives it.
    dialog.ToolBarImageList = &images;
    std::vector<cl::TCustomImageList*> used;
    Script script({[&](TbsOpenDlgForm& form) {
                       // The four members have different types, so they are first cast to a common
                       // base to fit in one list, and then back to the speed button class whose
                       // ImageList is read. That cast is unchecked and holds as long as all four
                       // derive from that class.
                       for (cl::TControl* button : {static_cast<cl::TControl*>(form.BackToolButton),
                                                    static_cast<cl::TControl*>(form.UpToolButton),
                                                    static_cast<cl::TControl*>(form.NewFolderToolButton),
                                                    static_cast<cl::TControl*>(form.StyleToolButton)})
                           used.push_back(static_cast<skincontrols::TbsSkinSpeedButton*>(button)->ImageList());
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(used, (std::vector<cl::TCustomImageList*>(4, &images)));
}

// The component's font reaches the two buttons, the look-in box and the list;
// without one of the caller's it is Arial, 14 pixels high.
TEST_F(SkinOpenDialogTest, TheDefaultFontReachesTheButtonsTheLookInBoxAndTheList) {
    TbsSkinOpenDialog dialog;
    // Read before anything is set, so these are the component's own defaults.
    EXPECT_EQ(dialog.DefaultFont().Name(), u"Arial");
    EXPECT_EQ(dialog.DefaultFont().Height(), 14);
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    // Skinned controls write with the skin's fonts; without a control skin
    // the default font shows.
    dialog.SetCtrlSkinData(nullptr);
    cl::TFont font;
    font.SetName(u"Courier New");
    font.SetHeight(18);
    font.SetStyle({cl::TFontStyle::fsBold});
    dialog.SetDefaultFont(font);
    // Changes the caller's font after it was handed over. If the dialog kept a reference, its font
    // would now be Tahoma as well.
    font.SetName(u"Tahoma");
    EXPECT_EQ(dialog.DefaultFont().Name(), u"Courier New") << "the setter copies";
    WriteFile(In(u"data.sav"));
    std::vector<ustring> names;
    std::vector<int> heights;
    Script script({[&](TbsOpenDlgForm& form) {
                       // The vector has one name for each of the four controls in the comment
                       // above, and all have to be the font that was set. The heights are taken
                       // from one button and the list as samples.
                       names = {form.OpenButton->DefaultFont().Name(), form.CancelButton->DefaultFont().Name(),
                                form.ShellBox->DefaultFont().Name(), form.FileList->DefaultFont().Name()};
                       heights = {form.OpenButton->DefaultFont().Height(), form.FileList->DefaultFont().Height()};
                       form.Repaint();
                       EXPECT_TRUE(wintest::CaptureWhenStill(form.Handle())
                                       .SavePng(testing_support::ScreenshotPath("dialogs", "open_default_font.png")));
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(names, std::vector<ustring>(4, u"Courier New"));
    EXPECT_EQ(heights, (std::vector<int>{18, 18}));
}

// A folder's name typed and confirmed with the Save button enters the folder;
// the dialog stays open and never returns the folder as the file. So does a
// name that the file type's extension completes to a folder's.
TEST_F(SkinOpenDialogTest, AFolderNameConfirmedByTheButtonEntersTheFolder) {
    // In the first case the typed text is the folder's name itself. In the second "x" names
    // nothing that exists, but the *.zyr type completes it to "x.zyr", and that is a folder. The
    // default extension is empty in both, so the completion comes from the file type.
    const struct {
        const char* name;
        const char16_t* filter;
        const char16_t* folder;
        const char16_t* typed;
        const char16_t* saved;
    } cases[]{
        {"typed whole", u"All files (*.*)|*.*", u"deep", u"deep", u"out.txt"},
        {"completed", u"Projects (*.zyr)|*.zyr", u"x.zyr", u"x", u"out.zyr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(cl::CreateDir(In(c.folder)));
        TbsSkinSaveDialog dialog;
        Prepare(dialog, c.filter, u"");
        ustring shown, edit;
        Script script({[](TbsOpenDlgForm& form) { form.FileNameEdit->SetFocus(); }, Type(c.typed),
                       [&](TbsOpenDlgForm& form) {
                           // The button's handler is called directly, so its effects can be read
                           // at once: the list shows the folder and the name box is empty. Because
                           // the box is empty, the name typed next does not join the folder's
                           // name.
                           form.OpenButtonClick();
                           shown = form.FileList->Path();
                           edit = form.FileNameEdit->Text();
                           form.FileNameEdit->SetFocus();
                       },
                       Type(c.saved), Press(VK_RETURN)});
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(shown, In(c.folder));
        EXPECT_EQ(edit, u"");
        // The second confirmation returns a file inside the folder entered, which shows that the
        // dialog went on working there.
        EXPECT_EQ(dialog.FileName(), In(c.folder) + u"\\" + c.saved);
    }
}

// A name too long for a path the program can open is refused with a message
// in the skin's language, and the dialog stays open with the name kept in
// its box; a shorter name then closes it.
TEST_F(SkinOpenDialogTest, ANameTooLongIsRefusedWithAMessageInBothLanguages) {
    skincore::TbsSkinData& data = testing_support::ProgramSkin(2);
    // 300 characters, more than the 260 of MAX_PATH, so the name is too long whatever folder it is
    // joined to.
    const ustring tooLong(300, u'x');
    for (const bool inPolish : {false, true}) {
        std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(data) : nullptr;
        TbsSkinSaveDialog dialog;
        Prepare(dialog, u"All files (*.*)|*.*", u"");
        bool told = false, stayedOpen = false;
        ustring kept;
        const std::string picture = std::string("name_too_long") + (inPolish ? "_pl" : "_en") + ".png";
        // The long name is set as text, not typed as 300 keys. The first Enter brings up the
        // message and the second closes it; the name must still be in the box then. It is replaced
        // by a short one, and the last Enter closes the dialog.
        Script script({[](TbsOpenDlgForm& form) { form.FileNameEdit->SetFocus(); },
                       [&](TbsOpenDlgForm& form) { form.FileNameEdit->SetText(tooLong); }, Press(VK_RETURN), Wait(),
                       [&](TbsOpenDlgForm& form) {
                           told = ::GetActiveWindow() != form.Handle();
                           if (told) {
                               EXPECT_TRUE(testing_support::ScreenCapture::FromWindow(::GetActiveWindow())
                                               .SavePng(testing_support::ScreenshotPath("dialogs", picture)));
                           }
                       },
                       Press(VK_RETURN), Wait(),
                       [&](TbsOpenDlgForm& form) {
                           stayedOpen = form.ModalResult() == cl::mrNone;
                           kept = form.FileNameEdit->Text();
                           form.FileNameEdit->SetText(u"short.txt");
                           form.FileNameEdit->SetFocus();
                       },
                       Press(VK_RETURN)});
        ASSERT_TRUE(dialog.Execute());
        EXPECT_TRUE(told) << inPolish;
        EXPECT_TRUE(stayedOpen) << inPolish;
        // Compared whole, so a name cut to some limit on its way through the box would be noticed.
        EXPECT_EQ(kept, tooLong);
        EXPECT_EQ(dialog.FileName(), In(u"short.txt"));
    }
}

// A drive letter whose medium is missing, for one test: it names a folder
// that is not there, so the drive is listed but cannot be read.
class NotReadyDrive {
public:
    // Looks for an unused letter from Q to Y in the system's bit mask, where bit 0 is A: and Q: is
    // bit 16. The loop ends at the first free one. If no letter is free or the definition fails,
    // the letter stays 0, and the test asserts on that before going on.
    NotReadyDrive() {
        const DWORD used = ::GetLogicalDrives();
        for (char16_t letter = u'Q'; letter <= u'Y' && !drive_; ++letter)
            if (!(used & (1u << (letter - u'A')))) drive_ = letter;
        if (drive_ && !::DefineDosDeviceW(DDD_RAW_TARGET_PATH, Device().c_str(), kTarget)) drive_ = 0;
    }
    // Removes the definition, asking for an exact match with the same raw target, so that another
    // definition of the same letter is left in place.
    ~NotReadyDrive() {
        if (drive_)
            ::DefineDosDeviceW(DDD_RAW_TARGET_PATH | DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE,
                               Device().c_str(), kTarget);
    }
    // A copy would remove the letter in its destructor while the original still counts on it, so
    // copying is ruled out.
    NotReadyDrive(const NotReadyDrive&) = delete;
    NotReadyDrive& operator=(const NotReadyDrive&) = delete;
    // The letter, or 0 when no drive could be defined.
    char16_t Letter() const noexcept { return drive_; }
    ustring Root() const { return ustring(1, drive_) + u":\\"; }

private:
    // A raw NT path in the form Wine gives to folders of the host system. The same text serves for
    // defining and for removing, because the removal compares it.
    static constexpr const wchar_t* kTarget = L"\\??\\unix/nonexistent/zyr-not-ready";
    // The device name as the system call wants it, a letter and a colon without a backslash. Root
    // is the same drive as a folder, with the backslash.
    std::wstring Device() const { return std::wstring(1, static_cast<wchar_t>(drive_)) + L":"; }
    char16_t drive_ = 0;
};

// Picked in the look-in box, a drive that is not ready lists nothing and
// shows no system error box; a bare name typed there is refused with a
// message, and Back returns to the folder before.
TEST_F(SkinOpenDialogTest, ADriveThatIsNotReadyListsNothingAndRefusesANameInIt) {
    const NotReadyDrive drive;
    ASSERT_NE(drive.Letter(), 0) << "a free drive letter";
    WriteFile(In(u"data.sav"));
    TbsSkinSaveDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    // Starts at a number the check cannot accept, so 0 entries means the step really read an empty
    // list.
    std::size_t entries = 99;
    bool quiet = false, told = false, stayedOpen = false;
    ustring shown, back;
    // The drive is picked through the look-in box and the list follows. The active window is then
    // still the dialog, so nothing popped up. The bare name that is typed brings a message, Enter
    // closes it, and Back has to leave the drive for the start folder.
    Script script({[&](TbsOpenDlgForm& form) { form.ShellBox->SetPath(drive.Root()); }, Wait(),
                   [&](TbsOpenDlgForm& form) {
                       entries = form.FileList->Entries().size();
                       shown = form.FileList->Path();
                       quiet = ::GetActiveWindow() == form.Handle();
                       form.FileNameEdit->SetFocus();
                   },
                   Type(u"out.txt"), Press(VK_RETURN), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       told = ::GetActiveWindow() != form.Handle();
                       if (told) {
                           EXPECT_TRUE(testing_support::ScreenCapture::FromWindow(::GetActiveWindow())
                                           .SavePng(testing_support::ScreenshotPath("dialogs", "drive_not_ready.png")));
                       }
                   },
                   Press(VK_RETURN), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       stayedOpen = form.ModalResult() == cl::mrNone;
                       form.BackToolButtonClick();
                       back = form.FileList->Path();
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(entries, 0u);
    // Compared without regard to case, as the path may come back with the drive letter spelled in
    // another case.
    EXPECT_TRUE(cl::AnsiSameText(shown, drive.Root()));
    EXPECT_TRUE(quiet) << "no system error box";
    EXPECT_TRUE(told) << "a message says why";
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(back, folder);
    EXPECT_FALSE(cl::FileExists(drive.Root() + u"out.txt"));
}

// The keyboard alone: Up in the closed look-in box moves the list to the
// folder above at once; a folder's name typed and Enter enter it again; Esc
// in the box with its list closed cancels the whole dialog, the old name kept.
TEST_F(SkinOpenDialogTest, TheKeyboardAloneMovesThroughTheLookInBoxAndEscCancels) {
    ASSERT_TRUE(cl::CreateDir(In(u"deep")));
    TbsSkinSaveDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.InitialDir = In(u"deep");
    dialog.SetFileName(u"old.var");
    ustring afterUp, afterTyped;
    // The box is left closed, so Up changes its selection directly and the list moves without an
    // Enter, from "deep" to the test's folder. The typed name is then relative to that folder and
    // leads back into "deep". The last Esc is pressed with the focus in the box.
    Script script({[](TbsOpenDlgForm& form) { form.ShellBox->SetFocus(); }, Press(VK_UP), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       afterUp = form.FileList->Path();
                       form.FileNameEdit->SetFocus();
                   },
                   Type(u"deep"), Press(VK_RETURN), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       afterTyped = form.FileList->Path();
                       form.ShellBox->SetFocus();
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(afterUp, folder);
    EXPECT_EQ(afterTyped, In(u"deep"));
    EXPECT_EQ(dialog.FileName(), u"old.var");
}

// Cancel at each step: Esc in the open look-in list closes only the list and
// moves nothing; Esc in the Save question keeps the dialog; the Cancel button
// ends it with the old name kept.
TEST_F(SkinOpenDialogTest, EachStepCancelsOnlyItself) {
    ASSERT_TRUE(cl::CreateDir(In(u"deep")));
    WriteFile(In(u"deep\\out.var"));
    TbsSkinSaveDialog dialog;
    Prepare(dialog, u"Data (*.var)|*.var", u"var");
    dialog.InitialDir = In(u"deep");
    dialog.OverwritePrompt = true;
    dialog.SetFileName(u"old.var");
    bool listOpened = false, listClosed = false, asked = false, stayed = false;
    ustring afterList;
    // Three things are cancelled in turn. Up moves the highlight in the open list before Esc, so a
    // list that acted on the highlight would have changed the folder. Then "out" becomes the
    // existing "out.var" in "deep" and its question is refused. Last, the Cancel button ends the
    // dialog.
    Script script({[](TbsOpenDlgForm& form) {
                       testing_support::ParkPointer();
                       form.ShellBox->SetFocus();
                       form.ShellBox->DropDown();
                   },
                   [&](TbsOpenDlgForm& form) { listOpened = form.ShellBox->DroppedDown(); }, Press(VK_UP),
                   Press(VK_ESCAPE), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       // Both halves are needed: Esc has to close the open list, and it must not
                       // reach the dialog, whose result would then no longer be cl::mrNone.
                       listClosed = !form.ShellBox->DroppedDown() && form.ModalResult() == cl::mrNone;
                       afterList = form.FileList->Path();
                       form.FileNameEdit->SetFocus();
                   },
                   Type(u"out"), Press(VK_RETURN), Wait(),
                   [&](TbsOpenDlgForm& form) { asked = ::GetActiveWindow() != form.Handle(); }, Press(VK_ESCAPE),
                   Wait(),
                   [&](TbsOpenDlgForm& form) {
                       stayed = form.ModalResult() == cl::mrNone;
                       form.CancelButton->Click();
                   }});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(listOpened);
    EXPECT_TRUE(listClosed);
    EXPECT_EQ(afterList, In(u"deep")) << "Esc in the list moves nothing";
    EXPECT_TRUE(asked) << "the overwrite question";
    EXPECT_TRUE(stayed) << "Esc in the question keeps the dialog";
    EXPECT_EQ(dialog.FileName(), u"old.var");
}

namespace {

// Selects the list's row of that name, as a click would.
Step SelectRowNamed(ustring name) {
    return [name](TbsOpenDlgForm& form) {
        form.FileList->SetFocus();
        const auto& entries = form.FileList->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].Name == name) form.FileList->SetItemIndex(static_cast<int>(i));
    };
}

} // namespace

// A folder whose names the system's code page cannot spell (code page 1252
// lacks the Polish letters beyond it, Greek and Japanese): every row shows its
// name whole, and the picked file comes back whole. Saving over an existing
// such file asks first and returns that file, not a second one under a
// simplified name beside it.
TEST_F(SkinOpenDialogTest, NamesOutsideTheCodePageAreListedAndReturnedWhole) {
    const ustring survey = u"\u0141\u00F3d\u017A \u2013 ankieta.zyr";
    const ustring data = u"\u017C\u00F3\u0142\u0107.sav";
    // A plain name is among them as a control. The names are written in no special order and are
    // sorted below before they are compared.
    const std::vector<ustring> names{u"plain.sav", data, u"\u0391\u03B8\u03AE\u03BD\u03B1.sav", u"\u6771\u4EAC.sav",
                                     survey};
    for (const ustring& name : names) WriteFile(In(name));
    struct Case {
        const char* name;
        bool save;
        ustring picked;
    };
    // Each case picks a name that needs letters the code page lacks: the open dialog takes the
    // data file, and the save dialog takes the existing project to save over.
    const Case cases[]{{"open", false, data}, {"save over", true, survey}};
    skincore::TbsSkinData& skin = testing_support::ProgramSkin(2);
    for (const Case& c : cases) {
        PolishUiStrings polish(skin);
        std::unique_ptr<TbsSkinOpenDialog> dialog =
            c.save ? std::make_unique<TbsSkinSaveDialog>() : std::make_unique<TbsSkinOpenDialog>();
        Prepare(*dialog, u"All files (*.*)|*.*", u"");
        dialog->OverwritePrompt = c.save;
        std::vector<ustring> listed;
        ustring typed;
        bool asked = false;
        // Selecting the row puts its name into the box, and Enter confirms it from there. The open
        // dialog closes at that point and the remaining steps are not played, so asked stays
        // false. The save dialog opens its question, and the second Enter accepts it.
        Script script({SelectRowNamed(c.picked), Wait(),
                       [&](TbsOpenDlgForm& form) {
                           listed = Names(*form.FileList);
                           typed = form.FileNameEdit->Text();
                           testing_support::ParkPointer();
                           const auto shot = testing_support::ScreenCapture::FromWindow(form.Handle());
                           EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath(
                               "skin/adapter/dialogs", std::string(c.save ? "save" : "open") + "_names_pl.png")));
                           form.FileNameEdit->SetFocus();
                       },
                       Press(VK_RETURN), Wait(),
                       // The question is the active window over the dialog; Enter answers OK.
                       [&](TbsOpenDlgForm& form) { asked = ::GetActiveWindow() != form.Handle(); }, Press(VK_RETURN)});
        EXPECT_TRUE(dialog->Execute()) << c.name;
        // Sorted in the same way as Names sorts, by character code, so the two vectors can be
        // compared directly.
        std::vector<ustring> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(listed, sorted) << c.name;
        EXPECT_EQ(typed, c.picked) << c.name;
        EXPECT_EQ(asked, c.save) << c.name << ": the overwrite question";
        EXPECT_EQ(dialog->FileName(), In(c.picked)) << c.name;
        // The name returned has to lead back to the file on the disk. A name with letters replaced
        // would be well formed but would find no file.
        EXPECT_TRUE(cl::FileExists(dialog->FileName())) << c.name;
    }
}

namespace {

// A control's rectangle on the screen, so controls with different parents can be compared with
// each other. Right and Bottom lie one past the last pixel.
cl::TRect ScreenRect(cl::TControl& control) {
    const cl::TPoint at = control.ClientToScreen({0, 0});
    return {at.X, at.Y, at.X + control.Width(), at.Y + control.Height()};
}

// True if the rectangles share at least one pixel. The comparisons are strict, so neighbours that
// merely touch do not overlap: with one from 0 to 10 and the other from 10 to 20, the second test,
// 10 < 10, is false.
bool Overlap(const cl::TRect& a, const cl::TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// True if no part of the inner rectangle sticks out. Equal edges count as inside, so a control may
// reach right to the border of the window.
bool Inside(const cl::TRect& inner, const cl::TRect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

} // namespace

// Made as small as the system lets it be made (200 by 80 asked), the window
// keeps a size at which its controls lie apart and both buttons show whole,
// in both languages (the Polish labels are wider).
TEST_F(SkinOpenDialogTest, MadeSmallTheWindowKeepsItsControlsApartAndItsButtonsWhole) {
    skincore::TbsSkinData& data = testing_support::ProgramSkin(2);
    for (const bool inPolish : {false, true}) {
        std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(data) : nullptr;
        TbsSkinSaveDialog dialog;
        Prepare(dialog, u"All files (*.*)|*.*", u"");
        MINMAXINFO limits{};
        int width = 0, height = 0;
        std::vector<std::pair<std::string, cl::TRect>> parts;
        cl::TRect client;
        int listHeight = 0;
        // The limits are asked for before the window is shrunk, and the size it really took is
        // read a step later, after its controls have been laid out again. The two have to agree,
        // so dragging the border and setting the size in code end at the same least size.
        Script script({[&](TbsOpenDlgForm& form) {
                           ::SendMessageW(form.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
                           form.SetBounds(form.Left(), form.Top(), 200, 80);
                       },
                       Wait(),
                       [&](TbsOpenDlgForm& form) {
                           width = form.Width();
                           height = form.Height();
                           const cl::TPoint origin = form.ClientToScreen({0, 0});
                           // The client area in screen coordinates, the same measure as the
                           // rectangles of the controls, so that the two can be compared. The
                           // title bar and the borders are left out, as a control may not lie
                           // under them.
                           client = {origin.X, origin.Y, origin.X + form.ClientWidth(), origin.Y + form.ClientHeight()};
                           parts = {{"look-in box", ScreenRect(*form.ShellBox)},
                                    {"Back", ScreenRect(*form.BackToolButton)},
                                    {"view menu", ScreenRect(*form.StyleToolButton)},
                                    {"name box", ScreenRect(*form.FileNameEdit)},
                                    {"type box", ScreenRect(*form.FilterComboBox)},
                                    {"Save", ScreenRect(*form.OpenButton)},
                                    {"Cancel", ScreenRect(*form.CancelButton)}};
                           listHeight = form.FileList->Height();
                           testing_support::ParkPointer();
                           EXPECT_TRUE(testing_support::ScreenCapture::FromWindow(form.Handle())
                                           .SavePng(testing_support::ScreenshotPath(
                                               "skin/adapter/dialogs",
                                               std::string("save_least_size") + (inPolish ? "_pl" : "_en") + ".png")));
                       },
                       Press(VK_ESCAPE)});
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(width, limits.ptMinTrackSize.x) << "a drag stops where SetBounds does";
        EXPECT_EQ(height, limits.ptMinTrackSize.y);
        // This also guards the loop below: if the step had not run, the height would be 0 and the
        // list of parts empty, and the loop would have nothing to check.
        EXPECT_GT(listHeight, 0) << "a row of the list shows";
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Inside(parts[i].second, client)) << parts[i].first << " shows whole, " << inPolish;
            // Starts after i, so each pair is compared once and no control with itself: seven
            // parts make 21 pairs.
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
                    << parts[i].first << " and " << parts[j].first << ", " << inPolish;
        }
    }
}

// A folder shown, the first row has the focus mark and no row is selected,
// so Down moves to the second row; the same in a folder entered.
TEST_F(SkinOpenDialogTest, TheFirstRowOfAFolderShownHasTheFocusMark) {
    WriteFile(In(u"a.sav"));
    WriteFile(In(u"b.sav"));
    ASSERT_TRUE(cl::CreateDir(In(u"sub")));
    WriteFile(In(u"sub\\c.sav"));
    WriteFile(In(u"sub\\d.sav"));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    // Asks the control for the first row that has the mark, searching from before row 0, and gets
    // -1 if there is none. So a result of 0 means the first row, not a failure.
    const auto marked = [](TbsOpenDlgForm& form, UINT mark) {
        return static_cast<int>(
            ::SendMessageW(form.FileList->Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), MAKELPARAM(mark, 0)));
    };
    std::vector<int> focused, selected;
    // At first row 0 has the focus mark and the selection is empty, so the values are 0 and -1.
    // Down then selects row 1, not row 0. In "sub" the same two values are expected afresh,
    // followed by row 1 again after Down. A mark left behind by the first folder would show here.
    Script script({[&](TbsOpenDlgForm& form) {
                       focused.push_back(marked(form, LVNI_FOCUSED));
                       selected.push_back(marked(form, LVNI_SELECTED));
                       form.FileList->SetFocus();
                   },
                   Press(VK_DOWN), Wait(),
                   [&](TbsOpenDlgForm& form) {
                       selected.push_back(marked(form, LVNI_SELECTED));
                       const skinadapter::ShellItemIdList sub = skinadapter::ItemIdListOfPath(In(u"sub"));
                       form.FileList->GoToFolder(sub.Get());
                       focused.push_back(marked(form, LVNI_FOCUSED));
                       selected.push_back(marked(form, LVNI_SELECTED));
                   },
                   Press(VK_DOWN), Wait(),
                   [&](TbsOpenDlgForm& form) { selected.push_back(marked(form, LVNI_SELECTED)); }, Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(focused, (std::vector<int>{0, 0}));
    EXPECT_EQ(selected, (std::vector<int>{-1, 1, -1, 1}));
}

// The details view shows every row's details from the first paint, row 0
// too, whether the dialog opens in it or switches to it from the list; and
// after a sort each row shows its new entry at once, the row read last too.
TEST_F(SkinOpenDialogTest, EveryRowShowsItsDetailsFromTheFirstPaintAndAfterASort) {
    // The two sizes differ, so the Size text of one row cannot be taken for that of the other
    // without the test noticing when they are printed apart.
    std::ofstream(cl::Utf8Encode(In(u"a.sav")), std::ios::binary) << std::string(1500, 'x');
    std::ofstream(cl::Utf8Encode(In(u"b.sav")), std::ios::binary) << std::string(2500, 'x');
    const auto text = [](TbsOpenDlgForm& form, int row, int column) {
        wchar_t buffer[260] = L"";
        ListView_GetItemText(form.FileList->Handle(), row, column, buffer, 260);
        return cl::FromWide(buffer);
    };
    // The first round opens in the details view, the second in the list view and switches within
    // the first step.
    for (const cl::TViewStyle start : {cl::vsReport, cl::vsList}) {
        TbsSkinOpenDialog dialog;
        Prepare(dialog, u"All files (*.*)|*.*", u"");
        dialog.ListViewStyle = start;
        std::vector<ustring> first, sorted;
        Script script({[&](TbsOpenDlgForm& form) {
                           // The size texts are read in the same step as the change of style,
                           // before another tick has passed, so details that came only with a
                           // later repaint would be missing here.
                           form.SetListStyle(cl::vsReport);
                           for (const int row : {0, 1}) first.push_back(text(form, row, 1));
                       },
                       Wait(),
                       [&](TbsOpenDlgForm& form) {
                           // Row 0 read last: the sort puts another entry there.
                           text(form, 0, 0);
                           // Sorting twice by name ends in the reversed order, which brings b.sav
                           // to row 0. The cell was read just before the sort, so an answer
                           // remembered for that row would now be the name of the wrong file.
                           form.FileList->SortByColumn(0);
                           form.FileList->SortByColumn(0);
                           for (const int column : {0, 1}) sorted.push_back(text(form, 0, column));
                       },
                       Press(VK_ESCAPE)});
        EXPECT_FALSE(dialog.Execute());
        ASSERT_EQ(first.size(), 2u);
        EXPECT_FALSE(first[0].empty()) << "row 0 shows its size, from " << static_cast<int>(start);
        EXPECT_FALSE(first[1].empty());
        ASSERT_EQ(sorted.size(), 2u);
        EXPECT_EQ(sorted[0], u"b.sav") << "row 0 shows the entry sorted to it";
        // first[1] is the size that b.sav showed in row 1 before the sort, so row 0 has to take
        // over the whole entry and not just the name.
        EXPECT_EQ(sorted[1], first[1]) << "with that entry's size";
    }
}

// A name the shell refuses is told in the dialog's language; the file keeps
// its name and the dialog stays open.
TEST_F(SkinOpenDialogTest, ARefusedRenameIsToldInTheDialogsLanguage) {
    WriteFile(In(u"before.sav"));
    skincore::TbsSkinData& data = testing_support::ProgramSkin(2);
    for (const bool inPolish : {false, true}) {
        std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(data) : nullptr;
        TbsSkinOpenDialog dialog;
        Prepare(dialog, u"All files (*.*)|*.*", u"");
        ustring told;
        bool stayed = false;
        // Notes the text of the message before it is shown. The hook is static and holds a
        // reference to this round's text.
        skinadapter::TbsSkinMessage::OnBeforeShowModal = [&told](skinadapter::TbsMessageForm& message) {
            told = message.Message->Caption();
        };
        // Takes the hook off when the round ends, also when a check leaves early. The guard is
        // declared after the text, so it runs before the text is destroyed, and no later message
        // can write to it.
        const cl::ScopeGuard unhook([] { skinadapter::TbsSkinMessage::OnBeforeShowModal = {}; });
        const std::string picture = std::string("rename_refused") + (inPolish ? "_pl" : "_en") + ".png";
        // The colon and the question mark are not allowed in a file name, so the shell refuses it
        // after Enter. The next Enter closes the message, the dialog is found still open, and Esc
        // ends it.
        Script script(
            {[](TbsOpenDlgForm& form) {
                 form.FileList->SetFocus();
                 form.FileList->SetItemIndex(0);
             },
             Press(VK_F2), Wait(),
             [](TbsOpenDlgForm& form) { ::SetWindowTextW(RenameBox(*form.FileList), L"bad:name?.sav"); },
             Press(VK_RETURN), Wait(),
             [&](TbsOpenDlgForm& form) {
                 if (::GetActiveWindow() != form.Handle()) {
                     EXPECT_TRUE(testing_support::ScreenCapture::FromWindow(::GetActiveWindow())
                                     .SavePng(testing_support::ScreenshotPath("skin/adapter/dialogs", picture)));
                 }
             },
             Press(VK_RETURN), Wait(), [&](TbsOpenDlgForm& form) { stayed = form.ModalResult() == cl::mrNone; },
             Press(VK_ESCAPE)});
        EXPECT_FALSE(dialog.Execute());
        EXPECT_TRUE(stayed) << inPolish;
        EXPECT_NE(told.find(u"bad:name?.sav"), ustring::npos) << inPolish;
        // The Polish message begins with this text, so a find at position 0 must happen in the
        // Polish round and must not in the English one. One check covers both.
        EXPECT_EQ(told.find(u"Nie można") == 0, inPolish) << cl::Utf8Encode(told);
        EXPECT_TRUE(cl::FileExists(In(u"before.sav")));
    }
}

// The shell's "open" verb runs with the item's folder as the current folder,
// and the program's current folder comes back after it, whatever its result.
TEST_F(SkinOpenDialogTest, TheOpenVerbRunsInTheItemsFolderAndTheCurrentFolderComesBack) {
    ASSERT_TRUE(cl::CreateDir(In(u"sub")));
    WriteFile(In(u"sub\\data.sav"));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.InitialDir = In(u"sub");
    const ustring before = cl::GetCurrentDir();
    ustring during;
    std::vector<ustring> after;
    // The two halves of the verb are called by hand, first for a verb that succeeded and then for
    // one that failed. Between them the current folder is read, after them it is read again, so
    // nothing has to be started for real.
    Script script({[&](TbsOpenDlgForm& form) {
                       form.FileList->SetItemIndex(0);
                       for (const bool succeeded : {true, false}) {
                           bool handled = false;
                           form.FileList->ExecuteCommand(u"open", handled);
                           during = cl::GetCurrentDir();
                           form.FileList->CommandCompleted(u"open", succeeded);
                           after.push_back(cl::GetCurrentDir());
                       }
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    // A trailing backslash and the case of the letters are ignored, since the system may return
    // the current folder spelled a little differently. The folder before and after is compared
    // exactly, as it is the same text coming back.
    EXPECT_TRUE(cl::AnsiSameText(cl::ExcludeTrailingPathDelimiter(during), In(u"sub"))) << cl::Utf8Encode(during);
    EXPECT_EQ(after, (std::vector<ustring>{before, before}));
}

// What the dialog does with each typed text and Enter, in both languages:
// a name relative to a drive is taken in the folder shown on that drive,
// spaces alone do nothing, a folder is entered, and what cannot be a file
// is refused with a message naming why while the dialog stays open with the
// text kept. Each message is pictured.
TEST_F(SkinOpenDialogTest, TypedTextsAreTakenEnteredOrRefusedInBothLanguages) {
    ASSERT_TRUE(cl::CreateDir(In(u"sub")));
    // The first case needs a folder on a drive with a letter, as its typed text begins with those
    // two characters.
    ASSERT_TRUE(folder.size() > 2 && folder[1] == u':');
    const ustring drive = folder.substr(0, 2);
    // What Enter leads to: the dialog returns a file, nothing happens, a folder is entered, or a
    // message is shown.
    enum class Outcome { Closed, Nothing, Entered, Told };
    struct Case {
        const char* name;
        bool save;
        ustring text;
        Outcome outcome;
        ustring expected; // the name returned or the folder entered
        const char16_t* told; // a piece of the message
    };
    // In the first case "C:raport" typed with a folder on C: shown has no backslash after the
    // colon, so it means a file in that folder, and the default extension makes it raport.zyr. The
    // trailing backslash in the next folder cases marks the text as a folder, whether it exists or
    // not.
    const Case cases[]{
        {"drive_relative", true, drive + u"raport", Outcome::Closed, In(u"raport.zyr"), u""},
        {"spaces", true, u"   ", Outcome::Nothing, u"", u""},
        {"existing_folder", true, u"sub\\", Outcome::Entered, In(u"sub"), u""},
        {"missing_folder", true, u"nosub\\", Outcome::Told, u"", u"nosub"},
        {"share", true, u"\\\\zyr-no-server\\share", Outcome::Told, u"", u"zyr-no-server"},
        {"device_save", true, u"con", Outcome::Told, u"", u"con"},
        {"device_open", false, u"aux.sav", Outcome::Told, u"", u"aux.sav"},
        {"characters", true, u"a<b>c", Outcome::Told, u"", u"< >"},
    };
    skincore::TbsSkinData& data = testing_support::ProgramSkin(2);
    for (const bool inPolish : {false, true}) {
        std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(data) : nullptr;
        for (const Case& c : cases) {
            const std::string what = std::string(c.name) + (inPolish ? " pl" : " en");
            std::unique_ptr<TbsSkinOpenDialog> dialog =
                c.save ? std::make_unique<TbsSkinSaveDialog>() : std::make_unique<TbsSkinOpenDialog>();
            Prepare(*dialog, c.save ? u"Projects (*.zyr)|*.zyr" : u"Data (*.sav)|*.sav", c.save ? u"zyr" : u"sav");
            bool told = false, stayedOpen = false;
            ustring message, kept, shown;
            Script script(
                {[&](TbsOpenDlgForm& form) {
                     form.FileNameEdit->SetText(c.text);
                     form.FileNameEdit->SetFocus();
                 },
                 Press(VK_RETURN), Wait(),
                 [&](TbsOpenDlgForm& form) {
                     const HWND active = ::GetActiveWindow();
                     told = active != form.Handle();
                     if (!told) return;
                     // The active window is asked for its control object so that the text of the
                     // message can be read. If it is some other window, the cast gives null, the
                     // text stays empty, and the check for a piece of the message fails.
                     auto* box = dynamic_cast<skinadapter::TbsMessageForm*>(cl::FindControl(active));
                     if (box) message = box->Message->Caption();
                     EXPECT_TRUE(
                         testing_support::ScreenCapture::FromWindow(active).SavePng(testing_support::ScreenshotPath(
                             "dialogs", "typed_" + std::string(c.name) + (inPolish ? "_pl" : "_en") + ".png")));
                 },
                 [&](TbsOpenDlgForm&) {
                     // Sent only when a message is open. Without one, Enter would go to the dialog
                     // and confirm the same text a second time.
                     if (told) InjectKey(VK_RETURN);
                 },
                 Wait(),
                 [&](TbsOpenDlgForm& form) {
                     stayedOpen = form.ModalResult() == cl::mrNone;
                     kept = form.FileNameEdit->Text();
                     shown = form.FileList->Path();
                 },
                 Press(VK_ESCAPE)});
            // When the text is taken at once, Enter ends the run and the later steps are not
            // played, so told and stayedOpen keep false. That fits the checks below, which look at
            // stayedOpen only for outcomes that leave the dialog open.
            const bool closed = dialog->Execute();
            EXPECT_EQ(closed, c.outcome == Outcome::Closed) << what;
            EXPECT_EQ(told, c.outcome == Outcome::Told) << what;
            if (c.outcome == Outcome::Closed) {
                EXPECT_EQ(dialog->FileName(), c.expected) << what;
            }
            if (c.outcome == Outcome::Entered) {
                EXPECT_TRUE(cl::AnsiSameText(shown, c.expected)) << what;
            }
            if (c.outcome == Outcome::Told) {
                EXPECT_TRUE(stayedOpen) << what;
                EXPECT_EQ(kept, c.text) << what << ": the text stays to be mended";
                EXPECT_NE(message.find(c.told), ustring::npos) << what;
                // Looks for a word of the other language: no "The " in a Polish message and no
                // "Nie " in an English one. A message put together from both texts would be caught
                // here.
                EXPECT_EQ(message.find(inPolish ? u"The " : u"Nie "), ustring::npos) << what << ": one language";
            }
            if (c.outcome == Outcome::Nothing) {
                EXPECT_TRUE(stayedOpen) << what;
            }
        }
    }
}

// A start folder longer than the shell can name opens the dialog on the
// nearest folder above it.
TEST_F(SkinOpenDialogTest, AStartFolderTooLongOpensOnTheNearestFolderAboveIt) {
    // Each pass adds a backslash and 40 letters until the path is longer than MAX_PATH plus 20,
    // that is 280. From a folder of 40 characters the lengths go 81, 122, 163, 204, 245, 286, so
    // it ends six levels down. Single names stay far below the limit; the whole path is what is
    // too long.
    ustring deep = folder;
    while (deep.size() <= MAX_PATH + 20) deep += u"\\" + ustring(40, u'd');
    ASSERT_TRUE(cl::ForceDirectories(deep));
    // Makes sure that the long folder is really there, so the dialog's choice of a folder above it
    // comes from the length and not from a folder that is missing.
    ASSERT_TRUE(skinadapter::IsExistingDirectory(deep));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.InitialDir = deep;
    ustring shown;
    Script script({[&](TbsOpenDlgForm& form) { shown = form.FileList->Path(); }, Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), static_cast<std::size_t>(MAX_PATH));
    // A search from the back limited to position 0 is a test for a prefix: the folder shown has to
    // be the beginning of the path asked for.
    EXPECT_EQ(deep.rfind(shown, 0), 0u) << "a folder above the one asked: " << cl::Utf8Encode(shown);
}

// Set while the window is open, FileName goes into its file-name box.
TEST_F(SkinOpenDialogTest, FileNameSetWhileTheWindowIsOpenGoesIntoItsNameBox) {
    TbsSkinSaveDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    ustring boxText;
    Script script({[&](TbsOpenDlgForm& form) {
                       // The name is set on the component while its window runs, and the box is
                       // read in the same step, so the text has to arrive without waiting for a
                       // message.
                       dialog.SetFileName(u"from the program.txt");
                       boxText = form.FileNameEdit->Text();
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(boxText, u"from the program.txt");
}

// A Japanese name, picked in the list, typed or set by the program while
// the dialog is open, shows in letters in the file-name box as in the list,
// and a plain name after it in the box's own face again.
TEST_F(SkinOpenDialogTest, AJapaneseNameShowsInLettersInTheNameBox) {
    const ustring tokyo = u"\u6771\u4EAC.sav";
    WriteFile(In(tokyo));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    std::vector<ustring> texts;
    std::vector<int> missing;
    ustring ownFace, plainFace;
    // Records the box's text and how many of its letters the font in use cannot draw. Called four
    // times: after the name is picked, after it is typed, after a plain name, and after the
    // program sets it.
    const auto look = [&](TbsOpenDlgForm& form) {
        texts.push_back(form.FileNameEdit->Text());
        missing.push_back(stdtest::LettersTheWindowFontLacks(form.FileNameEdit->Handle()));
    };
    // The face is noted before any name is in play, to have something to compare with at the end.
    // The plain name comes between two Japanese ones, so the box has to change its face, go back,
    // and change again.
    Script script(
        {[&](TbsOpenDlgForm& form) { ownFace = form.FileNameEdit->Font().Name(); }, SelectRowNamed(tokyo), Wait(),
         [&](TbsOpenDlgForm& form) {
             look(form);
             testing_support::ParkPointer();
             EXPECT_TRUE(wintest::CaptureWhenStill(form.Handle())
                             .SavePng(testing_support::ScreenshotPath("skin/adapter/dialogs", "japanese_name.png")));
             EXPECT_EQ(form.FileNameEdit->Text(), tokyo) << "the picture shows the picked name";
         },
         ClearName(), Type(tokyo), Wait(), look, ClearName(), Type(u"plain.sav"), Wait(),
         [&](TbsOpenDlgForm& form) {
             look(form);
             plainFace = form.FileNameEdit->Font().Name();
         },
         [&](TbsOpenDlgForm&) { dialog.SetFileName(tokyo); }, Wait(), look, Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], tokyo) << "picked";
    EXPECT_EQ(texts[1], tokyo) << "typed";
    EXPECT_EQ(texts[3], tokyo) << "set by the program";
    // One zero for each look. A name could be stored correctly and still be drawn as empty boxes,
    // which the texts alone would not show.
    EXPECT_EQ(missing, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(plainFace, ownFace);
}

// Names are data: a folder "R&D" holding "Q&A raport.zyr" and a folder "Q&A"
// shows its names whole in both dialogs and languages, and the save dialog
// asks its overwrite question about such a file in the language's own words.
TEST_F(SkinOpenDialogTest, PicturesOfNamesWithAmpersandsAndTheOverwriteQuestion) {
    ASSERT_TRUE(cl::CreateDir(In(u"R&D")));
    ASSERT_TRUE(cl::CreateDir(In(u"R&D\\Q&A")));
    WriteFile(In(u"R&D\\Q&A raport.zyr"));
    skincore::TbsSkinData& data = testing_support::ProgramSkin(2);
    for (const bool inPolish : {false, true}) {
        std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(data) : nullptr;
        const std::string language = inPolish ? "_pl" : "_en";
        for (const bool save : {false, true}) {
            std::unique_ptr<TbsSkinOpenDialog> dialog =
                save ? std::make_unique<TbsSkinSaveDialog>() : std::make_unique<TbsSkinOpenDialog>();
            Prepare(*dialog, u"Projects (*.zyr)|*.zyr", u"zyr");
            dialog->InitialDir = In(u"R&D");
            dialog->ListViewStyle = cl::vsReport;
            dialog->OverwritePrompt = true;
            std::vector<ustring> listed;
            ustring question;
            const std::string name = std::string(save ? "save" : "open") + "_dialog_ampersands" + language + ".png";
            // The steps both dialogs share. The open dialog is cancelled in the second one, while
            // the save dialog goes on with the steps added below.
            std::vector<Step> steps{Wait(), [&, name](TbsOpenDlgForm& form) {
                                        listed = Names(*form.FileList);
                                        testing_support::ParkPointer();
                                        EXPECT_TRUE(
                                            testing_support::ScreenCapture::FromWindow(form.Handle())
                                                .SavePng(testing_support::ScreenshotPath("skin_adapter", name)));
                                        if (!save) form.SetModalResult(cl::mrCancel);
                                    }};
            if (save) {
                const std::string asked = "overwrite_question" + language + ".png";
                // The name is typed without its extension and completed to the existing "Q&A
                // raport.zyr", so the question comes up. The first Esc refuses it and the second
                // closes the dialog.
                steps.insert(steps.end(), {ClearName(), Type(u"Q&A raport"), Press(VK_RETURN), Wait(),
                                           [&, asked](TbsOpenDlgForm& form) {
                                               const HWND active = ::GetActiveWindow();
                                               // With no question open there is nothing to read.
                                               // The text then stays empty and the comparison with
                                               // the expected question fails.
                                               if (active == form.Handle()) return;
                                               auto* shown =
                                                   dynamic_cast<skinadapter::TbsMessageForm*>(cl::FindControl(active));
                                               if (shown) question = shown->Message->Caption();
                                               EXPECT_TRUE(testing_support::ScreenCapture::FromWindow(active).SavePng(
                                                   testing_support::ScreenshotPath("skin_adapter", asked)));
                                           },
                                           Press(VK_ESCAPE), Wait(), Press(VK_ESCAPE)});
            }
            Script script(steps);
            EXPECT_FALSE(dialog->Execute());
            // Sorted by character code, the shorter name comes first, being the beginning of the
            // longer one. The ampersands have to be there in single form, neither doubled nor
            // dropped.
            EXPECT_EQ(listed, (std::vector<ustring>{u"Q&A", u"Q&A raport.zyr"}));
            if (save) {
                EXPECT_EQ(question,
                          inPolish ? u"Czy chcesz nadpisać istniejący plik?" : u"Do you want to overwrite old file?");
            }
        }
    }
}

// A file picked in the list puts its name in the box; a path typed over it
// and confirmed with Enter goes where the path says: another folder is
// entered (the dialog stays open there), another file's full name comes
// back; never the picked file. In both languages.
TEST_F(SkinOpenDialogTest, APathTypedOverAPickedFileWinsOverThePick) {
    WriteFile(In(u"pick.sav"));
    ASSERT_TRUE(cl::CreateDir(In(u"other")));
    WriteFile(In(u"other\\x.sav"));
    skincore::TbsSkinData& skin = testing_support::ProgramSkin(2);
    for (const bool inPolish : {false, true}) {
        SCOPED_TRACE(inPolish ? "Polish" : "English");
        std::unique_ptr<PolishUiStrings> polish = inPolish ? std::make_unique<PolishUiStrings>(skin) : nullptr;
        // The six steps both parts begin with: pick the file, wait until its name is in the box,
        // select that name, type the path over it, confirm and wait. The path is copied into its
        // step, so the reference need not outlive the call.
        const auto typeOverThePick = [](const ustring& path) {
            return std::vector<Step>{SelectRowNamed(u"pick.sav"),
                                     Wait(),
                                     [](TbsOpenDlgForm& form) {
                                         form.FileNameEdit->SetFocus();
                                         form.FileNameEdit->SelectAll();
                                     },
                                     Type(path),
                                     Press(VK_RETURN),
                                     Wait()};
        };
        {
            SCOPED_TRACE("a folder");
            TbsSkinOpenDialog dialog;
            Prepare(dialog, u"Data files (*.sav)|*.sav", u"sav");
            ustring picked, entered;
            std::vector<Step> steps = typeOverThePick(In(u"other"));
            // Put in at position 2, after the pick and its wait and before the name is selected
            // and typed over. It proves that the picked name really was in the box, without which
            // the test would show nothing.
            steps.insert(steps.begin() + 2, [&](TbsOpenDlgForm& form) { picked = form.FileNameEdit->Text(); });
            steps.push_back([&](TbsOpenDlgForm& form) { entered = form.FileList->Path(); });
            steps.push_back(Press(VK_ESCAPE));
            Script script(std::move(steps));
            EXPECT_FALSE(dialog.Execute()) << "the folder is entered, nothing comes back";
            EXPECT_EQ(picked, u"pick.sav");
            EXPECT_EQ(entered, In(u"other"));
        }
        SCOPED_TRACE("a file");
        TbsSkinOpenDialog dialog;
        Prepare(dialog, u"Data files (*.sav)|*.sav", u"sav");
        // Here the path names a file, so Enter closes the dialog and the trailing wait is not
        // played. The answer has to be x.sav in "other" and not pick.sav, which is still the
        // list's selected row.
        Script script(typeOverThePick(In(u"other\\x.sav")));
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName(), In(u"other\\x.sav"));
    }
}

namespace {

// Both clicks of a double click on the row of the name, as the pointer gives them.
Step DoubleClickRowNamed(ustring name) {
    // The row is looked up when the step is played, by the exact name. If it is not in the list,
    // nothing is clicked.
    return [name](TbsOpenDlgForm& form) {
        const auto& entries = form.FileList->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Name != name) continue;
            RECT row{};
            // The message reads the part it is to measure from the left field, here the label,
            // before it fills the rectangle. Hence the point lies on the row's text, 4 pixels in,
            // and not in the empty space beside it.
            row.left = LVIR_LABEL;
            ::SendMessageW(form.FileList->Handle(), LVM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&row));
            POINT at{row.left + 4, (row.top + row.bottom) / 2};
            ::ClientToScreen(form.FileList->Handle(), &at);
            // The four events are sent within one step and at one point, so they come close enough
            // together in time and place for the system to make a double click of them.
            for (const DWORD press :
                 {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
                testing_support::InjectMouse({at.x, at.y}, press);
        }
    };
}

} // namespace

// A double click on a file returns it as Open does; the save dialog asks
// first when it is to ask before overwriting, and Esc to the question keeps
// the dialog open.
TEST_F(SkinOpenDialogTest, ADoubleClickOnAFileReturnsIt) {
    WriteFile(In(u"out.var"));
    ASSERT_TRUE(cl::CreateDir(In(u"sub")));
    struct Case {
        const char* name;
        bool save;
        bool prompt;
        WORD answer;
        bool asked;
        bool returned;
    };
    // An answer of 0 means that no question is expected; it is not sent, because the answer's step
    // is added only for the cases that ask.
    const Case cases[]{
        {"open", false, false, 0, false, true},
        {"save without the question", true, false, 0, false, true},
        {"save, the question answered OK", true, true, VK_RETURN, true, true},
        {"save, the question answered Cancel", true, true, VK_ESCAPE, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TbsSkinOpenDialog> dialog =
            c.save ? std::make_unique<TbsSkinSaveDialog>() : std::make_unique<TbsSkinOpenDialog>();
        Prepare(*dialog, u"VAR files (*.var)|*.var", u"var");
        dialog->OverwritePrompt = c.prompt;
        bool asked = false;
        bool stayedOpen = false;
        std::vector<Step> steps{[](TbsOpenDlgForm& form) { form.FileList->SetFocus(); },
                                DoubleClickRowNamed(u"out.var"), Wait(),
                                [&](TbsOpenDlgForm& form) {
                                    // The result is checked as well: if the double click had
                                    // already closed the dialog, another active window would not
                                    // be a question about overwriting.
                                    asked = form.ModalResult() == cl::mrNone && ::GetActiveWindow() != form.Handle();
                                }};
        // A key sent with no question open would go to the dialog itself, so the answer belongs
        // only to the cases that ask. After a refusal the dialog is still open, and the Esc added
        // below ends it.
        if (c.asked)
            steps.insert(steps.end(), {Press(c.answer), Wait(),
                                       [&](TbsOpenDlgForm& form) { stayedOpen = form.ModalResult() == cl::mrNone; }});
        steps.push_back(Press(VK_ESCAPE));
        Script script(std::move(steps));
        EXPECT_EQ(dialog->Execute(), c.returned);
        EXPECT_EQ(asked, c.asked);
        if (c.returned)
            EXPECT_EQ(dialog->FileName(), In(u"out.var"));
        else
            EXPECT_TRUE(stayedOpen);
    }
}

// The overwrite question about a file of another kind than the one saved (a
// project typed over a data file) answers Cancel to Enter: the file stays and
// so does the dialog. Over a file of its own kind Enter still answers OK.
TEST_F(SkinOpenDialogTest, EnterInTheOverwriteQuestionKeepsAFileOfAnotherKind) {
    struct Case {
        const char* name;
        const char16_t* typed;
        bool returned;
    };
    // Both names are typed with their extension, so nothing is added to them: "data.sav" stays a
    // data file although the dialog saves projects. The same Enter is then pressed in both
    // questions, and the button it reaches decides the outcome.
    const Case cases[]{{"a data file", u"data.sav", false}, {"a project", u"old.zyr", true}};
    WriteFile(In(u"data.sav"));
    WriteFile(In(u"old.zyr"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinSaveDialog dialog;
        Prepare(dialog, u"Projects (*.zyr)|*.zyr", u"zyr");
        dialog.OverwritePrompt = true;
        bool asked = false;
        bool stayedOpen = false;
        // The second Enter is the one under test. If it means Cancel, the dialog is still there
        // for the next steps and Esc closes it; if it means OK, the dialog returns at once and the
        // rest is not played.
        Script script({Type(c.typed), Press(VK_RETURN), Wait(),
                       [&](TbsOpenDlgForm& form) { asked = ::GetActiveWindow() != form.Handle(); }, Press(VK_RETURN),
                       Wait(), [&](TbsOpenDlgForm& form) { stayedOpen = form.ModalResult() == cl::mrNone; },
                       Press(VK_ESCAPE)});
        EXPECT_EQ(dialog.Execute(), c.returned);
        EXPECT_TRUE(asked);
        if (c.returned)
            EXPECT_EQ(dialog.FileName(), In(c.typed));
        else
            EXPECT_TRUE(stayedOpen);
    }
}

// The Size column of the details view dragged by its divider with the mouse
// past its left edge, to no width: the rows still paint (a folder's size is
// an empty text, cut to a width below zero), the names whole.
TEST_F(SkinOpenDialogTest, TheSizeColumnDraggedToNothingStillPaints) {
    ASSERT_TRUE(cl::CreateDir(In(u"a folder")));
    WriteFile(In(u"data.sav"));
    TbsSkinOpenDialog dialog;
    Prepare(dialog, u"All files (*.*)|*.*", u"");
    dialog.ListViewStyle = cl::vsReport;
    bool dragged = false;
    int sizeWidth = -1;
    int nameInk = 0;
    Script script({[&](TbsOpenDlgForm& form) {
                       const HWND header = form.FileList->HeaderHandle();
                       RECT r{};
                       // Column 1 is the size. The rectangle is in the header's client
                       // coordinates, and without it the points below would mean nothing, so the
                       // step ends here if the message fails.
                       ASSERT_TRUE(::SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)));
                       // The divider is gripped one pixel inside the column's right edge and
                       // pulled to 30 pixels left of its left edge. For a column from 200 to 280
                       // that is from 279 to 170, which asks for a width below zero and is held at
                       // 0.
                       POINT divider{r.right - 1, (r.top + r.bottom) / 2};
                       POINT beyond{r.left - 30, divider.y};
                       ::ClientToScreen(header, &divider);
                       ::ClientToScreen(header, &beyond);
                       using testing_support::MouseTaken;
                       // Each part of the drag is sent only if the one before was taken, and the
                       // result is false as soon as one is not. The move goes by way of a point in
                       // between, so the header sees the pointer travel and not just jump.
                       dragged = MouseTaken({divider.x, divider.y}) &&
                                 MouseTaken({divider.x, divider.y}, MOUSEEVENTF_LEFTDOWN) &&
                                 MouseTaken({(divider.x + beyond.x) / 2, beyond.y}) &&
                                 MouseTaken({beyond.x, beyond.y}) &&
                                 MouseTaken({beyond.x, beyond.y}, MOUSEEVENTF_LEFTUP);
                   },
                   Wait(),
                   [&](TbsOpenDlgForm& form) {
                       // Read after a wait, when the release of the button has been handled, and
                       // asked of the control itself. The starting value of -1 cannot pass for a
                       // width of 0.
                       sizeWidth = static_cast<int>(::SendMessageW(form.FileList->Handle(), LVM_GETCOLUMNWIDTH, 1, 0));
                       const testing_support::ScreenCapture shot = wintest::CaptureClientAsPainted(*form.FileList);
                       EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath(
                           "skin_adapter", "details_size_column_dragged_to_nothing.png")));
                       // The name column's left half, below the header: the rows' names in dark ink.
                       RECT header{};
                       ::GetWindowRect(form.FileList->HeaderHandle(), &header);
                       // The height of the header, which is where the rows begin in the picture of
                       // the list.
                       const int top = header.bottom - header.top;
                       for (int y = top; y < shot.Height(); ++y)
                           for (int x = 0; x < shot.Width() / 3; ++x) {
                               const std::uint32_t p = shot.Pixel(x, y);
                               // Adds the red, green and blue of the pixel, which reach 765 for
                               // white, and counts those below 200 as ink. That takes in dark text
                               // with its darker edges and leaves out light backgrounds.
                               if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 200) ++nameInk;
                           }
                   },
                   Press(VK_ESCAPE)});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(dragged) << "the drag was taken";
    EXPECT_EQ(sizeWidth, 0);
    EXPECT_GT(nameInk, 20) << "the rows' names are painted";
}

// A handler that releases the dialog, or the form that owns it, when the
// dialog starts, when the list first shows its folder, when the user moves to
// another folder, or when the dialog ends: Execute answers as cancelled
// though the user confirms a name afterwards (freed at the end, as the user
// answered), the window goes on without calling into the freed component and
// nothing is written into it.
TEST_F(SkinOpenDialogTest, AFreedDialogAnswersCancelledAndWritesNothingBack) {
    WriteFile(In(u"data.sav"));
    ASSERT_TRUE(cl::CreateDir(In(u"A")));
    // The moment at which the dialog or its owner is released: as the call starts, at the first
    // folder, at a folder gone to later, or as the call ends.
    enum class When { Show, FirstFolder, LaterFolder, Close };
    struct Case {
        const char* name;
        When when;
        bool freeOwner;
        bool answer;
    };
    const Case cases[] = {
        {"component, at the start", When::Show, false, false},
        {"owner form, at the start", When::Show, true, false},
        {"component, first folder", When::FirstFolder, false, false},
        {"owner form, first folder", When::FirstFolder, true, false},
        {"component, another folder", When::LaterFolder, false, false},
        {"owner form, another folder", When::LaterFolder, true, false},
        {"component, at the end", When::Close, false, true},
        {"owner form, at the end", When::Close, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner = new cl::TForm(cl::Application);
        auto* dialog = new TbsSkinOpenDialog(owner);
        Prepare(*dialog, u"Data files (*.sav)|*.sav", u"sav");
        bool freed = false;
        // The watch is made with the dialog as its owner and tells of the dialog's end through the
        // flag. It is not deleted here.
        new testing_support::FreeWatch(dialog, freed);
        testing_support::FreedMemoryScrub scrub;
        bool released = false;
        // Releases the component or the form that owns it, whichever the case names. The exchange
        // lets the first call through and stops later ones, since several folder changes may come
        // and a second release would act on an object already on its way out.
        const auto free = [&] {
            if (std::exchange(released, true)) return;
            if (c.freeOwner)
                owner->Release();
            else
                dialog->Release();
        };
        // The first folder is shown before the script's steps begin, so for that case the release
        // has to be ready now. For the later folder it is held back until the first step, so the
        // first change passes without a release.
        bool armed = c.when == When::FirstFolder;
        dialog->OnShow = [&](cl::TObject*) {
            if (c.when == When::Show) free();
        };
        dialog->OnClose = [&](cl::TObject*) {
            if (c.when == When::Close) free();
        };
        dialog->OnFolderChange = [&](TbsOpenDlgForm&) {
            if (armed) free();
        };
        const auto goTo = [](const ustring& path) {
            return
                [path](TbsOpenDlgForm& form) { form.FileList->GoToFolder(skinadapter::ItemIdListOfPath(path).Get()); };
        };
        // Goes to A and back, which gives the folder changes the later cases wait for, and ends in
        // the folder that holds data.sav. Then "data" is typed and confirmed, so a dialog that was
        // not released would return that file. That makes the answer of false meaningful.
        Script script({[&](TbsOpenDlgForm&) { armed = c.when == When::LaterFolder; }, goTo(In(u"A")), goTo(folder),
                       ClearName(), Type(u"data"), Press(VK_RETURN)});
        EXPECT_EQ(dialog->Execute(), c.answer);
        // Stopped before messages are pumped below, or a tick could still play steps on a window
        // that is gone.
        Script::Stop();
        EXPECT_TRUE(wintest::PumpUntil([&] { return freed; }));
        // Run after the object is known to be freed, for blocks of the sizes that were given back.
        // Messages are then handled once more, and Untouched tells whether something wrote to that
        // memory in the meantime.
        scrub.Scrub({sizeof(TbsSkinOpenDialog), sizeof(cl::TForm)});
        wintest::App().ProcessMessages();
        EXPECT_TRUE(scrub.Untouched());
        // When the owner was released, the dialog went with it and both are gone. Otherwise the
        // owner is still the test's to delete.
        if (!c.freeOwner) delete owner;
    }
}

// The dialog's window released by an OnFolderChange handler, the window being
// the event's sender: Execute returns as cancelled, writes nothing back and
// frees the window once; the dialog runs again afterwards.
TEST_F(SkinOpenDialogTest, AWindowReleasedByItsFolderChangeEndsTheCallAsCancelled) {
    WriteFile(In(u"data.sav"));
    ASSERT_TRUE(cl::CreateDir(In(u"A")));
    const struct {
        const char* name;
        bool firstFolder; // while the window is prepared, else while it runs
    } cases[] = {{"first folder", true}, {"another folder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinOpenDialog dialog;
        Prepare(dialog, u"Data files (*.sav)|*.sav", u"sav");
        dialog.SetFileName(In(u"kept.sav"));
        testing_support::FreedMemoryScrub scrub;
        bool armed = c.firstFolder;
        bool released = false;
        bool freed = false;
        dialog.OnFolderChange = [&](TbsOpenDlgForm& form) {
            // The first change that counts releases the window; later ones fall through. The watch
            // is made just before, owned by the window, so it sees that window end and not one of
            // a later call.
            if (!armed || std::exchange(released, true)) return;
            new testing_support::FreeWatch(&form, freed);
            form.Release();
        };
        // The steps after the release never come: the window's run ended.
        bool ranOn = false;
        // The first step arms the handler and the second goes to another folder, which releases
        // the window in the second case. In the first case the window is released before it has
        // run. Either way the last step must not be played.
        Script script(
            {[&](TbsOpenDlgForm&) { armed = true; },
             [this](TbsOpenDlgForm& form) { form.FileList->GoToFolder(skinadapter::ItemIdListOfPath(In(u"A")).Get()); },
             Wait(), Wait(), [&](TbsOpenDlgForm&) { ranOn = true; }});
        EXPECT_FALSE(dialog.Execute());
        Script::Stop();
        EXPECT_TRUE(released);
        EXPECT_FALSE(ranOn) << "the released window went on running";
        EXPECT_TRUE(wintest::PumpUntil([&] { return freed; }));
        scrub.Scrub({sizeof(TbsOpenDlgForm)});
        wintest::App().ProcessMessages();
        EXPECT_TRUE(scrub.Untouched());
        // The name set before the call is still there, so the released window wrote nothing back.
        EXPECT_EQ(dialog.FileName(), In(u"kept.sav"));
        // Taken off so that the second run is an ordinary one. It shows that the component is
        // usable after a window was released under it: it opens a new one, and Esc cancels it.
        dialog.OnFolderChange = {};
        Script again({Press(VK_ESCAPE)});
        EXPECT_FALSE(dialog.Execute());
    }
}

// The first OnFolderChange disables the dialog's window: Execute refuses with
// an exception that says so in the dialog's language, shows no window and
// writes nothing back; the next call, whose handler leaves the window alone,
// runs.
TEST_F(SkinOpenDialogTest, AWindowDisabledByTheFirstFolderChangeIsRefusedSayingWhy) {
    skincore::TbsSkinData& data = testing_support::ProgramSkin(2);
    const struct {
        bool polish;
        const char16_t* told;
    } cases[] = {
        {false, u"The file dialog was not opened: a handler disabled its window before it was shown."},
        {true, u"Nie otwarto okna wyboru pliku: procedura obsługi zdarzenia wyłączyła je przed pokazaniem."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.polish ? "Polish" : "English");
        std::unique_ptr<PolishUiStrings> polish = c.polish ? std::make_unique<PolishUiStrings>(data) : nullptr;
        TbsSkinOpenDialog dialog;
        Prepare(dialog, u"All files (*.*)|*.*", u"");
        dialog.SetFileName(In(u"kept.sav"));
        // Makes the handler act in the first call alone: the exchange gives true once and false
        // from then on, so the second call finds an enabled window.
        bool disable = true;
        dialog.OnFolderChange = [&](TbsOpenDlgForm& form) {
            if (std::exchange(disable, false)) form.SetEnabled(false);
        };
        bool shown = false;
        // The first step would set the flag if the window ran. It must stay false after the
        // refused call, and the same flag shows after the second call that the window did run.
        Script script({[&](TbsOpenDlgForm&) { shown = true; }, Press(VK_ESCAPE)});
        ustring message;
        // The exception is caught here because its text is what the test compares. If Execute
        // returns normally, the line after it records a failure.
        try {
            dialog.Execute();
            ADD_FAILURE() << "Execute ran a disabled window";
        } catch (const cl::Exception& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, c.told) << cl::Utf8Encode(message);
        EXPECT_FALSE(shown);
        EXPECT_EQ(dialog.FileName(), In(u"kept.sav"));
        // Replaces the steps and the hook of the Script above, which is still in scope. Its own
        // stop at the end is harmless.
        Script again({[&](TbsOpenDlgForm&) { shown = true; }, Press(VK_ESCAPE)});
        EXPECT_FALSE(dialog.Execute());
        EXPECT_TRUE(shown);
    }
}

// The skin of the dialog's controls deleted by an OnFolderChange handler
// while the window runs: the window goes on in its default look and texts,
// and what it says about a name it refuses, or the overwrite question, is
// told in English without touching the freed skin.
TEST_F(SkinOpenDialogTest, AControlSkinDeletedWhileTheWindowRunsLeavesItsDefaultTexts) {
    WriteFile(In(u"out.var"));
    const struct {
        const char* name;
        bool save;
        const char16_t* typed;
        const char16_t* told;
        WORD answer;
    } cases[] = {
        {"a refused name", false, u"bad|name", u"A file name cannot contain these characters: |", VK_RETURN},
        {"the overwrite question", true, u"out.var", u"Do you want to overwrite old file?", VK_ESCAPE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A skin loaded for this test alone. The skins from ProgramSkin are shared by the other
        // tests and may not be deleted.
        auto ctrlSkin = std::make_unique<skincore::TbsSkinData>();
        ASSERT_TRUE(skincore::LoadProgramSkin(2, *ctrlSkin));
        std::unique_ptr<TbsSkinOpenDialog> dialog =
            c.save ? std::make_unique<TbsSkinSaveDialog>() : std::make_unique<TbsSkinOpenDialog>();
        Prepare(*dialog, u"All files (*.*)|*.*", u"");
        // Replaces the control skin that Prepare set. The window's own skin stays the shared one,
        // so only the skin of the controls goes away under the dialog.
        dialog->SetCtrlSkinData(ctrlSkin.get());
        dialog->OverwritePrompt = true;
        testing_support::FreedMemoryScrub scrub;
        bool deleted = false;
        dialog->OnFolderChange = [&](TbsOpenDlgForm&) {
            // Folder changes may come more than once, and the skin can be deleted just the first
            // time.
            if (std::exchange(deleted, true)) return;
            // Deleted first and scrubbed right after, so that code that still read the old skin
            // would meet overwritten memory and not texts that look right by chance.
            ctrlSkin.reset();
            scrub.Scrub({sizeof(skincore::TbsSkinData)});
        };
        ustring told;
        skinadapter::TbsSkinMessage::OnBeforeShowModal = [&told](skinadapter::TbsMessageForm& message) {
            told = message.Message->Caption();
        };
        const cl::ScopeGuard unhook([] { skinadapter::TbsSkinMessage::OnBeforeShowModal = {}; });
        // Enter brings up the message or the question, and the case's key answers it: Enter for
        // the message, Esc for the question. The dialog is still open after both, and the last Esc
        // cancels it.
        Script script(
            {ClearName(), Type(c.typed), Press(VK_RETURN), Wait(), Press(c.answer), Wait(), Press(VK_ESCAPE)});
        EXPECT_FALSE(dialog->Execute());
        EXPECT_TRUE(deleted);
        EXPECT_NE(told.find(c.told), ustring::npos) << cl::Utf8Encode(told);
    }
}

// --- the handler table

namespace {

using handlertable::HandlerAction;
using handlertable::HandlerGesture;
using handlertable::HandlerStage;

// How the user answers the dialog in a row.
enum class Answer {
    Escape, // Esc in the name box: cancelled
    CancelButton, // a click on Cancel: cancelled
    TypedName, // "data" typed and Enter: the start folder's data.sav
    IntoFolder, // a double click on the folder A, then "data" and Enter: A's data.sav
    TypedFolder, // "A" typed and Enter enters A, then "data" and Enter: A's data.sav
};

// When the row's event comes: before the window shows or after it went, while
// it is prepared (its first folder), or while it runs.
enum class Phase { NoWindow, Prepared, Running };

// The cell under way (one runs at a time): the dialog, its window while there
// is one, and what the call did.
struct DialogCell {
    ustring folder;
    Answer answer = Answer::Escape;
    Phase phase = Phase::NoWindow;
    TbsOpenDlgForm* window = nullptr; // not owned; while the call runs
    // Set once Execute is over, by a return or by an exception, so the check can tell that the
    // call really ended.
    bool returned = false;
    // What Execute returned; false as well when it ended with an exception.
    bool confirmed = false;
    // The text of an exception from Execute. The check expects it empty, so in these rows a
    // refusal counts as a failure.
    ustring refused;
    // Read from the component after the call, and only if it still exists.
    ustring fileName;
    std::vector<ustring> files;
    // The window's texts just before the user's last key, and whether the
    // controls' skin spoke Polish then.
    ustring nameLabel;
    ustring cancelCaption;
    bool polishThen = false;
};

// The one cell, made at first use. The fixture resets it before and after each test, so nothing
// carries over from one row to the next.
DialogCell& Dialog() {
    static DialogCell cell;
    return cell;
}

// Makes the step that notes what the window says. It stands right before the key or click that
// ends the dialog, since afterwards there is no window to ask, and by then the handler under test
// has changed the skin or the language in the rows where it does so.
Step CaptureTexts() {
    return [](TbsOpenDlgForm& form) {
        DialogCell& cell = Dialog();
        cell.nameLabel = form.OpenFileLabel->Caption();
        cell.cancelCaption = form.CancelButton->Caption();
        const skincore::TbsSkinData* skin = skintest::StageSkin();
        // Compares the address of the skin's text table with that of the Polish one. A skin that
        // is gone or that has another table counts as not Polish.
        cell.polishThen =
            skin != nullptr && skin->ResourceStrData() == &skintest::ProgramTexts(skincore::ProgramUiLanguage::Polish);
    };
}

// Makes a step that clicks Cancel with the mouse, at a point 35 pixels in and 12 down from the
// button's corner. The first event has no button flag and just moves the pointer there, ahead of
// the press and the release.
Step ClickCancel() {
    return [](TbsOpenDlgForm& form) {
        const cl::TPoint at = form.CancelButton->ClientToScreen({35, 12});
        for (const DWORD press : {DWORD{0}, DWORD{MOUSEEVENTF_LEFTDOWN}, DWORD{MOUSEEVENTF_LEFTUP}})
            testing_support::InjectMouse(at, press);
    };
}

// The script for each way of answering. In each one CaptureTexts comes right before the input that
// ends the dialog. The two that enter a folder wait afterwards and clear the name box, so "data"
// is typed alone and is looked for in the new folder.
std::vector<Step> StepsOf(Answer answer) {
    switch (answer) {
    case Answer::Escape:
        return {ClearName(), CaptureTexts(), Press(VK_ESCAPE)};
    case Answer::CancelButton:
        return {CaptureTexts(), ClickCancel()};
    case Answer::TypedName:
        return {ClearName(), Type(u"data"), CaptureTexts(), Press(VK_RETURN)};
    case Answer::IntoFolder:
        return {[](TbsOpenDlgForm& form) { form.FileList->SetFocus(); },
                DoubleClickRowNamed(u"A"),
                Wait(),
                ClearName(),
                Type(u"data"),
                CaptureTexts(),
                Press(VK_RETURN)};
    case Answer::TypedFolder:
        return {ClearName(), Type(u"A"),    Press(VK_RETURN), Wait(),
                ClearName(), Type(u"data"), CaptureTexts(),   Press(VK_RETURN)};
    }
    return {};
}

// The file the user's input asks for; empty when it cancels.
ustring AskedFor(Answer answer) {
    const ustring& folder = Dialog().folder;
    switch (answer) {
    case Answer::TypedName:
        return folder + u"\\data.sav";
    case Answer::IntoFolder:
    case Answer::TypedFolder:
        return folder + u"\\A\\data.sav";
    default:
        return {};
    }
}

// The name the dialog is given before the call. It is not one of the files in the folder, so
// finding it afterwards means that the call wrote nothing back.
const ustring& KeptName() {
    static const ustring kept = u"kept.sav";
    return kept;
}

// The dialog, owned by the stage's form and skinned by the stage's skin,
// which the user answers once the call runs: the row's only input.
handlertable::HandlerMaker MakeDialog(Answer answer, Phase phase) {
    // Returns a maker that runs for each cell. It fills the shared cell, builds the dialog and
    // gives the stage two things: a way to find the dialog's window and the action that plays the
    // call.
    return [answer, phase](HandlerStage& stage, HandlerGesture& gesture) -> cl::TComponent* {
        DialogCell& cell = Dialog();
        cell.answer = answer;
        cell.phase = phase;
        auto* dialog = new TbsSkinOpenDialog(stage.form);
        dialog->SetSkinData(skintest::StageSkin());
        dialog->SetCtrlSkinData(skintest::StageSkin());
        dialog->Filter = u"Data files (*.sav)|*.sav";
        dialog->DefaultExt = u"sav";
        dialog->InitialDir = cell.folder;
        dialog->SetFileName(cell.folder + u"\\" + KeptName());
        stage.window = [] { return Dialog().window; };
        gesture.What = HandlerGesture::Play;
        // Runs when the table plays the gesture. The survival mark is captured along with the
        // pointer, because a handler may bring about the end of the dialog during Execute and the
        // pointer alone would not tell.
        gesture.Raise = [dialog, answer, alive = cl::Survival{dialog}] {
            DialogCell& played = Dialog();
            // Made inside the action and before Execute, so its hook is in place when the window
            // is about to show and the script lasts as long as the call.
            Script script(StepsOf(answer));
            try {
                played.confirmed = dialog->Execute();
            } catch (const cl::Exception& e) {
                played.refused = e.Message();
            }
            // Stopped here and not at the end of the scope, so that what follows runs with no
            // timer and no hook.
            Script::Stop();
            played.returned = true;
            // The window belongs to the call and is gone with it, so the stage must not be handed
            // its address any more.
            played.window = nullptr;
            // The result fields are read from the component only if it is still alive; otherwise
            // they keep their empty values.
            if (!alive) return;
            played.fileName = dialog->FileName();
            played.files = dialog->Files;
        };
        return dialog;
    };
}

// Takes a pointer to the member, so one function serves both OnShow and OnClose. The handler put
// there drops the sender and calls the table's action.
handlertable::HandlerHook HookShowOrClose(cl::TNotifyEvent TbsSkinOpenDialog::*event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        static_cast<TbsSkinOpenDialog&>(raiser).*event = [fire = std::move(fire)](cl::TObject*) { fire(); };
    };
}

// The folder change the row is about: the first folder shown, or one the
// user's input went to (a selection change in the start folder is not it).
handlertable::HandlerHook HookFolderChange(Phase phase) {
    return [phase](cl::TComponent& raiser, std::function<void()> fire) {
        static_cast<TbsSkinOpenDialog&>(raiser).OnFolderChange = [phase, fire = std::move(fire)](TbsOpenDlgForm& form) {
            // Recorded before the filter below, so the stage knows the window from the first
            // folder change on, even when that change is not the one the row is about.
            Dialog().window = &form;
            // While the window runs, changes reported for the start folder are passed over, so the
            // action comes when the list has reached A. The paths are compared without regard to
            // case. A prepared row takes the first change as it comes.
            if (phase == Phase::Running && cl::AnsiSameText(form.FileList->Path(), Dialog().folder)) return;
            fire();
        };
    };
}

// The sizes of the blocks these rows may free: the dialog's window and what WithSkinSize adds for
// the skin.
const std::vector<std::size_t> kDialogSizes = skintest::WithSkinSize({sizeof(TbsOpenDlgForm)});

// The events raised with no window of the dialog's there: the call's start
// and its end.
const handlertable::HandlerRow kCallRows[] = {
    {"OnShow by the dialog opening, cancelled by Esc", MakeDialog(Answer::Escape, Phase::NoWindow),
     HookShowOrClose(&TbsSkinOpenDialog::OnShow), kDialogSizes, 1, false},
    {"OnShow by the dialog opening, a typed name confirmed by Enter", MakeDialog(Answer::TypedName, Phase::NoWindow),
     HookShowOrClose(&TbsSkinOpenDialog::OnShow), kDialogSizes, 1, false},
    {"OnClose by Esc", MakeDialog(Answer::Escape, Phase::NoWindow), HookShowOrClose(&TbsSkinOpenDialog::OnClose),
     kDialogSizes, 1, false},
    {"OnClose by a click on Cancel", MakeDialog(Answer::CancelButton, Phase::NoWindow),
     HookShowOrClose(&TbsSkinOpenDialog::OnClose), kDialogSizes, 1, false},
    {"OnClose by a typed name confirmed by Enter", MakeDialog(Answer::TypedName, Phase::NoWindow),
     HookShowOrClose(&TbsSkinOpenDialog::OnClose), kDialogSizes, 1, false},
};

// The events raised with the dialog's window there: its first folder, while
// it is prepared and not yet shown, and a folder the user goes to.
const handlertable::HandlerRow kPreparedRows[] = {
    {"OnFolderChange by the dialog opening, a typed name confirmed by Enter",
     MakeDialog(Answer::TypedName, Phase::Prepared), HookFolderChange(Phase::Prepared), kDialogSizes, 1, false},
    {"OnFolderChange by the dialog opening, cancelled by Esc", MakeDialog(Answer::Escape, Phase::Prepared),
     HookFolderChange(Phase::Prepared), kDialogSizes, 1, false},
};

// Both rows end up in folder A, one by mouse and one by keys, so the event is raised from two
// different kinds of input while the dialog's loop is running.
const handlertable::HandlerRow kRunningRows[] = {
    {"OnFolderChange by a double click into a folder", MakeDialog(Answer::IntoFolder, Phase::Running),
     HookFolderChange(Phase::Running), kDialogSizes, 1, false},
    {"OnFolderChange by a folder name typed and Enter", MakeDialog(Answer::TypedFolder, Phase::Running),
     HookFolderChange(Phase::Running), kDialogSizes, 1, false},
};

// The window a handler hid while it ran can take no answer; one moved onto
// another form still takes it.
bool TakesTheWindow(HandlerAction action) {
    return action == HandlerAction::HideRaiser;
}

// The call returned the answer the input asked for (cancelled where the
// handler took the window from the user), wrote the name back only on OK,
// left no window of its own, and the window spoke the language in force.
void ExpectAnswered(HandlerAction action) {
    DialogCell& cell = Dialog();
    ASSERT_TRUE(cell.returned);
    EXPECT_EQ(cell.refused, u"") << cl::Utf8Encode(cell.refused);
    // Hiding matters only while the window runs. In that case the input cannot arrive, so the
    // answer expected is that of a cancelled call, whatever the row would have typed.
    const bool windowTaken = TakesTheWindow(action) && cell.phase == Phase::Running;
    const ustring asked = windowTaken ? ustring() : AskedFor(cell.answer);
    EXPECT_EQ(cell.confirmed, !asked.empty());
    // When cancelled, the name set before the call is expected with its folder and Files is empty.
    // When confirmed, both hold the file asked for.
    EXPECT_EQ(cell.fileName, asked.empty() ? cell.folder + u"\\" + KeptName() : asked) << cl::Utf8Encode(cell.fileName);
    EXPECT_EQ(cell.files, asked.empty() ? std::vector<ustring>{} : std::vector<ustring>{asked});
    // Windows released during the call may still be waiting to be freed. They are freed here, so
    // the search through the screen's forms finds only what was really left behind.
    cl::ReleaseQueue::Drain();
    for (int i = 0; i < cl::Screen->FormCount(); ++i) {
        cl::TCustomForm* form = cl::Screen->Forms(i);
        EXPECT_EQ(dynamic_cast<TbsOpenDlgForm*>(form), nullptr) << "the dialog's window stayed";
        EXPECT_EQ(dynamic_cast<skinadapter::TbsMessageForm*>(form), nullptr) << "a message of the dialog stayed";
    }
    // With the window taken away, the step that notes the texts may not have been played, so there
    // is nothing to compare.
    if (windowTaken) return;
    // The language is the one noted by CaptureTexts and not the one in force now, as a handler may
    // have changed it during the call and the stage may have changed it back.
    const skincore::TbsResourceStrData& texts = skintest::ProgramTexts(
        cell.polishThen ? skincore::ProgramUiLanguage::Polish : skincore::ProgramUiLanguage::English);
    EXPECT_EQ(cell.nameLabel, texts.GetResStr(u"MSG_FILENAME")) << cl::Utf8Encode(cell.nameLabel);
    EXPECT_EQ(cell.cancelCaption, texts.GetResStr(u"MSG_BTN_CANCEL")) << cl::Utf8Encode(cell.cancelCaption);
}

} // namespace

// The table's cells run in the dialog tests' temporary folder, which holds
// data.sav and a folder A with a data.sav of its own.
class OpenDialogHandlerTable : public SkinOpenDialogTest,
                               public ::testing::WithParamInterface<handlertable::HandlerTable::ParamType> {
protected:
    // The base class comes first, as it makes the folder the files go into. The cell is emptied
    // before the folder is noted in it, because the maker reads the folder from there.
    void SetUp() override {
        SkinOpenDialogTest::SetUp();
        WriteFile(In(u"data.sav"));
        ASSERT_TRUE(cl::CreateDir(In(u"A")));
        WriteFile(In(u"A\\data.sav"));
        Dialog() = {};
        Dialog().folder = folder;
    }
    // The cell is cleared while the folder still exists, then the base class removes the folder
    // and stops the rest.
    void TearDown() override {
        Dialog() = {};
        SkinOpenDialogTest::TearDown();
    }
};

// Runs one cell: a row, which is a way of raising the event, with one action done by the handler.
// The table plays it on a stage, and the check afterwards compares what the cell recorded with
// what the input asked for.
TEST_P(OpenDialogHandlerTable, TheCallAnswersTheInputAndLeavesNothingBehind) {
    const auto [row, action] = GetParam();
    // An action that changes the skin or its language gets a stage with a skin of its own, so the
    // change does not reach tests that share the program's skins.
    const bool ownSkin = skintest::TouchesSkin(action);
    handlertable::PlayHandlerRow(
        *row, action, [ownSkin](HandlerStage& stage) { skintest::SetUpSkinStage(stage, ownSkin); },
        [action](HandlerStage&) { ExpectAnswered(action); });
}

// At the start and the end of the call there is no window, so the actions that hide it or move it
// onto another form are left out here.
INSTANTIATE_TEST_SUITE_P(CallEvents, OpenDialogHandlerTable,
                         handlertable::HandlerCases(kCallRows,
                                                    {HandlerAction::ChangeSkin, HandlerAction::ChangeLanguage,
                                                     HandlerAction::OpenModal}),
                         handlertable::HandlerCaseName);

// A window not shown yet has nothing to hide: the hide is left out there.
INSTANTIATE_TEST_SUITE_P(PreparedWindowEvents, OpenDialogHandlerTable,
                         handlertable::HandlerCases(kPreparedRows,
                                                    {HandlerAction::ReparentRaiser, HandlerAction::ChangeSkin,
                                                     HandlerAction::ChangeLanguage, HandlerAction::OpenModal}),
                         handlertable::HandlerCaseName);

// With a window on screen the handler can do all five things to it, hiding included, which is the
// action that turns the expected answer into a cancelled one.
INSTANTIATE_TEST_SUITE_P(RunningWindowEvents, OpenDialogHandlerTable,
                         handlertable::HandlerCases(kRunningRows,
                                                    {HandlerAction::HideRaiser, HandlerAction::ReparentRaiser,
                                                     HandlerAction::ChangeSkin, HandlerAction::ChangeLanguage,
                                                     HandlerAction::OpenModal}),
                         handlertable::HandlerCaseName);
