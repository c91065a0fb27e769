// The window's roads under a handler that throws, clears the tree, deletes
// the node that raised its event, hides rows or rebuilds the tree, and lets
// whatever the tree answers (the refusal of a delete, say) out of the
// handler: the row under the mouse becoming hot or the mouse leaving it,
// Shift+Down away from the range's anchor and back towards it, and a move
// drag between two trees whose source's handlers act. The error goes to the
// application's handler (it may not cross the window procedure) or ends the
// drop; nothing freed is read afterwards (freed rows are refilled), both
// trees are whole with no update, no operation's state and no node mark left
// behind, and the tree still takes a click.
#include "classlib/core/Exception.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/io/Stream.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/core/RefusalActions.h"
#include "tests/treeview/core/TreeInvariants.h"
#include "tests/treeview/keyboard/KeyTreeSupport.h"
#include "tests/treeview/tree/FreedNodeScrub.h"
#include "treeview/shared/TClipboardFormatList.h"
#include "treeview/transfer/TVTDragManager.h"
#include "treeview/tree/TVTWindowTree.h"

#include <gtest/gtest.h>

#include <ole2.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace tv;

namespace {

using refusal_actions::Action;
using refusal_actions::kActions;

// Rows named by the character their data holds; the names travel with
// nodes moved into another tree. Every row is hot over its whole width. Its
// drag loop is a scripted one: the drop target it is given sees the drag
// enter and drop at a point with Shift held, as the system would show it.
class RowTree : public TVTWindowTree {
public:
    RowTree() {
        SetNodeDataSize(sizeof(void*));
        ClipboardFormats().Add(u"VTree Data");
        TreeOptions().SetSelectionOptions(TreeOptions().SelectionOptions() +
                                          TVTSelectionOptions{toMultiSelect, toFullRowSelect});
        TreeOptions().SetPaintOptions(TreeOptions().PaintOptions() + TVTPaintOptions{toHotTrack});
    }

    PVNode Named(char name) const {
        for (PVNode node = GetFirstNoInit(); node != nullptr; node = GetNextNoInit(node))
            if (NameOf(*this, node) == name) return node;
        return nullptr;
    }
    // A client point in the middle of a row.
    cl::TPoint RowPoint(PVNode node) {
        const cl::TRect r = GetDisplayRect(node, NoColumn, false);
        return {30, (r.Top + r.Bottom) / 2};
    }
    // Compared as addresses only: a freed node is never read here.
    bool InTree(PVNode node) const {
        for (PVNode run = GetFirstNoInit(); run != nullptr; run = GetNextNoInit(run))
            if (run == node) return true;
        return false;
    }
    bool HotNodeInTree() const { return HotNode() == nullptr || InTree(HotNode()); }

