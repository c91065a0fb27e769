// The variable tree of the real main window under Wine: grouping the selected
// variables into questions, ungrouping, renaming, the context menu, the
// tool column, and a second data file under existing questions.
#include "app/main/QuestionGrouping.h"
#include "app/main/VariableTree.h"
#include "base/spss/TXWSPSS.h"
#include "base/spss/TXWSPSSVar.h"
#include "base/spss/TXWSPSSVarList.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/image/Color.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "questions/TZyrProject.h"
#include "questions/kinds/QuestionKinds.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumn.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace mainwindow;
using tv::PVNode;

namespace {

// The tests below take root row i to stand for variable i of the freshly loaded sample file and
// measure the grouping against that. Opening the window must come before loading the data, as the
// load goes through the window's project and fills its tree.
class MainWindowTreeTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
        OpenData(CopySavFixture("sample.sav", folder_));
        // Tests index the first root rows without a check of their own. A fatal failure in SetUp
        // makes GoogleTest skip the test body, so a shorter file stops here and not at a bad
        // index.
        ASSERT_GE(Tree().RootNodeCount(), 4u);
    }
    zyr::VariableTree& Vars() const { return Form().Vars(); }
    qs::TZyrQList& Questions() const { return *Project().QList(); }
    xw::TXWSPSSVar* Var(int index) const { return Project().SPSS()->VarList()->VarAt(index); }
    // The index is a position in the tree as it is at the call, not a variable. Once rows 0 and 1
    // have gone into one question, Row(1) is what used to be row 2, so a test that needs the same
    // row later keeps the node itself.
    PVNode Row(int index) const { return RootRows()[index]; }

    struct PaintedFont {
        cl::TColor color;
        bool bold;
    };
    // The font a cell is painted in.
    PaintedFont Painted(PVNode node, int column) {
        // Nothing is drawn on the screen: the tree's paint handler gets the canvas of a small
        // bitmap, sets that canvas's font as it would for the cell, and the font is read back. The
        // bitmap's size does not matter to the result.
        cl::TBitmap bitmap;
        bitmap.SetSize(8, 8);
        cl::CallOutLast(Tree().OnPaintText, Tree(), bitmap.Canvas(), node, column, tv::ttNormal);
        const cl::TFont& font = bitmap.Canvas().Font();
        // Colour and weight are copied out because the font belongs to the bitmap's canvas, which
        // is gone when the function returns.
        return {font.Color(), font.Style().Contains(cl::fsBold)};
    }
};

TEST_F(MainWindowTreeTest, SingleChoiceMakesOneQuestionPerSelectedVariableInItsPlace) {
    // Cleared first, so that the check of the flag near the end can pass only if the grouping
    // itself sets it.
    Project().FProjNeedSave = false;
    Select({Row(0), Row(1), Row(2)});
    ASSERT_TRUE(Enabled(u"QSNG_Button"));
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();

    ASSERT_EQ(Questions().Count(), 3);
    // Read after the action, since the rows at these positions are now questions and no longer the
    // variables that were selected.
    const std::vector<PVNode> rows = RootRows();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        qs::TZyrQ* question = Vars().QuestionOf(rows[i]);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->KindID(), u"Single");
        // The question and the tree hold the variable separately: VarAt reads the question's own
        // list, the first child reads the row below it. Both must name the same variable.
        EXPECT_EQ(question->VarAt(0), Var(i));
        EXPECT_EQ(rows[i]->ChildCount, 1u);
        EXPECT_EQ(Vars().VarOf(rows[i]->FirstChild), Var(i));
        EXPECT_TRUE(Tree().Expanded(rows[i]));
        const PaintedFont font = Painted(rows[i], 3);
        EXPECT_EQ(font.color, cl::clMaroon);
        EXPECT_TRUE(font.bold);
    }
    EXPECT_EQ(Vars().VarOf(rows[3]), Var(3)) << "the next variable stays where it was";
    // Of the three new rows the last one has the focus.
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
    // Three rows became one, so variable 4 moves up from root index 4 to index 2.
    EXPECT_EQ(Vars().VarOf(RootRows()[2]), Var(4));
}

// The expected count tells the two sorts of action apart: over the same three variables, one sort
// gives three questions of one variable, the other a single question of three. The cases share one
// window, so each has to leave plain variables behind for the next.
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
        // The pointer difference is the index of the case in the table, which a failure message
        // then shows.
        SCOPED_TRACE(&c - cases);
        Select({Row(0), Row(1), Row(2)});
        Form().Part<cl::TBasicAction>(c.action).Execute();
        ASSERT_EQ(Questions().Count(), c.questions);
        for (int i = 0; i < c.questions; ++i) EXPECT_EQ(Questions().QAt(i)->KindID(), c.kind);
        // Back to variables for the next case.
        std::vector<PVNode> questionRows;
        // The question rows are gathered before anything is ungrouped, because ungrouping changes
        // the root rows this loop walks over.
        for (PVNode row : RootRows())
            if (Vars().QuestionOf(row) != nullptr) questionRows.push_back(row);
        Select(questionRows);
        Form().Grouping().UngroupSelected();
        // A question left over would spoil the next count: three left from the text case and one
        // new one would read as 4 where 1 is expected. The test stops here instead.
        ASSERT_EQ(Questions().Count(), 0);
    }
}

