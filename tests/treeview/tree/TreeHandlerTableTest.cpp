// The window tree's events under every action a handler may take
// (tests/support/gui/HandlerTable.h), each raised by the input that raises it
// for a user: a click, a double click, a key, Enter or Escape in the editor, a
// click or double click on the header, a drag of a column's edge, of the
// header's bottom edge, of a caption or of a row's edge, a row dragged onto
// another and let go, the wheel, the scroll bar's arrow, a hover, the paint a
// click, the focus or a new line style causes, and the tree's Copy command
// with a paste that has the clipboard render the copied rows. The few that
// start from code (an export, a move of rows, a reset, a new data size) are
// raised by that call. The handler releases the tree or its form, releases its
// owner, rebuilds its rows, hides or disables it or its container, hides its
// form, moves it or its container into another form or opens a modal form;
// deleting the tree outright is named as the caller's error. An export is
// also held to its answer: whole where the tree stayed with the user, ended
// at once where the handler took the tree away.
#include "tests/treeview/tree/TreeHandlerStage.h"

#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

using namespace tv;
using namespace handlertable;

namespace {

// How a row's input raises its event.
enum class Input {
    ClickRow, // a click on the second row's text
    DoubleClickRow, // two clicks there
    RepaintByClick, // a click on the second row, and the paint it causes
    RepaintAllByClick, // the focus taken by a click on the second row: the whole tree painted again
    RepaintCustomLines, // the line style made the application's own, and the paint it causes
    HoverRow, // the mouse left over the second row until its hint comes
    KeyDown, // the Down arrow
    KeyEnd, // the End key: the focus goes to the last row, out of view
    KeyRight, // the Right arrow: the focused row opens
    KeyLeft, // the Left arrow: the focused row closes
    KeyMultiply, // the keypad's *: the focused row opens all the way down
    KeySpace, // the space bar: the focused row's check box
    KeyF2, // F2: the focused row edited
    KeyApps, // the context menu key
    KeyF1, // F1: help for the focused row
    KeyLetter, // R, the first letter of a row: the incremental search
    CtrlPlus, // Ctrl and the keypad's +: the columns fitted
    EnterInEditor, // the second row edited, Enter in the editor
    EscapeInEditor, // the second row edited, Escape in the editor
    ClickHeader, // a click on the first column's caption
    RepaintHeader, // a click on the first column's caption, and the paint it causes
    DoubleClickHeader, // two clicks on the first column's caption
    ClickCutRow, // a click on the row the tree's bottom edge cuts: it comes into view
    WheelNotch, // the wheel turned a notch down over the rows
    ScrollBarArrow, // a press and release on the vertical scroll bar's down arrow
    DragSplitter, // the first column's right edge in the header dragged to the right
    DragSplitterFar, // the same, past the tree's right edge: a horizontal scroll bar comes
    DoubleClickSplitter, // two clicks on the first column's right edge
    DragHeaderEdge, // the header's bottom edge dragged down
    DoubleClickHeaderEdge, // two clicks on the header's bottom edge
    DragCaption, // the first column's caption dragged onto the second column
    DragCaptionOut, // the first column's caption dragged down out of the header
    DragRowEdge, // the second row's bottom edge dragged down
    DoubleClickRowEdge, // two clicks on the second row's bottom edge
    DragRow, // the second row dragged down over the rows
    DragRowDropped, // the second row dragged by the mouse onto a row further down and let go there
    Copy, // the tree told to copy its focused row (WM_COPY)
    CopyPaste, // the focused row copied and pasted back (WM_COPY, WM_PASTE)
    Code, // the row's own call
};

using Setup = std::function<void(TVStringTree& tree)>;
using CodeCall = std::function<void(TVStringTree& tree)>;

// Every event the hooks saw, acted on or not: the paint rows wait for it.
int& EventsSeen() {
    static int seen = 0;
    return seen;
}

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

cl::TPoint SecondRowText(TVStringTree& tree) {
    const cl::TRect text = tree.GetDisplayRect(SecondRow(tree), NoColumn, true);
    return {text.Left + 4, (text.Top + text.Bottom) / 2};
}

int HeaderMiddle(TVStringTree& tree) {
    return -tree.Header().Height() / 2;
}

// The pointer brought over a screen point. The platform now and then loses
// the first move a program makes from where the pointer started (a tree with
// no scroll bar, first on a new display): the move is made again after a
// while, as the kit's input driver makes its moves again.
bool PointerTakenAt(cl::TPoint at) {
    constexpr int kMoveAgainMs = 500;
    return testing_support::MouseTaken(at, 0, kMoveAgainMs) || testing_support::MouseTaken(at, 0, kHandlerDeadlineMs);
}

// A click, then the loop pumped until a hook saw its event (a paint, a
// timer's search): bounded, the row fails when it never comes.
void ClickAndWait(cl::TControl& tree, cl::TPoint client) {
    const int before = EventsSeen();
    const cl::TPoint at = tree.ClientToScreen(client);
    EXPECT_TRUE(PointerTakenAt(at));
    EXPECT_TRUE(testing_support::MouseTaken(at, MOUSEEVENTF_LEFTDOWN, kHandlerDeadlineMs));
    EXPECT_TRUE(testing_support::MouseTaken(at, MOUSEEVENTF_LEFTUP, kHandlerDeadlineMs));
    EXPECT_TRUE(wintest::PumpUntil([&] { return EventsSeen() != before; }, kHandlerDeadlineMs));
}

// The bar follows the held button in a loop of its own until the release.
// A tree hidden or disabled by the press's handler ends that loop with the
// button still down: the press returns. When it does not within the deadline
// (an action that leaves the tree scrolling), a release sent from aside ends
// the loop; the table's checks tell whether the tree went on after the action.
void PressAndReleaseScrollBarArrow(cl::TPoint at) {
    const HANDLE pressReturned = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(pressReturned, nullptr);
    std::atomic<bool> rescued{false};
    std::thread rescuer([&] {
        if (::WaitForSingleObject(pressReturned, kHandlerDeadlineMs) == WAIT_OBJECT_0) return;
        rescued = true;
        testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
    });
    const bool pressTaken = testing_support::MouseTaken(at, MOUSEEVENTF_LEFTDOWN, kHandlerDeadlineMs);
    ::SetEvent(pressReturned);
    rescuer.join();
    ::CloseHandle(pressReturned);
    EXPECT_TRUE(pressTaken);
    if (!rescued) {
        EXPECT_TRUE(testing_support::MouseTaken(at, MOUSEEVENTF_LEFTUP, kHandlerDeadlineMs));
    }
}

// A drag by the mouse from one screen point to another. Once the move passes
// the drag threshold the tree runs the system's drag loop from inside its
// window procedure, and that loop takes the rest of the drag itself: the
// steps after the press are queued before it starts, and a move after the
// release, once taken, says that every one of them was.
void DragAndDrop(cl::TPoint from, cl::TPoint to) {
    EXPECT_TRUE(PointerTakenAt(from));
    testing_support::InjectMouse(from, MOUSEEVENTF_LEFTDOWN);
    testing_support::InjectMouse({from.X, (from.Y + to.Y) / 2}, 0);
    testing_support::InjectMouse(to, 0);
    testing_support::InjectMouse(to, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(testing_support::MouseTaken({to.X + 1, to.Y}, 0, kHandlerDeadlineMs));
}

// The second row edited, then key pressed in its editor. A tree hidden or
// disabled does not edit, and the key goes where the focus is.
void KeyInEditor(TVStringTree& tree, WORD key) {
    if (tree.EditNode(SecondRow(tree), NoColumn)) {
        EXPECT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() != tree.Handle(); }, kHandlerDeadlineMs));
    }
    EXPECT_TRUE(testing_support::KeysTaken({key}, kHandlerDeadlineMs));
}

