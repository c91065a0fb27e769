// In-place editing of a text tree under real window messages: the editor
// opens over the cell, Enter accepts, Escape cancels, leaving the editor
// accepts, and the tree's options and handlers can refuse an edit.
#include "classlib/core/Exception.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/treeview/core/TreeInvariants.h"
#include "tests/treeview/tree/FreedNodeScrub.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/VTreeError.h"
#include "treeview/core/VTreeHelpers.h"
#include "treeview/edit/TStringEditLink.h"
#include "treeview/edit/TVTEdit.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tv;

namespace {

// The text tree as the application uses it, its edit link made as the text
// tree makes it, and the edit delay's timer recorded when asked to.
class EditTree : public TVStringTree {
public:
    // While this is set, timers are only noted in the list below and do not start, so a test has
    // to send WM_TIMER itself to let a delay run out.
    bool recordTimers = false;
    std::vector<std::pair<int, std::uint32_t>> timers;

    using TVTWindowTree::StartEditing;

    // A double click on the text of a row, as the platform delivers it.
    void DoubleClick(PVNode node) {
        // The point lies four pixels inside the text and halfway down it, so the click counts as
        // one on the label. SendMessage returns only when the tree has handled the message, so the
        // whole click is over when this method returns.
        const cl::TRect text = GetDisplayRect(node, NoColumn, true);
        const LPARAM at = MAKELPARAM(text.Left + 4, (text.Top + text.Bottom) / 2);
        ::SendMessageW(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(Handle(), WM_LBUTTONUP, 0, at);
        ::SendMessageW(Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::SendMessageW(Handle(), WM_LBUTTONUP, 0, at);
    }
    // A single click on the text of a row.
    void Click(PVNode node) {
        // No WM_LBUTTONDBLCLK is sent, so two calls in quick succession stay two single clicks,
        // whatever the system's double-click time is.
        const cl::TRect text = GetDisplayRect(node, NoColumn, true);
        const LPARAM at = MAKELPARAM(text.Left + 4, (text.Top + text.Bottom) / 2);
        ::SendMessageW(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(Handle(), WM_LBUTTONUP, 0, at);
    }

protected:
    // Returning before the base call is what keeps a recorded timer from starting; with recording
    // off the timer is a real one.
    void SetTreeTimer(int id, std::uint32_t interval) override {
        if (recordTimers) {
            timers.emplace_back(id, interval);
            return;
        }
        TVStringTree::SetTreeTimer(id, interval);
    }
};

// An editor that never lets its edit be accepted.
class StubbornLink : public IVTEditLink {
public:
    // Preparing, beginning and cancelling succeed, so an edit with this link does start and can be
    // cancelled; only EndEdit refuses.
    bool BeginEdit() override { return true; }
    bool CancelEdit() override { return true; }
    bool EndEdit() override { return false; }
    cl::TRect GetBounds() override { return {}; }
    bool PrepareEdit(TBaseVTree&, PVNode, TColumnIndex) override { return true; }
    void ProcessMessage(cl::TMessage&) override {}
    void SetBounds(cl::TRect) override {}
};

// A tree of three rows whose texts live in the fixture: OnGetText reads them by the node's index
// and OnNewText writes them back. The other lists log what the tree reports, so a test can tell an
// accepted edit from a cancelled one. The third row is empty on purpose, for the editor's smallest
// width.
class InPlaceEditTest : public ::testing::Test {
protected:
    // Tests that run through several cases call TearDown and SetUp themselves to start each case
    // on a new tree. The texts are set anew here, but the logs are not cleared, so such a test
    // clears those it compares.
    void SetUp() override {
        form = stdtest::ShownForm(360, 240);
        tree = std::make_unique<EditTree>();
        tree->SetBounds(10, 10, 260, 200);
        tree->SetParent(form.get());
        tree->HandleNeeded();
        texts = {u"Alpha", u"Beta", u""};
        tree->SetRootNodeCount(3);
        // The index goes into the list unchecked: there must be at least as many texts as rows
        // whenever the tree asks for one.
        tree->OnGetText = [this](TBaseVTree&, PVNode node, TColumnIndex, TVSTTextType, cl::ustring& text) {
            text = texts[NodeIndex(node)];
        };
        tree->OnNewText = [this](TBaseVTree&, PVNode node, TColumnIndex, const cl::ustring& text) {
            newTexts.push_back(text);
            texts[NodeIndex(node)] = text;
        };
        tree->OnEdited = [this](TBaseVTree&, PVNode, TColumnIndex column) { edited.push_back(column); };
        tree->OnEditCancelled = [this](TBaseVTree&, TColumnIndex column) { cancelled.push_back(column); };
        TVTMiscOptions misc = tree->TreeOptions().MiscOptions();
        misc.Include(toEditable);
        misc.Include(toEditOnDblClick);
        // A double click on a label edits instead of toggling, as in the
        // application's variable tree.
        misc.Exclude(toToggleOnDblClick);
        tree->TreeOptions().SetMiscOptions(misc);
        // The tree is the active control before any edit, so that the tests can check that the
        // focus comes back to it from the editor.
        form->SetActiveControl(tree.get());
        wintest::App().ProcessMessages();
    }
    // The messages are pumped after the tree is gone because an editor's window is released later
    // than the message that ended its edit.
    void TearDown() override {
        tree.reset();
        wintest::App().ProcessMessages();
    }

    // The index counts from 0 in the tree's own order and must be below the number of rows.
    PVNode Node(int index) {
        PVNode node = tree->GetFirst();
        while (index-- > 0) node = tree->GetNext(node);
        return node;
    }
    // Answers null when no edit is running, since the tree then has no link, and also when the
    // link is of another class, such as StubbornLink.
    TVTEdit* Editor() {
        auto* link = dynamic_cast<TStringEditLink*>(tree->EditLink().get());
        return link != nullptr ? link->Edit() : nullptr;
    }
    // Valid only while a text editor is open. A test that needs the window after the edit has
    // ended takes the handle beforehand.
    HWND EditorWindow() { return Editor()->Handle(); }

    wintest::FormPtr form;
    std::unique_ptr<EditTree> tree;
    std::vector<cl::ustring> texts;
    std::vector<cl::ustring> newTexts;
    std::vector<TColumnIndex> edited;
    std::vector<TColumnIndex> cancelled;
};

TEST_F(InPlaceEditTest, EditNodeOpensTheEditorAtOnceOverTheCellText) {
    ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
    ASSERT_TRUE(tree->IsEditing());
    ASSERT_NE(nullptr, Editor());
    EXPECT_EQ(Node(0), tree->FocusedNode());
    EXPECT_TRUE(::IsWindowVisible(EditorWindow()));
    EXPECT_EQ(EditorWindow(), ::GetFocus());
    EXPECT_EQ(tree->Handle(), ::GetParent(EditorWindow()));
    EXPECT_EQ(u"Alpha", Editor()->Text());
    // All five characters of "Alpha" are selected, so whatever is typed first replaces the old
    // text.
    EXPECT_EQ(5, Editor()->SelLength());
    const cl::TRect cell = tree->GetDisplayRect(Node(0), NoColumn, true, true);
    const cl::TRect bounds = Editor()->BoundsRect();
    EXPECT_EQ(cell.Top, bounds.Top);
    // A cell scrolled out to the left has a negative left edge; the editor then starts at the
    // client's edge instead.
    EXPECT_EQ(std::max(cell.Left, 0), bounds.Left);
    EXPECT_GE(bounds.Width(), 30);

    auto shot = stdtest::CaptureClient(*tree);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("treeview/edit-open.png")));
}

TEST_F(InPlaceEditTest, F2OpensTheEditorOnTheFocusedNodeAtOnce) {
    // With a delay of five seconds, an F2 that went through the edit timer would leave the tree
    // not editing at the check below.
    tree->SetEditDelay(5000);
    tree->SetFocusedNode(Node(1));
    stdtest::PressKey(tree->Handle(), VK_F2);
    ASSERT_TRUE(tree->IsEditing());
    EXPECT_EQ(u"Beta", Editor()->Text());
    EXPECT_EQ(EditorWindow(), ::GetFocus());
}

TEST_F(InPlaceEditTest, F2AsksOnEditingToo) {
    // The nodes are collected in a list, so the comparison also shows that the handler is asked
    // exactly once for one key press.
    std::vector<PVNode> asked;
    tree->OnEditing = [&](TBaseVTree&, PVNode node, TColumnIndex, bool& allowed) {
        asked.push_back(node);
        allowed = false;
    };
    tree->SetFocusedNode(Node(0));
    stdtest::PressKey(tree->Handle(), VK_F2);
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(std::vector<PVNode>{Node(0)}, asked);
}

TEST_F(InPlaceEditTest, EnterAcceptsAndOnlyAChangedTextIsNew) {
    struct Case {
        std::u16string typed;
        std::vector<cl::ustring> expectedNew;
    };
    // Typing nothing leaves "Beta" as it was: Enter then reports the edit as done but no new text.
    // "Gamma" replaces the selected text and is reported once.
    const Case cases[] = {{u"", {}}, {u"Gamma", {u"Gamma"}}};
    for (const Case& c : cases) {
        // Both cases run on the same tree, so what the first one logged has to go before the
        // second.
        newTexts.clear();
        edited.clear();
        ASSERT_TRUE(tree->EditNode(Node(1), NoColumn));
        // The handle is kept because the link, and with it the way to the editor, is gone from the
        // tree once the edit ends.
        HWND editor = EditorWindow();
        stdtest::Type(editor, c.typed);
        stdtest::PressKey(editor, VK_RETURN);
        EXPECT_FALSE(tree->IsEditing());
        EXPECT_EQ(nullptr, tree->EditLink());
        EXPECT_EQ(c.expectedNew, newTexts) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(std::vector<TColumnIndex>{NoColumn}, edited);
        EXPECT_TRUE(cancelled.empty());
        EXPECT_EQ(tree->Handle(), ::GetFocus());
        // The editor goes after the message that ended the edit.
        EXPECT_TRUE(wintest::PumpUntil([&] { return !::IsWindow(editor); }));
    }
    EXPECT_EQ(u"Gamma", texts[1]);
}

TEST_F(InPlaceEditTest, EscapeCancelsAndKeepsTheText) {
    ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
    stdtest::Type(EditorWindow(), u"Changed");
    stdtest::PressKey(EditorWindow(), VK_ESCAPE);
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(std::vector<TColumnIndex>{NoColumn}, cancelled);
    EXPECT_TRUE(edited.empty());
    EXPECT_TRUE(newTexts.empty());
    EXPECT_EQ(u"Alpha", texts[0]);
    EXPECT_EQ(tree->Handle(), ::GetFocus());
}

TEST_F(InPlaceEditTest, LeavingTheEditorAcceptsTheEdit) {
    // A second control gives the focus somewhere to go. It starts at x 280, to the right of the
    // tree, which ends at 270.
    auto* other = new cl::TEdit(form.get());
    other->SetBounds(280, 10, 60, 24);
    other->SetParent(form.get());
    ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
    stdtest::Type(EditorWindow(), u"Delta");
    other->SetFocus();
    // The pump lets anything the focus change has posted run before the result is looked at.
    wintest::App().ProcessMessages();
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(std::vector<cl::ustring>{u"Delta"}, newTexts);
    EXPECT_EQ(std::vector<TColumnIndex>{NoColumn}, edited);
}

TEST_F(InPlaceEditTest, LeavingTheEditorCancelsWithoutAutoAccept) {
    auto* other = new cl::TEdit(form.get());
    other->SetBounds(280, 10, 60, 24);
    other->SetParent(form.get());
    // The call replaces the whole set of string options, so auto-accept is switched off by being
    // left out.
    tree->TreeOptions().SetStringOptions({toSaveCaptions});
    ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
    stdtest::Type(EditorWindow(), u"Delta");
    other->SetFocus();
    wintest::App().ProcessMessages();
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_TRUE(newTexts.empty());
    EXPECT_EQ(std::vector<TColumnIndex>{NoColumn}, cancelled);
}

TEST_F(InPlaceEditTest, TheEditorIsAtLeastThirtyPixelsWideAndGrowsWithTheText) {
    // The third row has no text, so its cell is narrower than the minimum and the editor's width
    // is exactly 30.
    ASSERT_TRUE(tree->EditNode(Node(2), NoColumn));
    const int empty = Editor()->Width();
    EXPECT_EQ(30, empty);
    stdtest::Type(EditorWindow(), u"A much longer text");
    EXPECT_GT(Editor()->Width(), empty);
    // Growing stops at the tree's right edge, however long the text becomes.
    EXPECT_LE(Editor()->BoundsRect().Right, tree->ClientWidth());
    auto shot = stdtest::CaptureClient(*tree);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("treeview/edit-grown.png")));
}

