// The variable tree of the real main window under Wine: grouping the selected
// variables into questions, ungrouping, renaming, the context menu, the
// tool column, and a second data file under existing questions.
#include "app/main/QuestionGrouping.h"
#include "app/main/VariableTree.h"
#include "base/spss/TXWSPSS.h"
#include "base/spss/TXWSPSSVarList.h"
#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/image/Color.h"
#include "questions/TZyrProject.h"
#include "questions/kinds/QuestionKinds.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

using namespace mainwindow;
using tv::PVNode;

namespace {

class MainWindowTreeTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
        OpenData(CopySavFixture("sample.sav", folder_));
        ASSERT_GE(Tree().RootNodeCount(), 4u);
    }
    zyr::VariableTree& Vars() const { return Form().Vars(); }
    qs::TZyrQList& Questions() const { return *Project().QList(); }
    xw::TXWSPSSVar* Var(int index) const { return Project().SPSS()->VarList()->VarAt(index); }
    PVNode Row(int index) const { return RootRows()[index]; }

    struct PaintedFont {
        cl::TColor color;
        bool bold;
    };
    // The font a cell is painted in.
    PaintedFont Painted(PVNode node, int column) {
        cl::TBitmap bitmap;
        bitmap.SetSize(8, 8);
        Tree().OnPaintText(Tree(), bitmap.Canvas(), node, column, tv::ttNormal);
        const cl::TFont& font = bitmap.Canvas().Font();
        return {font.Color(), font.Style().Contains(cl::fsBold)};
    }
};

TEST_F(MainWindowTreeTest, SingleChoiceMakesOneQuestionPerSelectedVariableInItsPlace) {
    Project().FProjNeedSave = false;
    Select({Row(0), Row(1), Row(2)});
    ASSERT_TRUE(Enabled(u"QSNG_Button"));
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();

    ASSERT_EQ(Questions().Count(), 3);
    const std::vector<PVNode> rows = RootRows();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        qs::TZyrQ* question = Vars().QuestionOf(rows[i]);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->KindID(), u"Single");
        EXPECT_EQ(question->VarAt(0), Var(i));
        EXPECT_EQ(rows[i]->ChildCount, 1u);
        EXPECT_EQ(Vars().VarOf(rows[i]->FirstChild), Var(i));
        EXPECT_TRUE(Tree().Expanded(rows[i]));
        const PaintedFont font = Painted(rows[i], 3);
        EXPECT_EQ(font.color, cl::clMaroon);
        EXPECT_TRUE(font.bold);
    }
    EXPECT_EQ(Vars().VarOf(rows[3]), Var(3)) << "the next variable stays where it was";
    EXPECT_EQ(Tree().FocusedNode(), rows[2]);
    EXPECT_TRUE(Project().FProjNeedSave);
    EXPECT_EQ(Caption(u"ZyrInfo_Label"), u"New (not saved) project...");
    for (const char16_t* name : {u"VARSave_Button", u"VARCopy_Button", u"JOBSave_Button", u"JOBCopy_Button",
                                 u"AllCollapse_Button", u"AllExpand_Button"})
        EXPECT_TRUE(Enabled(name));
}

TEST_F(MainWindowTreeTest, MultiCodedByValueLabelsMakesOneQuestionBeforeTheFirstVariable) {
    Select({Row(1), Row(2), Row(3)});
    Form().Part<cl::TBasicAction>(u"QMLTCVAdd_Action").Execute();
    ASSERT_EQ(Questions().Count(), 1);
    const PVNode question = RootRows()[1];
    EXPECT_EQ(Vars().QuestionOf(question)->KindID(), u"MultiCode");
    EXPECT_EQ(question->ChildCount, 3u);
    EXPECT_EQ(Vars().VarOf(RootRows()[0]), Var(0));
    EXPECT_EQ(Vars().VarOf(RootRows()[2]), Var(4));
}

