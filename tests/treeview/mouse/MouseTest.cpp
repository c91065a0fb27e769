// The window tree under the mouse: real button, move, wheel and leave
// messages sent to a tree on a shown form, and what they do to focus,
// selection, expansion, check boxes, the hot node, the rubber band, the
// wheel and wheel panning.
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/ole/DragManager.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/core/TreeInvariants.h"
#include "tests/treeview/tree/FreedNodeScrub.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/mouse/TVTPanningIndicator.h"
#include "treeview/tree/TVTWindowTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace tv;

namespace {

// Must equal the tree's default row height. RowY turns row numbers into y with it, and the refused
// splitter drag further down expects an untouched row to be this high.
constexpr int RowHeight = 18;
// Every node's content is this wide, so that labels have a place.
constexpr int ContentWidth = 40;

// A real window tree whose answers about the outside world are set by the test: content width,
// images, the clock, the wheel lines and the timers. Everything else runs the tree's own code, so
// the messages take the usual path through it.
class MouseTree : public TVTWindowTree {
public:
    bool normalImages = false;
    bool stateImages = false;
    // The tree's clock in milliseconds. It stands still unless a test moves it, so a delay that
    // the tree measures through MouseTickCount passes only when the test says so.
    std::uint32_t now = 1;

    int NodeContentWidth(PVNode, TColumnIndex) override { return ContentWidth; }
    // normalImages answers yes for every kind but the state and overlay images, and stateImages
    // for the state kind alone. With both flags false no node has an image, and the label follows
    // the margin directly.
    bool NodeHasImage(PVNode, TVTImageKind kind, TColumnIndex) override {
        return (normalImages && kind != ikState && kind != ikOverlay) || (stateImages && kind == ikState);
    }
    std::uint32_t MouseTickCount() override { return now; }
    // 0: as the system says.
    std::int32_t wheelLines = 0;
    // Any value but 0 takes the place of the system setting, -1 included, which is how Windows
    // writes "one page per notch".
    std::int32_t WheelScrollLines() const override {
        return wheelLines != 0 ? wheelLines : TVTWindowTree::WheelScrollLines();
    }
    using TVTWindowTree::AutoScrollDirections;
    // The tree's timers as it asks for them, not started.
    bool recordTimers = false;
    // Timer id and interval in milliseconds, in the order asked for. The list grows until a test
    // clears it.
    std::vector<std::pair<int, std::uint32_t>> timers;

protected:
    // While recording, the base class is not called, so no system timer starts and no tick arrives
    // by itself. The test then sends WM_TIMER when it wants a step.
    void SetTreeTimer(int id, std::uint32_t interval) override {
        if (!recordTimers) return TVTWindowTree::SetTreeTimer(id, interval);
        timers.emplace_back(id, interval);
    }
};

// Gives each test a fresh tree on a form that is really shown, and helpers that speak in rows and
// client coordinates. The tree has a window before the test body starts, so messages can be sent
// at once.
class MouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_.reset(wintest::MakeShownForm(300, 220));
        form_->Show();
        tree_ = std::make_unique<MouseTree>();
        tree_->SetBounds(10, 10, 240, 160);
        tree_->SetParent(form_.get());
        tree_->HandleNeeded();
        ::SetForegroundWindow(form_->Handle());
    }
    // The tree leaves its parent before it is destroyed, and the form goes last, so that neither
    // is left pointing at the other.
    void TearDown() override {
        tree_->SetParent(nullptr);
        tree_.reset();
        form_.reset();
    }

    MouseTree& Tree() { return *tree_; }
    HWND Window() { return tree_->Handle(); }
    // The middle of a row in client coordinates: row 2 gives 2 * 18 + 9 = 45. This holds only
    // while the rows above have the default height and the tree is not scrolled.
    static int RowY(int row) { return row * RowHeight + RowHeight / 2; }
    // Counts visible rows, not top-level nodes. Once a node is expanded its children take up
    // indexes, so the same index can mean another node before and after. Gives null when there are
    // fewer rows.
    PVNode Node(int index) {
        PVNode node = Tree().GetFirst();
        for (int i = 0; i < index && node != nullptr; ++i) node = Tree().GetNextVisible(node);
        return node;
    }
    // SendMessage returns after the tree has handled the message, so a test may read the states on
    // the next line without pumping. The position is in client coordinates; wheel messages need
    // screen coordinates and are therefore sent directly.
    void Send(UINT msg, int x, int y, WPARAM keys = 0) { ::SendMessageW(Window(), msg, keys, MAKELPARAM(x, y)); }
    // As Windows reports it, the button's own flag is set on the way down and gone on the way up.
    // Two calls in a row stay two single clicks, since sent messages are never turned into a
    // double click; tests send WM_LBUTTONDBLCLK themselves.
    void Click(int x, int y, WPARAM keys = 0) {
        Send(WM_LBUTTONDOWN, x, y, keys | MK_LBUTTON);
        Send(WM_LBUTTONUP, x, y, keys);
    }
    // Adds to the options in force, so the defaults and earlier additions stay. Tests that need an
    // exact set call SetSelectionOptions directly.
    void AddSelection(TVTSelectionOptions options) {
        Tree().TreeOptions().SetSelectionOptions(Tree().TreeOptions().SelectionOptions() + options);
    }
    void AddMisc(TVTMiscOptions options) {
        Tree().TreeOptions().SetMiscOptions(Tree().TreeOptions().MiscOptions() + options);
    }
    void AddPaint(TVTPaintOptions options) {
        Tree().TreeOptions().SetPaintOptions(Tree().TreeOptions().PaintOptions() + options);
    }

private:
    std::unique_ptr<cl::TForm> form_;
    std::unique_ptr<MouseTree> tree_;
};

// --- where inside a row

struct HitCase {
    // Client x; the tests that use it always look at the middle of row 0.
    int x;
    THitPositions expected;
};

TEST_F(MouseTest, HitPositionsFollowButtonCheckBoxImageAndLabel) {
    // A top-level node with children, a check box and a normal image: the
    // button zone is the root indent (18), then margin 4 and the check image
    // (16 + 2), the image (16 + 2), the label (40), the rest right of it.
    cl::TImageList images(nullptr, 16, 16);
    Tree().SetImages(&images);
    Tree().normalImages = true;
    AddMisc({toCheckSupport});
    Tree().SetCheckImageKind(ckLightCheck);
    Tree().SetRootNodeCount(2);
    PVNode node = Node(0);
    // The node is never expanded, so its children take no rows, and row 1 is the second top-level
    // node, the leaf looked at last.
    Tree().SetChildCount(node, 2);
    node->CheckType = ctCheckBox;
    // The x values sit at the borders of the zones: 18 + 4 + 18 = 40 ends the check box, 18 more
    // make 58 the end of the image, and 40 more make 98 the end of the label. 20 lies in the
    // margin, which already counts as check box.
    const std::vector<HitCase> cases = {
        {2, {hiOnItem, hiOnItemButton}},    {12, {hiOnItem, hiOnItemButton, hiOnItemButtonExact}},
        {20, {hiOnItem, hiOnItemCheckbox}}, {39, {hiOnItem, hiOnItemCheckbox}},
        {40, {hiOnItem, hiOnNormalIcon}},   {57, {hiOnItem, hiOnNormalIcon}},
        {58, {hiOnItem, hiOnItemLabel}},    {97, {hiOnItem, hiOnItemLabel}},
        {98, {hiOnItem, hiOnItemRight}},
    };
    for (const HitCase& c : cases) {
        THitInfo hitInfo;
        Tree().GetHitTestInfoAt(c.x, RowY(0), true, hitInfo);
        EXPECT_EQ(node, hitInfo.HitNode) << "x " << c.x;
        // The whole set is compared, so a position too many fails as well as one missing.
        EXPECT_EQ(c.expected.Bits(), hitInfo.HitPositions.Bits()) << "x " << c.x;
    }
    // A leaf has no button: its indent is only the row.
    THitInfo leaf;
    Tree().GetHitTestInfoAt(12, RowY(1), true, leaf);
    EXPECT_EQ(THitPositions{hiOnItem}.Bits(), leaf.HitPositions.Bits());
    // The image list is a local and goes at the end of this test, while the tree lives until
    // TearDown. The tree has to let go of it first.
    Tree().SetImages(nullptr);
}