// Runs of two over three variables: the last run of one is a question too,
// held by the list like the others.
TEST_F(MainWindowTreeTest, GroupedRunsThatDoNotDivideTheSelectionListTheLastShorterQuestion) {
    Select({Row(0), Row(1), Row(2)});
    // The last argument is the length of a run. With 2, three variables split into a question of
    // two and a question of one; with 0, as in other tests here, the whole selection goes into one
    // question.
    Form().Grouping().AddMultiQ(zyr::MultiFormat::Code, u"value", 2);
    ASSERT_EQ(Questions().Count(), 2);
    const std::vector<PVNode> rows = RootRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ChildCount, 2u);
    EXPECT_EQ(rows[1]->ChildCount, 1u);
    for (PVNode row : {rows[0], rows[1]}) {
        qs::TZyrQ* question = Vars().QuestionOf(row);
        ASSERT_NE(question, nullptr);
        // A row could show a question the project's list does not hold. IndexOf gives a negative
        // number for that, so zero or more proves that it is listed.
        EXPECT_GE(Questions().IndexOf(question), 0) << "every question row holds a question of the list";
    }
}

TEST_F(MainWindowTreeTest, UngroupingPutsTheVariablesBackInPositionOrder) {
    const unsigned rootsBefore = Tree().RootNodeCount();
    // Variables 1 and 3 in one question, behind variable 0; 2 stays between.
    Select({Row(1), Row(3)});
    Form().Grouping().AddMultiQ(zyr::MultiFormat::Dich, u"label", 0);
    ASSERT_EQ(Questions().Count(), 1);
    // The question stands where its first variable stood, at index 1, with variable 2 right behind
    // it.
    Select({RootRows()[1]});
    ASSERT_TRUE(Enabled(u"QToVar_Button"));
    // The grouping above has already marked the project changed. Clearing the flag here makes the
    // later check speak for the ungrouping alone.
    Project().FProjNeedSave = false;
    Form().Grouping().UngroupSelected();
    EXPECT_EQ(Questions().Count(), 0);
    ASSERT_EQ(Tree().RootNodeCount(), rootsBefore);
    // Putting both variables back where the question stood would give 0, 1, 3, 2. The loop accepts
    // only 0, 1, 2, 3, so variable 3 has to pass behind variable 2.
    for (int i = 0; i < static_cast<int>(rootsBefore); ++i) EXPECT_EQ(Vars().VarOf(RootRows()[i]), Var(i)) << i;
    EXPECT_TRUE(Project().FProjNeedSave);
    // No question is left for the button to act on.
    EXPECT_FALSE(Enabled(u"QToVar_Button"));
}

// Questions whose variables interleave, ungrouped at once beside one that
// stays: the variables go back in position order and only the selected
// questions leave the list.
TEST_F(MainWindowTreeTest, UngroupingSeveralInterleavedQuestionsAtOnceKeepsTheOthers) {
    const unsigned rootsBefore = Tree().RootNodeCount();
    ASSERT_GE(rootsBefore, 6u);
    // Rows are looked up by variable and not by index, since each grouping shifts the root rows
    // for the next: after variables 0 and 3 are joined, root index 3 holds variable 4.
    const auto group = [&](std::vector<int> vars) {
        std::vector<PVNode> rows;
        for (int var : vars) rows.push_back(Vars().FindVarNode(Var(var)));
        Select(rows);
        Form().Grouping().AddMultiQ(zyr::MultiFormat::Dich, u"label", 0);
    };
    // The groups 0 3 and 1 4 interleave, and 2 lies between them. Ungrouping one question after
    // another at its own place would leave the variables out of order, so this layout shows
    // whether they are sorted by position.
    group({0, 3});
    group({1, 4});
    group({5});
    group({2});
    ASSERT_EQ(Questions().Count(), 4);
    std::vector<PVNode> going;
    qs::TZyrQ* staying = nullptr;
    for (PVNode row : RootRows()) {
        qs::TZyrQ* question = Vars().QuestionOf(row);
        if (question == nullptr) continue;
        // Variable 5 marks the question that stays. Its row is kept out of the selection, and its
        // address is kept to compare with later.
        if (question->VarAt(0) == Var(5))
            staying = question;
        else
            going.push_back(row);
    }
    ASSERT_EQ(going.size(), 3u);
    Select(going);
    Form().Grouping().UngroupSelected();
    ASSERT_EQ(Questions().Count(), 1);
    // The same object is expected, not an equal one made anew.
    EXPECT_EQ(Questions().QAt(0), staying);
    // The question that stays has one variable, so it takes one root row just as variable 5 did.
    // With the other five variables back at the root, the count equals the one taken before any
    // grouping.
    ASSERT_EQ(Tree().RootNodeCount(), rootsBefore);
    const std::vector<PVNode> rows = RootRows();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Vars().VarOf(rows[i]), Var(i)) << i;
    EXPECT_EQ(Vars().QuestionOf(rows[5]), staying);
}

TEST_F(MainWindowTreeTest, UngroupingTheLastVariablesAppendsThemAtTheEnd) {
    const int last = static_cast<int>(Tree().RootNodeCount()) - 1;
    // With the last two rows grouped, the question is the last root row and no variable follows
    // it. The variables then have no later row to be put in front of and must go to the end of the
    // tree.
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
    // Called directly, past the disabled button: the grouping code has to refuse such a selection
    // by itself. The count of 1 is the question made at the start of the test.
    Form().Grouping().AddQFromClass(&qs::TZyrQText::StaticKind());
    EXPECT_EQ(Questions().Count(), 1);
}