TEST_F(MainWindowTreeTest, EachDirectActionMakesQuestionsOfItsKind) {
    struct Case {
        const char16_t* action;
        const char16_t* kind;
        int questions; // over three selected variables
    };
    const Case cases[] = {
        {u"QTXTAdd_Action", u"Text", 3},        {u"QMLTDLAdd_Action", u"MultiDich", 1},
        {u"QMLTDVAdd_Action", u"MultiDich", 1}, {u"QMLTCLAdd_Action", u"MultiCode", 1},
        {u"QMLTCVAdd_Action", u"MultiCode", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Select({Row(0), Row(1), Row(2)});
        Form().Part<cl::TBasicAction>(c.action).Execute();
        ASSERT_EQ(Questions().Count(), c.questions);
        for (int i = 0; i < c.questions; ++i) EXPECT_EQ(Questions().QAt(i)->KindID(), c.kind);
        // Back to variables for the next case.
        std::vector<PVNode> questionRows;
        for (PVNode row : RootRows())
            if (Vars().QuestionOf(row) != nullptr) questionRows.push_back(row);
        Select(questionRows);
        Form().Grouping().UngroupSelected();
        ASSERT_EQ(Questions().Count(), 0);
    }
}

// Runs of two over three variables: the last run of one is a question too,
// held by the list like the others.
TEST_F(MainWindowTreeTest, GroupedRunsThatDoNotDivideTheSelectionListTheLastShorterQuestion) {
    Select({Row(0), Row(1), Row(2)});
    Form().Grouping().AddMultiQ(zyr::MultiFormat::Code, u"value", 2);
    ASSERT_EQ(Questions().Count(), 2);
    const std::vector<PVNode> rows = RootRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ChildCount, 2u);
    EXPECT_EQ(rows[1]->ChildCount, 1u);
    for (PVNode row : {rows[0], rows[1]}) {
        qs::TZyrQ* question = Vars().QuestionOf(row);
        ASSERT_NE(question, nullptr);
        EXPECT_GE(Questions().IndexOf(question), 0) << "every question row holds a question of the list";
    }
}

TEST_F(MainWindowTreeTest, UngroupingPutsTheVariablesBackInPositionOrder) {
    const unsigned rootsBefore = Tree().RootNodeCount();
    // Variables 1 and 3 in one question, behind variable 0; 2 stays between.
    Select({Row(1), Row(3)});
    Form().Grouping().AddMultiQ(zyr::MultiFormat::Dich, u"label", 0);
    ASSERT_EQ(Questions().Count(), 1);
    Select({RootRows()[1]});
    ASSERT_TRUE(Enabled(u"QToVar_Button"));
    Project().FProjNeedSave = false;
    Form().Grouping().UngroupSelected();
    EXPECT_EQ(Questions().Count(), 0);
    ASSERT_EQ(Tree().RootNodeCount(), rootsBefore);
    for (int i = 0; i < static_cast<int>(rootsBefore); ++i) EXPECT_EQ(Vars().VarOf(RootRows()[i]), Var(i)) << i;
    EXPECT_TRUE(Project().FProjNeedSave);
    EXPECT_FALSE(Enabled(u"QToVar_Button"));
}

TEST_F(MainWindowTreeTest, UngroupingTheLastVariablesAppendsThemAtTheEnd) {
    const int last = static_cast<int>(Tree().RootNodeCount()) - 1;
    Select({Row(last - 1), Row(last)});
    Form().Grouping().AddMultiQ(zyr::MultiFormat::Code, u"label", 0);
    Select({RootRows().back()});
    Form().Grouping().UngroupSelected();
    EXPECT_EQ(Vars().VarOf(RootRows()[last - 1]), Var(last - 1));
    EXPECT_EQ(Vars().VarOf(RootRows()[last]), Var(last));
}

TEST_F(MainWindowTreeTest, NothingGroupsWhileAVariableInsideAQuestionIsSelected) {
    Select({Row(0)});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    Select({RootRows()[0]->FirstChild});
    EXPECT_FALSE(Enabled(u"QSNG_Button"));
    Form().Grouping().AddQFromClass(&qs::TZyrQText::StaticKind());
    EXPECT_EQ(Questions().Count(), 1);
}