TEST_F(MouseTest, AStateImageComesBeforeTheNormalImageAndTheIndentIsOnlyTheRow) {
    // A top-level leaf with a check box, a state image and a normal image:
    // the root indent (18, no button), margin 4, the check image (16 + 2),
    // the state image (16 + 2), the normal image (16 + 2), then the label.
    // The indent is reported as the row alone, never as an indent position.
    cl::TImageList images(nullptr, 16, 16);
    cl::TImageList states(nullptr, 16, 16);
    Tree().SetImages(&images);
    Tree().SetStateImages(&states);
    Tree().normalImages = true;
    Tree().stateImages = true;
    AddMisc({toCheckSupport});
    Tree().SetCheckImageKind(ckLightCheck);
    Tree().SetRootNodeCount(1);
    PVNode node = Node(0);
    node->CheckType = ctCheckBox;
    // The check box starts at 18 + 4 = 22, and the check, state and normal images take 18 each,
    // which puts the borders at 40, 58 and 76. Both ends of the state and normal zones are tried,
    // so swapped images would show.
    const std::vector<HitCase> cases = {
        {2, {hiOnItem}},
        {17, {hiOnItem}},
        {22, {hiOnItem, hiOnItemCheckbox}},
        {40, {hiOnItem, hiOnStateIcon}},
        {57, {hiOnItem, hiOnStateIcon}},
        {58, {hiOnItem, hiOnNormalIcon}},
        {75, {hiOnItem, hiOnNormalIcon}},
        {76, {hiOnItem, hiOnItemLabel}},
    };
    for (const HitCase& c : cases) {
        THitInfo hitInfo;
        Tree().GetHitTestInfoAt(c.x, RowY(0), true, hitInfo);
        EXPECT_EQ(c.expected.Bits(), hitInfo.HitPositions.Bits()) << "x " << c.x;
        EXPECT_FALSE(hitInfo.HitPositions.Contains(hiOnItemIndent)) << "x " << c.x;
    }
    Tree().SetImages(nullptr);
    Tree().SetStateImages(nullptr);
}

TEST_F(MouseTest, RightToLeftColumnMirrorsTheRow) {
    Tree().Header().Columns().Add().SetWidth(200);
    TVTreeColumn& column = Tree().Header().Columns()[0];
    column.SetBiDiMode(bdRightToLeft);
    Tree().SetRootNodeCount(1);
    Tree().SetChildCount(Node(0), 1);
    // Measured from the right edge (200): button 182..200, margin to 178,
    // left-justified text in its mirror place 138..178.
    const std::vector<HitCase> cases = {
        {195, {hiOnItem, hiOnItemButton}},
        {185, {hiOnItem, hiOnItemButton, hiOnItemButtonExact}},
        {150, {hiOnItem, hiOnItemLabel}},
        {100, {hiOnItem, hiOnItemLeft}},
    };
    for (const HitCase& c : cases) {
        THitInfo hitInfo;
        Tree().GetHitTestInfoAt(c.x, RowY(0), true, hitInfo);
        EXPECT_EQ(c.expected.Bits(), hitInfo.HitPositions.Bits()) << "x " << c.x;
    }
}

// --- clicks

TEST_F(MouseTest, ClickInMultipleSelectionKeepsItUntilButtonUp) {
    AddSelection({toMultiSelect});
    // When the node may be dragged, a press on one of several selected nodes could be the start of
    // dragging them all. The tree then only notes tsClearPending and drops the other nodes at the
    // button-up. Without this handler, as in the next test, they go at the press.
    Tree().OnDragAllowed = [](TBaseVTree&, PVNode, TColumnIndex, bool& allowed) { allowed = true; };
    Tree().SetRootNodeCount(3);
    for (int i = 0; i < 3; ++i) Tree().SetSelected(Node(i), true);
    // Root indent, margin and ten pixels into the label; there is no check box or image here to
    // push the label right.
    const int labelX = 18 + 4 + 10;
    Send(WM_LBUTTONDOWN, labelX, RowY(1), MK_LBUTTON);
    EXPECT_EQ(3, Tree().SelectedCount());
    EXPECT_TRUE(Tree().TreeStates().Contains(tsClearPending));
    EXPECT_EQ(Node(1), Tree().FocusedNode());
    Send(WM_LBUTTONUP, labelX, RowY(1));
    EXPECT_EQ(1, Tree().SelectedCount());
    EXPECT_TRUE(Tree().Selected(Node(1)));
    EXPECT_FALSE(Tree().TreeStates().Contains(tsClearPending));
}

TEST_F(MouseTest, ClickWithoutDragReducesTheSelectionAtOnce) {
    AddSelection({toMultiSelect});
    Tree().SetRootNodeCount(3);
    int changes = 0;
    // Only changes reported without a node are counted. The handler is in place before the rows
    // are selected, so the expected total of 1 covers those three calls as well as the click.
    Tree().OnChange = [&](TBaseVTree&, PVNode node) { changes += node == nullptr ? 1 : 0; };
    for (int i = 0; i < 3; ++i) Tree().SetSelected(Node(i), true);
    Send(WM_LBUTTONDOWN, 30, RowY(2), MK_LBUTTON);
    EXPECT_EQ(1, Tree().SelectedCount());
    EXPECT_TRUE(Tree().Selected(Node(2)));
    EXPECT_EQ(1, changes);
    Send(WM_LBUTTONUP, 30, RowY(2));
}

