// The window tree under the keyboard: sequences of real key and character
// messages (modifiers through the thread's keyboard state) sent to a tree on
// a shown form, and what they leave behind: the focus, the selection, check
// states, expansion, column widths, the search and the menus.
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/menus/TPopupMenuBase.h"
#include "classlib/gui/window/TCustomControl.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/core/TreeInvariants.h"
#include "tests/treeview/keyboard/KeyTreeSupport.h"
#include "tests/treeview/tree/FreedNodeScrub.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/edit/VTEditLink.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <ole2.h>
#include <windowsx.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace tv;

namespace {

using keytest::Key;
using keytest::KeyTree;
using keytest::Press;
using keytest::Type;

// Fixture for the keyboard tests. A test builds its tree with MakeTree, drives it with Press, Type
// or KeyDown and KeyUp, and then compares the tree's state. Tests that run a table of cases call
// MakeTree once per case, which replaces the tree of the case before.
class KeyboardTest : public testing::Test {
protected:
    void SetUp() override { form.reset(wintest::MakeShownForm(400, 300)); }
    // The tree may be missing if a test stopped before MakeTree. The modifiers are released here
    // too, because the keyboard state belongs to the thread and a test that ends between KeyDown
    // and KeyUp would pass its held keys on to the next one.
    void TearDown() override {
        if (tree) tree->SetParent(nullptr);
        tree.reset();
        form.reset();
        keytest::ReleaseModifiers();
    }

    // The window is created inside the form and given the focus before the first key arrives. The
    // returned reference is valid until the next MakeTree or TearDown.
    KeyTree& MakeTree(std::vector<std::u16string> texts) {
        tree = std::make_unique<KeyTree>(std::move(texts));
        tree->SetBounds(10, 10, 250, 200);
        tree->SetParent(form.get());
        tree->HandleNeeded();
        tree->SetFocus();
        return *tree;
    }

    // Joins the absolute indexes of the selected nodes in tree order, so "123" means rows 1, 2 and
    // 3. Children count as rows too, and the text is readable only below index ten.
    std::string SelectionText() {
        std::string result;
        for (PVNode node = tree->GetFirstSelected(); node != nullptr; node = tree->GetNextSelected(node))
            result += std::to_string(tree->AbsoluteIndex(node));
        return result;
    }