TEST_F(InPlaceEditTest, UpAndDownMoveTheCaretOfASingleLine) {
    // The caret is put between the second and third character, with nothing selected. Down takes
    // it from 2 to 3, and two Ups take it from 3 to 1: in a single line the keys act like Right
    // and Left.
    ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
    ::SendMessageW(EditorWindow(), EM_SETSEL, 2, 2);
    stdtest::PressKey(EditorWindow(), VK_DOWN);
    EXPECT_EQ(3, Editor()->SelStart());
    stdtest::PressKey(EditorWindow(), VK_UP);
    stdtest::PressKey(EditorWindow(), VK_UP);
    EXPECT_EQ(1, Editor()->SelStart());
    EXPECT_TRUE(tree->IsEditing());
}

TEST_F(InPlaceEditTest, AMultiLineNodeTakesLineBreaksAndCtrlEnterAccepts) {
    // The editor's kind follows the node's state, so the flag must be set before the edit starts;
    // the extra height makes room for a second line.
    Node(0)->States.Include(vsMultiline);
    tree->SetNodeHeight(Node(0), 40);
    ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
    const LONG_PTR style = ::GetWindowLongPtrW(EditorWindow(), GWL_STYLE);
    // Multi-line editing shows in the window style: a vertical scroll bar, and no sideways
    // scrolling, so that long lines wrap.
    EXPECT_NE(0, style & ES_MULTILINE);
    EXPECT_NE(0, style & WS_VSCROLL);
    EXPECT_EQ(0, style & ES_AUTOHSCROLL);
    // End drops the selection made at opening and puts the caret behind "Alpha"; otherwise the
    // line break would replace the text.
    stdtest::PressKey(EditorWindow(), VK_END);
    ::SendMessageW(EditorWindow(), WM_KEYDOWN, VK_RETURN, 1);
    ::SendMessageW(EditorWindow(), WM_CHAR, u'\r', 1);
    // Enter went in as a key and as a character, because an edit control inserts the break on
    // WM_CHAR while the decision to accept is made on WM_KEYDOWN.
    EXPECT_TRUE(tree->IsEditing());
    stdtest::Type(EditorWindow(), u"two");
    // A sent WM_KEYDOWN says nothing about Ctrl, so the key is marked as held in the thread's
    // keyboard state, where the high bit means down.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    ::SendMessageW(EditorWindow(), WM_KEYDOWN, VK_RETURN, 1);
    // Ctrl is released again, or later key presses on this thread would still count as pressed
    // together with it.
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    EXPECT_FALSE(tree->IsEditing());
    // The break is stored as carriage return and line feed, the form an edit control uses for its
    // lines.
    EXPECT_EQ(std::vector<cl::ustring>{u"Alpha\r\ntwo"}, newTexts);
}