TEST_F(MouseTest, AClickWhoseChangeHandlerTakesTheClickedRowEndsThere) {
    // The click clears the old selection; its change handler rebuilds the
    // tree or deletes the clicked row, and the click has nothing to focus.
    treetest::FreedNodeScrub scrub;
    struct Case {
        const char* name;
        bool rebuild;
        std::uint32_t rowsAfter;
    };
    const Case cases[] = {{"the tree rebuilt", true, 4}, {"the clicked row deleted", false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree().Clear();
        for (int i = 0; i < 4; ++i) Tree().AddChild(nullptr);
        // Selected before the handler is set, so this call does not set it off. It gives the click
        // on row 2 an old selection to clear, and that clearing is what brings the handler in
        // before the clicked row gets the focus.
        Tree().SetSelected(Node(0), true);
        // Taken before the click because the handler deletes this very node. After the click the
        // pointer is stale in both cases and must not be used.
        PVNode clicked = Node(2);
        bool acted = false;
        Tree().OnChange = [&](TBaseVTree& sender, PVNode) {
            // Acts on the first call alone. Clearing or deleting inside the handler may report
            // changes of its own, and acting again would then recurse or delete the same node
            // twice.
            if (std::exchange(acted, true)) return;
            if (c.rebuild) {
                sender.Clear();
                for (int i = 0; i < 4; ++i) sender.AddChild(nullptr);
            } else {
                sender.DeleteNode(clicked);
            }
            scrub.Scrub(sender);
        };
        Click(30, RowY(2));
        EXPECT_TRUE(acted);
        // Counts the top-level rows: four again after the rebuild, 4 - 1 = 3 after the deletion.
        EXPECT_EQ(c.rowsAfter, Tree().RootNode()->ChildCount);
        EXPECT_EQ(nullptr, Tree().FocusedNode());
        EXPECT_EQ(0, Tree().SelectedCount());
        EXPECT_TRUE(TreeInvariantsHold(Tree()));
        // The handler holds references to locals of this round, so it must be gone before the next
        // round clears and fills the tree.
        Tree().OnChange = nullptr;
    }
}

struct ModifierCase {
    // Keys held for the second click, the one on row 3; the first click, on row 1, is always
    // plain.
    WPARAM keys;
    std::vector<int> selectedAfter;
};

TEST_F(MouseTest, ModifierClicksExtendOrToggleTheSelection) {
    AddSelection({toMultiSelect});
    const std::vector<ModifierCase> cases = {
        {0, {3}},
        {MK_CONTROL, {1, 3}},
        {MK_SHIFT, {1, 2, 3}},
    };
    for (const ModifierCase& c : cases) {
        Tree().Clear();
        Tree().SetRootNodeCount(5);
        // The plain click selects row 1 and makes it the start of a range. On row 3, no key then
        // leaves {3}, Ctrl adds to give {1, 3}, and Shift fills the range {1, 2, 3}.
        Click(30, RowY(1));
        Click(30, RowY(3), c.keys);
        std::vector<int> selected;
        for (int i = 0; i < 5; ++i)
            if (Tree().Selected(Node(i))) selected.push_back(i);
        EXPECT_EQ(c.selectedAfter, selected) << "keys " << c.keys;
    }
}

struct SiblingClick {
    int row;
    WPARAM keys; // MK_CONTROL or 0
    bool right;
};

struct SiblingClickCase {
    const char* name;
    bool dragAllowed;
    int x; // 60 is on every label, 200 only on the full row
    std::vector<SiblingClick> clicks;
    std::vector<int> selectedAfter;
};

TEST_F(MouseTest, AClickAlwaysLeavesTheClickedNodeSelectedUnderTheSiblingConstraint) {
    // The variable tree's options. Rows: 0 Q1, 1 a, 2 b, 3 Q2, 4 c, 5 d, 6 V.
    // A Ctrl+click under another parent is refused; the click after it must
    // still select what it hits.
    AddSelection({toMultiSelect, toFullRowSelect, toRightClickSelect, toSiblingSelectConstraint});
    // Traced for "out of two selected": the click takes a, Ctrl adds b, which has the same parent,
    // Ctrl on c under Q2 is refused and leaves a and b, and the last plain click on b leaves row 2
    // alone. In "right click" the refused node is V, a top-level row.
    const std::vector<SiblingClickCase> cases = {
        {"click after a refused Ctrl+click", false, 60, {{1, 0, false}, {4, MK_CONTROL, false}, {1, 0, false}}, {1}},
        {"on the full row", false, 200, {{1, 0, false}, {4, MK_CONTROL, false}, {1, 0, false}}, {1}},
        {"right click", false, 60, {{1, 0, false}, {6, MK_CONTROL, false}, {1, 0, true}}, {1}},
        {"out of two selected",
         false,
         60,
         {{1, 0, false}, {2, MK_CONTROL, false}, {4, MK_CONTROL, false}, {2, 0, false}},
         {2}},
        {"right click out of two selected",
         false,
         200,
         {{1, 0, false}, {2, MK_CONTROL, false}, {5, MK_CONTROL, false}, {2, 0, true}},
         {2}},
        {"with dragging allowed", true, 60, {{1, 0, false}, {4, MK_CONTROL, false}, {1, 0, false}}, {1}},
        {"right click with dragging allowed", true, 60, {{1, 0, false}, {4, MK_CONTROL, false}, {1, 0, true}}, {1}},
    };
    // Marked as handled so that the right button's release opens no menu, which could hold up the
    // test.
    Tree().OnContextPopup = [](cl::TObject*, cl::TPoint, bool& handled) { handled = true; };
    for (const SiblingClickCase& c : cases) {
        Tree().OnDragAllowed = [&c](TBaseVTree&, PVNode, TColumnIndex, bool& allowed) { allowed = c.dragAllowed; };
        Tree().Clear();
        Tree().SetRootNodeCount(3);
        Tree().SetChildCount(Node(0), 2);
        Tree().SetChildCount(Tree().GetNextSibling(Node(0)), 2);
        // Three top-level rows and two children under each of the first two make the seven rows.
        // The last has its middle at 6 * 18 + 9 = 117 and is still inside the tree, so no case has
        // to scroll.
        Tree().FullExpand();
        for (const SiblingClick& click : c.clicks) {
            PVNode clicked = Node(click.row);
            if (click.right) {
                Send(WM_RBUTTONDOWN, c.x, RowY(click.row), click.keys | MK_RBUTTON);
                Send(WM_RBUTTONUP, c.x, RowY(click.row), click.keys);
            } else {
                Click(c.x, RowY(click.row), click.keys);
            }
            // A Ctrl+click may be refused, so only the plain clicks are checked after each step.
            // This catches a failure in the middle that a later click would cover up.
            if (click.keys == 0) {
                EXPECT_TRUE(Tree().Selected(clicked)) << c.name << ", row " << click.row;
            }
        }
        std::vector<int> selected;
        for (int i = 0; i < 7; ++i)
            if (Tree().Selected(Node(i))) selected.push_back(i);
        EXPECT_EQ(c.selectedAfter, selected) << c.name;
    }
    // The handler refers to an element of the local case list, so it is removed before that list
    // goes.
    Tree().OnDragAllowed = nullptr;
}

TEST_F(MouseTest, ExpandButtonTogglesWithoutTouchingFocusOrSelection) {
    Tree().SetRootNodeCount(3);
    Tree().SetChildCount(Node(0), 2);
    Tree().SetFocusedNode(Node(2));
    Tree().SetSelected(Node(2), true);
    // x 12 is on the button itself, inside the 18 pixels of root indent.
    Click(12, RowY(0));
    EXPECT_TRUE(Tree().Expanded(Tree().GetFirst()));
    // The focused row is the third top-level node. Now that row 0 is expanded, Node(2) would be
    // its second child, so the node is found as the last one of the tree instead.
    EXPECT_EQ(Tree().GetLast(), Tree().FocusedNode());
    EXPECT_EQ(1, Tree().SelectedCount());
    EXPECT_TRUE(Tree().Selected(Tree().GetLast()));
    Click(12, RowY(0));
    EXPECT_FALSE(Tree().Expanded(Tree().GetFirst()));
}

TEST_F(MouseTest, DoubleClickOnLabelToggles) {
    Tree().SetRootNodeCount(1);
    Tree().SetChildCount(Node(0), 1);
    // Sent without the button-down and button-up that come before it from a real mouse. The toggle
    // thus has to come from the double-click message alone, and the state flag has to be gone when
    // that message returns, with no button-up to clear it.
    Send(WM_LBUTTONDBLCLK, 30, RowY(0), MK_LBUTTON);
    EXPECT_TRUE(Tree().Expanded(Node(0)));
    EXPECT_FALSE(Tree().TreeStates().Contains(tsLeftDblClick));
}

TEST_F(MouseTest, ARightDoubleClickTogglesOnlyWithRightClickSelect) {
    Tree().SetRootNodeCount(1);
    Tree().SetChildCount(Node(0), 1);
    Send(WM_RBUTTONDBLCLK, 30, RowY(0), MK_RBUTTON);
    EXPECT_FALSE(Tree().Expanded(Node(0)));
    AddSelection({toRightClickSelect});
    Send(WM_RBUTTONDBLCLK, 30, RowY(0), MK_RBUTTON);
    EXPECT_TRUE(Tree().Expanded(Node(0)));
    EXPECT_FALSE(Tree().TreeStates().Contains(tsRightDblClick));
}

struct CheckCase {
    // Row under the mouse at the button-up; the press is always on the check box of row 0.
    int releaseRow;
    TCheckState whilePressed;
    TCheckState afterRelease;
    int checkedEvents;
};

TEST_F(MouseTest, CheckBoxAppliesOnlyWhenReleasedOverItsNode) {
    AddMisc({toCheckSupport});
    const std::vector<CheckCase> cases = {
        {0, csUncheckedPressed, csCheckedNormal, 1},
        {1, csUncheckedPressed, csUncheckedNormal, 0},
    };
    for (const CheckCase& c : cases) {
        Tree().Clear();
        Tree().SetRootNodeCount(2);
        Node(0)->CheckType = ctCheckBox;
        int checked = 0;
        Tree().OnChecked = [&](TBaseVTree&, PVNode) { ++checked; };
        // x 25 is on the check box, which starts at 18 + 4 = 22. The press only shows the box as
        // pressed; the new state and OnChecked wait for the release. Over row 1 the box goes back
        // to unchecked and no event comes.
        Send(WM_LBUTTONDOWN, 25, RowY(0), MK_LBUTTON);
        EXPECT_EQ(c.whilePressed, Node(0)->CheckState);
        EXPECT_TRUE(Tree().TreeStates().Contains(tsMouseCheckPending));
        Send(WM_LBUTTONUP, 25, RowY(c.releaseRow));
        EXPECT_EQ(c.afterRelease, Node(0)->CheckState) << "released over row " << c.releaseRow;
        EXPECT_EQ(c.checkedEvents, checked);
        EXPECT_FALSE(Tree().TreeStates().Contains(tsMouseCheckPending));
    }
}

// A class-library drag armed by the button-down that never starts: the
// button comes up before the drag threshold (an ordinary click), or the drag
// is cancelled before the button comes up. Either way the pending drag ends,
// the button-up applies the pressed check box, and the next click acts too.
struct UnstartedLibDragCase {
    const char* name;
    // Runs while the drag is pending and has to bring the button-up as well, since the check box
    // is looked at right after it.
    std::function<void()> end;
};

TEST_F(MouseTest, AClassLibraryDragThatNeverStartsLeavesTheButtonUpAndTheNextClickActing) {
    AddMisc({toCheckSupport});
    Tree().SetDragType(dtLib);
    const std::vector<UnstartedLibDragCase> cases = {
        {"released before the threshold",
         [this] {
             ::PostMessageW(Window(), WM_LBUTTONUP, 0, MAKELPARAM(25, RowY(0)));
             EXPECT_TRUE(wintest::PumpUntil([] { return !cl::DragManager::Dragging(); }));
         }},
        {"cancelled, then released",
         [this] {
             cl::DragManager::Cancel();
             Send(WM_LBUTTONUP, 25, RowY(0));
         }},
    };
    for (const UnstartedLibDragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tree().Clear();
        Tree().SetRootNodeCount(2);
        Node(0)->CheckType = ctCheckBox;
        Send(WM_LBUTTONDOWN, 25, RowY(0), MK_LBUTTON);
        ASSERT_EQ(csUncheckedPressed, Node(0)->CheckState);
        // The drag is not to start at once but after 50 pixels of movement. No step of the test
        // moves the mouse, so it stays pending until the case ends it.
        Tree().BeginDrag(false, 50);
        ASSERT_TRUE(Tree().TreeStates().Contains(tsLibDragPending));
        c.end();
        EXPECT_FALSE(cl::DragManager::Dragging());
        EXPECT_FALSE(Tree().TreeStates().Contains(tsLibDragPending));
        EXPECT_EQ(csCheckedNormal, Node(0)->CheckState);
        // A second click has to turn the checked box back to unchecked. A drag or a press left
        // over from before would swallow it.
        Click(25, RowY(0));
        EXPECT_EQ(csUncheckedNormal, Node(0)->CheckState) << "the next click";
    }
}

TEST_F(MouseTest, RightClickSelectsThenTheContextMenuIsAsked) {
    AddSelection({toRightClickSelect});
    Tree().SetRootNodeCount(3);
    std::vector<std::string> order;
    bool selectedAtMenu = false;
    Tree().OnContextPopup = [&](cl::TObject*, cl::TPoint, bool& handled) {
        order.push_back("menu");
        // Read inside the handler, because what matters is the state at the moment the menu is
        // asked for, not the state after the release.
        selectedAtMenu = Tree().Selected(Node(2));
        handled = true;
    };
    Tree().OnFocusChanged = [&](TBaseVTree&, PVNode, TColumnIndex) { order.push_back("focus"); };
    Send(WM_RBUTTONDOWN, 30, RowY(2), MK_RBUTTON);
    // Focus and selection are there after the button-down alone, before any release. That order
    // lets a menu handler work on the row that was clicked.
    EXPECT_EQ(Node(2), Tree().FocusedNode());
    EXPECT_TRUE(Tree().Selected(Node(2)));
    Send(WM_RBUTTONUP, 30, RowY(2));
    EXPECT_EQ((std::vector<std::string>{"focus", "menu"}), order);
    EXPECT_TRUE(selectedAtMenu);
    EXPECT_FALSE(Tree().TreeStates().Contains(tsRightButtonDown));
}

TEST_F(MouseTest, RightClickWithoutRightClickSelectLeavesSelectionAlone) {
    Tree().SetRootNodeCount(3);
    bool menu = false;
    // The menu is asked for here too; what the option governs is whether a right click focuses and
    // selects.
    Tree().OnContextPopup = [&](cl::TObject*, cl::TPoint, bool& handled) { menu = handled = true; };
    Send(WM_RBUTTONDOWN, 30, RowY(2), MK_RBUTTON);
    Send(WM_RBUTTONUP, 30, RowY(2));
    EXPECT_EQ(nullptr, Tree().FocusedNode());
    EXPECT_EQ(0, Tree().SelectedCount());
    EXPECT_TRUE(menu);
}

// --- hot tracking

TEST_F(MouseTest, LeavingTheWindowClearsTheHotNode) {
    AddPaint({toHotTrack});
    Tree().SetRootNodeCount(3);
    std::vector<std::pair<PVNode, PVNode>> changes;
    Tree().OnHotChange = [&](TBaseVTree&, PVNode oldNode, PVNode newNode) { changes.emplace_back(oldNode, newNode); };
    Send(WM_MOUSEMOVE, 30, RowY(1));
    EXPECT_EQ(Node(1), Tree().HotNode());
    // Over the indent, left of the label, no node is hot.
    Send(WM_MOUSEMOVE, 5, RowY(1));
    EXPECT_EQ(nullptr, Tree().HotNode());
    Send(WM_MOUSEMOVE, 30, RowY(2));
    ASSERT_EQ(Node(2), Tree().HotNode());
    ::SendMessageW(Window(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(nullptr, Tree().HotNode());
    // The four changes are none to row 1, row 1 to none over the indent, none to row 2, and row 2
    // to none on leaving. The count is asserted first because the next line reads the last entry.
    ASSERT_EQ(4u, changes.size());
    EXPECT_EQ(std::make_pair(Node(2), PVNode{nullptr}), changes.back());
}

TEST_F(MouseTest, ClickAndDoubleClickInAColumnAreReportedForIt) {
    for (int i = 0; i < 2; ++i) Tree().Header().Columns().Add().SetWidth(100);
    Tree().SetRootNodeCount(2);
    std::vector<std::string> log;
    Tree().OnColumnClick = [&](TBaseVTree&, TColumnIndex column, cl::TShiftState) {
        log.push_back("click " + std::to_string(column));
    };
    Tree().OnColumnDblClick = [&](TBaseVTree&, TColumnIndex column, cl::TShiftState) {
        log.push_back("double " + std::to_string(column));
    };
    // Two columns of 100 pixels put x 150 in column 1.
    Click(150, RowY(1));
    Send(WM_LBUTTONDBLCLK, 150, RowY(1), MK_LBUTTON);
    Send(WM_LBUTTONUP, 150, RowY(1));
    // The single click logs one entry. The double click with its release logs two, first the
    // double click and then another click, so an application that handles both events sees the
    // column clicked again.
    EXPECT_EQ((std::vector<std::string>{"click 1", "double 1", "click 1"}), log);
}

// --- node heights

struct HeightCase {
    // Row 0 starts at y 0 in an unscrolled tree, so the y of the release is also the height asked
    // for.
    int moveToY;
    std::uint32_t expectedHeight;
};

TEST_F(MouseTest, DraggingTheLowerSplitterOfAFixedColumnSetsTheRowHeight) {
    AddMisc({toNodeHeightResize, toNodeHeightDblClickResize});
    TVTreeColumn& column = Tree().Header().Columns().Add();
    column.SetWidth(120);
    column.SetOptions(column.Options() + TVTColumnOptions{coFixed});
    Tree().SetRootNodeCount(3);
    // Never lower than one pixel; the last drag starts from the default height.
    const std::vector<HeightCase> cases = {{40, 40}, {30, 30}, {-5, 1}};
    for (const HeightCase& c : cases) {
        if (c.moveToY < 0) {
            // A double click on the splitter gives the row its default height back.
            Send(WM_LBUTTONDBLCLK, 30, static_cast<int>(Tree().NodeHeight(Node(0))) - 2, MK_LBUTTON);
            // The position is worked out again, since the double click has already changed the
            // height and the splitter has moved with it.
            Send(WM_LBUTTONUP, 30, static_cast<int>(Tree().NodeHeight(Node(0))) - 2);
            EXPECT_EQ(Tree().DefaultNodeHeight(), Tree().NodeHeight(Node(0)));
        }
        const int splitterY = static_cast<int>(Tree().NodeHeight(Node(0))) - 2;
        Send(WM_LBUTTONDOWN, 30, splitterY, MK_LBUTTON);
        // The press only arms the drag; the first move turns pending into tracking. The release
        // has to clear both, or a later plain move would go on resizing.
        EXPECT_TRUE(Tree().TreeStates().Contains(tsNodeHeightTrackPending));
        Send(WM_MOUSEMOVE, 30, c.moveToY, MK_LBUTTON);
        EXPECT_TRUE(Tree().TreeStates().Contains(tsNodeHeightTracking));
        Send(WM_LBUTTONUP, 30, c.moveToY);
        EXPECT_EQ(c.expectedHeight, Tree().NodeHeight(Node(0))) << "moved to " << c.moveToY;
        EXPECT_FALSE(Tree().TreeStates().Intersects({tsNodeHeightTracking, tsNodeHeightTrackPending}));
    }
}

// The row-height handlers are asked with the row and column under the
// splitter; a refusal keeps the height, of a drag and of a double click.
TEST_F(MouseTest, TheRowHeightHandlersMayRefuseTheDragAndTheDoubleClick) {
    AddMisc({toNodeHeightResize, toNodeHeightDblClickResize});
    TVTreeColumn& column = Tree().Header().Columns().Add();
    column.SetWidth(120);
    column.SetOptions(column.Options() + TVTColumnOptions{coFixed});
    Tree().SetRootNodeCount(3);
    std::vector<std::pair<PVNode, TColumnIndex>> asked;
    bool allow = false;
    Tree().OnNodeHeightTracking = [&](TBaseVTree&, PVNode node, TColumnIndex c, cl::TShiftState, cl::TPoint&,
                                      cl::TPoint, bool& allowed) {
        asked.push_back({node, c});
        allowed = allow;
    };
    Tree().OnNodeHeightDblClickResize = [&](TBaseVTree&, PVNode node, TColumnIndex c, cl::TShiftState, cl::TPoint,
                                            bool& allowed) {
        asked.push_back({node, c});
        allowed = allow;
    };
    // Worked out at each call, because the drags and double clicks between the calls move the
    // lower edge of the row.
    const auto splitterY = [&] { return static_cast<int>(Tree().NodeHeight(Node(0))) - 2; };
    const auto drag = [&] {
        Send(WM_LBUTTONDOWN, 30, splitterY(), MK_LBUTTON);
        Send(WM_MOUSEMOVE, 30, 40, MK_LBUTTON);
        Send(WM_LBUTTONUP, 30, 40);
    };
    const auto doubleClick = [&] {
        Send(WM_LBUTTONDBLCLK, 30, splitterY(), MK_LBUTTON);
        Send(WM_LBUTTONUP, 30, splitterY());
    };
    drag();
    EXPECT_EQ(Tree().NodeHeight(Node(0)), static_cast<std::uint32_t>(RowHeight)) << "drag refused";
    ASSERT_FALSE(asked.empty());
    // A drag may ask several times, so only the last question is looked at. The double click below
    // asks exactly once, and there the whole list is compared.
    EXPECT_EQ(asked.back(), std::make_pair(Node(0), TColumnIndex{0}));
    allow = true;
    drag();
    EXPECT_EQ(Tree().NodeHeight(Node(0)), 40u) << "drag allowed";
    allow = false;
    asked.clear();
    doubleClick();
    // Still the 40 of the allowed drag. Had the refused double click gone through, the default
    // height would be back.
    EXPECT_EQ(Tree().NodeHeight(Node(0)), 40u) << "double click refused";
    EXPECT_EQ(asked, (std::vector<std::pair<PVNode, TColumnIndex>>{{Node(0), 0}}));
    allow = true;
    doubleClick();
    EXPECT_EQ(Tree().NodeHeight(Node(0)), Tree().DefaultNodeHeight()) << "double click allowed";
}

// --- the cursor

TEST_F(MouseTest, HotNodeShowsTheHotCursorUnlessTheApplicationChangesIt) {
    AddPaint({toHotTrack});
    Tree().SetRootNodeCount(3);
    Tree().SetHotCursor(cl::crHandPoint);
    const auto setCursor = [&] {
        // Windows passes the window in the first parameter and the hit-test code in the low word
        // of the second. An answer of 1 means that the cursor has been set, which keeps the
        // default handling from replacing it.
        return ::SendMessageW(Window(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Window()), MAKELPARAM(HTCLIENT, 0));
    };
    Send(WM_MOUSEMOVE, 30, RowY(1));
    ASSERT_EQ(Node(1), Tree().HotNode());
    EXPECT_EQ(1, setCursor());
    EXPECT_EQ(cl::Screen->Cursors(cl::crHandPoint), ::GetCursor());
    // The handler comes after the tree's own choice, so its cursor wins even while a node is hot.
    // With the handler gone and no hot node, the tree's ordinary cursor shows again.
    Tree().OnGetCursor = [](TBaseVTree&, cl::TCursor& cursor) { cursor = cl::crHelp; };
    setCursor();
    EXPECT_EQ(cl::Screen->Cursors(cl::crHelp), ::GetCursor());
    Tree().OnGetCursor = nullptr;
    ::SendMessageW(Window(), WM_MOUSELEAVE, 0, 0);
    setCursor();
    EXPECT_EQ(cl::Screen->Cursors(Tree().Cursor()), ::GetCursor());
}

// --- the rubber band

TEST_F(MouseTest, RubberBandStartsOnlyPastTheDragThreshold) {
    AddSelection({toMultiSelect});
    Tree().SetRootNodeCount(3);
    Tree().SetSelected(Node(0), true);
    const int threshold = cl::TMouse::DragThreshold();
    const int startX = 150;
    // Three rows of 18 end at 54, so y 120 is empty space below them.
    const int startY = 120;
    Send(WM_LBUTTONDOWN, startX, startY, MK_LBUTTON);
    EXPECT_EQ(0, Tree().SelectedCount()) << "a click on empty space clears the selection";
    EXPECT_TRUE(Tree().TreeStates().Contains(tsDrawSelPending));
    // Exactly the threshold in both directions is not yet enough; the band needs at least one
    // pixel more.
    Send(WM_MOUSEMOVE, startX - threshold, startY - threshold, MK_LBUTTON);
    EXPECT_TRUE(Tree().TreeStates().Contains(tsDrawSelPending));
    EXPECT_FALSE(Tree().TreeStates().Contains(tsDrawSelecting));
    EXPECT_EQ(0, Tree().SelectedCount());
    // Past the threshold the band sweeps over the labels of all three rows.
    Send(WM_MOUSEMOVE, 30, 2, MK_LBUTTON);
    EXPECT_TRUE(Tree().TreeStates().Contains(tsDrawSelecting));
    EXPECT_EQ(3, Tree().SelectedCount());
    // Shrinking it below the first row lets that node go again.
    Send(WM_MOUSEMOVE, 30, RowY(1), MK_LBUTTON);
    // The band now runs from y 120 up to 27. Row 0 ends at 18 and is out of it, while rows 1 and 2
    // still have their labels, x 22 to 62, inside x 30 to 150.
    EXPECT_EQ(2, Tree().SelectedCount());
    EXPECT_FALSE(Tree().Selected(Node(0)));
    Send(WM_LBUTTONUP, 30, RowY(1));
    EXPECT_FALSE(Tree().TreeStates().Intersects({tsDrawSelPending, tsDrawSelecting}));
    EXPECT_EQ(2, Tree().SelectedCount());
}

// Whether a button-down starts a band: on the label only with the simple
// band test (which does not count label hits), never with the band turned
// off, with full-row drags or without multiple selection.
TEST_F(MouseTest, TheBandStartsBesideTheLabelsAsItsOptionsSay) {
    struct Case {
        const char* name;
        TVTSelectionOptions selection;
        TVTMiscOptions misc;
        int x;
        bool band;
    };
    // Row 0's label spans 22..62: the root indent 18, the margin 4, the content 40.
    const Case cases[] = {
        {"beside the label", {toMultiSelect}, {}, 150, true},
        {"on the label", {toMultiSelect}, {}, 40, false},
        {"on the label, simple band", {toMultiSelect, toSimpleDrawSelection}, {}, 40, true},
        {"band turned off", {toMultiSelect, toDisableDrawSelection}, {}, 150, false},
        {"full-row drags", {toMultiSelect}, {toFullRowDrag}, 150, false},
        {"single selection", {}, {}, 150, false},
    };
    Tree().SetRootNodeCount(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set, not added, so that nothing of the case before stays in force.
        Tree().TreeOptions().SetSelectionOptions(c.selection);
        Tree().TreeOptions().SetMiscOptions(c.misc);
        Send(WM_LBUTTONDOWN, c.x, RowY(0), MK_LBUTTON);
        EXPECT_EQ(Tree().TreeStates().Contains(tsDrawSelPending), c.band);
        // Ends the pending band without a move, so each case starts from a tree with no button
        // down.
        Send(WM_LBUTTONUP, c.x, RowY(0));
        EXPECT_FALSE(Tree().TreeStates().Intersects({tsDrawSelPending, tsDrawSelecting}));
    }
}

// The simple band test takes every row the band's height meets, wherever
// the band lies across; the full test only rows whose content it touches.
TEST_F(MouseTest, TheSimpleBandTakesEveryRowItsHeightMeets) {
    Tree().SetRootNodeCount(3);
    const int threshold = cl::TMouse::DragThreshold();
    for (const bool simple : {false, true}) {
        SCOPED_TRACE(simple);
        TVTSelectionOptions selection{toMultiSelect};
        if (simple) selection.Include(toSimpleDrawSelection);
        Tree().TreeOptions().SetSelectionOptions(selection);
        Tree().ClearSelection();
        Send(WM_LBUTTONDOWN, 150, 120, MK_LBUTTON);
        // The band lies between x 150 and a point farther right, clear of the labels that end at
        // 62, and from y 2 to 120 across all three rows. The full test therefore takes none and
        // the simple one all three. The added threshold makes sure that the band starts.
        Send(WM_MOUSEMOVE, 150 + threshold + 20, 2, MK_LBUTTON);
        ASSERT_TRUE(Tree().TreeStates().Contains(tsDrawSelecting));
        Send(WM_LBUTTONUP, 150 + threshold + 20, 2);
        EXPECT_EQ(Tree().SelectedCount(), simple ? 3 : 0);
    }
}

TEST_F(MouseTest, ABandStartedWithCtrlTogglesTheNodesItCrosses) {
    // Ctrl at the start keeps the selection; each node the band takes in
    // turns over, and turns back when the band lets it go.
    AddSelection({toMultiSelect});
    Tree().SetRootNodeCount(3);
    Tree().SetSelected(Node(1), true);
    Send(WM_LBUTTONDOWN, 150, 120, MK_LBUTTON | MK_CONTROL);
    EXPECT_TRUE(Tree().Selected(Node(1)));
    Send(WM_MOUSEMOVE, 30, 2, MK_LBUTTON | MK_CONTROL);
    ASSERT_TRUE(Tree().TreeStates().Contains(tsDrawSelecting));
    EXPECT_TRUE(Tree().Selected(Node(0)));
    EXPECT_FALSE(Tree().Selected(Node(1)));
    EXPECT_TRUE(Tree().Selected(Node(2)));
    // Row 0 is out of the band again and goes back to unselected. Rows 1 and 2 stay in it and keep
    // their turned state: row 1 was selected and is not, row 2 was not and is. One selected node
    // remains at the end.
    Send(WM_MOUSEMOVE, 30, RowY(1), MK_LBUTTON | MK_CONTROL);
    EXPECT_FALSE(Tree().Selected(Node(0)));
    EXPECT_FALSE(Tree().Selected(Node(1)));
    EXPECT_TRUE(Tree().Selected(Node(2)));
    Send(WM_LBUTTONUP, 30, RowY(1), MK_CONTROL);
    EXPECT_EQ(1, Tree().SelectedCount());
}

TEST_F(MouseTest, RubberBandFollowsTheRealMouseOutsideTheWindow) {
    // The band captures the mouse: the release far outside the tree still
    // reaches it and ends the band.
    AddSelection({toMultiSelect});
    Tree().SetRootNodeCount(3);
    const cl::TPoint start = Tree().ClientToScreen({150, 2});
    // Absolute mouse input runs from 0 to 65535 over the primary screen, whatever its size. On a
    // screen 1920 wide, x 1919 becomes 1919 * 65535 / 1919 = 65535, the right edge. The product
    // fits an int up to x 32768.
    const auto moveTo = [](cl::TPoint p, DWORD flags) {
        const int w = ::GetSystemMetrics(SM_CXSCREEN) - 1;
        const int h = ::GetSystemMetrics(SM_CYSCREEN) - 1;
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = p.X * 65535 / w;
        input.mi.dy = p.Y * 65535 / h;
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
        ::SendInput(1, &input, sizeof(input));
    };
    ASSERT_TRUE(testing_support::MouseTaken(start));
    moveTo(start, MOUSEEVENTF_LEFTDOWN);
    // Real input arrives through the message queue, so unlike after Send the test must pump until
    // the tree has seen it. The same goes for the move and the release below.
    ASSERT_TRUE(wintest::PumpUntil([&] { return Tree().TreeStates().Contains(tsDrawSelPending); }));
    EXPECT_EQ(Window(), ::GetCapture());
    // The tree is 160 high and the form 220, so client y 400 is outside both. Only the mouse
    // capture brings these messages to the tree.
    const cl::TPoint outside = Tree().ClientToScreen({20, 400});
    moveTo({outside.X, outside.Y - 50}, 0);
    moveTo(outside, 0);
    ASSERT_TRUE(wintest::PumpUntil([&] { return Tree().TreeStates().Contains(tsDrawSelecting); }));
    moveTo(outside, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !Tree().TreeStates().Contains(tsDrawSelecting); }));
    EXPECT_NE(Window(), ::GetCapture());
    // The band went from (150, 2) to (20, 400) and so crossed the labels of all three rows.
    EXPECT_EQ(3, Tree().SelectedCount());
}

TEST_F(MouseTest, AutoScrollNearTheEdgeWaitsForItsDelay) {
    // The delay is measured from the first move into the edge zone; the
    // control under the mouse is looked up at its screen position.
    AddSelection({toMultiSelect});
    Tree().TreeOptions().SetAutoOptions(Tree().TreeOptions().AutoOptions() + TVTAutoOptions{toAutoScroll});
    Tree().SetRootNodeCount(100);
    Send(WM_LBUTTONDOWN, 150, 60, MK_LBUTTON);
    Send(WM_MOUSEMOVE, 150, 100, MK_LBUTTON);
    ASSERT_TRUE(Tree().TreeStates().Contains(tsDrawSelecting));
    const int edgeY = Tree().ClientHeight() - 5;
    // The first question in the edge zone starts the delay and is answered with no direction. One
    // millisecond before 5000 plus the delay the answer is still empty, and at the full delay it
    // is down.
    Tree().now = 5000;
    EXPECT_TRUE(Tree().AutoScrollDirections(150, edgeY).Empty());
    Tree().now = 5000 + Tree().AutoScrollDelay() - 1;
    EXPECT_TRUE(Tree().AutoScrollDirections(150, edgeY).Empty());
    Tree().now = 5000 + Tree().AutoScrollDelay();
    EXPECT_TRUE(Tree().AutoScrollDirections(150, edgeY).Contains(TVTWindowTree::sdDown));
    Send(WM_MOUSEMOVE, 150, edgeY, MK_LBUTTON);
    EXPECT_TRUE(Tree().TreeStates().Contains(tsScrollPending));
    Send(WM_LBUTTONUP, 150, edgeY);
    EXPECT_FALSE(Tree().TreeStates().Intersects({tsScrollPending, tsScrolling}));
}

// The auto-scroll steps of a rubber band dragged below the window: each
// tick of the scroll timer is sent here, and each step is read where it
// happens.
class AutoScrollTest : public MouseTest {
protected:
    // Leaves a running band from y 60 to 100, well inside the window, so no scrolling is due yet.
    // Timers are recorded from here on, and the test sends the ticks. More rows mean a longer way
    // to the end.
    void StartBand(std::uint32_t rows = 100) {
        AddSelection({toMultiSelect});
        Tree().TreeOptions().SetAutoOptions(Tree().TreeOptions().AutoOptions() + TVTAutoOptions{toAutoScroll});
        Tree().SetRootNodeCount(rows);
        Tree().recordTimers = true;
        Send(WM_LBUTTONDOWN, 150, 60, MK_LBUTTON);
        Send(WM_MOUSEMOVE, 150, 100, MK_LBUTTON);
        // A failed ASSERT ends this helper only; the test that called it still runs on.
        ASSERT_TRUE(Tree().TreeStates().Contains(tsDrawSelecting));
    }
    // The mouse that far below the client area, as the platform reports it
    // (from 2 on below the window's frame).
    void HoldBelow(int distance) {
        const cl::TPoint client{150, Tree().ClientHeight() + distance};
        const cl::TPoint screen = Tree().ClientToScreen(client);
        // The real cursor and the message sent below are put at the same point, because a timer
        // tick carries no position and the tree has to find the mouse by itself. The position is
        // read back, since a screen that ends too soon would stop the cursor short of it.
        ASSERT_TRUE(::SetCursorPos(screen.X, screen.Y));
        POINT at{};
        ::GetCursorPos(&at);
        ASSERT_EQ(screen.Y, at.y);
        Send(WM_MOUSEMOVE, client.X, client.Y, MK_LBUTTON);
    }
    // The tick as the system would deliver it, taken at the moment the test chooses.
    void Tick() { ::SendMessageW(Window(), WM_TIMER, TBaseVTree::ScrollTimer, 0); }
};

TEST_F(AutoScrollTest, BelowTheWindowTheBandScrollsFasterWithDistanceAndStopsAtTheEnd) {
    StartBand();
    const int increment = std::min<int>(Tree().ScrollBarOptions().VerticalIncrement(), Tree().ClientHeight());
    // Just below the window's edge, and farther.
    for (const int distance : {2, 4, 8}) {
        SCOPED_TRACE(distance);
        HoldBelow(distance);
        // In the first round the scroll is only pending; in the later ones it is already running
        // from the tick before. Either is right here.
        ASSERT_TRUE(Tree().TreeStates().Intersects({tsScrollPending, tsScrolling}));
        // Read anew each round, so each step is measured alone: distance 2 moves two increments, 4
        // moves four and 8 moves eight. Scrolling down makes the offset smaller.
        const int before = Tree().OffsetY();
        Tick();
        EXPECT_EQ(before - increment * distance, Tree().OffsetY());
        EXPECT_TRUE(Tree().TreeStates().Contains(tsScrolling));
    }
    // Far below, it runs to the last row and stops there.
    HoldBelow(40);
    // The lowest offset there is, with the last row at the bottom edge. With a range of 1800 and a
    // client height of 150 it would be 150 - 1800 = -1650.
    const int end = Tree().ClientHeight() - static_cast<int>(Tree().RangeY());
    int ticks = 0;
    // The limit of 50 keeps a scroll that never stops from hanging the run; the check after the
    // loop then reports it.
    while (Tree().TreeStates().Contains(tsScrolling) && ticks < 50) {
        Tick();
        ++ticks;
        EXPECT_GE(Tree().OffsetY(), end);
    }
    EXPECT_FALSE(Tree().TreeStates().Intersects({tsScrollPending, tsScrolling}));
    EXPECT_EQ(end, Tree().OffsetY());
    EXPECT_LT(ticks, 50);
    Send(WM_LBUTTONUP, 150, Tree().ClientHeight() + 40);
}

TEST_F(AutoScrollTest, TheFirstStepWaitsForTheDelayAndTheRestComeAtTheInterval) {
    Tree().SetAutoScrollDelay(700);
    Tree().SetAutoScrollInterval(35);
    StartBand();
    // Drops whatever StartBand caused to be recorded, so that the list holds only what the move
    // below the window asks for.
    Tree().timers.clear();
    HoldBelow(2);
    using Timer = std::pair<int, std::uint32_t>;
    EXPECT_EQ((std::vector<Timer>{{TBaseVTree::ScrollTimer, 700}}), Tree().timers);
    EXPECT_TRUE(Tree().TreeStates().Contains(tsScrollPending));
    Tree().timers.clear();
    // The first tick ends the waiting: pending becomes scrolling, and the same timer is asked for
    // again with the interval of 35 in place of the delay of 700.
    Tick();
    EXPECT_EQ((std::vector<Timer>{{TBaseVTree::ScrollTimer, 35}}), Tree().timers);
    EXPECT_TRUE(Tree().TreeStates().Contains(tsScrolling));
    EXPECT_FALSE(Tree().TreeStates().Contains(tsScrollPending));
    // Later steps keep the running timer.
    Tree().timers.clear();
    Tick();
    EXPECT_TRUE(Tree().timers.empty());
    Send(WM_LBUTTONUP, 150, Tree().ClientHeight() + 2);
    EXPECT_FALSE(Tree().TreeStates().Intersects({tsScrollPending, tsScrolling}));
}

// The platform tells of the mouse leaving the window while the band holds it
// below the window: the band scrolls on, and ends at the release.
TEST_F(AutoScrollTest, TheBandScrollsOnWhenThePlatformSaysTheMouseLeft) {
    StartBand();
    HoldBelow(4);
    ::SendMessageW(Window(), WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(Tree().TreeStates().Intersects({tsScrollPending, tsScrolling}));
    const int before = Tree().OffsetY();
    Tick();
    EXPECT_LT(Tree().OffsetY(), before);
    ::SendMessageW(Window(), WM_MOUSELEAVE, 0, 0);
    // The leave message comes twice, once before the first step and once while scrolling, since
    // the tree is in a different state each time and neither may be cut off by it.
    EXPECT_TRUE(Tree().TreeStates().Contains(tsScrolling));
    Send(WM_LBUTTONUP, 150, Tree().ClientHeight() + 4);
    EXPECT_FALSE(Tree().TreeStates().Intersects({tsScrollPending, tsScrolling}));
}

TEST_F(AutoScrollTest, OnTheWindowsTimerTheStepsComeNoSoonerThanTheirTimes) {
    // The ticks are taken where the tree handles them. The steps' timer runs
    // on its own schedule from the first step: a stall of this thread makes
    // a tick late and the next one closer to it, so each is measured from
    // the first.
    Tree().SetAutoScrollDelay(150);
    Tree().SetAutoScrollInterval(60);
    // Rows enough that no four steps reach the end, where the timer stops:
    // a step's length follows the cursor's distance below the window, and on
    // a busy machine the pointer's position can come late from the display.
    StartBand(5000);
    // StartBand turned recording on; this test needs the real system timer.
    Tree().recordTimers = false;
    std::vector<DWORD> ticks;
    int leaves = 0;
    // Sits in front of the tree's window procedure and must pass every message on, or the tree
    // would neither scroll nor see the mouse leave. It is declared after the list and the counter
    // it writes to, so it goes before they do.
    const cl::WindowProcLink watch(nullptr, &Tree(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_TIMER && m.WParam == TBaseVTree::ScrollTimer) ticks.push_back(::GetTickCount());
        if (m.Msg == WM_MOUSELEAVE) ++leaves;
        next(m);
    });
    // Taken before the move that starts the delay, so that the measured time can only be longer
    // than the delay itself, never shorter.
    const DWORD start = ::GetTickCount();
    HoldBelow(10);
    // A bound, not a measure: a loaded machine hands the ticks over late.
    ASSERT_TRUE(wintest::PumpUntil([&] { return ticks.size() >= 4; }, 30000))
        << ticks.size() << " steps, " << leaves << " mouse-leave notices, offset " << Tree().OffsetY();
    Send(WM_LBUTTONUP, 150, Tree().ClientHeight() + 10);
    // The tick count moves in steps of up to 16 ms.
    constexpr DWORD resolution = 16;
    // The resolution is added on the left so that nothing is subtracted from an unsigned number.
    // The difference of two tick counts stays right even if the counter wraps between them.
    EXPECT_GE(ticks[0] - start + resolution, 150u);
    // For the third tick i is 2: it may come no sooner than 120 ms after the first, less the 16 of
    // the clock. Late ticks pass, as only the lower bound is tested.
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[0] + resolution, 60u * i) << i;
}