void Keys(HandlerGesture& gesture, WORD key) {
    gesture.What = HandlerGesture::Keys;
    gesture.Key = key;
}

// A chord, the tree focused when it can be.
void Chord(HandlerGesture& gesture, TVStringTree* tree, WORD modifier, WORD key) {
    gesture.What = HandlerGesture::Play;
    gesture.Raise = [tree, modifier, key] {
        if (tree->CanFocus()) tree->SetFocus();
        EXPECT_TRUE(testing_support::KeysTaken({modifier, key}, kHandlerDeadlineMs));
    };
}

// Places the tree and says how input raises the row's event.
HandlerMaker Make(Input input, Setup setup = nullptr, CodeCall call = nullptr) {
    return [input, setup, call](HandlerStage& stage, HandlerGesture& gesture) -> cl::TComponent* {
        if (input == Input::DragRowDropped) {
            // The tree's window takes drops once OLE is there, and keeps it
            // until the window goes: the stage holds it until its end, past
            // the other form a handler may have moved the tree to.
            auto ole = std::make_shared<cl::OleInitializer>();
            stage.cleanUps.push_back([ole] {});
        }
        TVStringTree* tree = treestage::PlaceTree<TVStringTree>(stage, setup);
        const int header = HeaderMiddle(*tree);
        const int splitter = tree->Header().Columns()[0].Width() - 1;
        switch (input) {
        case Input::ClickRow:
            gesture.From = SecondRowText(*tree);
            break;
        case Input::DoubleClickRow:
            gesture.What = HandlerGesture::DoubleClick;
            gesture.From = SecondRowText(*tree);
            break;
        case Input::RepaintByClick: {
            const cl::TPoint at = SecondRowText(*tree);
            gesture.What = HandlerGesture::Play;
            gesture.Raise = [tree, at] { ClickAndWait(*tree, at); };
            break;
        }
        case Input::RepaintAllByClick: {
            // The focus lies elsewhere first: the tree that takes it paints
            // everything again, the empty area below its rows included.
            const cl::TPoint at = SecondRowText(*tree);
            gesture.What = HandlerGesture::Play;
            gesture.Raise = [tree, at, probe = stage.probe] {
                if (tree->Focused()) probe->SetFocus();
                ClickAndWait(*tree, at);
            };
            break;
        }
        case Input::RepaintCustomLines:
            gesture.What = HandlerGesture::Play;
            gesture.Raise = [tree] {
                const int before = EventsSeen();
                tree->SetLineStyle(lsCustomStyle);
                EXPECT_TRUE(wintest::PumpUntil([&] { return EventsSeen() != before; }, kHandlerDeadlineMs));
            };
            break;
        case Input::RepaintHeader:
            gesture.What = HandlerGesture::Play;
            gesture.Raise = [tree, header] { ClickAndWait(*tree, {30, header}); };
            break;
        case Input::HoverRow: {
            const cl::TPoint at = tree->ClientToScreen(SecondRowText(*tree));
            gesture.What = HandlerGesture::Play;
            gesture.Raise = [at] {
                const int before = EventsSeen();
                EXPECT_TRUE(testing_support::MouseTaken({at.X - 2, at.Y}, 0, kHandlerDeadlineMs));
                EXPECT_TRUE(testing_support::MouseTaken(at, 0, kHandlerDeadlineMs));
                EXPECT_TRUE(wintest::PumpUntil([&] { return EventsSeen() != before; }, kHandlerDeadlineMs));
            };
            break;
        }
        case Input::KeyDown:
            Keys(gesture, VK_DOWN);
            break;
        case Input::KeyEnd:
            Keys(gesture, VK_END);
            break;
        case Input::KeyRight:
            Keys(gesture, VK_RIGHT);
            break;
        case Input::KeyLeft:
            Keys(gesture, VK_LEFT);
            break;
        case Input::KeyMultiply:
            Keys(gesture, VK_MULTIPLY);
            break;
        case Input::KeySpace:
            Keys(gesture, VK_SPACE);
            break;
        case Input::KeyF2:
            Keys(gesture, VK_F2);
            break;
        case Input::KeyApps:
            Keys(gesture, VK_APPS);
            break;
        case Input::KeyF1:
            Keys(gesture, VK_F1);
            break;
        case Input::KeyLetter:
            gesture.What = HandlerGesture::Play;
            gesture.Raise = [tree, alive = cl::Survival{tree}] {
                const int before = EventsSeen();
                if (tree->CanFocus()) tree->SetFocus();
                EXPECT_TRUE(testing_support::KeysTaken({'R'}, kHandlerDeadlineMs));
                // The search runs from the tree's timer; a silenced tree runs none.
                if (alive && tree->CanFocus()) {
                    EXPECT_TRUE(wintest::PumpUntil([&] { return EventsSeen() != before; }, kHandlerDeadlineMs));
                }
            };
            break;
        case Input::CtrlPlus:
            Chord(gesture, tree, VK_CONTROL, VK_ADD);
            break;
        case Input::EnterInEditor:
        case Input::EscapeInEditor: {
            const WORD key = input == Input::EnterInEditor ? VK_RETURN : VK_ESCAPE;
            gesture.What = HandlerGesture::Play;
            gesture.Raise = [tree, key] { KeyInEditor(*tree, key); };
            break;
        }
        case Input::ClickHeader:
            gesture.From = {30, header};
            break;
        case Input::DoubleClickHeader:
            gesture.What = HandlerGesture::DoubleClick;
            gesture.From = {30, header};
            break;
        case Input::ClickCutRow: {
            PVNode cut = CutRow(*tree);
            EXPECT_NE(cut, nullptr) << "no row is cut by the bottom edge";
            if (cut == nullptr) break;
            const cl::TRect text = tree->GetDisplayRect(cut, NoColumn, true);
            gesture.From = {text.Left + 4, (text.Top + tree->ClientHeight()) / 2};
            break;
        }
        case Input::WheelNotch: {
            const cl::TPoint at = tree->ClientToScreen({tree->ClientWidth() / 2, tree->ClientHeight() / 2});
            gesture.What = HandlerGesture::Play;
            gesture.Raise = [at] { EXPECT_TRUE(testing_support::WheelTaken(at, -1, kHandlerDeadlineMs)); };
            break;
        }
        case Input::ScrollBarArrow: {
            SCROLLBARINFO bar{};
            bar.cbSize = sizeof(bar);
            EXPECT_TRUE(::GetScrollBarInfo(tree->Handle(), OBJID_VSCROLL, &bar));
            const cl::TPoint at{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                                bar.rcScrollBar.bottom - bar.dxyLineButton / 2};
            gesture.What = HandlerGesture::Play;
            gesture.Raise = [at] { PressAndReleaseScrollBarArrow(at); };
            break;
        }
        case Input::DragSplitter:
        case Input::DragSplitterFar:
            gesture.What = HandlerGesture::Drag;
            gesture.From = {splitter, header};
            gesture.To = {splitter + (input == Input::DragSplitter ? 30 : 120), header};
            break;
        case Input::DoubleClickSplitter:
            gesture.What = HandlerGesture::DoubleClick;
            gesture.From = {splitter, header};
            break;
        case Input::DragHeaderEdge:
            gesture.What = HandlerGesture::Drag;
            gesture.From = {30, -1};
            gesture.To = {30, 9};
            break;
        case Input::DoubleClickHeaderEdge:
            gesture.What = HandlerGesture::DoubleClick;
            gesture.From = {30, -1};
            break;
        case Input::DragCaption:
            gesture.What = HandlerGesture::Drag;
            gesture.From = {30, header};
            gesture.To = {tree->Header().Columns()[1].Left() + 20, header};
            break;
        case Input::DragCaptionOut:
            gesture.What = HandlerGesture::Drag;
            gesture.From = {30, header};
            gesture.To = {30, 80};
            break;
        case Input::DragRowEdge:
        case Input::DoubleClickRowEdge: {
            const cl::TRect row = tree->GetDisplayRect(SecondRow(*tree), NoColumn, false);
            gesture.What = input == Input::DragRowEdge ? HandlerGesture::Drag : HandlerGesture::DoubleClick;
            gesture.From = {30, row.Bottom - 2};
            gesture.To = {30, row.Bottom + 8};
            break;
        }
        case Input::DragRow: {
            gesture.What = HandlerGesture::Drag;
            gesture.From = SecondRowText(*tree);
            gesture.To = {gesture.From.X + 10, gesture.From.Y + 60};
            break;
        }
        case Input::DragRowDropped: {
            // Onto the text of the fifth row, well past the drag threshold.
            PVNode onto = SecondRow(*tree);
            for (int i = 0; i < 3; ++i) onto = tree->GetNext(onto);
            const cl::TRect text = tree->GetDisplayRect(onto, NoColumn, true);
            const cl::TPoint from = tree->ClientToScreen(SecondRowText(*tree));
            const cl::TPoint to = tree->ClientToScreen({text.Left + 4, (text.Top + text.Bottom) / 2});
            gesture.What = HandlerGesture::Play;
            gesture.Raise = [from, to] { DragAndDrop(from, to); };
            break;
        }
        case Input::Copy:
            gesture.What = HandlerGesture::Call;
            gesture.Raise = [tree] { ::SendMessageW(tree->Handle(), WM_COPY, 0, 0); };
            break;
        case Input::CopyPaste:
            gesture.What = HandlerGesture::Call;
            gesture.Raise = [tree] {
                ::SendMessageW(tree->Handle(), WM_COPY, 0, 0);
                ::SendMessageW(tree->Handle(), WM_PASTE, 0, 0);
            };
            break;
        case Input::Code:
            gesture.What = HandlerGesture::Call;
            gesture.Raise = [tree, call] {
                // The call is the caller the tree's refusal reaches.
                try {
                    call(*tree);
                } catch (const EVTreeError&) {
                    ++treestage::Record().refusals;
                }
            };
            break;
        }
        return tree;
    };
}