TEST_F(MainWindowTreeTest, TheContextMenuOpensOnlyOverASelectedGroupableRow) {
    Select({Row(0)});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    const auto pointAt = [&](PVNode node) {
        const cl::TRect r = Tree().GetDisplayRect(node, -1, false);
        return cl::TPoint{r.Left + 20, (r.Top + r.Bottom) / 2};
    };
    struct Case {
        const char* what;
        std::vector<PVNode> selection;
        PVNode under;
        bool opens;
    };
    const PVNode question = RootRows()[0];
    const Case cases[] = {
        {"a selected variable", {Row(1)}, Row(1), true},
        {"two selected variables", {Row(1), Row(2)}, Row(2), true},
        {"a variable not selected", {Row(1)}, Row(2), false},
        {"a question", {question}, question, false},
        {"a variable inside a question", {question->FirstChild}, question->FirstChild, false},
    };
    Tree().SetExpanded(question, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.selection);
        bool handled = false;
        Tree().OnContextPopup(&Tree(), pointAt(c.under), handled);
        EXPECT_EQ(!handled, c.opens);
    }
}

struct ShownWindowSearch {
    HWND main;
    std::vector<HWND> windows;
};

// A callback of the platform's, so in its calling convention on 32 bits too.
BOOL CALLBACK CollectOtherShownWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<ShownWindowSearch*>(data);
    if (window != search->main && ::IsWindowVisible(window)) search->windows.push_back(window);
    return TRUE;
}