// --- the wheel

struct WheelCase {
    // 120 is one notch of the wheel; negative is towards the user, which scrolls down and makes
    // the offset negative.
    int delta;
    WPARAM keys;
    int expectedOffsetY;
};

TEST_F(MouseTest, WheelNotchScrollsLinesOrAPage) {
    Tree().SetRootNodeCount(100);
    UINT lines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int line = static_cast<int>(lines) * RowHeight;
    // With 3 lines per notch a line step is 3 * 18 = 54. One notch then gives -54, two in one
    // message -108 and half a notch -27, so a part of a notch is not lost. With Ctrl the notch
    // moves by the client height instead.
    const std::vector<WheelCase> cases = {
        {-120, 0, -line},
        {-240, 0, -2 * line},
        {-60, 0, -line / 2},
        {-120, MK_CONTROL, -Tree().ClientHeight()},
    };
    for (const WheelCase& c : cases) {
        // Back to the top, so that each expected offset is the step of one message.
        Tree().SetOffsetY(0);
        const cl::TPoint screen = Tree().ClientToScreen({50, 50});
        ::SendMessageW(Window(), WM_MOUSEWHEEL, MAKEWPARAM(c.keys, static_cast<WORD>(c.delta)),
                       MAKELPARAM(screen.X, screen.Y));
        EXPECT_EQ(c.expectedOffsetY, Tree().OffsetY()) << "delta " << c.delta << " keys " << c.keys;
    }
}