// A drawn tree, its rows painted by the click's paint or its hint brought by
// a hover; setup adds what the row's event needs.
HandlerMaker MakeDrawTree(Input input, std::function<void(TVDrawTree&)> setup = nullptr) {
    return [input, setup](HandlerStage& stage, HandlerGesture& gesture) -> cl::TComponent* {
        TVDrawTree* tree = treestage::PlaceTree<TVDrawTree>(stage, [&setup](TVDrawTree& drawn) {
            drawn.SetShowHint(true);
            drawn.SetHintMode(hmHint);
            if (setup) setup(drawn);
        });
        const cl::TRect row = tree->GetDisplayRect(tree->GetNext(tree->GetFirst()), NoColumn, false);
        const cl::TPoint at{40, (row.Top + row.Bottom) / 2};
        gesture.What = HandlerGesture::Play;
        if (input == Input::HoverRow)
            gesture.Raise = [at = tree->ClientToScreen(at)] {
                const int before = EventsSeen();
                EXPECT_TRUE(testing_support::MouseTaken({at.X - 2, at.Y}, 0, kHandlerDeadlineMs));
                EXPECT_TRUE(testing_support::MouseTaken(at, 0, kHandlerDeadlineMs));
                EXPECT_TRUE(wintest::PumpUntil([&] { return EventsSeen() != before; }, kHandlerDeadlineMs));
            };
        else
            gesture.Raise = [tree, at] { ClickAndWait(*tree, at); };
        return tree;
    };
}

// The handler of the event calls fire; once, when the event comes again and
// again of itself (a paint, a mouse move): the table then asks nothing of what
// comes after.
template <class Owner, class Event>
HandlerHook Hook(Event Owner::*event, bool once = false) {
    return [event, once](cl::TComponent& raiser, std::function<void()> fire) {
        auto& tree = dynamic_cast<Owner&>(raiser);
        auto fired = std::make_shared<bool>(false);
        tree.*event = [fire = std::move(fire), once, fired](auto&&...) -> typename Event::Result {
            ++EventsSeen();
            if (!once || !*fired) {
                *fired = true;
                fire();
            }
            if constexpr (!std::is_void_v<typename Event::Result>) return typename Event::Result{};
        };
    };
}

template <class Owner, class Event>
HandlerHook HookOnce(Event Owner::*event) {
    return Hook(event, true);
}

// --- what the rows' input needs of the tree

void AddHeaderOptions(TVStringTree& tree, TVTHeaderOptions options) {
    tree.Header().SetOptions(tree.Header().Options() + options);
}

void AddMiscOptions(TVStringTree& tree, TVTMiscOptions options) {
    tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions() + options);
}

void ResizableHeader(TVStringTree& tree) {
    AddHeaderOptions(tree, {hoHeightResize, hoHeightDblClickResize});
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
    AddMiscOptions(tree, {toNodeHeightResize, toNodeHeightDblClickResize});
}

// The first row has three children, not yet made.
void FirstRowWithChildren(TVStringTree& tree) {
    tree.SetChildCount(tree.GetFirst(), 3);
}

// The first row is open over its three children.
void FirstRowOpen(TVStringTree& tree) {
    FirstRowWithChildren(tree);
    tree.SetExpanded(tree.GetFirst(), true);
}

// The first row says it has children and makes them when asked.
void FirstRowWithChildrenOnDemand(TVStringTree& tree) {
    tree.GetFirst()->States.Include(vsHasChildren);
}

void FreedOnCollapse(TVStringTree& tree) {
    FirstRowOpen(tree);
    tree.TreeOptions().SetAutoOptions(tree.TreeOptions().AutoOptions() + TVTAutoOptions{toAutoFreeOnCollapse});
}

void MeasuredRows(TVStringTree& tree) {
    FirstRowWithChildren(tree);
    AddMiscOptions(tree, {toVariableNodeHeight});
}

void CheckBoxes(TVStringTree& tree) {
    AddMiscOptions(tree, {toCheckSupport});
    for (PVNode node = tree.GetFirst(); node != nullptr; node = tree.GetNextSibling(node)) node->CheckType = ctCheckBox;
}

void HotTracked(TVStringTree& tree) {
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() + TVTPaintOptions{toHotTrack});
}

void Searched(TVStringTree& tree) {
    tree.SetIncrementalSearch(TVTWindowTree::isAll);
}

void FittedByDoubleClick(TVStringTree& tree) {
    AddHeaderOptions(tree, {hoDblClickResize});
}

void Hinted(TVStringTree& tree) {
    tree.SetShowHint(true);
    tree.SetHintMode(hmHint);
}

// Text longer than its column, so that it is shortened.
void LongText(TVStringTree& tree) {
    tree.Header().Columns()[0].SetWidth(40);
    tree.OnGetText = [](TBaseVTree&, PVNode, TColumnIndex, TVSTTextType, cl::ustring& text) {
        text = u"A row whose text is far longer than its column";
    };
}

void MoveFirstRowLast(TVStringTree& tree) {
    tree.MoveTo(tree.GetFirst(), tree.GetLastChild(nullptr), amInsertAfter, false);
}