    IDropTarget* dropOn = nullptr;
    POINTL at{};
    // Shift moves the rows, Ctrl copies them.
    DWORD dropKeys = MK_SHIFT;

protected:
    int NodeContentWidth(PVNode, TColumnIndex) override { return 40; }
    void DoSaveNode(PVNode node, cl::Stream& stream) override {
        void* name = nullptr;
        std::memcpy(&name, GetNodeData(node), sizeof name);
        stream.WriteUInt64(reinterpret_cast<std::uintptr_t>(name));
        TVTWindowTree::DoSaveNode(node, stream);
    }
    void DoLoadNode(PVNode node, cl::Stream& stream) override {
        const auto name = static_cast<std::uintptr_t>(stream.ReadUInt64());
        std::memcpy(GetNodeData(node), &name, sizeof name);
        TVTWindowTree::DoLoadNode(node, stream);
    }
    void RunDragAndDrop(DWORD allowedEffects, IDataObject* dataObject, DWORD& effect) override {
        effect = allowedEffects;
        dropOn->DragEnter(dataObject, MK_LBUTTON | dropKeys, at, &effect);
        effect = allowedEffects;
        if (dropOn->Drop(dataObject, dropKeys, at, &effect) != S_OK) effect = DROPEFFECT_NONE;
    }
};

constexpr const char* kOutline = "A(ab)B(c(d))CZ";

// The handlers a road or the scene sets, which hold the scene.
void ForgetHandlers(RowTree& tree) {
    tree.OnHotChange = nullptr;
    tree.OnStateChange = nullptr;
    tree.OnNodeMoving = nullptr;
    tree.OnFreeNode = nullptr;
    tree.OnDragOver = nullptr;
    tree.OnDragDrop = nullptr;
    tree.OnChange = nullptr;
    tree.OnSaveNode = nullptr;
}

// Two trees "A(ab)B(c(d))CZ" side by side on a shown form, all rows open;
// the right one takes every drop after the row under it.
struct Scene {
    Scene() {
        for (RowTree* tree : {&left, &right}) {
            tree->SetParent(form.get());
            tree->HandleNeeded();
            BuildOutline(*tree, kOutline);
            tree->FullExpand();
        }
        left.SetBounds(10, 10, 190, 190);
        right.SetBounds(215, 10, 190, 190);
        right.OnDragOver = [](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode, DWORD&,
                              bool& accept) { accept = true; };
        right.OnDragDrop = [this](TBaseVTree&, TBaseVTree*, IDataObject* data, const TFormatArray&, cl::TShiftState,
                                  cl::TPoint, DWORD& effect, TDropMode) {
            dropped = right.ProcessDrop(data, right.DropTargetNode(), effect, amInsertAfter);
        };
        // A change is told of a row of the tree, or of none.
        left.OnChange = [this](TBaseVTree&, PVNode node) {
            if (node != nullptr && !left.InTree(node)) ++changesOfGoneRows;
        };
        previousHandler = wintest::App().OnException;
        wintest::App().OnException = [this](cl::TObject*, std::exception_ptr) { ++reported; };
    }
    ~Scene() {
        wintest::App().OnException = previousHandler;
        for (RowTree* tree : {&left, &right}) {
            ForgetHandlers(*tree);
            tree->SetParent(nullptr);
        }
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // What the handler does, the first time only; nothing it raises is
    // caught there.
    void Act(RowTree& raiser, PVNode node) {
        if (acted) return;
        acted = true;
        refusal_actions::ApplyAction(action, raiser, node, [&raiser](char name) { return raiser.Named(name); });
        scrub.Scrub(raiser);
    }

    cl::OleInitializer ole;
    std::unique_ptr<cl::TForm> form{wintest::MakeShownForm(420, 220)};
    RowTree left;
    RowTree right;
    Action action = Action::Throw;
    bool acted = false;
    bool dropped = false;
    int reported = 0;
    int changesOfGoneRows = 0;
    treetest::FreedNodeScrub scrub;
    cl::TExceptionEvent previousHandler;
};

using Fire = std::function<void(RowTree& raiser, PVNode node)>;

struct Road {
    const char* name;
    // Prepares the trees and hooks the event on the raiser to call fire.
    std::function<void(Scene& s, const Fire& fire)> arm;
    std::function<void(Scene& s)> play;
    // The error ends a drop, which reports it to nobody.
    bool inDrop = false;
};

void Send(RowTree& tree, UINT message, cl::TPoint p, WPARAM keys = 0) {
    ::SendMessageW(tree.Handle(), message, keys, MAKELPARAM(p.X, p.Y));
}

// The right tree's screen point on a row's label.
POINTL DropPoint(RowTree& tree, char name) {
    const cl::TPoint p = tree.ClientToScreen(tree.RowPoint(tree.Named(name)));
    return POINTL{p.X, p.Y};
}

// A drag of the left tree's rows a and C onto the right tree's row Z.
void MoveDrag(Scene& s) {
    IDropTarget* target = nullptr;
    s.right.DragManager()->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&target));
    ASSERT_NE(target, nullptr);
    s.left.dropOn = target;
    s.left.at = DropPoint(s.right, 'Z');
    s.left.BeginDrag(true);
    target->Release();
}

// The same with Ctrl held: the right tree reads the rows' node blocks.
void CopyDrag(Scene& s) {
    s.left.dropKeys = MK_CONTROL;
    MoveDrag(s);
}

void SelectForDrag(Scene& s) {
    s.left.SetSelected(s.left.Named('a'), true);
    s.left.SetSelected(s.left.Named('C'), true);
}

void OnEnteringChangePending(RowTree& tree, const Fire& fire) {
    tree.OnStateChange = [&tree, fire](TBaseVTree&, TVTreeStates enter, TVTreeStates) {
        if (enter.Contains(tsChangePending) && !tree.TreeStates().Contains(tsChangePending))
            fire(tree, tree.FocusedNode());
    };
}