TEST_F(MouseTest, WithPageScrollingSetANotchScrollsTheClientHeight) {
    Tree().SetRootNodeCount(100);
    Tree().wheelLines = -1;
    const cl::TPoint screen = Tree().ClientToScreen({50, 50});
    ::SendMessageW(Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(screen.X, screen.Y));
    EXPECT_EQ(-Tree().ClientHeight(), Tree().OffsetY());
}

TEST_F(MouseTest, WheelScrollsSidewaysWhenTheRowsFit) {
    // Three columns of 300 are 900 wide in a tree of 240, while two rows of 18 fit its height. The
    // wheel has nothing to do vertically and turns to the horizontal offset.
    for (int i = 0; i < 3; ++i) Tree().Header().Columns().Add().SetWidth(300);
    Tree().SetRootNodeCount(2);
    ASSERT_GT(static_cast<int>(Tree().RangeX()), Tree().ClientWidth());
    const cl::TPoint screen = Tree().ClientToScreen({50, 20});
    ::SendMessageW(Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(screen.X, screen.Y));
    EXPECT_EQ(0, Tree().OffsetY());
    EXPECT_LT(Tree().OffsetX(), 0);
}

// --- wheel panning

TEST_F(MouseTest, MiddleButtonPanningShowsItsIndicatorAndScrollsPerTick) {
    Tree().SetRootNodeCount(100);
    const cl::TPoint origin{60, 50};
    Send(WM_MBUTTONDOWN, origin.X, origin.Y, MK_MBUTTON);
    // Kept in a local, because PanningWindow is null once panning ends and the last check asks
    // whether this very window was destroyed.
    HWND indicator = Tree().PanningWindow();
    ASSERT_NE(nullptr, indicator);
    EXPECT_TRUE(::IsWindowVisible(indicator));
    EXPECT_TRUE(Tree().TreeStates().Contains(tsWheelPanning));
    // The indicator is centred on the click, on the screen.
    RECT r{};
    ::GetWindowRect(indicator, &r);
    const cl::TPoint screen = Tree().ClientToScreen(origin);
    // The indicator is 32 pixels square, so its left and top edges lie 16 before the click.
    EXPECT_EQ(screen.X - 16, r.left);
    EXPECT_EQ(screen.Y - 16, r.top);
    EXPECT_EQ(32, r.right - r.left);

    // Within the dead zone nothing scrolls.
    const auto tickAt = [&](cl::TPoint p) {
        cl::TMouse::SetCursorPos(Tree().ClientToScreen(p));
        Send(WM_MOUSEMOVE, p.X, p.Y, MK_MBUTTON);
        ::SendMessageW(Window(), WM_TIMER, TBaseVTree::ScrollTimer, 0);
    };
    tickAt({origin.X + 3, origin.Y + 5});
    EXPECT_EQ(0, Tree().OffsetY());
    // 20 pixels below the origin each tick moves the rows 12 pixels up.
    tickAt({origin.X, origin.Y + 20});
    EXPECT_EQ(-12, Tree().OffsetY());
    // The same place gives the same step again, so the offset goes from -12 to -24. The speed
    // depends on the distance from the origin, not on how long the button is held.
    tickAt({origin.X, origin.Y + 20});
    EXPECT_EQ(-24, Tree().OffsetY());
    // The mouse moved: releasing the button ends panning.
    Send(WM_MBUTTONUP, origin.X, origin.Y + 20);
    EXPECT_EQ(nullptr, Tree().PanningWindow());
    EXPECT_FALSE(Tree().TreeStates().Intersects({tsWheelPanning, tsWheelScrolling}));
    EXPECT_FALSE(::IsWindow(indicator));
}

