// The selection arithmetic behind the mouse: a button-down with modifier keys
// and the rubber band's rows, on a tree window with rows 18 pixels high whose
// content starts 22 pixels in (margin and root indent) and is 30 wide.
#include "tests/classlib/gui/WinTestSupport.h"
#include "tests/treeview/keyboard/KeyTreeSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using keytest::KeyTree;

// Fixture with one multi-select tree of eight rows on a shown form. The tests call the selection
// methods directly instead of sending mouse messages and read the result back as a string of row
// digits.
class ClickSelectionTest : public testing::Test {
protected:
    // The parent comes before HandleNeeded because a child window is created inside its parent's
    // window. A content width of 30 puts a row's content at x 22 to 52, the span the band cases
    // measure against.
    void SetUp() override {
        form.reset(wintest::MakeShownForm(400, 300));
        tree = std::make_unique<KeyTree>(std::vector<std::u16string>(8, u"row"));
        tree->SetBounds(10, 10, 250, 200);
        tree->SetParent(form.get());
        tree->HandleNeeded();
        tree->TreeOptions().SetSelectionOptions({toMultiSelect});
        tree->contentWidth = 30;
    }
    // The tree leaves the form before either is destroyed, so the form is not left holding a dead
    // child.
    void TearDown() override {
        tree->SetParent(nullptr);
        tree.reset();
        form.reset();
    }

    // Digits are joined without a separator, so the text is unambiguous only for indexes below
    // ten.
    std::string SelectionText() {
        std::string result;
        for (PVNode node = tree->GetFirstSelected(); node != nullptr; node = tree->GetNextSelected(node))
            result += std::to_string(tree->AbsoluteIndex(node));
        return result;
    }

    void Select(const std::string& rows) {
        for (char row : rows) tree->SetSelected(tree->Row(row - '0'), true);
    }

    wintest::FormPtr form;
    std::unique_ptr<KeyTree> tree;
};