void ResetFirstRow(TVStringTree& tree) {
    tree.ResetNode(tree.GetFirst());
}

// The rows made again with a data size the tree asks its handler for.
void AskDataSize(TVStringTree& tree) {
    tree.SetNodeDataSize(-1);
}

// Few rows: the tree's client area has room below them.
void FewRows(TVStringTree& tree) {
    tree.SetRootNodeCount(3);
}

void NormalImages(TVStringTree& tree) {
    // Owned by the tree, so that it goes with it.
    tree.SetImages(new cl::TImageList(&tree, 16, 16));
}

// A second column whose cells hold no text: the first one's text may run on
// over them, once the application says they are empty.
void SpannedColumns(TVStringTree& tree) {
    tree.Header().Columns().Add().SetWidth(120);
    tree.TreeOptions().SetAutoOptions(tree.TreeOptions().AutoOptions() + TVTAutoOptions{toAutoSpanColumns});
    tree.OnGetText = [](TBaseVTree&, PVNode, TColumnIndex column, TVSTTextType, cl::ustring& text) {
        text = column == 0 ? u"Row" : u"";
    };
}

void OwnerDrawnHeader(TVStringTree& tree) {
    AddHeaderOptions(tree, {hoOwnerDraw});
    tree.Header().Columns()[0].SetStyle(TVTreeColumnStyle::vsOwnerDraw);
}

// The header drawn by the application element by element: the query's
// handler or the drawing one is the row's, the other one is set here.
void AdvancedHeaderDrawing(TVStringTree& tree) {
    AddHeaderOptions(tree, {hoOwnerDraw});
    tree.OnAdvancedHeaderDraw = [](TVTHeader&, THeaderPaintInfo&, THeaderPaintElements) {};
}

void AdvancedHeaderElements(TVStringTree& tree) {
    AddHeaderOptions(tree, {hoOwnerDraw});
    tree.OnHeaderDrawQueryElements = [](TVTHeader&, THeaderPaintInfo&, THeaderPaintElements& elements) {
        elements = {hpeBackground};
    };
}

// A row dragged onto the others starts a drag; the drop is taken where the
// row's handler is not the one that says so.
void Draggable(TVStringTree& tree) {
    tree.OnDragAllowed = [](TBaseVTree&, PVNode, TColumnIndex, bool& allowed) { allowed = true; };
}

void DroppedOnItself(TVStringTree& tree) {
    Draggable(tree);
    tree.OnDragOver = [](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode, DWORD&,
                         bool& accept) { accept = true; };
}

// A drawn tree whose node hints have a size, so that they show.
void SizedHints(TVDrawTree& tree) {
    tree.OnGetHintSize = [](TBaseVTree&, PVNode, TColumnIndex, cl::TRect& r) { r = {0, 0, 120, 30}; };
}

// The same as tool tips over a cell's content, whose margin the tree asks for.
void SizedToolTips(TVDrawTree& tree) {
    SizedHints(tree);
    tree.SetHintMode(hmTooltip);
}

// The rows of the earlier table, which also take the outright delete and the
// form hidden.
const HandlerRow kEarlierRows[] = {
    {"OnChange by a click", Make(Input::ClickRow), Hook(&TVStringTree::OnChange), treestage::kTreeSizes},
    {"OnFocusChanged by a click", Make(Input::ClickRow), Hook(&TVStringTree::OnFocusChanged), treestage::kTreeSizes},
    {"OnKeyAction by a key", Make(Input::KeyDown), Hook(&TVStringTree::OnKeyAction), treestage::kTreeSizes},
    {"OnChange by a key", Make(Input::KeyDown), Hook(&TVStringTree::OnChange), treestage::kTreeSizes},
    {"OnDblClick", Make(Input::DoubleClickRow), Hook(&TVStringTree::OnDblClick), treestage::kTreeSizes},
    {"OnColumnDblClick", Make(Input::DoubleClickRow), Hook(&TVStringTree::OnColumnDblClick), treestage::kTreeSizes},
    {"OnEdited by Enter", Make(Input::EnterInEditor), Hook(&TVStringTree::OnEdited), treestage::kTreeSizes},
    {"OnHeaderClick", Make(Input::ClickHeader), Hook(&TVStringTree::OnHeaderClick), treestage::kTreeSizes},
    {"OnScroll by a key", Make(Input::KeyEnd), Hook(&TVStringTree::OnScroll), treestage::kTreeSizes},
    {"OnScroll by a click", Make(Input::ClickCutRow), Hook(&TVStringTree::OnScroll), treestage::kTreeSizes},
    {"OnScroll by the wheel", Make(Input::WheelNotch), Hook(&TVStringTree::OnScroll), treestage::kTreeSizes},
    {"OnScroll by the scroll bar", Make(Input::ScrollBarArrow), Hook(&TVStringTree::OnScroll), treestage::kTreeSizes},
    {"OnHeaderMouseDown", Make(Input::ClickHeader), Hook(&TVStringTree::OnHeaderMouseDown), treestage::kTreeSizes},
    {"OnHeaderMouseUp", Make(Input::ClickHeader), Hook(&TVStringTree::OnHeaderMouseUp), treestage::kTreeSizes},
    {"OnBeforeColumnWidthTracking", Make(Input::DragSplitter), Hook(&TVStringTree::OnBeforeColumnWidthTracking),
     treestage::kTreeSizes},
    {"OnColumnWidthTracking", Make(Input::DragSplitter), Hook(&TVStringTree::OnColumnWidthTracking),
     treestage::kTreeSizes},
    {"OnAfterColumnWidthTracking", Make(Input::DragSplitter), Hook(&TVStringTree::OnAfterColumnWidthTracking),
     treestage::kTreeSizes},
    {"OnColumnResize by a splitter drag", Make(Input::DragSplitter), Hook(&TVStringTree::OnColumnResize),
     treestage::kTreeSizes},
    {"OnBeforeHeaderHeightTracking", Make(Input::DragHeaderEdge, ResizableHeader),
     Hook(&TVStringTree::OnBeforeHeaderHeightTracking), treestage::kTreeSizes},
    {"OnHeaderHeightTracking", Make(Input::DragHeaderEdge, ResizableHeader),
     Hook(&TVStringTree::OnHeaderHeightTracking), treestage::kTreeSizes},
    {"OnAfterHeaderHeightTracking", Make(Input::DragHeaderEdge, ResizableHeader),
     Hook(&TVStringTree::OnAfterHeaderHeightTracking), treestage::kTreeSizes},
    {"OnHeaderDragging", Make(Input::DragCaption, DraggableColumns), Hook(&TVStringTree::OnHeaderDragging),
     treestage::kTreeSizes},
    {"OnHeaderDragged", Make(Input::DragCaption, DraggableColumns), Hook(&TVStringTree::OnHeaderDragged),
     treestage::kTreeSizes},
    {"OnHeaderClick by a double click", Make(Input::DoubleClickHeader), Hook(&TVStringTree::OnHeaderClick),
     treestage::kTreeSizes},
    {"OnNodeHeightTracking", Make(Input::DragRowEdge, ResizableRows), Hook(&TVStringTree::OnNodeHeightTracking),
     treestage::kTreeSizes},
    {"OnNodeHeightDblClickResize", Make(Input::DoubleClickRowEdge, ResizableRows),
     Hook(&TVStringTree::OnNodeHeightDblClickResize), treestage::kTreeSizes},
};