TEST_F(MouseTest, PanningReleasedWithoutMovingGoesOnUntilTheNextClick) {
    Tree().SetRootNodeCount(100);
    Send(WM_MBUTTONDOWN, 60, 50, MK_MBUTTON);
    Send(WM_MBUTTONUP, 60, 50);
    EXPECT_NE(nullptr, Tree().PanningWindow());
    // Released where it was pressed, the middle button acts as a switch: panning goes on without a
    // button held, and the next click of the left button ends it.
    EXPECT_TRUE(Tree().TreeStates().Contains(tsWheelScrolling));
    Send(WM_LBUTTONDOWN, 60, 50, MK_LBUTTON);
    Send(WM_LBUTTONUP, 60, 50);
    EXPECT_EQ(nullptr, Tree().PanningWindow());
}

TEST_F(MouseTest, MiddleClickInATreeThatFitsDoesNotPan) {
    // Three rows take 54 pixels and there are no columns, so there is nothing to scroll and no
    // reason to pan.
    Tree().SetRootNodeCount(3);
    Send(WM_MBUTTONDOWN, 60, 20, MK_MBUTTON);
    Send(WM_MBUTTONUP, 60, 20);
    EXPECT_EQ(nullptr, Tree().PanningWindow());
    EXPECT_FALSE(Tree().TreeStates().Intersects({tsWheelPanning, tsWheelScrolling}));
}