TEST_F(InPlaceEditTest, TheEditorFollowsItsRowWhenARowAboveGrows) {
    ASSERT_TRUE(tree->EditNode(Node(1), NoColumn));
    const int top = Editor()->Top();
    // The first row grows by 10, which moves the second row and its open editor down by the same
    // 10. No messages are pumped, so the editor has to move within the call.
    tree->SetNodeHeight(Node(0), tree->NodeHeight(Node(0)) + 10);
    EXPECT_EQ(top + 10, Editor()->Top());
}

TEST_F(InPlaceEditTest, TheTreeRefusesAnEditWhenItsOptionsOrHandlersSaySo) {
    struct Case {
        const char* name;
        std::function<void(EditTree&)> setUp;
    };
    const Case cases[] = {
        {"read-only",
         [](EditTree& t) {
             auto misc = t.TreeOptions().MiscOptions();
             misc.Include(toReadOnly);
             t.TreeOptions().SetMiscOptions(misc);
         }},
        {"not editable",
         [](EditTree& t) {
             auto misc = t.TreeOptions().MiscOptions();
             misc.Exclude(toEditable);
             t.TreeOptions().SetMiscOptions(misc);
         }},
        {"disabled", [](EditTree& t) { t.SetEnabled(false); }},
        {"OnEditing refuses",
         [](EditTree& t) { t.OnEditing = [](TBaseVTree&, PVNode, TColumnIndex, bool& allowed) { allowed = false; }; }},
    };
    for (const Case& c : cases) {
        // Each case needs a new tree, because the option, the disabled state or the handler set by
        // the case before would refuse the edit as well.
        TearDown();
        SetUp();
        c.setUp(*tree);
        EXPECT_FALSE(tree->EditNode(Node(0), NoColumn)) << c.name;
        EXPECT_FALSE(tree->IsEditing()) << c.name;
        // A refused edit leaves no link behind, so the next attempt starts from nothing.
        EXPECT_EQ(nullptr, tree->EditLink()) << c.name;
    }
}