// Every other event the tree declares.
const HandlerRow kEventRows[] = {
    // The tree's core events, by the input that raises them.
    {"OnInitNode by opening a row", Make(Input::KeyRight, FirstRowWithChildren), Hook(&TVStringTree::OnInitNode),
     treestage::kTreeSizes},
    {"OnInitChildren by opening a row", Make(Input::KeyRight, FirstRowWithChildrenOnDemand),
     Hook(&TVStringTree::OnInitChildren), treestage::kTreeSizes},
    {"OnFreeNode by closing a row", Make(Input::KeyLeft, FreedOnCollapse), HookOnce(&TVStringTree::OnFreeNode),
     treestage::kTreeSizes, 1, false},
    {"OnFocusChanging by a click", Make(Input::ClickRow), Hook(&TVStringTree::OnFocusChanging), treestage::kTreeSizes},
    {"OnStateChange by a click", Make(Input::ClickRow), HookOnce(&TVStringTree::OnStateChange), treestage::kTreeSizes,
     1, false},
    {"OnExpanding", Make(Input::KeyRight, FirstRowWithChildren), Hook(&TVStringTree::OnExpanding),
     treestage::kTreeSizes},
    {"OnExpanded", Make(Input::KeyRight, FirstRowWithChildren), Hook(&TVStringTree::OnExpanded), treestage::kTreeSizes},
    {"OnCollapsing", Make(Input::KeyLeft, FirstRowOpen), Hook(&TVStringTree::OnCollapsing), treestage::kTreeSizes},
    {"OnCollapsed", Make(Input::KeyLeft, FirstRowOpen), Hook(&TVStringTree::OnCollapsed), treestage::kTreeSizes},
    {"OnUpdating by opening a row all the way", Make(Input::KeyMultiply, FirstRowWithChildren),
     HookOnce(&TVStringTree::OnUpdating), treestage::kTreeSizes, 1, false},
    {"OnMeasureItem by opening a row", Make(Input::KeyRight, MeasuredRows), HookOnce(&TVStringTree::OnMeasureItem),
     treestage::kTreeSizes, 1, false},
    {"OnChecking by the space bar", Make(Input::KeySpace, CheckBoxes), Hook(&TVStringTree::OnChecking),
     treestage::kTreeSizes},
    {"OnChecked by the space bar", Make(Input::KeySpace, CheckBoxes), Hook(&TVStringTree::OnChecked),
     treestage::kTreeSizes},
    {"OnNodeMoving by MoveTo", Make(Input::Code, nullptr, MoveFirstRowLast), Hook(&TVStringTree::OnNodeMoving),
     treestage::kTreeSizes},
    {"OnNodeMoved by MoveTo", Make(Input::Code, nullptr, MoveFirstRowLast), Hook(&TVStringTree::OnNodeMoved),
     treestage::kTreeSizes},
    {"OnResetNode by ResetNode", Make(Input::Code, nullptr, ResetFirstRow), Hook(&TVStringTree::OnResetNode),
     treestage::kTreeSizes},
    {"OnGetNodeDataSize by SetNodeDataSize", Make(Input::Code, nullptr, AskDataSize),
     Hook(&TVStringTree::OnGetNodeDataSize), treestage::kTreeSizes},
    {"OnBeforeGetMaxColumnWidth by a double click on a column's edge",
     Make(Input::DoubleClickSplitter, FittedByDoubleClick), Hook(&TVStringTree::OnBeforeGetMaxColumnWidth),
     treestage::kTreeSizes},
    {"OnAfterGetMaxColumnWidth by a double click on a column's edge",
     Make(Input::DoubleClickSplitter, FittedByDoubleClick), Hook(&TVStringTree::OnAfterGetMaxColumnWidth),
     treestage::kTreeSizes},
    {"OnShowScrollbar by a splitter drag", Make(Input::DragSplitterFar), HookOnce(&TVStringTree::OnShowScrollbar),
     treestage::kTreeSizes, 1, false},

    // The window tree's events.
    {"OnBeforeItemErase", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnBeforeItemErase),
     treestage::kTreeSizes, 1, false},
    {"OnAfterItemErase", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnAfterItemErase), treestage::kTreeSizes,
     1, false},
    {"OnBeforeItemPaint", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnBeforeItemPaint),
     treestage::kTreeSizes, 1, false},
    {"OnAfterItemPaint", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnAfterItemPaint), treestage::kTreeSizes,
     1, false},
    {"OnBeforeCellPaint", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnBeforeCellPaint),
     treestage::kTreeSizes, 1, false},
    {"OnAfterCellPaint", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnAfterCellPaint), treestage::kTreeSizes,
     1, false},
    {"OnBeforePaint", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnBeforePaint), treestage::kTreeSizes, 1,
     false},
    {"OnAfterPaint", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnAfterPaint), treestage::kTreeSizes, 1,
     false},
    {"OnPaintBackground", Make(Input::RepaintAllByClick, FewRows), HookOnce(&TVStringTree::OnPaintBackground),
     treestage::kTreeSizes, 1, false},
    {"OnGetImageIndex", Make(Input::RepaintByClick, NormalImages), HookOnce(&TVStringTree::OnGetImageIndex),
     treestage::kTreeSizes, 1, false},
    {"OnGetImageIndexEx", Make(Input::RepaintByClick, NormalImages), HookOnce(&TVStringTree::OnGetImageIndexEx),
     treestage::kTreeSizes, 1, false},
    {"OnGetLineStyle", Make(Input::RepaintCustomLines), HookOnce(&TVStringTree::OnGetLineStyle), treestage::kTreeSizes,
     1, false},
    {"OnGetCellIsEmpty", Make(Input::RepaintByClick, SpannedColumns), HookOnce(&TVStringTree::OnGetCellIsEmpty),
     treestage::kTreeSizes, 1, false},
    {"OnHeaderDraw", Make(Input::RepaintHeader, OwnerDrawnHeader), HookOnce(&TVStringTree::OnHeaderDraw),
     treestage::kTreeSizes, 1, false},
    {"OnHeaderDrawQueryElements", Make(Input::RepaintHeader, AdvancedHeaderDrawing),
     HookOnce(&TVStringTree::OnHeaderDrawQueryElements), treestage::kTreeSizes, 1, false},
    {"OnAdvancedHeaderDraw", Make(Input::RepaintHeader, AdvancedHeaderElements),
     HookOnce(&TVStringTree::OnAdvancedHeaderDraw), treestage::kTreeSizes, 1, false},
    {"OnIncrementalSearch by a letter", Make(Input::KeyLetter, Searched), Hook(&TVStringTree::OnIncrementalSearch),
     treestage::kTreeSizes},
    {"OnGetPopupMenu by the context menu key", Make(Input::KeyApps), Hook(&TVStringTree::OnGetPopupMenu),
     treestage::kTreeSizes},
    {"OnGetHelpContext by F1", Make(Input::KeyF1), Hook(&TVStringTree::OnGetHelpContext), treestage::kTreeSizes},
    {"OnColumnClick", Make(Input::ClickRow), Hook(&TVStringTree::OnColumnClick), treestage::kTreeSizes},
    {"OnHotChange", Make(Input::ClickRow, HotTracked), HookOnce(&TVStringTree::OnHotChange), treestage::kTreeSizes, 1,
     false},
    {"OnGetCursor", Make(Input::ClickRow), HookOnce(&TVStringTree::OnGetCursor), treestage::kTreeSizes, 1, false},
    {"OnEditing by F2", Make(Input::KeyF2), Hook(&TVStringTree::OnEditing), treestage::kTreeSizes},
    {"OnCreateEditor by F2", Make(Input::KeyF2), Hook(&TVStringTree::OnCreateEditor), treestage::kTreeSizes},
    {"OnEditCancelled by Escape", Make(Input::EscapeInEditor), Hook(&TVStringTree::OnEditCancelled),
     treestage::kTreeSizes},
    {"OnDragAllowed by a drag", Make(Input::DragRow), Hook(&TVStringTree::OnDragAllowed), treestage::kTreeSizes},
    {"OnDragOver by a drag within the tree", Make(Input::DragRowDropped, Draggable), Hook(&TVStringTree::OnDragOver),
     treestage::kTreeSizes},
    {"OnDragDrop by a drag within the tree", Make(Input::DragRowDropped, DroppedOnItself),
     Hook(&TVStringTree::OnDragDrop), treestage::kTreeSizes},
    {"OnHeaderMouseMove", Make(Input::ClickHeader), HookOnce(&TVStringTree::OnHeaderMouseMove), treestage::kTreeSizes,
     1, false},
    {"OnHeaderDraggedOut", Make(Input::DragCaptionOut, DraggableColumns), Hook(&TVStringTree::OnHeaderDraggedOut),
     treestage::kTreeSizes},
    {"OnGetHeaderCursor", Make(Input::ClickHeader), HookOnce(&TVStringTree::OnGetHeaderCursor), treestage::kTreeSizes,
     1, false},
    {"OnColumnWidthDblClickResize", Make(Input::DoubleClickSplitter, FittedByDoubleClick),
     Hook(&TVStringTree::OnColumnWidthDblClickResize), treestage::kTreeSizes},
    {"OnHeaderHeightDblClickResize", Make(Input::DoubleClickHeaderEdge, ResizableHeader),
     Hook(&TVStringTree::OnHeaderHeightDblClickResize), treestage::kTreeSizes},
    {"OnCanSplitterResizeColumn", Make(Input::DragSplitter), HookOnce(&TVStringTree::OnCanSplitterResizeColumn),
     treestage::kTreeSizes, 1, false},
    {"OnBeforeAutoFitColumns by Ctrl and plus", Make(Input::CtrlPlus), Hook(&TVStringTree::OnBeforeAutoFitColumns),
     treestage::kTreeSizes},
    {"OnAfterAutoFitColumns by Ctrl and plus", Make(Input::CtrlPlus), Hook(&TVStringTree::OnAfterAutoFitColumns),
     treestage::kTreeSizes},
    {"OnBeforeAutoFitColumn by a double click on a column's edge",
     Make(Input::DoubleClickSplitter, FittedByDoubleClick), Hook(&TVStringTree::OnBeforeAutoFitColumn),
     treestage::kTreeSizes},
    {"OnAfterAutoFitColumn by a double click on a column's edge", Make(Input::DoubleClickSplitter, FittedByDoubleClick),
     Hook(&TVStringTree::OnAfterAutoFitColumn), treestage::kTreeSizes},

    // The string tree's events.
    {"OnPaintText", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnPaintText), treestage::kTreeSizes, 1, false},
    {"OnGetText", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnGetText), treestage::kTreeSizes, 1, false},
    {"OnDrawText", Make(Input::RepaintByClick), HookOnce(&TVStringTree::OnDrawText), treestage::kTreeSizes, 1, false},
    {"OnShortenString", Make(Input::RepaintByClick, LongText), HookOnce(&TVStringTree::OnShortenString),
     treestage::kTreeSizes, 1, false},
    {"OnGetHint by a hover", Make(Input::HoverRow, Hinted), HookOnce(&TVStringTree::OnGetHint), treestage::kTreeSizes,
     1, false},
    {"OnMeasureTextWidth by a double click on a column's edge", Make(Input::DoubleClickSplitter, FittedByDoubleClick),
     HookOnce(&TVStringTree::OnMeasureTextWidth), treestage::kTreeSizes, 1, false},

    // The drawn tree's events.
    {"OnDrawNode", MakeDrawTree(Input::RepaintByClick), HookOnce(&TVDrawTree::OnDrawNode), treestage::kTreeSizes, 1,
     false},
    {"OnGetNodeWidth", MakeDrawTree(Input::RepaintByClick), HookOnce(&TVDrawTree::OnGetNodeWidth),
     treestage::kTreeSizes, 1, false},
    {"OnGetHintSize by a hover", MakeDrawTree(Input::HoverRow), HookOnce(&TVDrawTree::OnGetHintSize),
     treestage::kTreeSizes, 1, false},
    {"OnDrawHint by a hover", MakeDrawTree(Input::HoverRow, SizedHints), HookOnce(&TVDrawTree::OnDrawHint),
     treestage::kTreeSizes, 1, false},
    {"OnGetCellContentMargin by a hover", MakeDrawTree(Input::HoverRow, SizedToolTips),
     HookOnce(&TVDrawTree::OnGetCellContentMargin), treestage::kTreeSizes, 1, false},
};

