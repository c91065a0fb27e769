// The file commands of the real main window under Wine: the project's save,
// new and open, closing with and without unsaved changes, the VAR and JOB
// output of all and of the selected questions, and the data exports.
#include "app/main/ProjectCommands.h"
#include "app/main/QuestionGrouping.h"
#include "app/main/VariableTree.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "questions/TZyrProject.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace mainwindow;
using tv::PVNode;

namespace {

// True for a folder as well as a file, since only the attributes are asked for; a failed lookup of
// whatever cause reads as not existing.
bool Exists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class MainWindowCommandsTest : public MainWindowTest {
protected:
    // The data file is opened from a copy in folder_, where the tests also write their output. A
    // failed ASSERT here keeps the test body from running, so the tests can index the first root
    // rows without checking.
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
        OpenData(CopySavFixture("sample.sav", folder_));
        ASSERT_GE(Tree().RootNodeCount(), 4u);
    }
    // Two single-choice questions over the first two variables.
    void GroupTwo() {
        // Picks the first two root rows together; the add action makes one question of each, hence
        // the count of 2. A failed ASSERT in this helper leaves only the helper, not the calling
        // test.
        Select({RootRows()[0], RootRows()[1]});
        Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
        ASSERT_EQ(Project().QList()->Count(), 2);
    }
};

TEST_F(MainWindowCommandsTest, SaveNewAndOpenOfAProject) {
    GroupTwo();
    const std::string zyr = folder_ + "\\survey.zyr";
    // Answers are queued before the command that asks for them, because the command runs to its
    // end inside the call.
    host_->QueueFile(Wide(zyr));
    Form().Commands().Save(false);
    ASSERT_TRUE(Exists(zyr));
    EXPECT_FALSE(Project().FProjNeedSave);
    EXPECT_EQ(Caption(u"Zyr_Group"), u"Project [*.zyr]: survey.zyr");
    EXPECT_EQ(Caption(u"ZyrInfo_Label"), u"Project file saved...");

    // A saved project with a data file asks to confirm its closing.
    host_->QueueButton(cl::mrYes);
    Form().Commands().New();
    // Exactly one message: the confirmation. A second one would mean that the project just saved
    // was still taken as changed.
    EXPECT_EQ(host_->Messages.size(), 1u);
    EXPECT_EQ(Tree().RootNodeCount(), 0u);
    EXPECT_FALSE(Part<cl::TControl>(u"QV_Panel").Visible());
    // A new project has no file yet, so it counts as unsaved even while it is empty.
    EXPECT_TRUE(Project().FProjNeedSave);
    EXPECT_EQ(Caption(u"Zyr_Group"), u"Project [*.zyr]: no name");
    EXPECT_EQ(Caption(u"ZyrInfo_Label"), u"New (not saved) project...");
    EXPECT_FALSE(Enabled(u"SAV2DAT_Button"));

    // Only a file name is queued, no button: opening over an empty new project is expected to go
    // straight to the file dialog, although that project is marked as needing a save.
    host_->QueueFile(Wide(zyr));
    Form().Commands().Open();
    EXPECT_FALSE(Project().FProjNeedSave);
    EXPECT_EQ(Project().QList()->Count(), 2);
    // The first row leads to a question again, so the grouping came back from the project file and
    // not just the list of variables.
    EXPECT_NE(Form().Vars().QuestionOf(RootRows()[0]), nullptr);
    EXPECT_EQ(Caption(u"ZyrInfo_Label"), u"Project file saved...");
    EXPECT_TRUE(Enabled(u"VARCopy_Button"));
    EXPECT_TRUE(Enabled(u"SAV2DAT_Button"));
}

TEST_F(MainWindowCommandsTest, ACancelledOpenLeavesANewEmptyProjectMarkedChanged) {
    GroupTwo();
    host_->QueueButton(cl::mrNo); // do not save the changes
    // An empty optional stands for a file dialog that was cancelled. By then the old project has
    // already been dropped, so its two questions are gone although nothing was opened.
    host_->QueueFile(std::nullopt);
    Form().Commands().Open();
    EXPECT_EQ(Project().QList()->Count(), 0);
    EXPECT_TRUE(Project().FSAVFileName.empty());
    EXPECT_TRUE(Project().FProjNeedSave);
    EXPECT_EQ(Tree().RootNodeCount(), 0u);
    EXPECT_EQ(Caption(u"ZyrInfo_Label"), u"New (not saved) project...");
}

TEST_F(MainWindowCommandsTest, ClosingWithUnsavedChangesAsksToSave) {
    GroupTwo();
    struct Case {
        const char* what;
        int answer;
        bool closes;
    };
    // CloseQuery only answers whether the window may close. Both answers leave the project as it
    // is, so the second round can use the same one.
    for (const Case& c : {Case{"cancel", cl::mrCancel, false}, Case{"no", cl::mrNo, true}}) {
        SCOPED_TRACE(c.what);
        host_->QueueButton(c.answer);
        EXPECT_EQ(Form().CloseQuery(), c.closes);
        EXPECT_EQ(Project().QList()->Count(), 2) << "the project stays until the window goes";
    }
    const std::string zyr = folder_ + "\\closing.zyr";
    // Yes takes two answers, the button and then a file name, as this project has never been
    // saved.
    host_->QueueButton(cl::mrYes);
    host_->QueueFile(Wide(zyr));
    EXPECT_TRUE(Form().CloseQuery());
    EXPECT_TRUE(Exists(zyr));
}