TEST_F(InPlaceEditTest, EditNodeWhileEditingStartsNothing) {
    ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
    const TVTEditLinkPtr link = tree->EditLink();
    // The answer is true although nothing was started for this node: it says that an edit is
    // running. The link and the focus stay with the first node.
    EXPECT_TRUE(tree->EditNode(Node(1), NoColumn));
    EXPECT_EQ(link, tree->EditLink());
    EXPECT_EQ(Node(0), tree->FocusedNode());
}

TEST_F(InPlaceEditTest, TheColumnMustExist) {
    for (int i = 0; i < 5; ++i) tree->Header().Columns().Add();
    // Five columns have the indexes 0 to 4, so 5 is the first one past the end. NoColumn is
    // accepted even though the tree has columns.
    EXPECT_THROW(tree->EditNode(Node(0), 5), cl::EAssertionFailed);
    EXPECT_THROW(tree->EditNode(Node(0), -2), cl::EAssertionFailed);
    EXPECT_TRUE(tree->EditNode(Node(0), NoColumn));
}

TEST_F(InPlaceEditTest, SwitchingTheMainColumnEndsTheEditWithoutTakingItsText) {
    for (int i = 0; i < 2; ++i) tree->Header().Columns().Add().SetWidth(120);
    tree->Header().SetMainColumn(0);
    ASSERT_TRUE(tree->EditNode(Node(0), 0));
    HWND editor = EditorWindow();
    stdtest::Type(editor, u"Changed");
    // The change cancels the edit, so the typed text is dropped and the cancel handler is told
    // column 0, where the edit ran, and not the new main column.
    tree->Header().SetMainColumn(1);
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(nullptr, tree->EditLink());
    EXPECT_EQ(std::vector<TColumnIndex>{0}, cancelled);
    EXPECT_TRUE(newTexts.empty());
    EXPECT_EQ(u"Alpha", texts[0]);
    EXPECT_TRUE(wintest::PumpUntil([&] { return !::IsWindow(editor); })) << "the editor goes";
}

TEST_F(InPlaceEditTest, ACreateEditorHandlerMustGiveALink) {
    // The handler leaves the link null. The tree reports that as an error instead of falling back
    // on its own editor.
    tree->OnCreateEditor = [](TBaseVTree&, PVNode, TColumnIndex, TVTEditLinkPtr&) {};
    // The error is caught by hand because its message and help context are checked, which
    // EXPECT_THROW cannot do.
    try {
        tree->EditNode(Node(0), NoColumn);
        FAIL() << "no error";
    } catch (const EVTreeError& e) {
        EXPECT_EQ(u"Edit link must not be nil.", e.Message());
        EXPECT_EQ(hcTFEditLinkIsNil, e.HelpContext());
    }
    EXPECT_FALSE(tree->IsEditing());
}