TEST_F(MainWindowTreeTest, TheContextMenuOpensOnlyOverASelectedGroupableRow) {
    Select({Row(0)});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    // The point lies halfway down the row, so it cannot fall on a neighbouring row, and 20 pixels
    // in from the row's left edge.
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
    // Row 0 is the question by now, so rows 1 and 2 are still plain variables. The nodes are
    // fetched once, while the table is built, and stay good because no case changes the tree's
    // structure.
    const Case cases[] = {
        {"a selected variable", {Row(1)}, Row(1), true},
        {"two selected variables", {Row(1), Row(2)}, Row(2), true},
        {"a variable not selected", {Row(1)}, Row(2), false},
        {"a question", {question}, question, false},
        {"a variable inside a question", {question->FirstChild}, question->FirstChild, false},
    };
    // The variable inside needs its parent unfolded to have a place on the screen that can be
    // pointed at.
    Tree().SetExpanded(question, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.selection);
        // The handler refuses the menu by setting this to true. Left at false, the request goes on
        // and the menu opens, which is why the check compares the negated value.
        bool handled = false;
        cl::CallOutLast(Tree().OnContextPopup, &Tree(), pointAt(c.under), handled);
        EXPECT_EQ(!handled, c.opens);
    }
}

// The platform hands its callback a single LPARAM. This record carries both the window to leave
// out and the list to fill through that one value.
struct ShownWindowSearch {
    HWND main;
    std::vector<HWND> windows;
};

// A callback of the platform's, so in its calling convention on 32 bits too.
BOOL CALLBACK CollectOtherShownWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<ShownWindowSearch*>(data);
    if (window != search->main && ::IsWindowVisible(window)) search->windows.push_back(window);
    // TRUE keeps the enumeration going; FALSE would end it at the first window.
    return TRUE;
}