TEST_F(MainWindowCommandsTest, TheOutputButtonsUseAllQuestionsWithTheHeader) {
    GroupTwo();
    // Starts with only the second question's row picked, so finding both questions selected
    // afterwards shows that the command selected them itself.
    Select({RootRows()[1]});
    // A known text on the clipboard tells a real copy from one that wrote nothing.
    PutClipboardText(L"before");
    Form().Commands().SaveCopyAll(zyr::TSaveCopy_Mode::sc_VARCopy);
    const cl::ustring all = ClipboardText();
    EXPECT_NE(all, u"before");
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Project().QList()->QAt(i)->Selected());
    // Compared after the command, when both questions are selected; true asks for the text with
    // the header.
    EXPECT_EQ(all, Project().QList()->GetVARText(true));

    const std::string var = folder_ + "\\all.var";
    host_->QueueFile(Wide(var));
    Form().Commands().SaveCopyAll(zyr::TSaveCopy_Mode::sc_VARSave);
    EXPECT_TRUE(Exists(var));
    const std::string cancelled = folder_ + "\\cancelled.job";
    host_->QueueFile(std::nullopt);
    Form().Commands().SaveCopyAll(zyr::TSaveCopy_Mode::sc_JOBSave);
    EXPECT_FALSE(Exists(cancelled));
}

TEST_F(MainWindowCommandsTest, TheSelectedQuestionsMenuWritesOnlyTheSelectedQuestions) {
    GroupTwo();
    Select({RootRows()[1]});
    ASSERT_TRUE(Enabled(u"VARCopyDrop_Button"));
    // Opening the menu also sets which output its two items produce: the captions here and the
    // clicks further down both follow the mode passed in this call.
    Form().Commands().PopupSaveCopy(zyr::TSaveCopy_Mode::sc_JOBCopy, Part<cl::TControl>(u"JOBCopyDrop_Button"));
    EXPECT_EQ(Part<cl::TMenuItem>(u"WHead_MenuItem").Caption(),
              u"Copy JOB file to clipboard (selected questions, with header)");
    EXPECT_EQ(Part<cl::TMenuItem>(u"WOHead_MenuItem").Caption(),
              u"Copy JOB file to clipboard (selected questions, without header)");
    ::PostMessageW(Form().Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
    // The posted Esc is only handled once messages are pumped; this clears it before the items are
    // clicked.
    wintest::App().ProcessMessages();

    struct Case {
        const char16_t* item;
        bool header;
    };
    for (const Case& c : {Case{u"WHead_MenuItem", true}, Case{u"WOHead_MenuItem", false}}) {
        // The item is clicked directly, without the menu on show, and still copies the JOB text
        // chosen when the menu was opened.
        Part<cl::TMenuItem>(c.item).Click();
        EXPECT_FALSE(Project().QList()->QAt(0)->Selected());
        EXPECT_TRUE(Project().QList()->QAt(1)->Selected());
        EXPECT_EQ(ClipboardText(), Project().QList()->GetJOBText(c.header));
    }
}

// A failed write ends the command in the default error display; the window
// goes on working.
TEST_F(MainWindowCommandsTest, ASaveIntoAMissingFolderShowsTheErrorAndTheNextCommandWorks) {
    GroupTwo();
    // Drops records left from before, so that the count of 1 below is this error alone.
    cl::DialogAnswerQueue::Clear();
    host_->QueueFile(Wide(folder_ + "\\no such folder\\out.var"));
    auto& save = Part<cl::TControl>(u"VARSave_Button");
    testing_support::InputDriver input(save);
    // A real click instead of a direct call: the exception then ends in the application's own
    // handling and not in the test body.
    ASSERT_TRUE(input.Click());
    // The wait may also end by running out of time; the ASSERT on the record count catches that.
    wintest::PumpUntil([] { return !cl::DialogAnswerQueue::Records().empty(); });
    ASSERT_EQ(cl::DialogAnswerQueue::Records().size(), 1u);
    EXPECT_EQ(cl::DialogAnswerQueue::Records()[0].Kind, u"exception");

    const std::string var = folder_ + "\\out.var";
    host_->QueueFile(Wide(var));
    Form().Commands().SaveCopyAll(zyr::TSaveCopy_Mode::sc_VARSave);
    EXPECT_TRUE(Exists(var));
}

TEST_F(MainWindowCommandsTest, TheDataExportsWriteTheirFiles) {
    struct Case {
        const char* file;
        // A pointer to the member function lets one loop run the three exports, each taking the
        // one file name queued for it.
        void (zyr::ProjectCommands::*command)();
    };
    for (const Case& c :
         {Case{"data.dat", &zyr::ProjectCommands::SaveDAT}, Case{"vars.txt", &zyr::ProjectCommands::SaveTXT},
          Case{"vars.xls", &zyr::ProjectCommands::SaveXLS}}) {
        SCOPED_TRACE(c.file);
        const std::string path = folder_ + "\\" + c.file;
        host_->QueueFile(Wide(path));
        (Form().Commands().*c.command)();
        EXPECT_TRUE(Exists(path));
    }
}

} // namespace