// The visible top-level windows of this thread other than the main window.
std::vector<HWND> OtherShownWindows(HWND main) {
    ShownWindowSearch search{main, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectOtherShownWindow, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

TEST_F(MainWindowTreeTest, TheDropButtonOpensItsMenuAsASkinnedMenuBelowTheButton) {
    Select({Row(0), Row(1)});
    auto& drop = Part<cl::TControl>(u"QSNGDrop_Button");
    ASSERT_TRUE(drop.Enabled());
    const size_t before = OtherShownWindows(Form().Handle()).size();
    testing_support::InputDriver input(drop);
    ASSERT_TRUE(input.Click());
    ASSERT_TRUE(wintest::PumpUntil([&] { return OtherShownWindows(Form().Handle()).size() > before; }));
    const std::vector<HWND> shown = OtherShownWindows(Form().Handle());
    RECT menu{};
    ::GetWindowRect(shown.back(), &menu);
    const cl::TPoint corner = drop.ClientToScreen({0, drop.ClientHeight()});
    EXPECT_EQ(menu.left, corner.X);
    EXPECT_EQ(menu.top, corner.Y);
    // The skinned menu window is one of the class library's windows.
    wchar_t className[64] = {};
    ::GetClassNameW(shown.back(), className, 64);
    EXPECT_STRNE(className, L"#32768") << "not the platform's menu";
    RECT area{};
    ::GetWindowRect(Form().Handle(), &area);
    testing_support::ScreenCapture::FromScreen(area).SavePng(
        testing_support::ScreenshotPath("app", "main_single_choice_menu.png"));

    // Its first line runs single choice; Up and Down reach it whichever line
    // is highlighted on opening, now that the dialog lines below are enabled.
    ::keybd_event(VK_UP, 0, 0, 0);
    ::keybd_event(VK_UP, 0, KEYEVENTF_KEYUP, 0);
    ::keybd_event(VK_DOWN, 0, 0, 0);
    ::keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
    ::keybd_event(VK_RETURN, 0, 0, 0);
    ::keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_TRUE(wintest::PumpUntil([&] { return Questions().Count() == 2; }));
    EXPECT_TRUE(wintest::PumpUntil([&] { return OtherShownWindows(Form().Handle()).size() == before; }));
}

TEST_F(MainWindowTreeTest, AContextMenuRequestOverAGroupableRowOpensTheSkinnedMenu) {
    const size_t before = OtherShownWindows(Form().Handle()).size();
    Select({Row(1)});
    const cl::TRect r = Tree().GetDisplayRect(Row(1), -1, false);
    const cl::TPoint screen = Tree().ClientToScreen({r.Left + 20, (r.Top + r.Bottom) / 2});
    ::SendMessageW(Tree().Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Tree().Handle()),
                   MAKELPARAM(screen.X, screen.Y));
    ASSERT_TRUE(wintest::PumpUntil([&] { return OtherShownWindows(Form().Handle()).size() > before; }));
    wchar_t className[64] = {};
    ::GetClassNameW(OtherShownWindows(Form().Handle()).back(), className, 64);
    EXPECT_STRNE(className, L"#32768") << "not the platform's menu";
    ::keybd_event(VK_ESCAPE, 0, 0, 0);
    ::keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_TRUE(wintest::PumpUntil([&] { return OtherShownWindows(Form().Handle()).size() == before; }));
}

TEST_F(MainWindowTreeTest, RenamingAQuestionMarksTheProjectChangedAndABlankKeepsTheID) {
    Select({Row(0), Row(1)});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    const PVNode first = RootRows()[0];
    const PVNode second = RootRows()[1];
    qs::TZyrQ* q1 = Vars().QuestionOf(first);
    const cl::ustring oldID = q1->ID();
    Project().FProjNeedSave = false;
    Form().ShowInfo();

    Tree().OnNewText(Tree(), first, 3, u"   ");
    EXPECT_EQ(q1->ID(), oldID);
    EXPECT_FALSE(Project().FProjNeedSave);

    Tree().OnNewText(Tree(), first, 3, u"Q7");
    EXPECT_EQ(q1->ID(), u"Q7");
    EXPECT_TRUE(Project().FProjNeedSave);
    EXPECT_EQ(Caption(u"ZyrInfo_Label"), u"New (not saved) project...");

    // A second question of the same ID, in other letter case: both rows marked.
    bool ghosted = false;
    int image = -1;
    Tree().OnNewText(Tree(), second, 3, u"q7");
    for (PVNode row : {first, second}) {
        Tree().OnGetImageIndex(Tree(), row, tv::ikState, 3, ghosted, image);
        EXPECT_EQ(image, 0);
    }
    Tree().OnNewText(Tree(), second, 3, u"Q8");
    Tree().OnGetImageIndex(Tree(), first, tv::ikState, 3, ghosted, image);
    EXPECT_EQ(image, -1);
}

TEST_F(MainWindowTreeTest, StringVariablesAreGreenAndTheirButtonHidesAndShowsThem) {
    std::vector<PVNode> strings;
    for (PVNode row : RootRows())
        if (Vars().VarOf(row)->Kind() == xw::vkString) strings.push_back(row);
    ASSERT_FALSE(strings.empty()) << "the fixture has string variables";
    EXPECT_TRUE(Enabled(u"SPSSTextVars_Button"));
    for (int column = 2; column <= 4; ++column) EXPECT_EQ(Painted(strings[0], column).color, cl::clGreen);
    Form().Vars().ToggleStringVars();
    for (PVNode row : strings) EXPECT_FALSE(Tree().IsVisible(row));
    Form().Vars().ToggleStringVars();
    for (PVNode row : strings) EXPECT_TRUE(Tree().IsVisible(row));
}

TEST_F(MainWindowTreeTest, ASecondDataFileUnderExistingQuestionsBindsThemAgain) {
    Select({Row(0), Row(1)});
    Form().Grouping().AddMultiQ(zyr::MultiFormat::Code, u"value", 0);
    ASSERT_EQ(Questions().Count(), 1);
    const std::string other = FreshFolder("second");
    OpenData(CopySavFixture("sample.sav", other));
    ASSERT_TRUE(Project().FSAVLoaded);
    ASSERT_EQ(Questions().Count(), 1);
    qs::TZyrQ* question = Questions().QAt(0);
    EXPECT_EQ(question->VarAt(0), Var(0)) << "the question holds the new file's variables";
    const PVNode row = RootRows()[0];
    EXPECT_EQ(Vars().QuestionOf(row), question);
    EXPECT_EQ(row->ChildCount, 2u);
    ::RedrawWindow(Form().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// A data file without variables gives an empty tree with nothing focused.
TEST_F(MainWindowTreeTest, ShowingAProjectWithoutVariablesFocusesNothing) {
    Project().ResetSPSS();
    Form().ShowVars();
    EXPECT_EQ(Tree().RootNodeCount(), 0u);
    EXPECT_EQ(Tree().FocusedNode(), nullptr);
    EXPECT_EQ(Tree().SelectedCount(), 0);
}

} // namespace
