// The window tree's events under a handler that does to the tree what a
// handler may: free the tree, free its form (at once or by Release), hide the
// tree, hide its form, disable the tree. Each event is raised by real input
// (a click, a double click, a key, Enter in the editor, a click on the
// header, a drag of a column's edge, of the header's bottom edge, of a
// caption or of a row's edge, a double click on a caption or on a row's
// edge, the wheel, the scroll bar's arrow),
// freed memory refilled right after the action. The
// program must go on: no fault, no write into what was freed, the event not
// raised again by the tree after the action, and the form (or, once it is
// gone, the program's other form) still takes a click.
#include "classlib/gui/forms/TCustomForm.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/edit/TStringEditLink.h"
#include "treeview/edit/TVTEdit.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using namespace tv;

namespace {

enum class TreeAction { DeleteTree, DeleteForm, ReleaseForm, HideTree, HideForm, DisableTree };

const TreeAction kTreeActions[] = {TreeAction::DeleteTree, TreeAction::DeleteForm, TreeAction::ReleaseForm,
                                   TreeAction::HideTree,   TreeAction::HideForm,   TreeAction::DisableTree};

const char* TreeActionName(TreeAction action) {
    switch (action) {
    case TreeAction::DeleteTree:
        return "DeleteTree";
    case TreeAction::DeleteForm:
        return "DeleteForm";
    case TreeAction::ReleaseForm:
        return "ReleaseForm";
    case TreeAction::HideTree:
        return "HideTree";
    case TreeAction::HideForm:
        return "HideForm";
    case TreeAction::DisableTree:
        return "DisableTree";
    }
    return "?";
}

bool FreesForm(TreeAction action) {
    return action == TreeAction::DeleteForm || action == TreeAction::ReleaseForm;
}

// How a row's input raises its event.
enum class Gesture {
    ClickRow, // a click on the second row's text
    DoubleClickRow, // two clicks there
    KeyDown, // the Down arrow, the tree focused
    EnterInEditor, // the second row edited, Enter in the editor
    ClickHeader, // a click on the first column's caption
    KeyEnd, // the End key: the focus goes to the last row, out of view
    ClickCutRow, // a click on the row the tree's bottom edge cuts: it comes into view
    WheelNotch, // the wheel turned a notch down over the rows
    ScrollBarArrow, // a press and release on the vertical scroll bar's down arrow
    DragSplitter, // the first column's right edge in the header dragged to the right
    DragHeaderEdge, // the header's bottom edge dragged down
    DragCaption, // the first column's caption dragged onto the second column
    DoubleClickHeader, // two clicks on the first column's caption
    DragRowEdge, // the second row's bottom edge dragged down
    DoubleClickRowEdge, // two clicks on the second row's bottom edge
};

struct TreeRow {
    const char* event;
    Gesture gesture;
    // Sets the event's handler to call fire.
    std::function<void(TVStringTree& tree, std::function<void()> fire)> hook;
    // What the gesture needs of the tree beyond the common stage, if anything.
    std::function<void(TVStringTree& tree)> setup = nullptr;
};

template <class Owner, class Event>
std::function<void(TVStringTree&, std::function<void()>)> HookTree(Event Owner::*event) {
    return [event](TVStringTree& tree, std::function<void()> fire) {
        tree.*event = [fire = std::move(fire)](auto&&...) { fire(); };
    };
}

const TreeRow kTreeRows[] = {
    {"OnChange by a click", Gesture::ClickRow, HookTree(&TVStringTree::OnChange)},
    {"OnFocusChanged by a click", Gesture::ClickRow, HookTree(&TVStringTree::OnFocusChanged)},
    {"OnKeyAction by a key", Gesture::KeyDown, HookTree(&TVStringTree::OnKeyAction)},
    {"OnChange by a key", Gesture::KeyDown, HookTree(&TVStringTree::OnChange)},
    {"OnDblClick", Gesture::DoubleClickRow, HookTree(&TVStringTree::OnDblClick)},
    {"OnColumnDblClick", Gesture::DoubleClickRow, HookTree(&TVStringTree::OnColumnDblClick)},
    {"OnEdited by Enter", Gesture::EnterInEditor, HookTree(&TVStringTree::OnEdited)},
    {"OnHeaderClick", Gesture::ClickHeader, HookTree(&TVStringTree::OnHeaderClick)},
    {"OnScroll by a key", Gesture::KeyEnd, HookTree(&TVStringTree::OnScroll)},
    {"OnScroll by a click", Gesture::ClickCutRow, HookTree(&TVStringTree::OnScroll)},
    {"OnScroll by the wheel", Gesture::WheelNotch, HookTree(&TVStringTree::OnScroll)},
    {"OnScroll by the scroll bar", Gesture::ScrollBarArrow, HookTree(&TVStringTree::OnScroll)},
    {"OnHeaderMouseDown", Gesture::ClickHeader, HookTree(&TVStringTree::OnHeaderMouseDown)},
    {"OnHeaderMouseUp", Gesture::ClickHeader, HookTree(&TVStringTree::OnHeaderMouseUp)},
    {"OnBeforeColumnWidthTracking", Gesture::DragSplitter, HookTree(&TVStringTree::OnBeforeColumnWidthTracking)},
    {"OnColumnWidthTracking", Gesture::DragSplitter, HookTree(&TVStringTree::OnColumnWidthTracking)},
    {"OnAfterColumnWidthTracking", Gesture::DragSplitter, HookTree(&TVStringTree::OnAfterColumnWidthTracking)},
    {"OnColumnResize by a splitter drag", Gesture::DragSplitter, HookTree(&TVStringTree::OnColumnResize)},
};

void AddHeaderOptions(TVStringTree& tree, TVTHeaderOptions options) {
    tree.Header().SetOptions(tree.Header().Options() + options);
}

void ResizableHeader(TVStringTree& tree) {
    AddHeaderOptions(tree, {hoHeightResize});
}

// A second column to drop the first one on, and the header's dragging on.
void DraggableColumns(TVStringTree& tree) {
    tree.Header().Columns().Add().SetWidth(120);
    AddHeaderOptions(tree, {hoDrag});
}

// Rows whose height the mouse changes on the first column's row edges.
void ResizableRows(TVStringTree& tree) {
    TVTreeColumn& first = tree.Header().Columns()[0];
    first.SetOptions(first.Options() + TVTColumnOptions{coFixed});
    TVTMiscOptions misc = tree.TreeOptions().MiscOptions();
    misc.Include(toNodeHeightResize);
    misc.Include(toNodeHeightDblClickResize);
    tree.TreeOptions().SetMiscOptions(misc);
}

const TreeRow kDragRows[] = {
    {"OnBeforeHeaderHeightTracking", Gesture::DragHeaderEdge, HookTree(&TVStringTree::OnBeforeHeaderHeightTracking),
     ResizableHeader},
    {"OnHeaderHeightTracking", Gesture::DragHeaderEdge, HookTree(&TVStringTree::OnHeaderHeightTracking),
     ResizableHeader},
    {"OnAfterHeaderHeightTracking", Gesture::DragHeaderEdge, HookTree(&TVStringTree::OnAfterHeaderHeightTracking),
     ResizableHeader},
    {"OnHeaderDragging", Gesture::DragCaption, HookTree(&TVStringTree::OnHeaderDragging), DraggableColumns},
    {"OnHeaderDragged", Gesture::DragCaption, HookTree(&TVStringTree::OnHeaderDragged), DraggableColumns},
    {"OnHeaderClick by a double click", Gesture::DoubleClickHeader, HookTree(&TVStringTree::OnHeaderClick)},
    {"OnNodeHeightTracking", Gesture::DragRowEdge, HookTree(&TVStringTree::OnNodeHeightTracking), ResizableRows},
    {"OnNodeHeightDblClickResize", Gesture::DoubleClickRowEdge, HookTree(&TVStringTree::OnNodeHeightDblClickResize),
     ResizableRows},
};

// A panel that counts the presses it takes: the proof that a form still works.
class PressProbe : public wintest::ColorPanel {
public:
    explicit PressProbe(cl::TComponent* owner) : ColorPanel(owner, cl::clGreen) {}
    int presses = 0;

protected:
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override {
        ++presses;
        ColorPanel::MouseDown(button, shift, x, y);
    }
};

PVNode SecondRow(TVStringTree& tree) {
    return tree.GetNext(tree.GetFirst());
}

// The row the client area's bottom edge cuts, shown only in part.
PVNode CutRow(TVStringTree& tree) {
    const int bottom = tree.ClientHeight();
    for (PVNode node = tree.GetFirst(); node != nullptr; node = tree.GetNext(node)) {
        const cl::TRect row = tree.GetDisplayRect(node, NoColumn, false);
        if (row.Top < bottom && row.Bottom > bottom) return node;
    }
    return nullptr;
}

// Where the gesture presses, on the screen.
cl::TPoint GesturePoint(TVStringTree& tree, Gesture gesture) {
    switch (gesture) {
    case Gesture::ClickHeader:
    case Gesture::DoubleClickHeader:
    case Gesture::DragCaption:
        return tree.ClientToScreen({30, -tree.Header().Height() / 2});
    case Gesture::DragHeaderEdge:
        return tree.ClientToScreen({30, -1});
    case Gesture::DragRowEdge:
    case Gesture::DoubleClickRowEdge: {
        const cl::TRect row = tree.GetDisplayRect(SecondRow(tree), NoColumn, false);
        return tree.ClientToScreen({30, row.Bottom - 2});
    }
    case Gesture::DragSplitter:
        return tree.ClientToScreen({tree.Header().Columns()[0].Width() - 1, -tree.Header().Height() / 2});
    case Gesture::KeyEnd:
    case Gesture::WheelNotch:
        return tree.ClientToScreen({tree.ClientWidth() / 2, tree.ClientHeight() / 2});
    case Gesture::ClickCutRow: {
        const cl::TRect text = tree.GetDisplayRect(CutRow(tree), NoColumn, true);
        return tree.ClientToScreen({text.Left + 4, (text.Top + tree.ClientHeight()) / 2});
    }
    case Gesture::ScrollBarArrow: {
        SCROLLBARINFO bar{};
        bar.cbSize = sizeof(bar);
        EXPECT_TRUE(::GetScrollBarInfo(tree.Handle(), OBJID_VSCROLL, &bar));
        return {(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.bottom - bar.dxyLineButton / 2};
    }
    default: {
        const cl::TRect text = tree.GetDisplayRect(SecondRow(tree), NoColumn, true);
        return tree.ClientToScreen({text.Left + 4, (text.Top + text.Bottom) / 2});
    }
    }
}

constexpr int kDeadlineMs = 8000;

bool ClickTaken(cl::TPoint at) {
    return testing_support::MouseTaken(at, MOUSEEVENTF_LEFTDOWN, kDeadlineMs) &&
           testing_support::MouseTaken(at, MOUSEEVENTF_LEFTUP, kDeadlineMs);
}

// The bar follows the held button in a loop of its own until the release.
// A tree freed, hidden or disabled by the press's handler ends that loop
// with the button still down: the press returns. When it does not within
// the deadline, a release sent from aside ends the loop and fails the row.
void PressAndReleaseScrollBarArrow(cl::TPoint at) {
    // Set when the press returns; the rescuer waits on it up to the deadline.
    const HANDLE pressReturned = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(pressReturned, nullptr);
    std::atomic<bool> rescued{false};
    std::thread rescuer([&] {
        if (::WaitForSingleObject(pressReturned, kDeadlineMs) == WAIT_OBJECT_0) return;
        rescued = true;
        testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
    });
    const bool pressTaken = testing_support::MouseTaken(at, MOUSEEVENTF_LEFTDOWN, kDeadlineMs);
    ::SetEvent(pressReturned);
    rescuer.join();
    ::CloseHandle(pressReturned);
    EXPECT_FALSE(rescued) << "the scroll bar went on following the button after the action";
    EXPECT_TRUE(pressTaken);
    if (!rescued) {
        EXPECT_TRUE(testing_support::MouseTaken(at, MOUSEEVENTF_LEFTUP, kDeadlineMs));
    }
}

// Where a dragging gesture lets go, on the screen.
cl::TPoint DragEnd(TVStringTree& tree, Gesture gesture, cl::TPoint at) {
    switch (gesture) {
    case Gesture::DragCaption: {
        const TVTreeColumn& second = tree.Header().Columns()[1];
        return tree.ClientToScreen({second.Left() + 20, -tree.Header().Height() / 2});
    }
    case Gesture::DragHeaderEdge:
    case Gesture::DragRowEdge:
        return {at.X, at.Y + 10};
    default:
        return {at.X + 30, at.Y};
    }
}

void Drag(cl::TPoint from, cl::TPoint to) {
    EXPECT_TRUE(testing_support::MouseTaken(from, 0, kDeadlineMs));
    EXPECT_TRUE(testing_support::MouseTaken(from, MOUSEEVENTF_LEFTDOWN, kDeadlineMs));
    EXPECT_TRUE(testing_support::MouseTaken(to, 0, kDeadlineMs));
    EXPECT_TRUE(testing_support::MouseTaken(to, MOUSEEVENTF_LEFTUP, kDeadlineMs));
}

void PlayGesture(TVStringTree& tree, Gesture gesture, cl::TPoint at) {
    switch (gesture) {
    case Gesture::ScrollBarArrow:
        PressAndReleaseScrollBarArrow(at);
        return;
    case Gesture::KeyEnd:
        EXPECT_TRUE(testing_support::KeysTaken({VK_END}, kDeadlineMs));
        return;
    case Gesture::DragSplitter:
    case Gesture::DragHeaderEdge:
    case Gesture::DragCaption:
    case Gesture::DragRowEdge:
        Drag(at, DragEnd(tree, gesture, at));
        return;
    case Gesture::WheelNotch:
        EXPECT_TRUE(testing_support::WheelTaken(at, -1, kDeadlineMs));
        return;
    case Gesture::ClickRow:
    case Gesture::ClickCutRow:
    case Gesture::ClickHeader:
        EXPECT_TRUE(ClickTaken(at));
        return;
    case Gesture::DoubleClickRow:
    case Gesture::DoubleClickHeader:
    case Gesture::DoubleClickRowEdge:
        EXPECT_TRUE(ClickTaken(at));
        EXPECT_TRUE(ClickTaken(at));
        return;
    case Gesture::KeyDown:
        EXPECT_TRUE(testing_support::KeysTaken({VK_DOWN}, kDeadlineMs));
        return;
    case Gesture::EnterInEditor:
        ASSERT_TRUE(tree.EditNode(SecondRow(tree), NoColumn));
        EXPECT_TRUE(testing_support::KeysTaken({VK_RETURN}, kDeadlineMs));
        return;
    }
}

void PlayTreeRow(const TreeRow& row, TreeAction action) {
    // The other form lies under the stage, so input over a freed stage still
    // reaches a window of this thread.
    wintest::FormPtr keeper{wintest::MakeShownForm(420, 320)};
    keeper->SetBounds(20, 20, 440, 360);
    auto* keeperProbe = new PressProbe(keeper.get());
    keeperProbe->SetParent(keeper.get());
    keeperProbe->SetBounds(330, 250, 60, 40);
    keeper->Show();

    cl::TForm* form = wintest::MakeShownForm(360, 240);
    form->Show();
    auto* tree = new TVStringTree();
    tree->SetParent(form);
    tree->SetBounds(10, 10, 260, 200);
    tree->Header().Columns().Add().SetWidth(200);
    tree->Header().SetOptions(tree->Header().Options() + TVTHeaderOptions{hoVisible});
    if (row.setup) row.setup(*tree);
    tree->SetRootNodeCount(60);
    tree->OnGetText = [](TBaseVTree&, PVNode, TColumnIndex, TVSTTextType, cl::ustring& text) { text = u"Row"; };
    TVTMiscOptions misc = tree->TreeOptions().MiscOptions();
    misc.Include(toEditable);
    tree->TreeOptions().SetMiscOptions(misc);
    auto* probe = new PressProbe(form);
    probe->SetParent(form);
    probe->SetBounds(290, 180, 50, 40);
    tree->HandleNeeded();
    tree->SetFocusedNode(tree->GetFirst());
    form->SetActiveControl(tree);
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == tree->Handle(); }, kDeadlineMs));
    const HWND formWindow = form->Handle();
    const HWND treeWindow = tree->Handle();
    if (row.gesture == Gesture::ClickCutRow) {
        ASSERT_NE(CutRow(*tree), nullptr) << "no row is cut by the bottom edge";
    }
    const cl::TPoint at = GesturePoint(*tree, row.gesture);
    const cl::TPoint probeAt = probe->ClientToScreen({25, 20});
    const cl::TPoint keeperProbeAt = keeperProbe->ClientToScreen({30, 20});

    int eventsAfterAction = 0;
    bool acted = false;
    testing_support::FreedMemoryScrub scrub;
    row.hook(*tree, [&] {
        if (acted) {
            ++eventsAfterAction;
            return;
        }
        acted = true;
        switch (action) {
        case TreeAction::DeleteTree:
            delete tree;
            break;
        case TreeAction::DeleteForm:
            delete form;
            break;
        case TreeAction::ReleaseForm:
            form->Release();
            break;
        case TreeAction::HideTree:
            static_cast<cl::TControl*>(tree)->SetVisible(false);
            break;
        case TreeAction::HideForm:
            form->Hide();
            break;
        case TreeAction::DisableTree:
            tree->SetEnabled(false);
            break;
        }
        scrub.Scrub(
            {sizeof(TVStringTree), sizeof(cl::TForm), sizeof(TVTHeader), sizeof(TStringEditLink), sizeof(TVTEdit)});
    });
    PlayGesture(*tree, row.gesture, at);
    EXPECT_TRUE(acted) << "the event never came";
    if (action == TreeAction::ReleaseForm) {
        EXPECT_TRUE(wintest::PumpUntil([&] { return ::IsWindow(formWindow) == FALSE; }, kDeadlineMs));
    }
    EXPECT_TRUE(scrub.Untouched()) << "something freed was written after the action";
    EXPECT_EQ(eventsAfterAction, 0) << "the tree raised the event again after it was freed, hidden or disabled";
    const bool formLives = ::IsWindow(formWindow) != FALSE;
    EXPECT_EQ(formLives, !FreesForm(action));
    if (action == TreeAction::DeleteTree) {
        EXPECT_FALSE(::IsWindow(treeWindow));
    }
    if (formLives) {
        if (action == TreeAction::HideForm) form->Show();
        EXPECT_TRUE(ClickTaken(probeAt));
        EXPECT_EQ(probe->presses, 1) << "the form no longer takes a click";
        delete form;
    } else {
        EXPECT_TRUE(ClickTaken(keeperProbeAt));
        EXPECT_EQ(keeperProbe->presses, 1) << "the program no longer takes a click";
    }
}

std::vector<const TreeRow*> TreeRowPointers() {
    std::vector<const TreeRow*> rows;
    for (const TreeRow& row : kTreeRows) rows.push_back(&row);
    for (const TreeRow& row : kDragRows) rows.push_back(&row);
    return rows;
}

class TreeHandlerTable : public ::testing::TestWithParam<std::tuple<const TreeRow*, TreeAction>> {};

TEST_P(TreeHandlerTable, TheProgramGoesOnAndTheTreeStops) {
    const auto [row, action] = GetParam();
    PlayTreeRow(*row, action);
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, TreeHandlerTable,
                         ::testing::Combine(::testing::ValuesIn(TreeRowPointers()), ::testing::ValuesIn(kTreeActions)),
                         [](const ::testing::TestParamInfo<TreeHandlerTable::ParamType>& info) {
                             std::string name = std::string(std::get<0>(info.param)->event) + "_" +
                                                TreeActionName(std::get<1>(info.param));
                             for (char& c : name)
                                 if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
                                     c = '_';
                             return name;
                         });

} // namespace