TEST_F(ClickSelectionTest, ModifiersDecideWhatAClickDoesToTheSelection) {
    using cl::ssAlt;
    using cl::ssCtrl;
    using cl::ssShift;
    struct Case {
        const char* name;
        const char* before;  // selected rows; the first is the anchor
        cl::TShiftState shift;
        int clicked;
        const char* after;
        int anchor;
    };
    // In the third case rows 1 and 6 are selected and 1 is the anchor, so the click on 3 adds 1 to
    // 3 and gives "1236"; without Ctrl the 6 is dropped. Shift keeps the anchor, the other clicks
    // move it to the clicked row.
    const Case cases[] = {
        {"Shift selects from the anchor", "1", {ssShift}, 4, "1234", 1},
        {"Shift replaces what was selected", "16", {ssShift}, 3, "123", 1},
        {"Ctrl and Shift add the range", "16", {ssCtrl, ssShift}, 3, "1236", 1},
        {"Ctrl toggles a selected row off", "13", {ssCtrl}, 3, "1", 3},
        {"Ctrl toggles a row on and anchors there", "1", {ssCtrl}, 5, "15", 5},
        {"another modifier adds and anchors", "1", {ssAlt}, 6, "16", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree->ClearSelection();
        Select(c.before);
        tree->SetFocusedNode(tree->Row(c.before[0] - '0'));
        tree->ProcessClickSelection(tree->FocusedNode(), tree->Row(c.clicked), c.shift, false);
        EXPECT_EQ(SelectionText(), c.after);
        EXPECT_EQ(tree->RangeAnchor(), tree->Row(c.anchor));
    }
}

// With the last argument true the toggle is put off: row 2 stays unselected and the state records
// that a toggle is owed.
TEST_F(ClickSelectionTest, ACtrlClickThatMayStartADragWaitsForTheRelease) {
    Select("1");
    tree->ProcessClickSelection(tree->Row(1), tree->Row(2), {cl::ssCtrl}, true);
    EXPECT_EQ(SelectionText(), "1");
    EXPECT_TRUE(tree->TreeStates().Contains(tsToggleFocusedSelection));
}

// The range from a1 to b covers a1, a2 and b, but b is a top-level node and a1 is not, so b drops
// out.
TEST_F(ClickSelectionTest, ShiftRangeKeepsToTheAnchorsSiblings) {
    PVNode a = tree->Row(0);
    PVNode a1 = tree->AddChild(a);
    PVNode a2 = tree->AddChild(a);
    tree->FullExpand();
    tree->TreeOptions().SetSelectionOptions({toMultiSelect, toSiblingSelectConstraint});
    tree->SetSelected(a1, true);
    tree->SetFocusedNode(a1);
    PVNode b = tree->GetNextSibling(a);
    tree->ProcessClickSelection(a1, b, {cl::ssShift}, false);
    EXPECT_TRUE(tree->Selected(a1));
    EXPECT_TRUE(tree->Selected(a2));
    EXPECT_FALSE(tree->Selected(b));
    EXPECT_EQ(tree->SelectedCount(), 2);
}

TEST_F(ClickSelectionTest, TheRubberBandSelectsTheRowsItMeets) {
    struct Case {
        const char* name;
        cl::TPoint from;
        std::vector<cl::TPoint> moves;
        cl::TShiftState shift;
        bool simple;
        const char* before;
        const char* after;
    };
    // A band from y 5 to y 40 meets rows 0 (0 to 17), 1 (18 to 35) and 2 (36 to 53). With "16"
    // selected before, Ctrl turns 0 and 2 on and 1 off and leaves 6, hence "026".
    const Case cases[] = {
        {"down over three rows", {5, 5}, {{60, 40}}, {}, false, "", "012"},
        {"back up leaves the rows again", {5, 5}, {{60, 40}, {60, 20}}, {}, false, "", "01"},
        {"touching the content's left edge counts", {5, 5}, {{22, 40}}, {}, false, "", "012"},
        {"left of the content selects nothing", {5, 5}, {{21, 40}}, {}, false, "", ""},
        {"only rows count with simple selection", {5, 5}, {{21, 40}}, {}, true, "", "012"},
        {"from below upwards", {60, 100}, {{40, 60}}, {}, false, "", "345"},
        {"Ctrl toggles the rows the band meets", {5, 5}, {{60, 40}}, {cl::ssCtrl}, false, "16", "026"},
        {"without Ctrl the band adds", {5, 5}, {{60, 40}}, {}, false, "6", "0126"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree->ClearSelection();
        tree->TreeOptions().SetSelectionOptions(c.simple ? TVTSelectionOptions{toMultiSelect, toSimpleDrawSelection}
                                                         : TVTSelectionOptions{toMultiSelect});
        Select(c.before);
        tree->StartRubberBand(c.from, c.shift);
        // The test itself makes the step from a pending band to an active one; the matching call
        // after the moves ends the band.
        tree->DoStateChange({tsDrawSelecting}, {tsDrawSelPending});
        for (cl::TPoint p : c.moves) {
            EXPECT_TRUE(tree->UpdateRubberBandRect(p.X, p.Y));
            tree->ProcessRubberBand();
        }
        tree->DoStateChange({}, {tsDrawSelecting});
        EXPECT_EQ(SelectionText(), c.after);
    }
}

TEST_F(ClickSelectionTest, TheBandStaysInsideTheTreesArea) {
    tree->StartRubberBand({5, 5}, {});
    tree->DoStateChange({tsDrawSelecting}, {tsDrawSelPending});
    tree->UpdateRubberBandRect(-40, 5000);
    // Right and Bottom hold the pointer's end of the band, so Right can be less than Left: x -40
    // is clamped to 0 while the band began at 5.
    EXPECT_EQ(tree->NewSelRect().Right, 0);
    EXPECT_EQ(tree->NewSelRect().Bottom, std::max(tree->ClientHeight(), static_cast<int>(tree->RangeY())));
    // The return value tells whether the rectangle changed; the same point again changes nothing.
    EXPECT_FALSE(tree->UpdateRubberBandRect(-40, 5000));
    tree->DoStateChange({}, {tsDrawSelecting});
}

} // namespace