std::vector<Road> Roads() {
    return {
        {"OnHotChange by a mouse move",
         [](Scene& s, const Fire& fire) {
             s.left.OnHotChange = [&s, fire](TBaseVTree&, PVNode, PVNode newNode) { fire(s.left, newNode); };
         },
         [](Scene& s) { Send(s.left, WM_MOUSEMOVE, s.left.RowPoint(s.left.Named('b'))); }},
        {"OnHotChange by the mouse leaving",
         [](Scene& s, const Fire& fire) {
             Send(s.left, WM_MOUSEMOVE, s.left.RowPoint(s.left.Named('b')));
             ASSERT_EQ(s.left.HotNode(), s.left.Named('b'));
             s.left.OnHotChange = [&s, fire](TBaseVTree&, PVNode oldNode, PVNode) { fire(s.left, oldNode); };
         },
         [](Scene& s) { ::SendMessageW(s.left.Handle(), WM_MOUSELEAVE, 0, 0); }},
        {"OnStateChange by Shift+Down away from the anchor",
         [](Scene& s, const Fire& fire) {
             s.left.SetFocusedNode(s.left.Named('a'));
             s.left.SetSelected(s.left.Named('a'), true);
             OnEnteringChangePending(s.left, fire);
         },
         [](Scene& s) {
             keytest::Press(s.left, {VK_DOWN, {cl::ssShift}});
         }},
        {"OnStateChange by Shift+Down towards the anchor",
         [](Scene& s, const Fire& fire) {
             s.left.SetFocusedNode(s.left.Named('b'));
             s.left.SetSelected(s.left.Named('b'), true);
             keytest::Press(s.left, {VK_UP, {cl::ssShift}});
             ASSERT_EQ(s.left.FocusedNode(), s.left.Named('a'));
             ASSERT_EQ(s.left.SelectedCount(), 2);
             OnEnteringChangePending(s.left, fire);
         },
         [](Scene& s) {
             keytest::Press(s.left, {VK_DOWN, {cl::ssShift}});
         }},
        {"the source's OnNodeMoving by a move drag",
         [](Scene& s, const Fire& fire) {
             SelectForDrag(s);
             s.left.OnNodeMoving = [&s, fire](TBaseVTree&, PVNode node, PVNode, bool&) { fire(s.left, node); };
         },
         MoveDrag, true},
        {"the source's OnFreeNode by a move drag",
         [](Scene& s, const Fire& fire) {
             SelectForDrag(s);
             s.left.OnFreeNode = [&s, fire](TBaseVTree&, PVNode node) { fire(s.left, node); };
         },
         MoveDrag, true},
        {"the source's OnSaveNode by a copy drag",
         [](Scene& s, const Fire& fire) {
             SelectForDrag(s);
             s.left.OnSaveNode = [&s, fire](TBaseVTree&, PVNode node, cl::Stream&) { fire(s.left, node); };
         },
         CopyDrag, true},
        {"the source's OnStateChange leaving the update of a move drag",
         [](Scene& s, const Fire& fire) {
             SelectForDrag(s);
             s.left.OnStateChange = [&s, fire](TBaseVTree&, TVTreeStates, TVTreeStates leave) {
                 if (leave.Contains(tsUpdating) && s.left.TreeStates().Contains(tsUpdating))
                     fire(s.left, s.left.FocusedNode());
             };
         },
         MoveDrag, true},
    };
}

// A tree at rest: whole, no update, no state of an operation left entered.
testing::AssertionResult AtRest(const RowTree& tree) {
    if (tree.UpdateCount() != 0) return testing::AssertionFailure() << "an update count left raised";
    const TVTreeStates leftOver =
        tree.TreeStates() *
        TVTreeStates{tsUpdating,  tsToggling,    tsExpanding, tsCollapsing,       tsIterating,
                     tsSynchMode, tsOLEDragging, tsPainting,  tsCheckPropagation, tsUpdateHiddenChildrenNeeded};
    if (!leftOver.Empty()) return testing::AssertionFailure() << "an operation's state left entered";
    if (!tree.HotNodeInTree()) return testing::AssertionFailure() << "the hot node is not a node of the tree";
    return TreeInvariantsHold(tree);
}

class TreeHandlerRefusal : public testing::TestWithParam<std::tuple<Road, Action>> {};

TEST_P(TreeHandlerRefusal, TheErrorEndsTheRoadAndTheTreesStayWhole) {
    const auto& [road, action] = GetParam();
    Scene s;
    s.action = action;
    road.arm(s, [&s](RowTree& raiser, PVNode node) { s.Act(raiser, node); });
    road.play(s);
    ASSERT_TRUE(s.acted) << "the event never came";
    if (action == Action::Throw && road.inDrop) {
        EXPECT_FALSE(s.dropped) << "the drop did not end with the handler's error";
    } else if (action == Action::Throw) {
        EXPECT_EQ(s.reported, 1) << "the handler's error did not reach the application";
    }
    EXPECT_EQ(s.changesOfGoneRows, 0) << "OnChange was told of a row that is gone";
    ForgetHandlers(s.left);
    ForgetHandlers(s.right);
    EXPECT_TRUE(AtRest(s.left));
    EXPECT_TRUE(AtRest(s.right));
    // The tree still takes a click: the first row gets the focus (a cleared
    // tree gets a row for it).
    if (s.left.GetFirst() == nullptr) BuildOutline(s.left, "N");
    PVNode first = s.left.GetFirst();
    const cl::TPoint p = s.left.RowPoint(first);
    Send(s.left, WM_LBUTTONDOWN, p, MK_LBUTTON);
    Send(s.left, WM_LBUTTONUP, p);
    EXPECT_EQ(s.left.FocusedNode(), first);
    EXPECT_TRUE(AtRest(s.left));
}

INSTANTIATE_TEST_SUITE_P(EveryRoadAndAction, TreeHandlerRefusal,
                         testing::Combine(testing::ValuesIn(Roads()), testing::ValuesIn(kActions)),
                         [](const testing::TestParamInfo<TreeHandlerRefusal::ParamType>& info) {
                             return refusal_actions::CaseName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

} // namespace