// --- the exports

// How an export row exports: by the program's call, or by the tree's Copy
// command (WM_COPY) and a paste that asks the clipboard for the copied rows
// in a format, which has the tree render them then.
enum class Export { Text, Html, Rtf, Custom, CopiedAsText, CopiedAsRtf };

bool ByTheClipboard(Export kind) {
    return kind == Export::CopiedAsText || kind == Export::CopiedAsRtf;
}

// What an export cell did, beside what the same export made of the tree as
// placed, before the row's handler was set: the export events that came, in
// order, and the export's answer: its text (empty for the custom export,
// which makes none, once it returned), none where it did not return or the
// clipboard rendered nothing.
struct ExportRecord {
    bool played = false; // the cell is an export row's
    Export kind = Export::Text;
    std::string log;
    std::optional<std::string> answer;
    std::string wholeLog;
    std::optional<std::string> wholeAnswer;
    std::size_t acted = std::string::npos; // the log's length once the row's event first came
};

ExportRecord& ExportCell() {
    static ExportRecord record;
    return record;
}

// The log's entry of an event: its name, and the column's or node's index.
std::string ExportEntry(const char16_t* name, TBaseVTree&, TVTExportType) {
    return cl::Utf8Encode(name);
}

std::string ExportEntry(const char16_t* name, TBaseVTree&, TVTExportType, TVTreeColumn& column) {
    return cl::Utf8Encode(name) + ":" + std::to_string(column.Index());
}

std::string ExportEntry(const char16_t* name, TBaseVTree& tree, TVTExportType, PVNode node) {
    return cl::Utf8Encode(name) + ":" + std::to_string(tree.AbsoluteIndex(node));
}

// An export event's handler that notes the event in the cell's log, then
// runs then (the row's action, for the row's event); a node event lets its
// node go out.
template <class Owner, class Event>
void NoteExportEvent(TVStringTree& tree, Event Owner::*event, std::function<void()> then = nullptr) {
    const char16_t* name = (tree.*event).Name();
    tree.*event = [name, then = std::move(then)](auto&&... args) -> typename Event::Result {
        ExportCell().log += ExportEntry(name, args...) + " ";
        if (then) then();
        if constexpr (!std::is_void_v<typename Event::Result>) return true;
    };
}

void NoteEveryExportEvent(TVStringTree& tree) {
    NoteExportEvent(tree, &TVStringTree::OnBeforeTreeExport);
    NoteExportEvent(tree, &TVStringTree::OnAfterTreeExport);
    NoteExportEvent(tree, &TVStringTree::OnBeforeHeaderExport);
    NoteExportEvent(tree, &TVStringTree::OnAfterHeaderExport);
    NoteExportEvent(tree, &TVStringTree::OnBeforeColumnExport);
    NoteExportEvent(tree, &TVStringTree::OnColumnExport);
    NoteExportEvent(tree, &TVStringTree::OnAfterColumnExport);
    NoteExportEvent(tree, &TVStringTree::OnBeforeNodeExport);
    NoteExportEvent(tree, &TVStringTree::OnNodeExport);
    NoteExportEvent(tree, &TVStringTree::OnAfterNodeExport);
}