    wintest::FormPtr form;
    std::unique_ptr<KeyTree> tree;
};

// ---------------------------------------------------------------------------
// navigation and selection

TEST_F(KeyboardTest, KeySequencesMoveTheFocusAndTheSelection) {
    using cl::ssCtrl;
    using cl::ssShift;
    struct Case {
        const char* name;
        int focus; // row focused and selected before the keys
        std::vector<Key> keys;
        int focused; // row focused afterwards
        const char* selected;
    };
    // The eight rows fit on one page, so PageDown from row 0 ends at row 7 and PageUp from 7 at
    // row 0. In the shrinking case two Shift+Down from row 1 select "123" with the focus on 3;
    // Shift+Up then moves the focus to 2 and drops row 3, which leaves "12".
    const Case cases[] = {
        {"Shift+Down extends one row at a time", 1, {{VK_DOWN, {ssShift}}, {VK_DOWN, {ssShift}}}, 3, "123"},
        {"Shift+Up back over the rows shrinks",
         1,
         {{VK_DOWN, {ssShift}}, {VK_DOWN, {ssShift}}, {VK_UP, {ssShift}}},
         2,
         "12"},
        {"Shift+Up past the anchor extends upwards", 3, {{VK_UP, {ssShift}}, {VK_UP, {ssShift}}}, 1, "123"},
        {"Down clears a multiple selection", 1, {{VK_DOWN, {ssShift}}, {VK_DOWN, {ssShift}}, {VK_DOWN, {}}}, 4, "4"},
        {"Down at the last row keeps the selection", 7, {{VK_DOWN, {}}}, 7, "7"},
        {"Up at the first row keeps the selection", 0, {{VK_UP, {}}}, 0, "0"},
        {"Home moves to the first row", 5, {{VK_HOME, {}}}, 0, "0"},
        {"End moves to the last row", 2, {{VK_END, {}}}, 7, "7"},
        {"Ctrl+Home leaves the focus", 5, {{VK_HOME, {ssCtrl}}}, 5, "5"},
        {"Ctrl+End leaves the focus", 2, {{VK_END, {ssCtrl}}}, 2, "2"},
        {"Shift+End selects to the last row", 5, {{VK_END, {ssShift}}}, 7, "567"},
        {"Shift+Home selects to the first row", 2, {{VK_HOME, {ssShift}}}, 0, "012"},
        {"Ctrl+A selects every row", 3, {{'A', {ssCtrl}}}, 3, "01234567"},
        {"Shift+PageDown toggles the rows in between", 0, {{VK_NEXT, {ssShift}}}, 7, "01234567"},
        {"PageUp goes a page up", 7, {{VK_PRIOR, {}}}, 0, "0"},
        {"Ctrl+Down scrolls and leaves the focus", 2, {{VK_DOWN, {ssCtrl}}}, 2, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyTree& t = MakeTree({u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"});
        // Multi-selection is added to the default options instead of replacing them, so the other
        // defaults stay in force.
        t.TreeOptions().SetSelectionOptions(t.TreeOptions().SelectionOptions() + TVTSelectionOptions{toMultiSelect});
        PVNode start = t.Row(c.focus);
        t.SetFocusedNode(start);
        // Focusing and selecting are separate calls. The selected start row serves as the anchor
        // for the Shift cases: from row 3 two Shift+Up give "123", with 3 still included.
        t.SetSelected(start, true);
        for (const Key& key : c.keys) Press(t, key);
        EXPECT_EQ(t.FocusedNode(), t.Row(c.focused));
        EXPECT_EQ(SelectionText(), c.selected);
    }
}

TEST_F(KeyboardTest, ARangeKeyFromARowThatTheFocusChangeRemovesStartsWhereTheRowWas) {
    // A grid drops its empty new row when the focus leaves it; a range key
    // from that row selects from where the row was, on the side the focus
    // went, to the new focus.
    using cl::ssShift;
    struct Case {
        const char* name;
        Key key;
        int focusedAfter;
        const char* selected;
    };
    // The new row sits at index 1, between a and b. Once it is gone b has index 1, so a range
    // towards the end is "1234" and a range towards the start is just "0".
    const Case cases[] = {
        {"Shift+End", {VK_END, {ssShift}}, 4, "1234"},
        {"Shift+PageDown", {VK_NEXT, {ssShift}}, 4, "1234"},
        {"Shift+Home", {VK_HOME, {ssShift}}, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        treetest::FreedNodeScrub scrub;
        KeyTree& t = MakeTree({u"a", u"b", u"c", u"d", u"e"});
        t.TreeOptions().SetSelectionOptions(t.TreeOptions().SelectionOptions() + TVTSelectionOptions{toMultiSelect});
        PVNode newRow = t.InsertNode(t.Row(0), amInsertAfter);
        t.SetFocusedNode(newRow);
        t.SetSelected(newRow, true);
        t.OnFocusChanged = [&](TBaseVTree& sender, PVNode node, TColumnIndex) {
            // The first test ends a repeated call, as the deletion can itself change the focus;
            // the second ignores a change that arrives at the new row.
            if (newRow == nullptr || node == newRow) return;
            // The variable is set to null before the node is deleted, so a handler call made
            // during DeleteNode already sees null and does not delete twice.
            sender.DeleteNode(std::exchange(newRow, nullptr));
            scrub.Scrub(sender);
        };
        Press(t, c.key);
        // Null here proves that the handler ran and removed the row; otherwise the checks below
        // would describe a plain range key.
        EXPECT_EQ(newRow, nullptr);
        EXPECT_EQ(t.RootNode()->ChildCount, 5u);
        EXPECT_EQ(t.FocusedNode(), t.Row(c.focusedAfter));
        EXPECT_EQ(SelectionText(), c.selected);
        EXPECT_TRUE(TreeInvariantsHold(t));
        // The handler refers to variables of this pass, while the tree lives on until the next
        // MakeTree, so it has to be taken off before they go out of scope.
        t.OnFocusChanged = nullptr;
    }
}

TEST_F(KeyboardTest, TheSiblingConstraintHoldsWhenAKeyMovesTheAnchorButNotTheSelection) {
    using cl::ssCtrl;
    using cl::ssShift;
    // A, B with its child b1, C. Left on C moves nothing and clears nothing
    // but sets the anchor to C while b1 stays selected; Ctrl+A then must not
    // add A, B and C, whose parent is not b1's.
    KeyTree& t = MakeTree({u"A", u"B", u"C"});
    t.TreeOptions().SetSelectionOptions(t.TreeOptions().SelectionOptions() +
                                        TVTSelectionOptions{toMultiSelect, toSiblingSelectConstraint});
    PVNode b1 = t.AddChild(t.Row(1));
    // Home and Down reach B, the first Right expands it and the second goes to b1. Ctrl+Shift+End
    // takes the focus on to C, but C has another parent than b1 and is not selected. Left and
    // Ctrl+A follow from there.
    const std::vector<Key> keys{
        {VK_HOME, {}}, {VK_DOWN, {}},  {VK_RIGHT, {}}, {VK_RIGHT, {}}, {VK_END, {ssCtrl, ssShift}},
        {VK_LEFT, {}}, {'A', {ssCtrl}}};
    for (const Key& key : keys) Press(t, key);
    // Counted in tree order the rows are A, B, b1 and C, so row 3 is C.
    EXPECT_EQ(t.FocusedNode(), t.Row(3));
    ASSERT_EQ(t.SelectedCount(), 1);
    EXPECT_EQ(t.GetFirstSelected(), b1);
}

// Sixty rows are far taller than the tree, so focusing row 40 has to scroll.
TEST_F(KeyboardTest, CtrlHomeScrollsToTheTopWithoutMovingTheFocus) {
    std::vector<std::u16string> texts(60, u"row");
    KeyTree& t = MakeTree(texts);
    t.SetFocusedNode(t.Row(40));
    // The offset is negative when the content is scrolled up. Without this precondition the later
    // check for 0 would hold even if the key did nothing.
    ASSERT_LT(t.OffsetY(), 0);
    Press(t, {VK_HOME, {cl::ssCtrl}});
    EXPECT_EQ(t.OffsetY(), 0);
    EXPECT_EQ(t.FocusedNode(), t.Row(40));
    Press(t, {VK_HOME, {}});
    EXPECT_EQ(t.FocusedNode(), t.Row(0));
}

TEST_F(KeyboardTest, LeftAndRightCollapseExpandAndWalkTheLevels) {
    KeyTree& t = MakeTree({u"parent", u"other"});
    PVNode parent = t.Row(0);
    PVNode child = t.AddChild(parent);
    t.SetFocusedNode(parent);
    struct Step {
        WORD key;
        bool expanded;
        PVNode focused;
    };
    // Right on the collapsed parent expands it and Right again enters the child. Left goes back to
    // the parent, the next Left collapses it, and a last Left on a collapsed top-level node
    // changes nothing.
    const Step steps[] = {
        {VK_RIGHT, true, parent}, {VK_RIGHT, true, child},  {VK_LEFT, true, parent},
        {VK_LEFT, false, parent}, {VK_LEFT, false, parent},
    };
    for (const Step& step : steps) {
        Press(t, {step.key, {}});
        EXPECT_EQ(t.Expanded(parent), step.expanded) << step.key;
        EXPECT_EQ(t.FocusedNode(), step.focused) << step.key;
    }
}

// Each key is pressed while the node is in the opposite state, so a key without effect fails its
// check. The node needs a child, as there would be nothing to expand otherwise.
TEST_F(KeyboardTest, MainKeyboardPlusAndMinusActLikeTheKeypad) {
    KeyTree& t = MakeTree({u"parent"});
    PVNode parent = t.Row(0);
    t.AddChild(parent);
    t.SetFocusedNode(parent);
    // The layout makes '+' from Shift and the '=' key.
    Press(t, {VK_OEM_PLUS, {cl::ssShift}});
    EXPECT_TRUE(t.Expanded(parent));
    Press(t, {VK_OEM_MINUS, {}});
    EXPECT_FALSE(t.Expanded(parent));
    Press(t, {VK_ADD, {}});
    EXPECT_TRUE(t.Expanded(parent));
    Press(t, {VK_SUBTRACT, {}});
    EXPECT_FALSE(t.Expanded(parent));
    Press(t, {VK_MULTIPLY, {}});
    EXPECT_TRUE(t.Expanded(parent));
    Press(t, {VK_DIVIDE, {}});
    EXPECT_FALSE(t.Expanded(parent));
}

TEST_F(KeyboardTest, CtrlPlusAutoFitsTheColumnsAndCtrlMinusRestoresThem) {
    KeyTree& t = MakeTree({u"a", u"b"});
    // GetMaxColumnWidth is worked out from this content width, which makes the fitted width differ
    // from the 50 set below.
    t.contentWidth = 140;
    TVTreeColumns& columns = t.Header().Columns();
    for (int i = 0; i < 2; ++i) columns.Add().SetWidth(50);
    const int fitted = t.GetMaxColumnWidth(0);
    // If the fitted width were 50, neither the fit nor the restoring could be told from doing
    // nothing.
    ASSERT_NE(fitted, 50);
    Press(t, {VK_ADD, {cl::ssCtrl}});
    EXPECT_EQ(columns[0].Width(), fitted);
    EXPECT_EQ(columns[1].Width(), t.GetMaxColumnWidth(1));
    // The widths come back to 50 although nothing sets them here, so the tree has to keep the
    // widths from before the fit.
    Press(t, {VK_SUBTRACT, {cl::ssCtrl}});
    EXPECT_EQ(columns[0].Width(), 50);
    EXPECT_EQ(columns[1].Width(), 50);
}

// The count goes up in the tree's StartEditing override, so it shows whether the key got as far as
// starting an edit. In the last part the tree is still editable, and read-only wins over that.
TEST_F(KeyboardTest, F2EditsAtOnceAndShiftF2DoesNothing) {
    KeyTree& t = MakeTree({u"a", u"b"});
    t.TreeOptions().SetMiscOptions(t.TreeOptions().MiscOptions() + TVTMiscOptions{toEditable});
    t.SetFocusedNode(t.Row(1));
    Press(t, {VK_F2, {cl::ssShift}});
    EXPECT_EQ(t.editsStarted, 0);
    Press(t, {VK_F2, {}});
    EXPECT_EQ(t.editsStarted, 1);
    t.TreeOptions().SetMiscOptions(t.TreeOptions().MiscOptions() + TVTMiscOptions{toReadOnly});
    Press(t, {VK_F2, {}});
    EXPECT_EQ(t.editsStarted, 1);
}

TEST_F(KeyboardTest, KeyActionCanChangeOrSwallowAKey) {
    KeyTree& t = MakeTree({u"a", u"b", u"c"});
    t.SetFocusedNode(t.Row(0));
    // The handler gets the key by reference and before the tree acts on it. Up is replaced by End,
    // and clearing the flag stops the tree's own handling of Down.
    t.OnKeyAction = [](TBaseVTree&, WORD& key, cl::TShiftState&, bool& doDefault) {
        if (key == VK_UP) key = VK_END;
        if (key == VK_DOWN) doDefault = false;
    };
    Press(t, {VK_DOWN, {}});
    EXPECT_EQ(t.FocusedNode(), t.Row(0));
    // Up on the first row would not move the focus, so arriving at row 2 shows that the replaced
    // key was used.
    Press(t, {VK_UP, {}});
    EXPECT_EQ(t.FocusedNode(), t.Row(2));
}

TEST_F(KeyboardTest, TabWalksTheColumnsThenTheRows) {
    KeyTree& t = MakeTree({u"a", u"b"});
    t.TreeOptions().SetSelectionOptions({toExtendedFocus});
    for (int i = 0; i < 3; ++i) t.Header().Columns().Add();
    // Column 1 may not take the focus, so Tab has to pass from column 0 straight to 2.
    t.Header().Columns()[1].SetOptions(t.Header().Columns()[1].Options() - TVTColumnOptions{coAllowFocus});
    t.SetFocusedNode(t.Row(0));
    t.SetFocusedColumn(0);
    struct Step {
        cl::TShiftState shift;
        int row;
        TColumnIndex column;
    };
    // Starting at row 0, column 0: Tab goes to column 2, then to row 1, column 0, then to column
    // 2. There it is at the last cell and stays. Shift+Tab goes back to column 0 and from there to
    // the last column of row 0.
    const Step steps[] = {{{}, 0, 2}, {{}, 1, 0}, {{}, 1, 2}, {{}, 1, 2}, {{cl::ssShift}, 1, 0}, {{cl::ssShift}, 0, 2}};
    for (const Step& step : steps) {
        Press(t, {VK_TAB, step.shift});
        EXPECT_EQ(t.FocusedNode(), t.Row(step.row));
        EXPECT_EQ(t.FocusedColumn(), step.column);
    }
}

// An editor that only counts how its edit ended.
class CountingEditLink : public IVTEditLink {
public:
    // The link agrees to each request, so the course of the edit depends on the tree alone.
    bool BeginEdit() override { return true; }
    bool CancelEdit() override {
        ++cancels;
        return true;
    }
    bool EndEdit() override {
        ++ends;
        return true;
    }
    // There is no editor window behind the link: its bounds are empty and messages or new bounds
    // are dropped.
    cl::TRect GetBounds() override { return {}; }
    bool PrepareEdit(TBaseVTree&, PVNode, TColumnIndex) override { return true; }
    void ProcessMessage(cl::TMessage&) override {}
    void SetBounds(cl::TRect) override {}

    int cancels = 0;
    int ends = 0;
};

// Tells whether a point in client coordinates lies in the window's update region. GetUpdateRgn
// copies into a region that must already exist, hence the empty one; the FALSE keeps the call from
// erasing the background. The window's own update region is left as it was, so several points can
// be asked about in turn.
bool NeedsPaintAt(HWND window, int x, int y) {
    const cl::UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
    return ::GetUpdateRgn(window, region.Get(), FALSE) != NULLREGION && ::PtInRegion(region.Get(), x, y);
}

TEST_F(KeyboardTest, ArrowsMovingTheFocusedColumnEndTheEditRepaintAndScrollItIntoView) {
    KeyTree& t = MakeTree({u"a", u"b", u"c", u"d"});
    // Four columns of 100 make 400 pixels, wider than the client. Column 1 spans x 100 to 200 and
    // column 2 spans 200 to 300.
    for (int i = 0; i < 4; ++i) t.Header().Columns().Add().SetWidth(100);
    t.TreeOptions().SetSelectionOptions({toExtendedFocus});
    t.TreeOptions().SetMiscOptions(t.TreeOptions().MiscOptions() + TVTMiscOptions{toGridExtensions, toEditable});
    // The link is shared between the callback and the test, so its counters can still be read
    // after the tree has finished the edit.
    const auto link = std::make_shared<CountingEditLink>();
    t.OnCreateEditor = [link](TBaseVTree&, PVNode, TColumnIndex, TVTEditLinkPtr& editLink) { editLink = link; };
    t.SetFocusedNode(t.Row(0));
    t.SetFocusedColumn(0);
    ASSERT_TRUE(t.EditNode(t.Row(0), 0));
    // The point at x 210 checked below must lie inside the client, or its missing repaint would
    // prove nothing. The upper limit makes sure that column 2 is cut off and has to be scrolled.
    ASSERT_GT(t.ClientWidth(), 220);
    ASSERT_LT(t.ClientWidth(), 300) << "column 2 ends beyond the client";

    // Only a window on the screen keeps a region to repaint.
    form->Show();
    // Pending messages from showing the form are handled first and the tree is then validated, so
    // what needs painting afterwards comes from the key.
    wintest::App().ProcessMessages();
    ::ValidateRect(t.Handle(), nullptr);
    Press(t, {VK_RIGHT, {}});
    EXPECT_EQ(t.FocusedColumn(), 1);
    EXPECT_FALSE(t.IsEditing());
    // Moving the focused column cancels the open edit, once.
    EXPECT_EQ(link->cancels, 1);
    // The old and the new focused column repaint down to the last row; the
    // column beyond them does not.
    const int lastRowY = t.GetDisplayRect(t.Row(3), NoColumn, false).Top + 2;
    EXPECT_TRUE(NeedsPaintAt(t.Handle(), 50, lastRowY)) << "the column the focus left";
    EXPECT_TRUE(NeedsPaintAt(t.Handle(), 150, lastRowY)) << "the column the focus went to";
    EXPECT_FALSE(NeedsPaintAt(t.Handle(), 210, lastRowY)) << "a column the focus did not touch";
    EXPECT_EQ(t.EffectiveOffsetX(), 0) << "column 1 was in view already";

    Press(t, {VK_RIGHT, {}});
    ASSERT_EQ(t.FocusedColumn(), 2);
    int left = 0;
    int right = 0;
    t.Header().Columns().GetColumnBounds(2, left, right);
    EXPECT_GE(left, 0);
    EXPECT_LE(right, t.ClientWidth()) << "the focused column scrolled into view";
    // Two Left keys take the focus from column 2 over 1 to 0, and column 0 has to end up at the
    // client's left edge again.
    Press(t, {VK_LEFT, {}});
    Press(t, {VK_LEFT, {}});
    t.Header().Columns().GetColumnBounds(0, left, right);
    EXPECT_EQ(left, 0) << "back at the start";
}

// Goes through three stages: no help context anywhere, a node that supplies one, and nodes that
// supply none while the form does. In the second stage the child leaves the context unset, so its
// parent is asked and the 77 is shown.
TEST_F(KeyboardTest, F1AsksTheNodesThenTheControlsForHelp) {
    KeyTree& t = MakeTree({u"top"});
    PVNode child = t.AddChild(t.Row(0));
    t.FullExpand();
    t.SetFocusedNode(child);
    std::vector<int> shown;
    cl::Application->OnHelp = [&](WORD, int context, bool&) {
        shown.push_back(context);
        return true;
    };
    // With no handler on the tree and no context on the form, the application's help is not
    // called.
    Press(t, {VK_F1, {}});
    EXPECT_TRUE(shown.empty());
    std::vector<PVNode> asked;
    t.OnGetHelpContext = [&](TBaseVTree&, PVNode node, TColumnIndex, int& context) {
        asked.push_back(node);
        if (node == t.Row(0)) context = 77;
    };
    Press(t, {VK_F1, {}});
    EXPECT_EQ(asked, (std::vector<PVNode>{child, t.Row(0)}));
    // This handler leaves the context as it is, so the search for help goes past the nodes and
    // ends at the form's 12.
    t.OnGetHelpContext = [](TBaseVTree&, PVNode, TColumnIndex, int&) {};
    form->SetHelpContext(12);
    Press(t, {VK_F1, {}});
    EXPECT_EQ(shown, (std::vector<int>{77, 12}));
    // The application object outlives the test, while its handler refers to a local list.
    cl::Application->OnHelp = nullptr;
}

// The band's states are entered by hand for each message, so both ways of ending it start from the
// same point and no mouse is involved.
TEST_F(KeyboardTest, EscapeAndCancelModeEndTheRubberBand) {
    KeyTree& t = MakeTree({u"a"});
    for (UINT message : {UINT(WM_KEYDOWN), UINT(WM_CANCELMODE)}) {
        t.DoStateChange({tsDrawSelecting, tsClearPending});
        if (message == WM_KEYDOWN)
            Press(t, {VK_ESCAPE, {}});
        else
            ::SendMessageW(t.Handle(), WM_CANCELMODE, 0, 0);
        EXPECT_FALSE(t.IsMouseSelecting()) << message;
    }
    EXPECT_FALSE(t.TreeStates().Contains(tsClearPending));
}

// ---------------------------------------------------------------------------
// check boxes

class CheckKeyTest : public KeyboardTest {
protected:
    // Gives three rows a check box, with the focus on the first. The counter is not reset here, so
    // in a test that builds several trees it runs on across them.
    KeyTree& MakeCheckTree() {
        KeyTree& t = MakeTree({u"a", u"b", u"c"});
        t.TreeOptions().SetMiscOptions(t.TreeOptions().MiscOptions() + TVTMiscOptions{toCheckSupport});
        for (int row = 0; row < 3; ++row) t.Row(row)->CheckType = ctCheckBox;
        t.OnChecked = [this](TBaseVTree&, PVNode) { ++checkedEvents; };
        t.SetFocusedNode(t.Row(0));
        return t;
    }
    int checkedEvents = 0;
};

// The key going down only changes how the box looks; the check and its event come with the
// release. The second press shows that the same key unchecks, again with a single event.
TEST_F(CheckKeyTest, SpaceShowsThePressedBoxAndItsReleaseChecksOnce) {
    KeyTree& t = MakeCheckTree();
    keytest::KeyDown(t, {VK_SPACE, {}});
    EXPECT_EQ(t.CheckState(t.Row(0)), csUncheckedPressed);
    keytest::KeyUp(t, {VK_SPACE, {}});
    EXPECT_EQ(t.CheckState(t.Row(0)), csCheckedNormal);
    EXPECT_EQ(checkedEvents, 1);
    Press(t, {VK_SPACE, {}});
    EXPECT_EQ(t.CheckState(t.Row(0)), csUncheckedNormal);
    EXPECT_EQ(checkedEvents, 2);
}

TEST_F(CheckKeyTest, AnArrowBeforeSpaceIsReleasedRestoresTheBox) {
    KeyTree& t = MakeCheckTree();
    keytest::KeyDown(t, {VK_SPACE, {}});
    // The arrow arrives while Space is still down and puts the box of row 0 back to normal.
    Press(t, {VK_DOWN, {}});
    EXPECT_EQ(t.CheckState(t.Row(0)), csUncheckedNormal);
    // The release now finds nothing to finish: neither the old row nor the newly focused row 1
    // gets checked.
    keytest::KeyUp(t, {VK_SPACE, {}});
    EXPECT_EQ(t.CheckState(t.Row(0)), csUncheckedNormal);
    EXPECT_EQ(t.CheckState(t.Row(1)), csUncheckedNormal);
    EXPECT_EQ(checkedEvents, 0);
}

// Here the focus is moved by a call instead of a key. The release must undo the pressed look of
// row 0 without checking it, leave row 2 alone and end the pending state, or a later release could
// act on it.
TEST_F(CheckKeyTest, SpaceReleasedAfterTheFocusMovedUnpressesTheBox) {
    KeyTree& t = MakeCheckTree();
    keytest::KeyDown(t, {VK_SPACE, {}});
    t.SetFocusedNode(t.Row(2));
    keytest::KeyUp(t, {VK_SPACE, {}});
    EXPECT_EQ(t.CheckState(t.Row(0)), csUncheckedNormal);
    EXPECT_EQ(t.CheckState(t.Row(2)), csUncheckedNormal);
    EXPECT_EQ(checkedEvents, 0);
    EXPECT_FALSE(t.TreeStates().Contains(tsKeyCheckPending));
}

// The pressed node no longer exists when the key comes up, so the release must not touch it. The
// pending state has to end all the same, and no event is raised.
TEST_F(CheckKeyTest, SpaceReleasedAfterThePressedNodeWasDeletedDoesNothing) {
    KeyTree& t = MakeCheckTree();
    keytest::KeyDown(t, {VK_SPACE, {}});
    t.DeleteNode(t.Row(0));
    keytest::KeyUp(t, {VK_SPACE, {}});
    EXPECT_FALSE(t.TreeStates().Contains(tsKeyCheckPending));
    EXPECT_EQ(checkedEvents, 0);
}

// In both cases the box does not even look pressed while the key is down, so the permission is
// settled at the key press and not at the release. A new tree per pass keeps the refusing handler
// out of the read-only case.
TEST_F(CheckKeyTest, RefusedOrReadOnlyCheckingLeavesTheBoxAlone) {
    for (const bool readOnly : {false, true}) {
        KeyTree& t = MakeCheckTree();
        if (readOnly)
            t.TreeOptions().SetMiscOptions(t.TreeOptions().MiscOptions() + TVTMiscOptions{toReadOnly});
        else
            t.OnChecking = [](TBaseVTree&, PVNode, TCheckState&, bool& allowed) { allowed = false; };
        keytest::KeyDown(t, {VK_SPACE, {}});
        EXPECT_EQ(t.CheckState(t.Row(0)), csUncheckedNormal) << readOnly;
        keytest::KeyUp(t, {VK_SPACE, {}});
        EXPECT_EQ(t.CheckState(t.Row(0)), csUncheckedNormal) << readOnly;
        EXPECT_EQ(checkedEvents, 0) << readOnly;
    }
}

// ---------------------------------------------------------------------------
// incremental search

class SearchTest : public KeyboardTest {
protected:
    // Builds a tree that searches all nodes, with row 0 focused and selected as the place from
    // which the first search sets out.
    KeyTree& MakeSearchTree(std::vector<std::u16string> texts) {
        KeyTree& t = MakeTree(std::move(texts));
        t.SetIncrementalSearch(TVTWindowTree::isAll);
        t.SetFocusedNode(t.Row(0));
        t.SetSelected(t.Row(0), true);
        return t;
    }
};

TEST_F(SearchTest, TypingFindsCyclesKeepsAndGoesBack) {
    KeyTree& t = MakeSearchTree({u"ant", u"ball", u"bell", u"bob"});
    struct Step {
        char16_t typed;
        int focused;
    };
    // The first 'b' finds "ball". A second 'b' moves on to the next match, "bell", instead of
    // looking for "bb". The 'e' makes "be", which "bell" already matches, so the focus stays.
    // Backspace returns to "ball".
    const Step steps[] = {{u'b', 1}, {u'b', 2}, {u'e', 2}, {u'\b', 1}};
    for (const Step& step : steps) {
        Type(t, step.typed);
        EXPECT_EQ(t.FocusedNode(), t.Row(step.focused)) << char(step.typed);
        EXPECT_EQ(SelectionText(), std::to_string(step.focused)) << char(step.typed);
    }
    EXPECT_TRUE(t.TreeStates().Contains(tsIncrementalSearching));
    ASSERT_FALSE(t.timersSet.empty());
    // The list records each timer the tree set, so its last entry belongs to the last key typed:
    // the search timer with 1000 milliseconds.
    EXPECT_EQ(t.timersSet.back(), (std::pair<int, std::uint32_t>{TBaseVTree::SearchTimer, 1000}));
}

TEST_F(SearchTest, PostedKeysSearchAsTheyArrive) {
    KeyTree& t = MakeSearchTree({u"ant", u"ball", u"bell", u"bob"});
    // Posted messages wait in the queue until the pump takes them out, so the result is awaited
    // and not read at once. "bo" matches "bob" alone.
    keytest::PostTyping(t, u"bo");
    EXPECT_TRUE(wintest::PumpUntil([&] { return t.FocusedNode() == t.Row(3); }));
}

TEST_F(SearchTest, PolishLettersFindPolishNames) {
    KeyTree& t = MakeSearchTree({u"zebra", u"\u0142ania", u"\u017caba", u"\u0142\u00f3d\u017a"});
    Type(t, u'\u0142');
    EXPECT_EQ(t.FocusedNode(), t.Row(1));
    Type(t, u'\u00f3');
    EXPECT_EQ(t.FocusedNode(), t.Row(3));
    ::SendMessageW(t.Handle(), WM_TIMER, TBaseVTree::SearchTimer, 0);
    Type(t, u'\u017c');
    EXPECT_EQ(t.FocusedNode(), t.Row(2));
}

// "ba" finds "ball". The timer message is sent directly, so the test does not have to wait for the
// timeout. The next 'a' then stands alone and finds "ant"; added to the old text it would make
// "baa", which matches nothing, and the focus would stay on "ball".
TEST_F(SearchTest, TheTimeoutStartsANewSearch) {
    KeyTree& t = MakeSearchTree({u"ant", u"ball", u"bell", u"bob"});
    Type(t, u'b');
    Type(t, u'a');
    EXPECT_EQ(t.FocusedNode(), t.Row(1));
    ::SendMessageW(t.Handle(), WM_TIMER, TBaseVTree::SearchTimer, 0);
    EXPECT_FALSE(t.TreeStates().Contains(tsIncrementalSearching));
    Type(t, u'a');
    EXPECT_EQ(t.FocusedNode(), t.Row(0));
}

// Had the text survived the loss of focus, the 'o' would make "bo" and move to "bob" in row 3. On
// its own it matches no row, so the focus stays on "ball".
TEST_F(SearchTest, LosingTheFocusEndsTheSearch) {
    KeyTree& t = MakeSearchTree({u"ant", u"ball", u"bell", u"bob"});
    Type(t, u'b');
    ::SendMessageW(t.Handle(), WM_KILLFOCUS, 0, 0);
    Type(t, u'o');
    EXPECT_EQ(t.FocusedNode(), t.Row(1));
}

// The 'x' finds nothing and is not kept: the following 'e' makes "be" and finds "bell". With the
// 'x' left in, the text would be "bxe" and match nothing.
TEST_F(SearchTest, NothingFoundKeepsFocusAndBuffer) {
    KeyTree& t = MakeSearchTree({u"ant", u"ball", u"bell", u"bob"});
    Type(t, u'b');
    Type(t, u'x');
    EXPECT_EQ(t.FocusedNode(), t.Row(1));
    Type(t, u'e');
    EXPECT_EQ(t.FocusedNode(), t.Row(2));
}

// With the search off, the characters still arrive at the key press handler in order, while
// neither the focus nor the search state changes.
TEST_F(SearchTest, WithoutSearchCharactersOnlyReachKeyPress) {
    KeyTree& t = MakeSearchTree({u"ant", u"ball", u"bell", u"bob"});
    t.SetIncrementalSearch(TVTWindowTree::isNone);
    std::u16string pressed;
    t.OnKeyPress = [&](cl::TObject*, char16_t& key) { pressed += key; };
    Type(t, u'b');
    Type(t, u'o');
    EXPECT_EQ(t.FocusedNode(), t.Row(0));
    EXPECT_EQ(pressed, u"bo");
    EXPECT_FALSE(t.TreeStates().Contains(tsIncrementalSearching));
}

// Where a search starts and which way it goes: from the focused node, the
// last hit or the top; forward or backward, wrapping at the ends. A 'b'
// hits "bob"; the user then focuses "bell" and types 'b' again.
TEST_F(SearchTest, TheStartAndTheDirectionChooseWhereTheNextSearchBegins) {
    using Start = TVTWindowTree::TVTSearchStart;
    using Direction = TVTWindowTree::TVTSearchDirection;
    struct Case {
        const char* what;
        Start start;
        Direction direction;
        int found;
    };
    // The rows are ant 0, bob 1, ball 2, bell 3 and boy 4; the last hit is 1 and the focus is on
    // 3. Forward from 3 gives 4, forward from 1 gives 2. Backward from 3 gives 2; backward from 1
    // passes "ant", which does not match, and wraps to 4.
    const Case cases[] = {
        {"from the focused node", Start::ssFocusedNode, Direction::sdForward, 4},
        {"from the last hit", Start::ssLastHit, Direction::sdForward, 2},
        {"over from the top", Start::ssAlwaysStartOver, Direction::sdForward, 1},
        {"back from the focused node", Start::ssFocusedNode, Direction::sdBackward, 2},
        {"back from the last hit, wrapping", Start::ssLastHit, Direction::sdBackward, 4},
        {"over from the bottom", Start::ssAlwaysStartOver, Direction::sdBackward, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyTree& t = MakeSearchTree({u"ant", u"bob", u"ball", u"bell", u"boy"});
        t.SetIncrementalSearchStart(c.start);
        Type(t, u'b');
        ASSERT_EQ(t.FocusedNode(), t.Row(1));
        t.SetFocusedNode(t.Row(3));
        // The direction is changed only now, so the first 'b' searches forward in each case and
        // its hit is the same.
        t.SetIncrementalSearchDirection(c.direction);
        Type(t, u'b');
        EXPECT_EQ(t.FocusedNode(), t.Row(c.found));
    }
}

// A visible-only search passes over a hidden node; a search of all nodes
// finds it. A 'b' is typed.
TEST_F(SearchTest, AVisibleOnlySearchPassesOverHiddenNodes) {
    using Kind = TVTWindowTree::TVTIncrementalSearch;
    struct Case {
        Kind kind;
        int found;
    };
    for (const Case c : {Case{Kind::isVisibleOnly, 2}, Case{Kind::isAll, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        KeyTree& t = MakeSearchTree({u"ant", u"ball", u"bell"});
        // The nodes are fetched before one of them is hidden, and the check compares these
        // pointers.
        PVNode ball = t.Row(1);
        PVNode bell = t.Row(2);
        t.SetVisible(ball, false);
        t.SetIncrementalSearch(c.kind);
        Type(t, u'b');
        EXPECT_EQ(t.FocusedNode(), c.found == 1 ? ball : bell);
    }
}

// A search of initialised nodes only neither starts from nor wakes a node
// that was reset. A tree with a window initialises a reset node again at
// once (finding its place on screen does), so these trees have none and
// take the typed characters as the window would hand them on.
TEST_F(SearchTest, AnInitialisedOnlySearchNeitherStartsFromNorWakesAResetNode) {
    using Kind = TVTWindowTree::TVTIncrementalSearch;
    // The focused "ball" is reset and a 'b' typed: the search starts from
    // the focused node, unless that is not initialised.
    struct StartCase {
        Kind kind;
        bool reset;
        int found;
    };
    const StartCase starts[] = {
        {Kind::isAll, true, 2},
        {Kind::isInitializedOnly, true, 1},
        {Kind::isInitializedOnly, false, 2},
    };
    for (const StartCase& c : starts) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (c.reset ? " reset" : ""));
        KeyTree t({u"ant", u"ball", u"bell", u"bob"});
        // Both nodes are fetched before the reset, so the checks after it need no walk through the
        // tree.
        const PVNode ball = t.Row(1);
        const PVNode bell = t.Row(2);
        t.SetIncrementalSearch(c.kind);
        t.SetIncrementalSearchStart(TVTWindowTree::ssFocusedNode);
        t.SetFocusedNode(ball);
        if (c.reset) t.ResetNode(ball);
        // The case depends on there being no window, and the two checks below confirm that the
        // focus is still on "ball" and that it is uninitialised exactly when it was reset.
        ASSERT_FALSE(t.HandleAllocated());
        ASSERT_EQ(ball, t.FocusedNode());
        ASSERT_NE(c.reset, ball->States.Contains(vsInitialized));
        t.ProcessIncrementalSearch(u'b');
        EXPECT_EQ(t.FocusedNode(), c.found == 1 ? ball : bell);
    }
    // "bell" is reset; "b" finds "ball", "bo" then walks past "bell" to "bob".
    for (const Kind kind : {Kind::isAll, Kind::isInitializedOnly}) {
        SCOPED_TRACE(static_cast<int>(kind));
        KeyTree t({u"ant", u"ball", u"bell", u"bob"});
        const PVNode bell = t.Row(2);
        const PVNode bob = t.Row(3);
        t.SetIncrementalSearch(kind);
        t.SetFocusedNode(t.Row(0));
        t.ResetNode(bell);
        ASSERT_FALSE(bell->States.Contains(vsInitialized));
        t.ProcessIncrementalSearch(u'b');
        t.ProcessIncrementalSearch(u'o');
        EXPECT_EQ(bob, t.FocusedNode());
        // A search of all nodes has to initialise "bell" to compare it; the other kind goes past
        // it and leaves it as it was. Both end on "bob".
        EXPECT_EQ(kind == Kind::isAll, bell->States.Contains(vsInitialized));
    }
}

// A search that finds nothing beeps only when it came round to its start
// node and that node does not match either.
TEST_F(SearchTest, AMissBeepsOnlyWhenTheStartNodeDoesNotMatchEither) {
    using Start = TVTWindowTree::TVTSearchStart;
    struct Case {
        const char* what;
        Start start;
        int focused;
        std::u16string typed;
        int misses;
        int focusedAfter;
    };
    // For "bx" the 'b' moves to "ball" and the 'x' then fails everywhere, the start included: one
    // miss. For "a" the start node "ant" is the one match, so the focus has nowhere else to go but
    // no miss is signalled. Starting over has no start node to come back to, so 'x' stays silent.
    const Case cases[] = {
        {"nothing matches after a hit", Start::ssLastHit, 0, u"bx", 1, 1},
        {"only the start matches", Start::ssFocusedNode, 0, u"a", 0, 0},
        {"no start node", Start::ssAlwaysStartOver, 0, u"x", 0, 0},
        {"a hit", Start::ssFocusedNode, 0, u"be", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyTree& t = MakeSearchTree({u"ant", u"ball", u"bell", u"bob"});
        t.SetIncrementalSearchStart(c.start);
        t.SetFocusedNode(t.Row(c.focused));
        for (const char16_t ch : c.typed) Type(t, ch);
        // The count comes from the tree's SignalSearchMiss override, and a new tree per case
        // starts it at zero.
        EXPECT_EQ(c.misses, t.searchMisses);
        EXPECT_EQ(t.FocusedNode(), t.Row(c.focusedAfter));
    }
}

// ---------------------------------------------------------------------------
// menus

class RecordingMenu : public cl::TPopupMenuBase {
public:
    explicit RecordingMenu(cl::TComponent* owner = nullptr) : TPopupMenuBase(owner) {}
    // Notes the position instead of opening a menu, which would run its own message loop and hold
    // up the test.
    void Popup(int x, int y) override { shownAt.push_back({x, y}); }
    std::vector<cl::TPoint> shownAt;
};

// A control that is an OLE client site, as a container of an embedded object
// is; the object's own window is a plain child of it.
class ClientSiteControl : public cl::TCustomControl, public IOleClientSite {
public:
    explicit ClientSiteControl(cl::TComponent* owner) : cl::TCustomControl(owner) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The control is not reference counted; its lifetime is managed as that of an ordinary
    // control, so both calls return a fixed value.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
};

TEST_F(KeyboardTest, TheFocusLeavingForAnOleClientSiteClearsTheFormsActiveControl) {
    // The form would give its active control the focus back at its next
    // activation, taking it from the embedded object.
    stdtest::MouseParkedAfterwards parked;
    form->Show();
    MakeTree({u"a"});
    auto* site = new ClientSiteControl(form.get());
    site->SetBounds(280, 10, 100, 100);
    site->SetParent(form.get());
    auto* plain = new cl::TCustomControl(form.get());
    plain->SetBounds(280, 150, 100, 100);
    plain->SetParent(form.get());
    // The window stands for the embedded object. It is created directly through Windows as a child
    // of the site, so no control of the library belongs to it.
    HWND object = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 10, 80, 80, site->Handle(), nullptr,
                                    nullptr, nullptr);
    ASSERT_NE(object, nullptr);
    struct Case {
        cl::TWinControl* under;
        bool cleared;
    };
    // The same window receives the focus in both passes; what differs is the control under the
    // pointer. Over the plain control the form keeps its active control, over the client site it
    // loses it.
    for (const Case& c : {Case{plain, false}, Case{site, true}}) {
        // Set again in each pass, so both start with the tree as the active control.
        form->SetActiveControl(tree.get());
        // The message position is where the last queued message found the pointer.
        const cl::TPoint at = c.under->ClientToScreen(cl::TPoint{50, 50});
        ASSERT_TRUE(::SetCursorPos(at.X, at.Y));
        ::PostMessageW(form->Handle(), WM_NULL, 0, 0);
        // Draining the queue retrieves the posted message, which updates the position that
        // GetMessagePos reports. Without a retrieved message it would still give the point of an
        // earlier one.
        MSG message{};
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
        const DWORD position = ::GetMessagePos();
        // These macros keep the sign, which matters on a screen left of or above the primary one,
        // where coordinates are negative.
        const cl::TPoint messagePoint{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
        ASSERT_EQ(messagePoint, at);
        ::SendMessageW(tree->Handle(), WM_KILLFOCUS, reinterpret_cast<WPARAM>(object), 0);
        EXPECT_EQ(form->ActiveControl() == nullptr, c.cleared);
    }
    ::DestroyWindow(object);
}

TEST_F(KeyboardTest, AKeyThatScrollsMovesTheHotNodeUnderTheStillPointer) {
    // The program's trees select whole rows, so the row under the pointer is
    // their hot node: Ctrl+Down scrolls a row under the pointer, which then
    // points at the next node.
    stdtest::MouseParkedAfterwards parked;
    std::vector<std::u16string> texts(40, u"row");
    KeyTree& t = MakeTree(texts);
    t.TreeOptions().SetSelectionOptions(t.TreeOptions().SelectionOptions() + TVTSelectionOptions{toFullRowSelect});
    const int rowHeight = static_cast<int>(t.DefaultNodeHeight());
    // The middle of row 2: with rows 18 high, y is 45. After scrolling by one row the same y lies
    // 63 pixels into the content, which is in row 3 (54 to 71).
    const cl::TPoint onRow2{40, 2 * rowHeight + rowHeight / 2};
    const cl::TPoint screen = t.ClientToScreen(onRow2);
    ASSERT_TRUE(::SetCursorPos(screen.X, screen.Y));
    // The mouse message makes row 2 the hot node first, at the same point where the real pointer
    // was put.
    t.Perform(WM_MOUSEMOVE, 0, cl::PointToLParam(onRow2));
    ASSERT_EQ(t.HotNode(), t.Row(2));
    std::vector<PVNode> hot;
    // Set after the mouse move, so the list holds just the changes that the key causes.
    t.OnHotChange = [&](TBaseVTree&, PVNode, PVNode node) { hot.push_back(node); };
    Press(t, {VK_DOWN, {cl::ssCtrl}});
    EXPECT_EQ(t.OffsetY(), -rowHeight);
    EXPECT_EQ(t.HotNode(), t.Row(3));
    EXPECT_EQ(hot, std::vector<PVNode>{t.Row(3)});
    // The handler refers to the local list, and the tree lives until TearDown.
    t.OnHotChange = nullptr;
}

// The menu is not called directly: it opens in response to the button messages. One click has to
// raise the event once and show the menu once, at the clicked point converted to screen
// coordinates.
TEST_F(KeyboardTest, RightClickRaisesTheContextMenuAndThePopupOpens) {
    KeyTree& t = MakeTree({u"a", u"b"});
    RecordingMenu menu;
    t.SetPopupMenu(&menu);
    int contextPopups = 0;
    t.OnContextPopup = [&](cl::TObject*, cl::TPoint, bool&) { ++contextPopups; };
    ::SendMessageW(t.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, 5));
    ::SendMessageW(t.Handle(), WM_RBUTTONUP, 0, MAKELPARAM(30, 5));
    EXPECT_EQ(contextPopups, 1);
    ASSERT_EQ(menu.shownAt.size(), 1u);
    EXPECT_EQ(menu.shownAt[0], t.ClientToScreen({30, 5}));
    // The menu is a local object and goes away before the tree, so the tree must let go of it.
    t.SetPopupMenu(nullptr);
}

TEST_F(KeyboardTest, MenuKeyShowsTheNodeMenuAndSwallowsTheContextMessage) {
    KeyTree& t = MakeTree({u"top", u"other"});
    PVNode top = t.Row(0);
    PVNode child = t.AddChild(top);
    PVNode grandchild = t.AddChild(child);
    t.FullExpand();
    RecordingMenu nodeMenu;
    RecordingMenu controlMenu;
    t.SetPopupMenu(&controlMenu);
    std::vector<PVNode> asked;
    t.OnGetPopupMenu = [&](TBaseVTree&, PVNode node, TColumnIndex, cl::TPoint, bool&, cl::TPopupMenuBase*& menu) {
        asked.push_back(node);
        // Just the top node supplies a menu, so the question has to climb from the grandchild over
        // the child to reach it.
        if (node == top) menu = &nodeMenu;
    };
    t.SetFocusedNode(grandchild);
    Press(t, {VK_APPS, {}});
    EXPECT_EQ(asked, (std::vector<PVNode>{grandchild, child, top}));
    ASSERT_EQ(nodeMenu.shownAt.size(), 1u);
    // The menu is told which control it was opened for, so its handlers can find the tree.
    EXPECT_EQ(nodeMenu.PopupComponent(), &t);
    EXPECT_TRUE(t.TreeStates().Contains(tsPopupMenuShown));
    ::SendMessageW(t.Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(t.Handle()), -1);
    // The tree's own menu would open here if the message were not swallowed after the node's menu
    // had been shown.
    EXPECT_TRUE(controlMenu.shownAt.empty());
    t.SetPopupMenu(nullptr);
}

// Clearing the flag stops the climb at the child: the top node is not asked, and since the child
// supplied no menu the answer is false.
TEST_F(KeyboardTest, AParentIsNotAskedWhenTheNodeSaysSo) {
    KeyTree& t = MakeTree({u"top"});
    PVNode child = t.AddChild(t.Row(0));
    std::vector<PVNode> asked;
    t.OnGetPopupMenu = [&](TBaseVTree&, PVNode node, TColumnIndex, cl::TPoint, bool& askParent, cl::TPopupMenuBase*&) {
        asked.push_back(node);
        askParent = false;
    };
    EXPECT_FALSE(t.NodeHasPopupMenu(child, NoColumn, {}));
    EXPECT_EQ(asked, (std::vector<PVNode>{child}));
}

} // namespace