// The visible top-level windows of this thread other than the main window.
std::vector<HWND> OtherShownWindows(HWND main) {
    // The enumeration runs to its end inside the call below, so a local is still alive for each
    // callback that gets its address.
    ShownWindowSearch search{main, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectOtherShownWindow, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

TEST_F(MainWindowTreeTest, TheDropButtonOpensItsMenuAsASkinnedMenuBelowTheButton) {
    Select({Row(0), Row(1)});
    auto& drop = Part<cl::TControl>(u"QSNGDrop_Button");
    ASSERT_TRUE(drop.Enabled());
    // The menu is recognised by the number of shown windows rising above this count, so windows
    // that were already visible do not disturb the test.
    const size_t before = OtherShownWindows(Form().Handle()).size();
    testing_support::InputDriver input(drop);
    ASSERT_TRUE(input.Click());
    // The click reaches the button through the message queue, so the test has to pump messages
    // until the menu window is there.
    ASSERT_TRUE(wintest::PumpUntil([&] { return OtherShownWindows(Form().Handle()).size() > before; }));
    const std::vector<HWND> shown = OtherShownWindows(Form().Handle());
    RECT menu{};
    ::GetWindowRect(shown.back(), &menu);
    // The button's lower left corner, turned into screen coordinates because GetWindowRect reports
    // the menu's position in those.
    const cl::TPoint corner = drop.ClientToScreen({0, drop.ClientHeight()});
    EXPECT_EQ(menu.left, corner.X);
    EXPECT_EQ(menu.top, corner.Y);
    // The skinned menu window is one of the class library's windows.
    wchar_t className[64] = {};
    ::GetClassNameW(shown.back(), className, 64);
    // #32768 is the window class Windows gives its own popup menus.
    EXPECT_STRNE(className, L"#32768") << "not the platform's menu";
    RECT area{};
    ::GetWindowRect(Form().Handle(), &area);
    // The picture is read from the screen and not from the main window, because the menu is a
    // separate window and would be missing from a capture of the main window alone.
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
    // The key strokes wait in the system's input queue until messages are pumped. Two variables
    // were selected, so single choice makes two questions.
    EXPECT_TRUE(wintest::PumpUntil([&] { return Questions().Count() == 2; }));
    // Back at the earlier count, the menu has closed after running its line.
    EXPECT_TRUE(wintest::PumpUntil([&] { return OtherShownWindows(Form().Handle()).size() == before; }));
}

TEST_F(MainWindowTreeTest, AContextMenuRequestOverAGroupableRowOpensTheSkinnedMenu) {
    const size_t before = OtherShownWindows(Form().Handle()).size();
    Select({Row(1)});
    const cl::TRect r = Tree().GetDisplayRect(Row(1), -1, false);
    // WM_CONTEXTMENU carries a position in screen coordinates, while the row's rectangle is in the
    // tree's own. The message is sent and not posted, so the tree has dealt with it before the
    // next line runs.
    const cl::TPoint screen = Tree().ClientToScreen({r.Left + 20, (r.Top + r.Bottom) / 2});
    ::SendMessageW(Tree().Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Tree().Handle()),
                   MAKELPARAM(screen.X, screen.Y));
    ASSERT_TRUE(wintest::PumpUntil([&] { return OtherShownWindows(Form().Handle()).size() > before; }));
    wchar_t className[64] = {};
    ::GetClassNameW(OtherShownWindows(Form().Handle()).back(), className, 64);
    EXPECT_STRNE(className, L"#32768") << "not the platform's menu";
    ::keybd_event(VK_ESCAPE, 0, 0, 0);
    ::keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    // Escape is a queued key too, so the menu closes only as messages are pumped. Waiting for the
    // old count leaves no open menu behind the test.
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
    // Refreshes the label after the flag was cleared by hand, so the caption checked further down
    // must come from the rename and not from the grouping before it.
    Form().ShowInfo();

    // Column 3 is the ID. A text of nothing but blanks is dropped without a trace: the old ID
    // stays and the project does not count as changed.
    cl::CallOutLast(Tree().OnNewText, Tree(), first, 3, u"   ");
    EXPECT_EQ(q1->ID(), oldID);
    EXPECT_FALSE(Project().FProjNeedSave);

    cl::CallOutLast(Tree().OnNewText, Tree(), first, 3, u"Q7");
    EXPECT_EQ(q1->ID(), u"Q7");
    EXPECT_TRUE(Project().FProjNeedSave);
    EXPECT_EQ(Caption(u"ZyrInfo_Label"), u"New (not saved) project...");

    // A second question of the same ID, in other letter case: both rows marked.
    bool ghosted = false;
    int image = -1;
    // The handler for the state image is then asked for both rows, as renaming the second question
    // has to mark the first one as well.
    cl::CallOutLast(Tree().OnNewText, Tree(), second, 3, u"q7");
    for (PVNode row : {first, second}) {
        cl::CallOutLast(Tree().OnGetImageIndex, Tree(), row, tv::ikState, 3, ghosted, image);
        EXPECT_EQ(image, 0);
    }
    // With the clash gone, the first row must lose its mark although it was not renamed itself.
    // Image 0 is the mark and -1 stands for no image.
    cl::CallOutLast(Tree().OnNewText, Tree(), second, 3, u"Q8");
    cl::CallOutLast(Tree().OnGetImageIndex, Tree(), first, tv::ikState, 3, ghosted, image);
    EXPECT_EQ(image, -1);
}

// An ID with a blank would be cut in the NIPO DIANA text: the rename is
// refused, the box says why in the current language, the ID stays.
TEST_F(MainWindowTreeTest, ARenameTheVariablesTextCannotCarryIsRefusedWithAMessage) {
    Select({Row(0)});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    const PVNode question = RootRows()[0];
    qs::TZyrQ* q = Vars().QuestionOf(question);
    const cl::ustring oldID = q->ID();
    Project().FProjNeedSave = false;
    for (const xw::TXWLangSet lang : {xw::ls_EN, xw::ls_PL}) {
        Form().SetLangSet(lang);
        // Cleared for each language, so that the count of one message below belongs to this rename
        // alone.
        host_->Messages.clear();
        // The answer is queued ahead of the rename because the message comes up while the handler
        // is still running.
        host_->QueueButton(xw::mrOk);
        // The blank stands between two words here. A text of blanks alone is another case: it is
        // ignored without a message.
        cl::CallOutLast(Tree().OnNewText, Tree(), question, 3, u"ZAD OGÓLNE");
        EXPECT_EQ(q->ID(), oldID);
        EXPECT_FALSE(Project().FProjNeedSave);
        ASSERT_EQ(host_->Messages.size(), 1u);
        EXPECT_EQ(host_->Messages[0].Text, lang == xw::ls_PL
                                               ? u"Identyfikator pytania nie może zawierać odstępu: w pliku zmiennych "
                                                 u"NIPO DIANA odstęp kończy nazwę."
                                               : u"A question ID cannot hold a blank: in the NIPO DIANA variables "
                                                 u"file a blank ends the name.");
    }
    // The loop ends in Polish, so English is put back.
    Form().SetLangSet(xw::ls_EN);
}

TEST_F(MainWindowTreeTest, StringVariablesAreGreenAndTheirButtonHidesAndShowsThem) {
    // Collected before the buttons are used. The same nodes are asked again after each toggle, so
    // hiding must leave the rows in the tree and merely make them invisible.
    std::vector<PVNode> strings;
    for (PVNode row : RootRows())
        if (Vars().VarOf(row)->Kind() == xw::vkString) strings.push_back(row);
    ASSERT_FALSE(strings.empty()) << "the fixture has string variables";
    EXPECT_TRUE(Enabled(u"SPSSTextVars_Button"));
    // Columns 2 to 4 are the format, the ID and the description; the scan's two columns are left
    // out of this check.
    for (int column = 2; column <= 4; ++column) EXPECT_EQ(Painted(strings[0], column).color, cl::clGreen);
    // The rows start out shown, so the first toggle hides them and the second brings them back.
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
    // The same fixture in another folder: a different file path with the same variables, so the
    // question's variables can be found again in the new data.
    OpenData(CopySavFixture("sample.sav", other));
    ASSERT_TRUE(Project().FSAVLoaded);
    ASSERT_EQ(Questions().Count(), 1);
    qs::TZyrQ* question = Questions().QAt(0);
    // Var reads the project's present variable list, so this compares with an object of the second
    // load. A question still holding the pointer from the first load would fail here.
    EXPECT_EQ(question->VarAt(0), Var(0)) << "the question holds the new file's variables";
    const PVNode row = RootRows()[0];
    EXPECT_EQ(Vars().QuestionOf(row), question);
    // Both variables are listed under the question again. The redraw that follows paints the
    // window at once and not at some later message, so the paint handlers run on the newly bound
    // rows within this test.
    EXPECT_EQ(row->ChildCount, 2u);
    ::RedrawWindow(Form().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// A question's row reads its ID and its kind, and while folded the label of
// its first variable too; the tool column folds and unfolds every question.
// Its variables' cells paint grey but for the scan's columns, and bounds that
// came from the data paint maroon; only question rows may be edited.
TEST_F(MainWindowTreeTest, AQuestionRowReadsItsKindAndFirstLabelWhileFoldedAndItsVariablesPaintGrey) {
    // String variables have a colour of their own, green, which would upset the colours expected
    // below. Three numeric ones are needed: two for the question and one that stays at the root.
    std::vector<PVNode> numeric;
    for (PVNode row : RootRows())
        if (Vars().VarOf(row)->Kind() != xw::vkString) numeric.push_back(row);
    ASSERT_GE(numeric.size(), 3u) << "the fixture has numeric variables";
    xw::TXWSPSSVar* first = Vars().VarOf(numeric[0]);
    xw::TXWSPSSVar* outside = Vars().VarOf(numeric[2]);
    Select({numeric[0], numeric[1]});
    Form().Part<cl::TBasicAction>(u"QMLTCLAdd_Action").Execute();
    ASSERT_EQ(Questions().Count(), 1);
    // The numeric rows may stand anywhere among the others, so the question's row is searched for
    // and not assumed at an index.
    PVNode questionRow = nullptr;
    for (PVNode row : RootRows())
        if (Vars().QuestionOf(row) != nullptr) questionRow = row;
    ASSERT_NE(questionRow, nullptr);
    const cl::ustring id = Questions().QAt(0)->ID();

    struct Fold {
        const char16_t* button;
        bool expanded;
        cl::ustring description;
    };
    // With a first variable labelled Age, the folded row would read "MultiCode: ...Age" and the
    // unfolded one just "MultiCode", as the label can then be read in the row below.
    for (const Fold& fold : {Fold{u"AllCollapse_Button", false, u"MultiCode: ..." + first->Desc()},
                             Fold{u"AllExpand_Button", true, u"MultiCode"}}) {
        SCOPED_TRACE(cl::Utf8Encode(fold.button));
        Part<cl::TControl>(fold.button).Click();
        EXPECT_EQ(Tree().Expanded(questionRow), fold.expanded);
        EXPECT_EQ(Tree().Text(questionRow, 4), fold.description);
        EXPECT_EQ(Tree().Text(questionRow, 3), id);
        for (int column : {0, 1, 2}) EXPECT_EQ(Tree().Text(questionRow, column), u"") << column;
    }

    // The flags are set by hand, without a scan, and crosswise: the minimum of the root variable
    // and the maximum of the one inside. Each of the two rows thus shows a bound from the data
    // beside one that is not.
    outside->FMinFromData = true;
    first->FMaxFromData = true;
    const PVNode inside = questionRow->FirstChild;
    const PVNode root = Form().Vars().FindVarNode(outside);
    ASSERT_NE(root, nullptr);
    struct Look {
        const char* what;
        PVNode row;
        int column;
        cl::TColor color;
    };
    const Look looks[] = {
        {"inside, its minimum", inside, 0, cl::clNavy},
        {"inside, its maximum from the data", inside, 1, cl::clMaroon},
        {"inside, its format", inside, 2, cl::clGray},
        {"inside, its name", inside, 3, cl::clGray},
        {"inside, its label", inside, 4, cl::clGray},
        {"at the root, its minimum from the data", root, 0, cl::clMaroon},
        {"at the root, its maximum", root, 1, cl::clNavy},
        {"at the root, its format", root, 2, cl::clNavy},
        {"at the root, its name", root, 3, cl::clNavy},
        {"at the root, its label", root, 4, cl::clNavy},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.what);
        const PaintedFont font = Painted(look.row, look.column);
        EXPECT_EQ(font.color, look.color);
        EXPECT_FALSE(font.bold);
    }

    for (const auto& [row, editable] :
         {std::pair{questionRow, true}, std::pair{inside, false}, std::pair{root, false}}) {
        // Starts as the opposite of what is expected, so a handler that leaves the value alone
        // fails in all three cases.
        bool allowed = !editable;
        cl::CallOutLast(Tree().OnEditing, Tree(), row, 3, allowed);
        EXPECT_EQ(allowed, editable);
    }
}

// The check commands of the tool column, hidden as in the form, work on the
// question rows alone: all checked, each turned over, all cleared.
TEST_F(MainWindowTreeTest, TheHiddenCheckCommandsCheckInvertAndClearTheQuestionRows) {
    Select({Row(0), Row(1)});
    Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
    ASSERT_EQ(Questions().Count(), 2);
    const PVNode q1 = RootRows()[0];
    const PVNode q2 = RootRows()[1];
    // The third root row is still a plain variable, there to show that the commands pass it by.
    const PVNode variable = RootRows()[2];
    ASSERT_NE(Vars().VarOf(variable), nullptr);
    for (const char16_t* name : {u"NxLabel3", u"SelNon_Button", u"SelInv_Button", u"SelAll_Button"})
        EXPECT_FALSE(Part<cl::TControl>(name).Visible()) << cl::Utf8Encode(name);

    using tv::csCheckedNormal;
    using tv::csUncheckedNormal;
    struct Step {
        const char16_t* button;
        std::function<void()> before;
        tv::TCheckState first;
        tv::TCheckState second;
    };
    // The steps build on each other. All are checked first; then q1 is cleared by hand, so
    // inverting has an off and an on to swap; clearing then starts from that mixed state. In
    // another order the expected values would not hold.
    const Step steps[] = {
        {u"SelAll_Button", [] {}, csCheckedNormal, csCheckedNormal},
        {u"SelInv_Button", [&] { Tree().SetCheckState(q1, csUncheckedNormal); }, csCheckedNormal, csUncheckedNormal},
        {u"SelNon_Button", [] {}, csUncheckedNormal, csUncheckedNormal},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(cl::Utf8Encode(step.button));
        step.before();
        // Click runs the command although the control is hidden, so the commands can be tested
        // without showing them.
        Part<cl::TControl>(step.button).Click();
        EXPECT_EQ(Tree().CheckState(q1), step.first);
        EXPECT_EQ(Tree().CheckState(q2), step.second);
        EXPECT_EQ(variable->CheckType, tv::ctNone) << "a variable's row has no check";
    }
}

// The tree rebuilt from a project's questions: each question's row stands at
// its first variable still at the root, in the question's own order; a
// variable another question took first stays with that one, a question left
// with none gets no row, and a variable of no open file is passed by.
TEST_F(MainWindowTreeTest, TheRebuiltTreePutsEachQuestionAtItsFirstVariableStillAtTheRoot) {
    xw::TXWSPSSVar foreign; // of no open data file
    foreign.SetIDAsRead(u"ELSEWHERE");
    const auto question = [&](std::vector<xw::TXWSPSSVar*> vars) {
        auto q = std::make_unique<qs::TZyrQMultiCode>();
        for (xw::TXWSPSSVar* var : vars) q->AddVar(var);
        return q;
    };
    // The root rows: a variable's index, or a question's variables' indices.
    const auto outline = [&](size_t count) {
        // The rows are written as short texts, so a whole tree compares in one line: "2" is
        // variable 2 at the root and "Q 2 0" a question over variables 2 and 0 in that order. It
        // stops after count rows, as a case lists only the beginning of the tree.
        std::vector<std::string> rows;
        const auto index = [&](PVNode node) {
            return std::to_string(Project().SPSS()->VarList()->IndexOf(Vars().VarOf(node)));
        };
        for (PVNode row : RootRows()) {
            if (rows.size() == count) break;
            if (Vars().QuestionOf(row) == nullptr) {
                rows.push_back(index(row));
                continue;
            }
            std::string text = "Q";
            for (PVNode child = row->FirstChild; child != nullptr; child = child->NextSibling)
                text += " " + index(child);
            rows.push_back(text);
        }
        return rows;
    };
    // In the second case the question lists 2 before 0, so it stands where 2 stood, and 0 leaves
    // the root: 1, Q 2 0, 3. In the third, the first question takes 0 and 1. The second finds 1
    // gone, so its first variable still at the root is 2, and its row holds that one alone.
    const struct {
        const char* what;
        std::vector<std::vector<xw::TXWSPSSVar*>> questions;
        std::vector<std::string> rows; // the first of them
    } cases[] = {
        {"one question in place of its first variable", {{Var(1), Var(2)}}, {"0", "Q 1 2", "3"}},
        {"its own order, at its first listed variable", {{Var(2), Var(0)}}, {"1", "Q 2 0", "3"}},
        {"a shared variable stays with the first question",
         {{Var(0), Var(1)}, {Var(1), Var(2)}},
         {"Q 0 1", "Q 2", "3"}},
        {"a question whose variables were all taken gets no row", {{Var(0), Var(1)}, {Var(1)}}, {"Q 0 1", "2", "3"}},
        {"a variable of no open file is passed by", {{&foreign, Var(2)}}, {"0", "1", "Q 2", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Questions of the case before would take their variables first and change the outcome.
        Questions().Clear();
        for (const auto& vars : c.questions) Questions().AddQ(question(vars), true);
        Form().ShowVars();
        EXPECT_EQ(outline(c.rows.size()), c.rows);
        for (PVNode row : RootRows()) {
            if (Vars().QuestionOf(row) != nullptr) {
                // This differs from questions made by an action, whose rows come up unfolded.
                EXPECT_FALSE(Tree().Expanded(row)) << "questions show folded";
            }
        }
    }
    // The last case gave its question the address of foreign, a local of this test. The list is
    // emptied before that variable goes out of scope, and the tree is rebuilt so that no row
    // stands for a question that has gone.
    Questions().Clear();
    Form().ShowVars();
}

// The columns as the window shows them: the scan's two hidden until a scan,
// the format and the description fixed, the description filling the rest of
// the width however the window is sized.
TEST_F(MainWindowTreeTest, TheColumnsKeepTheirLookAndTheDescriptionFillsTheWidth) {
    const auto& columns = Tree().Header().Columns();
    ASSERT_EQ(columns.Count(), 5);
    const cl::TColor treeColor = Tree().Color();
    // This order gives the column numbers used throughout these tests: 0 and 1 for the bounds, 2
    // for the format, 3 for the ID and 4 for the description. A width of 0 skips the width check
    // for that column.
    const struct {
        cl::ustring title;
        cl::TAlignment alignment;
        cl::TColor color;
        bool visible;
        bool resizable;
        int width; // 0: not fixed here
    } looks[] = {
        {u"Min", cl::taCenter, 15461355, false, true, 0},
        {u"Max", cl::taCenter, 15461355, false, true, 0},
        {u"Format", cl::taCenter, 15461355, true, false, 100},
        {u"ID", cl::taLeftJustify, treeColor, true, true, 150},
        {u"Description", cl::taLeftJustify, treeColor, true, false, 0},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const tv::TVTreeColumn& column = columns[i];
        EXPECT_EQ(column.Text(), looks[i].title);
        EXPECT_EQ(column.Alignment(), looks[i].alignment);
        EXPECT_EQ(column.Color(), looks[i].color);
        EXPECT_EQ(column.Options().Contains(tv::coVisible), looks[i].visible);
        EXPECT_EQ(column.Options().Contains(tv::coResizable), looks[i].resizable);
        if (looks[i].width > 0) {
            EXPECT_EQ(column.Width(), looks[i].width);
        }
    }
    EXPECT_EQ(Tree().Header().MainColumn(), 3);
    // First 200 wider than the narrowest window, then back to the narrowest, so the description
    // has to grow and also shrink again.
    for (int wider : {200, 0}) {
        SCOPED_TRACE(wider);
        Form().SetBounds(Form().Left(), Form().Top(), Form().Constraints().MinWidth() + wider, Form().Height());
        // Lets the messages that follow the resize be handled before the columns are measured.
        wintest::App().ProcessMessages();
        const tv::TVTreeColumn& description = columns[4];
        // The right edge of the last column must meet the edge of the client area. With 100 for
        // the format, 150 for the ID and the scan's columns hidden, a client width of 700 would
        // leave 450 for the description.
        EXPECT_EQ(description.Left() + description.Width(), Tree().ClientWidth());
    }
}

// A data file without variables gives an empty tree with nothing focused.
TEST_F(MainWindowTreeTest, ShowingAProjectWithoutVariablesFocusesNothing) {
    // The fixture has filled the tree from the sample file, so the rows, the focus and the
    // selection really have to go and are not just absent from the start.
    Project().ResetSPSS();
    Form().ShowVars();
    EXPECT_EQ(Tree().RootNodeCount(), 0u);
    EXPECT_EQ(Tree().FocusedNode(), nullptr);
    EXPECT_EQ(Tree().SelectedCount(), 0);
}

// Down held over the rows of thousands of variables, the keys coming in all at
// once as a held key's repeats do when each step takes longer: pictures of the
// tree taken as keys are still waiting show each row with its own text, not
// one row copied down the window by the scrolling.
class MainWindowHeldKeyTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
        // No file is read here: the variables go straight into the project's list, and ShowVars
        // builds the tree from them afterwards.
        xw::TXWSPSSVarList& vars = *Project().SPSS()->VarList();
        for (int i = 0; i < kRows; ++i) {
            auto* var = new xw::TXWSPSSVar();
            // The number makes each row's ID different, so two ID cells with the same pixels can
            // only mean that one row's picture stands in the place of another.
            var->SetIDAsRead(u"row" + cl::IntToStr(i));
            var->FDesc = u"Variable number " + cl::IntToStr(i);
            // Positions run 1, 3, 5 and so on: two apart, rising with the index and without
            // overlap.
            var->SetPos(1 + 2 * i);
            vars.Add(var);
        }
        Form().ShowVars();
    }

    // Far more rows than the test presses Down, so the focus does not reach the end of the list.
    static constexpr int kRows = 3000;
};

// What the tree holds in its window, its client area as painted so far.
testing_support::ScreenCapture TreeAsPainted(tv::TVStringTree& tree) {
    const int width = tree.ClientWidth();
    const int height = tree.ClientHeight();
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // The window is read as it stands. Nothing here asks the tree to repaint, since a repaint
    // would mend the very picture the test wants to catch.
    const HDC window = ::GetDC(tree.Handle());
    const cl::UniqueMemoryDC memory(::CreateCompatibleDC(window));
    void* bits = nullptr;
    const cl::UniqueBitmap dib = testing_support::CreateDib(window, width, height, &bits);
    // The former bitmap is kept so that it can be selected again below. The new bitmap is
    // destroyed before the memory DC, as it was declared later, and GDI does not delete a bitmap
    // still selected into a DC.
    const HGDIOBJ old = ::SelectObject(memory.Get(), dib.Get());
    ::BitBlt(memory.Get(), 0, 0, width, height, window, 0, 0, SRCCOPY);
    ::GdiFlush();
    ::SelectObject(memory.Get(), old);
    ::ReleaseDC(tree.Handle(), window);
    // Direct access to the bits needs the GdiFlush above, because GDI may batch its drawing. The
    // bits belong to the bitmap and go with it, hence the copy.
    std::memcpy(pixels.data(), bits, pixels.size() * sizeof(uint32_t));
    return testing_support::ScreenCapture::FromPixels(width, height, pixels);
}

// Pictures of the tree taken as given Down presses are taken from the queue,
// with whether more presses still waited, and the rows the tree showed then.
class PicturesWhileKeysArrive {
public:
    struct Picture {
        testing_support::ScreenCapture shot;
        bool keysWaiting;
        std::vector<cl::TRect> rows; // the ID cells of the rows wholly in view
    };

    PicturesWhileKeysArrive(tv::TVStringTree& tree, std::vector<int> presses)
        : tree_(tree), presses_(std::move(presses)) {
        // A hook procedure gets no user data, so it finds its object through this static pointer.
        // That allows one such object at a time. The pointer is set before the hook goes in, so
        // the first call already finds it.
        running_ = this;
        hook_ = ::SetWindowsHookExW(WH_GETMESSAGE, &Taken, nullptr, ::GetCurrentThreadId());
    }
    // Undone in the reverse order: the hook goes first, then the pointer it uses.
    ~PicturesWhileKeysArrive() {
        ::UnhookWindowsHookEx(hook_);
        running_ = nullptr;
    }
    const std::vector<Picture>& Pictures() const { return pictures_; }

private:
    static LRESULT CALLBACK Taken(int code, WPARAM removed, LPARAM message) noexcept {
        const auto* msg = reinterpret_cast<const MSG*>(message);
        // The hook also sees messages that are merely peeked at. Counting those removed from the
        // queue counts each press once.
        if (code == HC_ACTION && removed == PM_REMOVE && running_ && msg->message == WM_KEYDOWN &&
            msg->wParam == VK_DOWN)
            running_->Note();
        return ::CallNextHookEx(nullptr, code, removed, message);
    }
    void Note() noexcept {
        // The hook runs before the message reaches the tree, so the picture for press 150 is taken
        // while that press is still to be handled.
        ++taken_;
        if (std::find(presses_.begin(), presses_.end(), taken_) == presses_.end()) return;
        MSG next;
        // Looks for a further key press and leaves it in the queue. This peek can call the hook
        // again, but not with PM_REMOVE, so it neither counts a press nor starts another picture.
        const bool waiting =
            ::PeekMessageW(&next, tree_.Handle(), WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE | PM_NOYIELD | PM_QS_INPUT);
        std::vector<cl::TRect> rows;
        int top = 0;
        // Starts at the node at the top edge and goes down row by row until a row begins below the
        // client area or the rows run out.
        for (PVNode run = tree_.GetNodeAt(0, 0, true, top); run != nullptr && top < tree_.ClientHeight();
             run = tree_.GetNextVisible(run)) {
            const cl::TRect cell = tree_.GetDisplayRect(run, 3, false);
            // A row cut off by an edge is left out, as its visible part could look like that of
            // another row.
            if (cell.Top >= 0 && cell.Bottom <= tree_.ClientHeight()) rows.push_back(cell);
            top = cell.Bottom;
        }
        pictures_.push_back({TreeAsPainted(tree_), waiting, std::move(rows)});
    }

    static inline PicturesWhileKeysArrive* running_ = nullptr;
    tv::TVStringTree& tree_;
    std::vector<int> presses_;
    int taken_ = 0;
    HHOOK hook_ = nullptr;
    std::vector<Picture> pictures_;
};

// The pixels of one cell, row by row.
std::vector<uint32_t> CellPixels(const testing_support::ScreenCapture& shot, const cl::TRect& cell) {
    std::vector<uint32_t> pixels;
    // Left and right are clipped to the picture, because the cell may be wider than the window.
    // Top and bottom need no clipping, since the rows passed in were wholly in view.
    for (int y = cell.Top; y < cell.Bottom; ++y)
        for (int x = std::max(cell.Left, 0); x < std::min(cell.Right, shot.Width()); ++x)
            pixels.push_back(shot.Pixel(x, y));
    return pixels;
}

TEST_F(MainWindowHeldKeyTest, DownHeldOverThousandsOfRowsShowsEachRowsOwnTextWhileTheKeysArrive) {
    ::SetForegroundWindow(Form().Handle());
    Tree().SetFocus();
    // Key presses go to the window with the focus, so the test waits until the tree has it.
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == Tree().Handle(); }));
    wintest::App().ProcessMessages();
    constexpr int kPresses = 240;
    // Once the focused row has reached the bottom and the rows scroll by.
    const std::vector<int> when{150, 190, 230};
    std::vector<PicturesWhileKeysArrive::Picture> pictures;
    {
        const PicturesWhileKeysArrive taking(Tree(), when);
        ASSERT_TRUE(testing_support::KeyHeldTaken(VK_DOWN, kPresses, 120000));
        // Copied out within the block, so the hook is gone before the checks and the saving of
        // pictures begin.
        pictures = taking.Pictures();
    }
    // The focus starts on row 0, so 240 presses must end on variable 240: none lost and none taken
    // twice.
    EXPECT_EQ(Form().Vars().VarOf(Tree().FocusedNode()), Project().SPSS()->VarList()->VarAt(kPresses));
    ASSERT_EQ(pictures.size(), when.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(when[i]);
        const auto& picture = pictures[i];
        picture.shot.SavePng(
            testing_support::ScreenshotPath("app", "held_down_at_press_" + std::to_string(when[i]) + ".png"));
        // With an empty queue the tree would have had time to catch up, and the picture would
        // prove nothing about keys arriving faster than they are handled.
        EXPECT_TRUE(picture.keysWaiting);
        ASSERT_GE(picture.rows.size(), 10u);
        std::vector<std::vector<uint32_t>> cells;
        for (const cl::TRect& row : picture.rows) cells.push_back(CellPixels(picture.shot, row));
        // unique drops just neighbouring equals, so the cells are sorted first. Among 30 rows,
        // three showing the same text would leave 28 distinct cells, and the comparison with 30
        // fails.
        std::sort(cells.begin(), cells.end());
        const auto distinct = static_cast<size_t>(std::unique(cells.begin(), cells.end()) - cells.begin());
        EXPECT_EQ(distinct, picture.rows.size()) << "rows showing the same text";
    }
}

} // namespace