TEST_F(InPlaceEditTest, AFailingNewTextHandlerLeavesTheEditRunning) {
    tree->OnNewText = [](TBaseVTree&, PVNode, TColumnIndex, const cl::ustring&) { throw cl::Exception(u"refused"); };
    ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
    stdtest::Type(EditorWindow(), u"X");
    // The handler's exception comes through to the caller, and the edit stays open with its text,
    // so the user can correct it or give up.
    EXPECT_THROW(tree->EndEditNode(), cl::Exception);
    EXPECT_TRUE(tree->IsEditing());
    // The answer is true because an edit was running; for an edit that is only armed the same call
    // answers false.
    EXPECT_TRUE(tree->CancelEditNode());
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(std::vector<TColumnIndex>{NoColumn}, cancelled);
}

TEST_F(InPlaceEditTest, ANewTextHandlerThatTakesTheRowLeavesTheTreeWhole) {
    // An emptied name removes its row, or a new name rebuilds the tree; the
    // name comes from Enter in the editor or from a direct SetText.
    treetest::FreedNodeScrub scrub;
    struct Case {
        const char* name;
        bool typed;
        bool rebuild;
        std::vector<cl::ustring> rowsAfter;
    };
    const Case cases[] = {
        {"Enter, the row deleted", true, false, {u"Alpha", u"Gamma"}},
        {"Enter, the tree rebuilt", true, true, {u"One", u"Two"}},
        {"SetText, the row deleted", false, false, {u"Alpha", u"Gamma"}},
        {"SetText, the tree rebuilt", false, true, {u"One", u"Two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows go before the texts are replaced, so that no row is left asking for a text the
        // list no longer has.
        tree->Clear();
        texts = {u"Alpha", u"Beta", u"Gamma"};
        for (int i = 0; i < 3; ++i) tree->AddChild(nullptr);
        newTexts.clear();
        // The handler frees the very node it was called for, so the tree must not use that node
        // again once the handler returns.
        tree->OnNewText = [&](TBaseVTree&, PVNode node, TColumnIndex, const cl::ustring& text) {
            newTexts.push_back(text);
            if (c.rebuild) {
                // The old rows are cleared first here too: with two texts and three rows, the
                // third would read past the end of the list.
                tree->Clear();
                texts = {u"One", u"Two"};
                for (int i = 0; i < 2; ++i) tree->AddChild(nullptr);
            } else {
                // The index has to be read before the node is deleted; after DeleteNode the
                // pointer is no longer valid.
                texts.erase(texts.begin() + NodeIndex(node));
                tree->DeleteNode(node);
            }
            // The scrub comes last in the handler, after the nodes are freed and before the tree
            // carries on with the edit.
            scrub.Scrub(*tree);
        };
        if (c.typed) {
            ASSERT_TRUE(tree->EditNode(Node(1), NoColumn));
            HWND editor = EditorWindow();
            // One backspace is enough to empty the name, as the whole text is selected when the
            // editor opens.
            stdtest::Type(editor, u"\b");
            stdtest::PressKey(editor, VK_RETURN);
            EXPECT_FALSE(tree->IsEditing());
            EXPECT_TRUE(wintest::PumpUntil([&] { return !::IsWindow(editor); }));
        } else {
            tree->SetText(Node(1), NoColumn, u"");
        }
        EXPECT_EQ(std::vector<cl::ustring>{u""}, newTexts);
        std::vector<cl::ustring> rows;
        for (PVNode node = tree->GetFirst(); node != nullptr; node = tree->GetNext(node))
            rows.push_back(tree->Text(node, NoColumn));
        EXPECT_EQ(c.rowsAfter, rows);
        EXPECT_TRUE(TreeInvariantsHold(*tree));
        // Drawing goes over the remaining rows once more, after the invariants have been checked.
        tree->Repaint();
    }
}

TEST_F(InPlaceEditTest, ADoubleClickArmsAnEditThatStartsWhenTheEditDelayRunsOut) {
    tree->SetEditDelay(500);
    // The timer is only recorded, so the test decides when the delay is over and does not have to
    // wait for it.
    tree->recordTimers = true;
    tree->DoubleClick(Node(1));
    const std::pair<int, std::uint32_t> editTimer{TBaseVTree::EditTimer, 500};
    // Other timers may be in the list as well, so the test looks for the edit timer with its
    // interval among them.
    EXPECT_NE(tree->timers.end(), std::find(tree->timers.begin(), tree->timers.end(), editTimer));
    EXPECT_TRUE(tree->TreeStates().Contains(tsEditPending));
    EXPECT_FALSE(tree->IsEditing());
    ::SendMessageW(tree->Handle(), WM_TIMER, TBaseVTree::EditTimer, 0);
    // The pending state gives way to the running edit, so the two never stand side by side here.
    EXPECT_TRUE(tree->IsEditing());
    EXPECT_FALSE(tree->TreeStates().Contains(tsEditPending));
    EXPECT_EQ(u"Beta", Editor()->Text());
}

TEST_F(InPlaceEditTest, AClickOnTheFocusedNodeArmsAnEditOnlyWithEditOnClick) {
    // The first click focuses the row; the second, on the focused and
    // selected row, arms the delayed edit at button-up when the option says so.
    tree->SetEditDelay(500);
    tree->recordTimers = true;
    const std::pair<int, std::uint32_t> editTimer{TBaseVTree::EditTimer, 500};
    // The order matters: the pass with the option on comes last and leaves an armed edit on the
    // second row, which the timer message after the loop then opens with "Beta".
    for (const bool editOnClick : {false, true}) {
        SCOPED_TRACE(editOnClick);
        TVTMiscOptions misc = tree->TreeOptions().MiscOptions();
        if (editOnClick)
            misc.Include(toEditOnClick);
        else
            misc.Exclude(toEditOnClick);
        tree->TreeOptions().SetMiscOptions(misc);
        // Each pass uses another row, so that its first click meets a row without the focus and
        // can only focus it.
        tree->Click(Node(editOnClick ? 1 : 0));
        // What the first click started is dropped, so that only the second click's timers are
        // judged.
        tree->timers.clear();
        tree->Click(Node(editOnClick ? 1 : 0));
        const bool armed = std::find(tree->timers.begin(), tree->timers.end(), editTimer) != tree->timers.end();
        EXPECT_EQ(armed, editOnClick);
        EXPECT_EQ(tree->TreeStates().Contains(tsEditPending), editOnClick);
        EXPECT_FALSE(tree->IsEditing());
    }
    ::SendMessageW(tree->Handle(), WM_TIMER, TBaseVTree::EditTimer, 0);
    EXPECT_TRUE(tree->IsEditing());
    EXPECT_EQ(u"Beta", Editor()->Text());
}

TEST_F(InPlaceEditTest, ADoubleClickWhereOnEditingRefusesArmsNothing) {
    // Only the first row is allowed. Its double click arming an edit afterwards shows that the
    // refusal, and not the clicking, kept the second row from it.
    tree->OnEditing = [this](TBaseVTree&, PVNode node, TColumnIndex, bool& allowed) { allowed = node == Node(0); };
    tree->DoubleClick(Node(1));
    EXPECT_FALSE(tree->TreeStates().Contains(tsEditPending));
    tree->DoubleClick(Node(0));
    EXPECT_TRUE(tree->TreeStates().Contains(tsEditPending));
}

TEST_F(InPlaceEditTest, TheEditDelayRunsOnTheWindowsTimer) {
    tree->SetEditDelay(500);
    // The message during which the edit began, taken where the tree handles
    // it: a stall before a look cannot make the edit seem to come sooner.
    UINT beganIn = 0;
    WPARAM beganBy = 0;
    // The link passes every message on through next and compares the state before and after it.
    // The message across which the tree goes from not editing to editing is the one that began the
    // edit.
    const cl::WindowProcLink watch(nullptr, tree.get(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        const bool editing = tree->IsEditing();
        next(m);
        // Messages that found an edit already running, or left none behind, are passed over, and
        // the first hit is kept.
        if (editing || !tree->IsEditing() || beganIn != 0) return;
        beganIn = m.Msg;
        beganBy = m.WParam;
    });
    const DWORD start = ::GetTickCount();
    tree->DoubleClick(Node(1));
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_TRUE(tree->TreeStates().Contains(tsEditPending));
    ASSERT_TRUE(wintest::PumpUntil([&] { return tree->IsEditing(); }, 3000));
    EXPECT_EQ(beganIn, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(beganBy, static_cast<WPARAM>(TBaseVTree::EditTimer));
    // The limit is a little under the delay of 500, because GetTickCount advances in steps of
    // several milliseconds and can show less than the time that passed. The unsigned difference
    // stays right when the counter wraps.
    EXPECT_GE(::GetTickCount() - start, 450u);
}

TEST_F(InPlaceEditTest, CancellingAnArmedEditStopsItsTimer) {
    tree->SetEditDelay(100);
    tree->DoubleClick(Node(1));
    // No edit is running yet, so the answer is false, but the pending state is cleared all the
    // same.
    EXPECT_FALSE(tree->CancelEditNode());
    EXPECT_FALSE(tree->TreeStates().Contains(tsEditPending));
    // The wait is four times the delay, long enough for a timer that was still running to open the
    // editor.
    EXPECT_FALSE(wintest::PumpUntil([&] { return tree->IsEditing(); }, 400));
}

TEST_F(InPlaceEditTest, TheTreeGoingAwayWhileEditingCancelsTheEdit) {
    ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
    stdtest::Type(EditorWindow(), u"Gone");
    // The handlers write to the fixture's lists, which outlive the tree, so what was reported
    // during its destruction can still be read.
    tree.reset();
    wintest::App().ProcessMessages();
    EXPECT_EQ(std::vector<TColumnIndex>{NoColumn}, cancelled);
    EXPECT_TRUE(newTexts.empty());
}

TEST_F(InPlaceEditTest, TheTreesWindowGoingMidEditKeepsAModifiedTextOnlyWithAutoAccept) {
    struct Case {
        const char* name;
        bool autoAccept;
        std::u16string typed;
        std::vector<cl::ustring> expectedNew;
    };
    const Case cases[] = {
        {"auto-accept, modified", true, u"Delta", {u"Delta"}},
        {"auto-accept, untouched", true, u"", {}},
        {"no auto-accept, modified", false, u"Delta", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The case before ended with a cancel and may have stored a text, so both lists are
        // emptied once its tree is gone.
        newTexts.clear();
        cancelled.clear();
        if (!c.autoAccept) tree->TreeOptions().SetStringOptions({toSaveCaptions});
        ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
        stdtest::Type(EditorWindow(), c.typed);
        // The tree's window, and with it the editor's, goes while the edit runs.
        tree->DestroyHandle();
        EXPECT_EQ(c.expectedNew, newTexts);
        // Losing the window is not reported as a cancel, not even when the text is dropped.
        EXPECT_TRUE(cancelled.empty());
        // The edit ends later without storing the text a second time.
        tree->HandleNeeded();
        // With its window made again, the tree is told to end the edit, and the list of new texts
        // must stay as it was.
        tree->CancelEditNode();
        wintest::App().ProcessMessages();
        EXPECT_EQ(c.expectedNew, newTexts);
        EXPECT_FALSE(tree->IsEditing());
    }
}

TEST_F(InPlaceEditTest, TabAndEscapeCharactersNeverReachTheEditor) {
    // The editor is a multi-line edit control underneath, which would take a
    // tab; the keys' own actions come with WM_KEYDOWN, not with the character.
    ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
    HWND editor = EditorWindow();
    ::SendMessageW(editor, EM_SETSEL, 2, 2);
    // The "x" shows that ordinary characters do get through: it lands at the caret after "Al" and
    // makes "Alxpha", with no trace of the two before it.
    for (const WPARAM ch : {WPARAM{u'\t'}, WPARAM{0x1B}, WPARAM{u'x'}}) ::SendMessageW(editor, WM_CHAR, ch, 1);
    EXPECT_EQ(u"Alxpha", Editor()->Text());
    EXPECT_TRUE(tree->IsEditing());
    EXPECT_TRUE(cancelled.empty());
}

TEST_F(InPlaceEditTest, WithGridExtensionsTheEditorReachesTheColumnsFarEdge) {
    // Left-aligned text reaches right to the column's edge, other text left
    // to it; the editor then keeps its width while the user types.
    struct Case {
        const char* name;
        TColumnIndex column;
        TAlignment alignment;
        int scrolled;
        bool gridLines;
    };
    const Case cases[] = {
        {"left-aligned", 0, taLeftJustify, 0, false},
        {"right-aligned", 1, taRightJustify, 0, false},
        {"centred", 1, taCenter, 0, false},
        {"scrolled sideways", 1, taLeftJustify, 40, false},
        {"horizontal grid lines", 0, taLeftJustify, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Two columns of 150 make 300 pixels in a tree 260 wide. The first ends inside the client,
        // while the second, unscrolled, reaches past it, so both the column's edge and the
        // client's edge come up as the limit.
        for (int i = 0; i < 2; ++i) tree->Header().Columns().Add().SetWidth(150);
        tree->Header().Columns()[c.column].SetAlignment(c.alignment);
        TVTMiscOptions misc = tree->TreeOptions().MiscOptions();
        misc.Include(toGridExtensions);
        tree->TreeOptions().SetMiscOptions(misc);
        if (c.gridLines) {
            TVTPaintOptions paint = tree->TreeOptions().PaintOptions();
            paint.Include(toShowHorzGridLines);
            tree->TreeOptions().SetPaintOptions(paint);
        }
        tree->SetOffsetX(-c.scrolled);
        // An offset beyond the scrollable range might not be kept, so the case makes sure it
        // really is scrolled before it compares positions.
        ASSERT_EQ(-c.scrolled, tree->OffsetX());
        ASSERT_TRUE(tree->EditNode(Node(0), c.column));
        const TVTreeColumn& column = tree->Header().Columns()[c.column];
        const cl::TRect cell = tree->GetDisplayRect(Node(0), c.column, true, true);
        const cl::TRect bounds = Editor()->BoundsRect();
        if (c.alignment == taLeftJustify) {
            EXPECT_EQ(std::max(cell.Left, 0), bounds.Left);
            EXPECT_EQ(std::min(column.Left() + column.Width(), tree->ClientWidth()), bounds.Right);
        } else {
            EXPECT_EQ(column.Left(), bounds.Left);
            EXPECT_EQ(std::min(cell.Right, tree->ClientWidth()), bounds.Right);
        }
        // With horizontal grid lines the editor ends one pixel higher, which leaves the line under
        // the row visible.
        EXPECT_EQ(cell.Bottom - (c.gridLines ? 1 : 0), bounds.Bottom);
        stdtest::Type(EditorWindow(), u"Typed on");
        // The whole rectangle is compared, so typing may neither widen the editor nor move it.
        EXPECT_EQ(bounds, Editor()->BoundsRect());
    }
}

TEST_F(InPlaceEditTest, AThemedTreesEditorHasASunkenEdgeAndAPlainTreesASingleLine) {
    // The sunken edge is the window's frame, two pixels wide; the plain
    // border the edit control draws itself, on its client's outer pixels.
    for (const bool themeAware : {true, false}) {
        SCOPED_TRACE(themeAware);
        TVTPaintOptions paint = tree->TreeOptions().PaintOptions();
        if (themeAware)
            paint.Include(toThemeAware);
        else
            paint.Exclude(toThemeAware);
        tree->TreeOptions().SetPaintOptions(paint);
        // The themed pass depends on themes being in use on the machine; without them the test
        // stops here and does not go on to compare edges.
        ASSERT_EQ(themeAware, tree->TreeStates().Contains(tsUseThemes));
        ASSERT_TRUE(tree->EditNode(Node(0), NoColumn));
        HWND editor = EditorWindow();
        const LONG_PTR exStyle = ::GetWindowLongPtrW(editor, GWL_EXSTYLE);
        EXPECT_EQ(themeAware, (exStyle & WS_EX_CLIENTEDGE) != 0);
        RECT window{};
        RECT client{};
        ::GetWindowRect(editor, &window);
        ::GetClientRect(editor, &client);
        // Two pixels on the left and two on the right make 4 between window and client width; the
        // plain border lies inside the client, so there the difference is 0.
        EXPECT_EQ(themeAware ? 4 : 0, (window.right - window.left) - client.right);
        ::UpdateWindow(editor);
        COLORREF edge = 0;
        {
            const HDC dc = ::GetDC(editor);
            // The pixel is on the client's left edge at half height, away from the corners. With
            // the sunken edge it shows the window colour, without it the drawn border.
            edge = ::GetPixel(dc, 0, client.bottom / 2);
            ::ReleaseDC(editor, dc);
        }
        EXPECT_EQ(themeAware, edge == ::GetSysColor(COLOR_WINDOW)) << std::hex << edge;
        stdtest::PressKey(editor, VK_ESCAPE);
        ASSERT_FALSE(tree->IsEditing());
        // The next pass opens a new editor on the same tree, so the old window has to be gone
        // first.
        ASSERT_TRUE(wintest::PumpUntil([&] { return !::IsWindow(editor); }));
    }
}

TEST_F(InPlaceEditTest, SortingEndsARunningEditFirstAndSortsNothingWhenItCannot) {
    // The siblings are sorted backwards by their place, so whether the sort
    // ran shows in the first row.
    struct Case {
        const char* name;
        bool armed;
        bool stubborn;
        std::vector<std::string> log;
        bool sorted;
    };
    const Case cases[] = {
        {"running edit", false, false, {"new text", "edited", "compare"}, true},
        {"armed edit", true, false, {"compare"}, true},
        {"edit that will not end", false, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::vector<std::string> log;
        std::map<PVNode, int> place;
        // The places are noted before sorting, since a node's index changes when its row moves.
        for (int i = 0; i < 3; ++i) place[Node(i)] = i;
        tree->OnNewText = [&](TBaseVTree&, PVNode, TColumnIndex, const cl::ustring&) { log.push_back("new text"); };
        tree->OnEdited = [&](TBaseVTree&, PVNode, TColumnIndex) { log.push_back("edited"); };
        tree->OnCompareNodes = [&](TBaseVTree&, PVNode a, PVNode b, TColumnIndex, int& result) {
            // Comparisons in a row make a single entry, because their number depends on the
            // sorting and only their order after the edit's events matters.
            if (log.empty() || log.back() != "compare") log.push_back("compare");
            // The result puts the rows in their present order; sorting downwards turns it round,
            // so a sort that ran moves the first row away from the top.
            result = place[a] - place[b];
        };
        if (c.stubborn)
            tree->OnCreateEditor = [](TBaseVTree&, PVNode, TColumnIndex, TVTEditLinkPtr& link) {
                link = std::make_shared<StubbornLink>();
            };
        const PVNode first = Node(0);
        if (c.armed) {
            tree->SetEditDelay(100);
            tree->DoubleClick(first);
            ASSERT_TRUE(tree->TreeStates().Contains(tsEditPending));
        } else {
            ASSERT_TRUE(tree->EditNode(first, NoColumn));
            // The stubborn link has no text editor, so there is nothing to type into in that case.
            if (!c.stubborn) stdtest::Type(EditorWindow(), u"Delta");
        }
        tree->Sort(nullptr, NoColumn, sdDescending);
        EXPECT_EQ(c.log, log);
        EXPECT_EQ(c.sorted, tree->GetFirst() != first);
        // An edit that will not end is still open afterwards, and the sort has given way to it.
        EXPECT_EQ(c.stubborn, tree->IsEditing());
        EXPECT_FALSE(tree->TreeStates().Contains(tsEditPending));
        if (c.armed) {
            // The wait is three times the edit delay: the sort must have dropped the armed edit
            // for good, and not merely cleared its state.
            EXPECT_FALSE(wintest::PumpUntil([&] { return tree->IsEditing(); }, 300));
        }
        tree->OnCreateEditor = nullptr;
    }
}

} // namespace