// The row's event noted as the others are, and acted on each time it comes.
template <class Owner, class Event>
HandlerHook ExportHook(Event Owner::*event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        NoteExportEvent(dynamic_cast<TVStringTree&>(raiser), event, [fire = std::move(fire)] {
            ++EventsSeen();
            ExportRecord& cell = ExportCell();
            if (cell.acted == std::string::npos) cell.acted = cell.log.size();
            fire();
        });
    };
}

// The tree's Copy command, then a paste asking the clipboard for the copied
// rows in format: the clipboard has the tree render them. None when nothing
// was rendered.
std::optional<std::string> CopiedAndPasted(TVStringTree& tree, UINT format) {
    ::SendMessageW(tree.Handle(), WM_COPY, 0, 0);
    if (::OpenClipboard(nullptr) == FALSE) {
        ADD_FAILURE() << "the clipboard did not open";
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (const HANDLE data = ::GetClipboardData(format); data != nullptr) {
        if (const auto* bytes = static_cast<const char*>(::GlobalLock(data)); bytes != nullptr) {
            text = std::string(bytes, ::strnlen(bytes, ::GlobalSize(data)));
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

std::optional<std::string> Exported(TVStringTree& tree, Export kind) {
    switch (kind) {
    case Export::Text:
        return tree.ContentToText(tstAll, '\t');
    case Export::Html:
        return tree.ContentToHTML(tstAll);
    case Export::Rtf:
        return tree.ContentToRTF(tstAll);
    case Export::Custom:
        tree.ContentToCustom(tstAll);
        return std::string();
    case Export::CopiedAsText:
        return CopiedAndPasted(tree, CF_TEXT);
    case Export::CopiedAsRtf:
        return CopiedAndPasted(tree, ::RegisterClipboardFormatW(L"Rich Text Format"));
    }
    return std::nullopt;
}

// Two named columns, the first row open over two children, every cell's
// text naming its row and column; a copy offers text and RTF, of the rows
// selected: the first row, its children and the next row.
void ExportedTree(TVStringTree& tree) {
    tree.Header().Columns()[0].SetText(u"Name");
    tree.Header().Columns().Add().SetWidth(60);
    tree.Header().Columns()[1].SetText(u"Size");
    tree.ClipboardFormats().Add(u"Plain text");
    tree.ClipboardFormats().Add(u"Rich Text Format");
    tree.TreeOptions().SetSelectionOptions(tree.TreeOptions().SelectionOptions() + TVTSelectionOptions{toMultiSelect});
    tree.SetChildCount(tree.GetFirst(), 2);
    tree.SetExpanded(tree.GetFirst(), true);
    tree.OnGetText = [](TBaseVTree& sender, PVNode node, TColumnIndex column, TVSTTextType, cl::ustring& text) {
        text = u"Row " + cl::IntToStr(sender.AbsoluteIndex(node)) + u"." + cl::IntToStr(column);
    };
}

// The tree exports once, every export event noted, before the row's handler
// is set: what it made is the whole export the cell is held to.
HandlerMaker MakeExport(Export kind) {
    return [kind](HandlerStage& stage, HandlerGesture& gesture) -> cl::TComponent* {
        if (ByTheClipboard(kind)) {
            // The clipboard takes the tree's rows through OLE: the stage
            // holds it until its end.
            auto ole = std::make_shared<cl::OleInitializer>();
            stage.cleanUps.push_back([ole] {});
        }
        TVStringTree* tree = treestage::PlaceTree<TVStringTree>(stage, ExportedTree);
        PVNode node = tree->GetFirst();
        for (int i = 0; i < 4; ++i, node = tree->GetNext(node)) tree->SetSelected(node, true);
        NoteEveryExportEvent(*tree);
        ExportRecord& cell = ExportCell();
        cell.played = true;
        cell.kind = kind;
        cell.wholeAnswer = Exported(*tree, kind);
        cell.wholeLog = std::exchange(cell.log, {});
        gesture.What = HandlerGesture::Call;
        gesture.Raise = [tree, kind] {
            // The call is the caller the tree's refusal reaches.
            try {
                ExportCell().answer = Exported(*tree, kind);
            } catch (const EVTreeError&) {
                ++treestage::Record().refusals;
            }
        };
        return tree;
    };
}

// After an export cell. An export whose handler left the tree with the user
// made what it makes of the tree as placed, every event raised. One whose
// handler was refused, or took the tree from the user (released it, its
// owner or form, hid or disabled it or its container), raised nothing after
// that handler and ended there: a refused one by the refusal, which reached
// the call; a taken one with an empty text, or for the custom export by
// returning. The clipboard renders nothing of either.
void CheckExport(HandlerAction action) {
    const ExportRecord& cell = ExportCell();
    if (!cell.played) return;
    ASSERT_TRUE(cell.wholeAnswer.has_value()) << "the tree as placed exported nothing";
    const bool refused = action == HandlerAction::DeleteReferred;
    if (!refused && !SilencesRaiser(action)) {
        EXPECT_EQ(cell.log, cell.wholeLog);
        EXPECT_EQ(cell.answer, cell.wholeAnswer) << "the export is not whole";
        return;
    }
    ASSERT_NE(cell.acted, std::string::npos);
    EXPECT_EQ(cell.log, cell.wholeLog.substr(0, cell.acted)) << "the export went on after its handler";
    if (refused || ByTheClipboard(cell.kind)) {
        EXPECT_EQ(cell.answer, std::nullopt);
    } else {
        EXPECT_EQ(cell.answer, std::optional<std::string>(""));
    }
    if (refused && !ByTheClipboard(cell.kind)) {
        EXPECT_EQ(treestage::Record().refusals, 1);
    }
}

// Each export event by every export that raises it: the custom export raises
// them all; HTML and RTF the header's, the columns' and the nodes' before
// and after events; the 8-bit text the nodes'. A copy pasted as text or as
// RTF renders by the same exports.
const HandlerRow kExportRows[] = {
    {"OnBeforeTreeExport by ContentToCustom", MakeExport(Export::Custom), ExportHook(&TVStringTree::OnBeforeTreeExport),
     treestage::kTreeSizes},
    {"OnBeforeHeaderExport by ContentToCustom", MakeExport(Export::Custom),
     ExportHook(&TVStringTree::OnBeforeHeaderExport), treestage::kTreeSizes},
    {"OnBeforeColumnExport by ContentToCustom", MakeExport(Export::Custom),
     ExportHook(&TVStringTree::OnBeforeColumnExport), treestage::kTreeSizes},
    {"OnColumnExport by ContentToCustom", MakeExport(Export::Custom), ExportHook(&TVStringTree::OnColumnExport),
     treestage::kTreeSizes},
    {"OnAfterColumnExport by ContentToCustom", MakeExport(Export::Custom),
     ExportHook(&TVStringTree::OnAfterColumnExport), treestage::kTreeSizes},
    {"OnAfterHeaderExport by ContentToCustom", MakeExport(Export::Custom),
     ExportHook(&TVStringTree::OnAfterHeaderExport), treestage::kTreeSizes},
    {"OnBeforeNodeExport by ContentToCustom", MakeExport(Export::Custom), ExportHook(&TVStringTree::OnBeforeNodeExport),
     treestage::kTreeSizes},
    {"OnNodeExport by ContentToCustom", MakeExport(Export::Custom), ExportHook(&TVStringTree::OnNodeExport),
     treestage::kTreeSizes},
    {"OnAfterNodeExport by ContentToCustom", MakeExport(Export::Custom), ExportHook(&TVStringTree::OnAfterNodeExport),
     treestage::kTreeSizes},
    {"OnAfterTreeExport by ContentToCustom", MakeExport(Export::Custom), ExportHook(&TVStringTree::OnAfterTreeExport),
     treestage::kTreeSizes},
    {"OnBeforeHeaderExport by ContentToHTML", MakeExport(Export::Html), ExportHook(&TVStringTree::OnBeforeHeaderExport),
     treestage::kTreeSizes},
    {"OnBeforeColumnExport by ContentToHTML", MakeExport(Export::Html), ExportHook(&TVStringTree::OnBeforeColumnExport),
     treestage::kTreeSizes},
    {"OnAfterColumnExport by ContentToHTML", MakeExport(Export::Html), ExportHook(&TVStringTree::OnAfterColumnExport),
     treestage::kTreeSizes},
    {"OnAfterHeaderExport by ContentToHTML", MakeExport(Export::Html), ExportHook(&TVStringTree::OnAfterHeaderExport),
     treestage::kTreeSizes},
    {"OnBeforeNodeExport by ContentToHTML", MakeExport(Export::Html), ExportHook(&TVStringTree::OnBeforeNodeExport),
     treestage::kTreeSizes},
    {"OnAfterNodeExport by ContentToHTML", MakeExport(Export::Html), ExportHook(&TVStringTree::OnAfterNodeExport),
     treestage::kTreeSizes},
    {"OnBeforeHeaderExport by ContentToRTF", MakeExport(Export::Rtf), ExportHook(&TVStringTree::OnBeforeHeaderExport),
     treestage::kTreeSizes},
    {"OnBeforeColumnExport by ContentToRTF", MakeExport(Export::Rtf), ExportHook(&TVStringTree::OnBeforeColumnExport),
     treestage::kTreeSizes},
    {"OnAfterColumnExport by ContentToRTF", MakeExport(Export::Rtf), ExportHook(&TVStringTree::OnAfterColumnExport),
     treestage::kTreeSizes},
    {"OnAfterHeaderExport by ContentToRTF", MakeExport(Export::Rtf), ExportHook(&TVStringTree::OnAfterHeaderExport),
     treestage::kTreeSizes},
    {"OnBeforeNodeExport by ContentToRTF", MakeExport(Export::Rtf), ExportHook(&TVStringTree::OnBeforeNodeExport),
     treestage::kTreeSizes},
    {"OnAfterNodeExport by ContentToRTF", MakeExport(Export::Rtf), ExportHook(&TVStringTree::OnAfterNodeExport),
     treestage::kTreeSizes},
    {"OnBeforeNodeExport by ContentToText", MakeExport(Export::Text), ExportHook(&TVStringTree::OnBeforeNodeExport),
     treestage::kTreeSizes},
    {"OnAfterNodeExport by ContentToText", MakeExport(Export::Text), ExportHook(&TVStringTree::OnAfterNodeExport),
     treestage::kTreeSizes},
    {"OnBeforeNodeExport by a copy pasted as text", MakeExport(Export::CopiedAsText),
     ExportHook(&TVStringTree::OnBeforeNodeExport), treestage::kTreeSizes},
    {"OnAfterNodeExport by a copy pasted as text", MakeExport(Export::CopiedAsText),
     ExportHook(&TVStringTree::OnAfterNodeExport), treestage::kTreeSizes},
    {"OnBeforeHeaderExport by a copy pasted as RTF", MakeExport(Export::CopiedAsRtf),
     ExportHook(&TVStringTree::OnBeforeHeaderExport), treestage::kTreeSizes},
    {"OnBeforeNodeExport by a copy pasted as RTF", MakeExport(Export::CopiedAsRtf),
     ExportHook(&TVStringTree::OnBeforeNodeExport), treestage::kTreeSizes},
};

// The actions the tree's stage takes: it has no skin and no language of its own.
std::vector<HandlerAction> TreeActions() {
    std::vector<HandlerAction> actions;
    for (const HandlerAction action : kEveryAction)
        if (action != HandlerAction::ReleaseSkinning && action != HandlerAction::ChangeSkin &&
            action != HandlerAction::ChangeLanguage)
            actions.push_back(action);
    return actions;
}

// The other events take, in the test command, the actions that free, rebuild
// and silence; scripts/handler-tables-wide gives them every action.
bool WideRun() {
    const char* wide = std::getenv("ZYR_HANDLER_TABLES_WIDE");
    return wide != nullptr && *wide != '\0';
}

std::vector<HandlerAction> SampledActions() {
    if (WideRun()) return TreeActions();
    return {HandlerAction::ReleaseRaiser, HandlerAction::ReleaseForm, HandlerAction::DeleteReferred,
            HandlerAction::HideRaiser};
}

// Actions the wide run alone gives a row.
std::vector<HandlerAction> WideOnly(std::vector<HandlerAction> actions) {
    if (!WideRun()) actions.clear();
    return actions;
}

// Cells where the raiser rightly goes on after the action: a disabled tree
// is still painted, greyed, and the paint that follows the input initialises
// the rows it shows, each through OnInitNode, as a disabled list box still
// draws its rows. The key's own pass raised nothing after the handler.
const char* GoesOnRightly(const HandlerRow& row, HandlerAction action) {
    const std::string event = row.event;
    if (event == "OnInitNode by opening a row" && action == HandlerAction::Disable)
        return "a disabled tree still paints the rows it opened, and initialises them to paint them";
    return nullptr;
}

void PlayTreeRow(const HandlerRow& row, HandlerAction action, bool formAsContainer = false) {
    if (const char* why = GoesOnRightly(row, action)) GTEST_SKIP() << why;
    ExportCell() = ExportRecord{};
    PlayHandlerRow(
        row, action,
        [formAsContainer](HandlerStage& stage) {
            treestage::SetUpTreeStage(stage);
            // The form itself is the container that the hiding action hides;
            // the stage's panel is put away.
            if (formAsContainer) {
                stage.container->SetVisible(false);
                stage.container = stage.form;
            }
        },
        [action](HandlerStage& stage) {
            treestage::CheckTree(stage);
            CheckExport(action);
        });
}

TEST_P(HandlerTable, WindowTree) {
    PlayTreeRow(*std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Tree, HandlerTable, HandlerCases(kEarlierRows, TreeActions()), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(TreeEvents, HandlerTable, HandlerCases(kEventRows, SampledActions()), HandlerCaseName);
// The caller's error, named: the tree deleted outright inside its event.
INSTANTIATE_TEST_SUITE_P(TreeNamed, HandlerTable, HandlerCases(kEarlierRows, {HandlerAction::DeleteRaiser}),
                         HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(TreeExports, HandlerTable, HandlerCases(kExportRows, SampledActions()), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(TreeExportsNamed, HandlerTable,
                         HandlerCases(kExportRows, WideOnly({HandlerAction::DeleteRaiser})), HandlerCaseName);

// The tree's form hidden by the handler, shown again afterwards.
class TreeFormHidden : public HandlerTable {};

TEST_P(TreeFormHidden, WindowTree) {
    PlayTreeRow(*std::get<0>(GetParam()), HandlerAction::HideContainer, true);
}

INSTANTIATE_TEST_SUITE_P(Tree, TreeFormHidden, HandlerCases(kEarlierRows, {HandlerAction::HideContainer}),
                         HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(TreeExports, TreeFormHidden,
                         HandlerCases(kExportRows, WideOnly({HandlerAction::HideContainer})), HandlerCaseName);

} // namespace
