// Pictures of the real main window for review, in English and Polish: empty,
// with a data file open, and with questions; each skin where the window puts it.
#include "app/main/ProjectCommands.h"
#include "classlib/gui/actions/TBasicAction.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace mainwindow;

namespace {

class MainWindowPictureTest : public MainWindowTest {};

TEST_F(MainWindowPictureTest, EmptyWithADataFileAndWithQuestionsInEnglishAndPolish) {
    Open();
    for (const char* language : {"en", "pl"}) {
        SCOPED_TRACE(language);
        if (std::string(language) == "pl") {
            host_->QueueButton(cl::mrNo);
            Form().Commands().New();
            Part<skincontrols::TbsSkinCheckRadioBox>(u"FlagPL_Radio").Toggle();
        }
        KeepPicture(std::string("main_empty_") + language);
        OpenData(CopySavFixture("sample.sav", FreshFolder(language)));
        KeepPicture(std::string("main_data_") + language);
        Select({RootRows()[0], RootRows()[1], RootRows()[2]});
        Form().Part<cl::TBasicAction>(u"QMLTCVAdd_Action").Execute();
        Select({RootRows()[1]});
        Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
        Tree().FullExpand();
        KeepPicture(std::string("main_questions_") + language);
    }
}

} // namespace