TEST_F(MouseTest, MiddleClickSelectsOnlyWhenTheOptionAsksForIt) {
    // Few enough rows that nothing can be panned, which leaves selection as the one thing a middle
    // click could do. x 60 is still on the label, which ends at 62.
    Tree().SetRootNodeCount(3);
    Send(WM_MBUTTONDOWN, 60, RowY(0), MK_MBUTTON);
    Send(WM_MBUTTONUP, 60, RowY(0));
    EXPECT_FALSE(Tree().Selected(Node(0)));
    AddSelection({toMiddleClickSelect});
    Send(WM_MBUTTONDOWN, 60, RowY(1), MK_MBUTTON);
    Send(WM_MBUTTONUP, 60, RowY(1));
    EXPECT_EQ(nullptr, Tree().PanningWindow());
    EXPECT_TRUE(Tree().Selected(Node(1)));
    EXPECT_EQ(Node(1), Tree().FocusedNode());
}

TEST(PanningIndicatorTest, PicturesAreOurArtworkWithATransparentOutside) {
    for (const auto image : {TVTPanningImage::MoveAll, TVTPanningImage::MoveEW, TVTPanningImage::MoveNS}) {
        cl::UniqueBitmap picture = TVTPanningIndicator::MakePicture(image);
        const int size = TVTPanningIndicator::Size;
        std::vector<uint32_t> pixels(static_cast<size_t>(size * size));
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = size;
        // A negative height asks for the rows from the top down, so that y * size + x below finds
        // the pixel at (x, y). With a positive height the picture would come upside down.
        info.bmiHeader.biHeight = -size;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        HDC screen = ::GetDC(nullptr);
        ::GetDIBits(screen, picture.Get(), 0, size, pixels.data(), &info, DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, screen);
        // The top byte of a 32-bit pixel is no part of its colour, so it is masked off before
        // comparing.
        const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * size + x)] & 0xFFFFFF; };
        // This colour marks the outside of the picture. RegionOf leaves it out, as the corner test
        // below shows, and the window takes the shape of the rest.
        EXPECT_EQ(0xFF00FFu, at(0, 0));
        EXPECT_NE(0xFF00FFu, at(size / 2, size / 2));
        // An arrow at the top only where the tree scrolls vertically.
        const bool vertical = image != TVTPanningImage::MoveEW;
        // Compares two truth values: the arrow's colour has to be there for the pictures that
        // scroll vertically and must be missing from the one that scrolls only sideways.
        EXPECT_EQ(vertical, at(size / 2, 6) == 0x202020u);
        cl::UniqueRegion region = TVTPanningIndicator::RegionOf(picture.Get());
        EXPECT_FALSE(::PtInRegion(region.Get(), 0, 0));
        EXPECT_TRUE(::PtInRegion(region.Get(), size / 2, size / 2));
        // Picked by the numeric value of the image, so the names must stay in the order of the
        // enumeration.
        const char* names[] = {"all", "ew", "ns"};
        for (uint32_t& p : pixels) p &= 0xFFFFFF;
        testing_support::ScreenCapture::FromPixels(size, size, pixels)
            .SavePng(testing_support::ScreenshotPath(std::string("treeview/panning-") + names[static_cast<int>(image)] +
                                                     ".png"));
    }
}

TEST(PanningIndicatorTest, EmptyPictureIsRefused) {
    EXPECT_THROW(TVTPanningIndicator::RegionOf(nullptr), cl::Exception);
}

} // namespace
