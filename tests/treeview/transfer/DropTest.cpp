// The tree as a drop target and drop source, driven through the drag
// manager's COM interfaces as the system's drag loop would drive them.
#include "classlib/core/Exception.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/treeview/core/TreeInvariants.h"
#include "tests/treeview/transfer/TransferSupport.h"
#include "tests/treeview/tree/FreedNodeScrub.h"
#include "treeview/transfer/TVTDragManager.h"

#include <gtest/gtest.h>

#include <ole2.h>

#include <functional>
#include <utility>

using namespace tv;

using namespace transfertest;

namespace {

using Tags = std::vector<int>;

// QueryInterface adds a reference that passes to the caller, so whoever calls this must Release
// the result once the drag is over.
IDropTarget* DropTargetOf(TagTree& tree) {
    IDropTarget* target = nullptr;
    tree.DragManager()->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&target));
    return target;
}

// As with DropTargetOf, the caller owns the returned reference and has to release it.
IDropSource* DropSourceOf(TagTree& tree) {
    IDropSource* source = nullptr;
    tree.DragManager()->QueryInterface(IID_IDropSource, reinterpret_cast<void**>(&source));
    return source;
}

// The screen point of a client point of the tree.
POINTL ScreenPoint(TagTree& tree, int x, int y) {
    // IDropTarget's calls take the cursor in screen coordinates, while the tests think in client
    // coordinates of the tree. Passing a client point straight on would hit whatever lies at that
    // spot of the desktop.
    const cl::TPoint p = tree.ClientToScreen(cl::TPoint{x, y});
    return POINTL{p.X, p.Y};
}

// A drag of the left tree's selection run over the right tree.
struct DragBetweenTrees : TwoTrees {
    // Rows 1 and 3 are selected and 2 is left out, so a drop can show both that unselected rows
    // stay behind and that the order is kept. The selection is made before the data object is
    // asked for, since that object stands for the selection.
    DragBetweenTrees() {
        for (int tag : {1, 2, 3}) left->AddTagged(nullptr, tag);
        for (int tag : {7, 8}) right->AddTagged(nullptr, tag);
        left->SetSelected(left->FindTag(1), true);
        left->SetSelected(left->FindTag(3), true);
        data = DragDataObject(*left);
        target = DropTargetOf(*right);
    }
    // This body runs before the base's members are destroyed, so both references are given back
    // while the trees still exist.
    ~DragBetweenTrees() {
        target->Release();
        data->Release();
    }
    // One reference each on the data object and the drop target, held from the constructor to the
    // destructor.
    IDataObject* data = nullptr;
    IDropTarget* target = nullptr;
};

} // namespace

TEST(TransferDrop, ATreeSetUpLikeTheFrequencyTableRefusesEveryDrop) {
    DragBetweenTrees t;
    // The frequency table keeps the default options (it takes OLE drops) but
    // binds no drag handler.
    ASSERT_TRUE(t.right->TreeOptions().MiscOptions().Contains(toAcceptOLEDrop));
    // OLE stores a registered drop target under this window property. Finding it shows that the
    // window did go through RegisterDragDrop, so the refusals below come from the missing handler
    // and not from a window that OLE doesn't know.
    EXPECT_NE(::GetPropW(t.right->Handle(), L"OleDropTargetInterface"), nullptr);

    const POINTL over = ScreenPoint(*t.right, 20, 5);
    // The effect goes both ways: in, it holds what the source allows; out, what the target chose.
    // The call overwrites it, so it has to be filled again before the next one, or that call would
    // start from NONE and prove nothing.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(t.target->DragEnter(t.data, MK_LBUTTON, over, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(t.target->DragOver(MK_LBUTTON, over, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // Entering and moving refuse through the effect and still answer S_OK; the drop itself fails.
    // The key state is 0 here because the button's release is what causes a drop.
    EXPECT_EQ(t.target->Drop(t.data, 0, over, &effect), E_FAIL);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(t.right->ChildTags(), (Tags{7, 8}));
    EXPECT_EQ(t.left->ChildTags(), (Tags{1, 2, 3}));
    EXPECT_EQ(t.right->DropTargetNode(), nullptr);
}

// Rows 1 and 3 dropped after 7 must give 7 1 3 8. Inserting them one at a time straight after 7
// would turn them round to 7 3 1 8, so the expected list also checks the order within the dropped
// group.
TEST(TransferDrop, AnAcceptedDropAfterANodeKeepsTheDroppedOrder) {
    DragBetweenTrees t;
    std::vector<cl::TDragState> states;
    t.right->OnDragOver = [&](TBaseVTree&, TBaseVTree* source, cl::TShiftState, cl::TDragState state, cl::TPoint,
                              TDropMode, DWORD&, bool& accept) {
        states.push_back(state);
        // Accepting only the left tree means that the drop succeeds only if the right tree finds
        // out which tree stands behind the data object.
        accept = source == t.left.get();
    };
    TFormatArray droppedFormats;
    t.right->OnDragDrop = [&](TBaseVTree&, TBaseVTree*, IDataObject* data, const TFormatArray& formats, cl::TShiftState,
                              cl::TPoint, DWORD& effect, TDropMode) {
        droppedFormats = formats;
        // The drop target node is still set while the handler runs and is cleared by the time Drop
        // returns, so a handler has to read it here.
        t.right->ProcessDrop(data, t.right->DropTargetNode(), effect, amInsertAfter);
    };
    const POINTL onFirst = ScreenPoint(*t.right, 20, 5);
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(t.target->DragEnter(t.data, MK_LBUTTON, onFirst, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY)); // from another tree: a copy
    EXPECT_EQ(t.right->DropTargetNode(), t.right->FindTag(7));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(t.target->Drop(t.data, 0, onFirst, &effect), S_OK);

    EXPECT_EQ(t.right->ChildTags(), (Tags{7, 1, 3, 8}));
    EXPECT_EQ(t.left->ChildTags(), (Tags{1, 2, 3})); // copied, not moved
    EXPECT_EQ(droppedFormats, TFormatArray{ClipboardFormatTreeData});
    // There was no DragOver call, yet a move is recorded: Drop runs a move of its own before it
    // calls the drop handler. No leave follows a drop.
    EXPECT_EQ(states, (std::vector<cl::TDragState>{cl::dsDragEnter, cl::dsDragMove}));
    EXPECT_EQ(t.right->DropTargetNode(), nullptr);
}

TEST(TransferDrop, ATreeItsDragHandlerHidOrDisabledTakesNoMoreOfTheDrag) {
    // The system's drag loop goes on calling the drop target it entered until
    // the drag leaves or drops, whatever the handler did to the tree.
    struct Case {
        const char* name;
        // Run from inside the drag-over handler, so the tree changes while its own DragEnter is
        // still on the stack.
        std::function<void(TagTree&)> act;
        bool dropped; // the drag ends by a drop, else it leaves
    };
    const auto hide = [](TagTree& tree) { static_cast<cl::TControl&>(tree).SetVisible(false); };
    const auto disable = [](TagTree& tree) { tree.SetEnabled(false); };
    const Case cases[] = {
        {"hidden, then a drop", hide, true},
        {"hidden, then a leave", hide, false},
        {"disabled, then a drop", disable, true},
        {"disabled, then a leave", disable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds new trees, since the action leaves the right one hidden or disabled.
        DragBetweenTrees t;
        // Shown, so that hiding the tree takes it off the screen.
        t.form->Show();
        int overs = 0;
        int drops = 0;
        t.right->OnDragOver = [&](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode,
                                  DWORD&, bool& accept) {
            accept = true;
            // The handler accepts and acts on its first call, which comes from DragEnter. Later
            // refusals therefore can't be the handler's doing: it would accept again if it were
            // asked.
            if (++overs == 1) c.act(*t.right);
        };
        t.right->OnDragDrop = [&](TBaseVTree&, TBaseVTree*, IDataObject* data, const TFormatArray&, cl::TShiftState,
                                  cl::TPoint, DWORD& effect, TDropMode) {
            ++drops;
            t.right->ProcessDrop(data, t.right->DropTargetNode(), effect, amInsertAfter);
        };
        const POINTL onFirst = ScreenPoint(*t.right, 20, 5);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        // The action has already run when this returns, and the enter still counts as a success.
        // The effect is not checked here, only from the next call on.
        ASSERT_EQ(t.target->DragEnter(t.data, MK_LBUTTON, onFirst, &effect), S_OK);
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        EXPECT_EQ(t.target->DragOver(MK_LBUTTON, onFirst, &effect), S_OK);
        EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
        if (c.dropped) {
            effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
            // As with a tree that has no handler, a refused drop answers E_FAIL and NONE, so the
            // source has no reason to delete its rows.
            EXPECT_EQ(t.target->Drop(t.data, 0, onFirst, &effect), E_FAIL);
            EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
        } else {
            EXPECT_EQ(t.target->DragLeave(), S_OK);
        }
        // The count stays at the one call from DragEnter: the move, and the drop or leave after
        // it, must not reach the handler of a hidden or disabled tree.
        EXPECT_EQ(overs, 1);
        EXPECT_EQ(drops, 0);
        EXPECT_EQ(t.right->ChildTags(), (Tags{7, 8}));
        EXPECT_EQ(t.right->DropTargetNode(), nullptr);
        // A drag near an edge can scroll the tree. Neither the waiting nor the running scroll
        // state may outlast the drag.
        EXPECT_FALSE(t.right->TreeStates().Intersects({tsScrolling, tsScrollPending}));
    }
}

TEST(TransferDrop, ADropMarkFollowsTheHalfOfTheRow) {
    DragBetweenTrees t;
    t.right->OnDragOver = [](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode, DWORD&,
                             bool& accept) { accept = true; };
    const int rowHeight = static_cast<int>(t.right->DefaultNodeHeight());
    struct Case {
        int y;
        int tag;
        TDropMode mode;
    };
    // Two pixels from the top of row 7 is its upper half, two from its bottom the lower half, and
    // rowHeight + 3 lies three pixels into the next row, 8. With a row height of 18 the points are
    // 2, 16 and 21.
    const Case cases[] = {{2, 7, dmAbove}, {rowHeight - 2, 7, dmBelow}, {rowHeight + 3, 8, dmAbove}};
    DWORD effect = DROPEFFECT_COPY;
    // The drag enters at y 150, below both rows, so it starts without a node. The first DragOver
    // then has to set the node and the mode itself instead of finding them in place.
    t.target->DragEnter(t.data, MK_LBUTTON, ScreenPoint(*t.right, 20, 150), &effect);
    EXPECT_EQ(t.right->LastDropMode(), dmNowhere);
    for (const Case& c : cases) {
        effect = DROPEFFECT_COPY;
        t.target->DragOver(MK_LBUTTON, ScreenPoint(*t.right, 20, c.y), &effect);
        EXPECT_EQ(t.right->DropTargetNode(), t.right->FindTag(c.tag)) << c.y;
        EXPECT_EQ(t.right->LastDropMode(), c.mode) << c.y;
    }
    t.target->DragLeave();
    EXPECT_EQ(t.right->DropTargetNode(), nullptr);
}

TEST(TransferDrop, EnteringJudgesTheHalfOfTheMainCellWhateverTheDropMark) {
    // The first look at a drag is the upper or lower half of the row's main
    // cell (only the label drops on the node); the moves after it drop on
    // the node when the tree shows no drop mark.
    DragBetweenTrees t;
    // Only the drop mark option is taken away; the other paint options stay as they were.
    t.right->TreeOptions().SetPaintOptions(t.right->TreeOptions().PaintOptions() - TVTPaintOptions{toShowDropmark});
    t.right->OnDragOver = [](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode, DWORD&,
                             bool& accept) { accept = true; };
    const int rowHeight = static_cast<int>(t.right->DefaultNodeHeight());
    // The same point is used for entering and for the move after it, so a change of mode between
    // the two can't come from the mouse. At y 2 the mode goes from dmAbove to dmOnNode, at
    // rowHeight - 2 from dmBelow to dmOnNode.
    for (const auto& [y, entered] : {std::pair{2, dmAbove}, std::pair{rowHeight - 2, dmBelow}}) {
        DWORD effect = DROPEFFECT_COPY;
        t.target->DragEnter(t.data, MK_LBUTTON, ScreenPoint(*t.right, 20, y), &effect);
        EXPECT_EQ(t.right->DropTargetNode(), t.right->FindTag(7)) << y;
        EXPECT_EQ(t.right->LastDropMode(), entered) << y;
        effect = DROPEFFECT_COPY;
        t.target->DragOver(MK_LBUTTON, ScreenPoint(*t.right, 20, y), &effect);
        EXPECT_EQ(t.right->LastDropMode(), dmOnNode) << y;
        // Ends the drag so that the next pass really enters again; its first look is what the loop
        // tests.
        t.target->DragLeave();
    }
}

TEST(TransferDrop, AReadOnlyTreeRecognisesTreeDataAndTakesNothing) {
    DragBetweenTrees t;
    t.right->TreeOptions().SetMiscOptions(t.right->TreeOptions().MiscOptions() + TVTMiscOptions{toReadOnly});
    // True says that the data was recognised, not that nodes were inserted. A caller who wants to
    // know whether anything arrived can't rely on this result.
    EXPECT_TRUE(t.right->ProcessOLEData(t.left.get(), t.data, nullptr, amAddChildLast, false));
    EXPECT_EQ(t.right->ChildTags(), (Tags{7, 8}));
    // Nothing was taken, so the source is told no move and no copy happened.
    DWORD effect = DROPEFFECT_COPY;
    t.right->ProcessDrop(t.data, nullptr, effect, amAddChildLast);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(t.right->ChildTags(), (Tags{7, 8}));
    EXPECT_EQ(t.left->ChildTags(), (Tags{1, 2, 3}));
}

// ProcessDrop is called directly, without a drop target or a drag loop, so the test sees the
// effect it hands back to the source. Row 1 goes after row 3, turning 1 2 3 into 2 3 1.
TEST(TransferDrop, AMoveWithinTheSameTreeMovesTheNodes) {
    TwoTrees t;
    for (int tag : {1, 2, 3}) t.left->AddTagged(nullptr, tag);
    t.left->SetSelected(t.left->FindTag(1), true);
    IDataObject* data = DragDataObject(*t.left);
    t.left->CutToClipBoard();
    DWORD effect = DROPEFFECT_MOVE;
    EXPECT_TRUE(t.left->ProcessDrop(data, t.left->FindTag(3), effect, amInsertAfter));
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE)); // nothing left for the source to delete
    EXPECT_EQ(t.left->ChildTags(), (std::vector<int>{2, 3, 1}));
    DWORD nowhere = DROPEFFECT_COPY;
    // Without a place to insert, the drop answers false and also takes back the COPY it was given,
    // so a source reading the effect sees that nothing happened.
    EXPECT_FALSE(t.left->ProcessDrop(data, nullptr, nowhere, amNoWhere));
    EXPECT_EQ(nowhere, DWORD(DROPEFFECT_NONE));
    data->Release();
    // Ends the cut begun by CutToClipBoard above, so that the tree is not left with a pending cut
    // when it is destroyed.
    t.left->CancelCutOrCopy();
}

TEST(TransferDrop, TheProposedEffectFollowsTheKeys) {
    DragBetweenTrees t;
    DWORD proposed = 0;
    t.right->OnDragOver = [&](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode,
                              DWORD& effect, bool& accept) {
        // On entry to the handler the effect holds the tree's own proposal, worked out from the
        // keys and the allowed effects. It is noted before the handler decides anything.
        proposed = effect;
        accept = true;
    };
    struct Case {
        DWORD keys;
        DWORD allowed;
        DWORD expected;
    };
    const DWORD all = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    // The keys pick an effect first, then the allowed set limits it. Alt asks for a link, but
    // where the source allows only a move the proposal falls back to MOVE; likewise no key at all
    // means a copy unless just MOVE is allowed.
    const Case cases[] = {
        {0, all, DROPEFFECT_COPY},
        {MK_SHIFT, all, DROPEFFECT_MOVE},
        {MK_CONTROL, all, DROPEFFECT_COPY},
        {MK_CONTROL | MK_SHIFT, all, DROPEFFECT_LINK},
        {MK_ALT, all, DROPEFFECT_LINK},
        {MK_ALT, DROPEFFECT_MOVE, DROPEFFECT_MOVE},
        {0, DROPEFFECT_MOVE, DROPEFFECT_MOVE},
    };
    DWORD effect = all;
    t.target->DragEnter(t.data, MK_LBUTTON, ScreenPoint(*t.right, 20, 5), &effect);
    for (const Case& c : cases) {
        // Refilled for each case, because the effect passed in is the allowed set and the previous
        // call has overwritten it.
        effect = c.allowed;
        // The left button is added to each case's keys since it is held during a drag; it must not
        // affect the proposal.
        t.target->DragOver(MK_LBUTTON | c.keys, ScreenPoint(*t.right, 20, 5), &effect);
        EXPECT_EQ(proposed, c.expected) << c.keys;
    }
    t.target->DragLeave();
}

TEST(TransferDrop, HoldingTheDragOverAClosedNodeOpensIt) {
    DragBetweenTrees t;
    // Node 7 needs a child, or there would be nothing to open.
    t.right->AddTagged(t.right->FindTag(7), 70);
    ASSERT_FALSE(t.right->Expanded(t.right->FindTag(7)));
    t.right->SetAutoExpandDelay(50);
    t.right->OnDragOver = [](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode, DWORD&,
                             bool& accept) { accept = true; };
    DWORD effect = DROPEFFECT_COPY;
    // Entering below the rows keeps node 7 from being the drop target yet; the wait for opening it
    // begins with the DragOver onto it.
    t.target->DragEnter(t.data, MK_LBUTTON, ScreenPoint(*t.right, 40, 150), &effect);
    effect = DROPEFFECT_COPY;
    t.target->DragOver(MK_LBUTTON, ScreenPoint(*t.right, 40, 5), &effect);
    // The node opens only after the delay has passed, not inside DragOver, so messages have to be
    // processed until it happens. The drag must still be over the node then, which is why
    // DragLeave comes afterwards.
    EXPECT_TRUE(wintest::PumpUntil([&] { return t.right->Expanded(t.right->FindTag(7)); }));
    t.target->DragLeave();
}

TEST(TransferDrop, TheDropSourceCancelsWithBothButtonsOrEscape) {
    TwoTrees t;
    IDropSource* source = DropSourceOf(*t.left);
    struct Case {
        BOOL escape;
        DWORD keys;
        HRESULT expected;
    };
    // One held button, left or right, keeps the drag going, and Shift makes no difference. Both
    // buttons together or Escape cancel it, and no button left down means a drop.
    const Case cases[] = {
        {FALSE, MK_LBUTTON | MK_RBUTTON, DRAGDROP_S_CANCEL},
        {TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL},
        {FALSE, MK_LBUTTON, S_OK},
        {FALSE, MK_RBUTTON | MK_SHIFT, S_OK},
        {FALSE, 0, DRAGDROP_S_DROP},
    };
    for (const Case& c : cases) EXPECT_EQ(source->QueryContinueDrag(c.escape, c.keys), c.expected) << c.keys;
    // This answer tells OLE to show its standard cursors for the effect.
    EXPECT_EQ(source->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
    source->Release();
}

namespace {

// A tree whose drag loop is a scripted one: the drop target it is given
// sees the drag enter and the drop at a point, as the system would show it.
class ScriptedDragTree : public TagTree {
public:
    // Borrowed, without a reference of its own: the test that sets it must keep the target alive
    // until BeginDrag has returned. Null stands for a drop outside the program.
    IDropTarget* dropOn = nullptr;
    // In screen coordinates, as it is handed to the drop target unchanged.
    POINTL at{};
    DWORD allowed = 0;
    bool draggingDuringLoop = false;
    std::size_t draggedNodes = 0;
    bool loopFails = false;
    IDataObject* keptData = nullptr; // the loop's data, with a reference of the test's own

protected:
    // Stands in for the modal loop, so BeginDrag runs a whole drag without a mouse. The effect it
    // leaves is what the source acts on afterwards: MOVE lets it delete the dragged nodes, NONE
    // makes it keep them.
    void RunDragAndDrop(DWORD allowedEffects, IDataObject* dataObject, DWORD& effect) override {
        if (loopFails) {
            // The extra reference keeps the object alive past the exception, so the test can read
            // from its reference count whether the tree let go of it.
            dataObject->AddRef();
            keptData = dataObject;
            throw cl::Exception(u"drag loop failed");
        }
        allowed = allowedEffects;
        // The state and the dragged nodes have to be noted during the loop, because BeginDrag
        // clears both before it returns.
        draggingDuringLoop = TreeStates().Contains(tsOLEDragging);
        draggedNodes = DragSelection().size();
        if (dropOn == nullptr) {
            effect = DROPEFFECT_MOVE; // another program took the nodes over
            return;
        }
        // Both calls get the full allowed set. Shift is held throughout, which asks for a move,
        // while the left button is missing at the drop because it has just been released.
        effect = allowedEffects;
        dropOn->DragEnter(dataObject, MK_LBUTTON | MK_SHIFT, at, &effect);
        effect = allowedEffects;
        // A failed drop must not leave an effect behind that would make the source delete nodes
        // nobody took.
        if (dropOn->Drop(dataObject, MK_SHIFT, at, &effect) != S_OK) effect = DROPEFFECT_NONE;
    }
};

// Two trees on a form: the scripted source holds 1 2 3 with 1 and 2
// selected, the target holds 9 and accepts every drag over it.
struct SourceAndTarget {
    // Members are built in this order and destroyed in reverse, so OLE is ready before the form
    // and the trees exist and is closed only after they are gone.
    cl::OleInitializer ole;
    std::unique_ptr<cl::TForm> form{wintest::MakeShownForm(420, 220)};
    ScriptedDragTree source;
    TagTree target;

    SourceAndTarget() {
        // The trees stand side by side without overlapping: the source spans x 10 to 200, the
        // target 215 to 405, within the form's width of 420. A screen point over the target
        // therefore can't lie over the source.
        source.SetBounds(10, 10, 190, 190);
        source.SetParent(form.get());
        target.SetBounds(215, 10, 190, 190);
        target.SetParent(form.get());
        for (int tag : {1, 2, 3}) source.AddTagged(nullptr, tag);
        target.AddTagged(nullptr, 9);
        source.SetSelected(source.FindTag(1), true);
        source.SetSelected(source.FindTag(2), true);
        target.OnDragOver = [](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode, DWORD&,
                               bool& accept) { accept = true; };
    }
    // The trees are members of this struct, so they are taken off the form while form and trees
    // are all still alive.
    ~SourceAndTarget() {
        source.SetParent(nullptr);
        target.SetParent(nullptr);
    }
};

} // namespace

TEST(TransferDrop, DraggingNodesOntoAnotherTreeMovesThem) {
    SourceAndTarget scene;
    ScriptedDragTree& source = scene.source;
    TagTree& target = scene.target;
    target.OnDragDrop = [&](TBaseVTree&, TBaseVTree*, IDataObject* data, const TFormatArray&, cl::TShiftState,
                            cl::TPoint, DWORD& effect,
                            TDropMode) { target.ProcessDrop(data, target.DropTargetNode(), effect, amInsertAfter); };
    IDropTarget* drop = DropTargetOf(target);
    source.dropOn = drop;
    source.at = ScreenPoint(target, 20, 5);

    // BeginDrag(true) starts at once instead of waiting for the mouse to move, and returns only
    // after the scripted loop has finished. Everything checked below is the state after the
    // complete drag.
    source.BeginDrag(true);
    EXPECT_EQ(source.allowed, DWORD(DROPEFFECT_COPY | DROPEFFECT_MOVE));
    EXPECT_TRUE(source.draggingDuringLoop);
    EXPECT_EQ(source.draggedNodes, 2u);
    // Rows 1 and 2 arrive after 9 in their old order and have left the source, where only the
    // unselected 3 remains.
    EXPECT_EQ(target.ChildTags(), (Tags{9, 1, 2}));
    EXPECT_EQ(source.ChildTags(), (Tags{3}));
    EXPECT_FALSE(source.TreeStates().Contains(tsOLEDragging));
    EXPECT_TRUE(source.DragSelection().empty());
    // Released last, since the scripted loop used the pointer without a reference of its own.
    drop->Release();
}

TEST(TransferDrop, ADragLoopThatFailsLeavesTheDraggingStateAndLetsTheDataGo) {
    cl::OleInitializer ole;
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(220, 220));
    ScriptedDragTree source;
    source.SetBounds(10, 10, 190, 190);
    source.SetParent(form.get());
    for (int tag : {1, 2}) source.AddTagged(nullptr, tag);
    source.SetSelected(source.FindTag(1), true);
    source.loopFails = true;

    // The exception is not swallowed: it reaches the caller of BeginDrag, and the clean-up has to
    // happen on that path too.
    EXPECT_THROW(source.BeginDrag(true), cl::Exception);
    EXPECT_FALSE(source.TreeStates().Contains(tsOLEDragging));
    EXPECT_TRUE(source.DragSelection().empty());
    EXPECT_EQ(source.ChildTags(), (Tags{1, 2}));
    ASSERT_NE(source.keptData, nullptr);
    // Release returns the references that remain. Zero means the test's own was the last, so the
    // tree dropped its reference although the loop ended by an exception.
    EXPECT_EQ(source.keptData->Release(), 0u) << "the tree still holds the data object";
    source.SetParent(nullptr);
}

TEST(TransferDrop, NodesMovedOutToAnotherProgramLeaveTheTree) {
    // Serves only for its form; the tree being dragged from is the scripted one below.
    TwoTrees t;
    ScriptedDragTree source;
    source.SetParent(t.form.get());
    for (int tag : {1, 2}) source.AddTagged(nullptr, tag);
    source.SetSelected(source.FindTag(2), true);
    // No drop target is set, so the loop answers MOVE as another program would, and the source
    // deletes the dragged row 2 by itself.
    source.BeginDrag(true);
    EXPECT_EQ(source.ChildTags(), (Tags{1}));

    // Without the option the source keeps them.
    source.TreeOptions().SetAutoOptions(source.TreeOptions().AutoOptions() - TVTAutoOptions{toAutoDeleteMovedNodes});
    source.SetSelected(source.FindTag(1), true);
    source.BeginDrag(true);
    EXPECT_EQ(source.ChildTags(), (Tags{1}));
    source.SetParent(nullptr);
}

namespace {

// The centre of a row's label, on the screen.
POINTL RowPoint(TagTree& tree, PVNode node) {
    // The rectangle is that of the label alone. The point lies 4 pixels in from its left edge and
    // halfway down: a label from y 18 to 36 gives y 27. Being on the label, it makes the node
    // itself the target and not a place above or below it.
    const cl::TRect r = tree.GetDisplayRect(node, NoColumn, true);
    return ScreenPoint(tree, r.Left + 4, (r.Top + r.Bottom) / 2);
}

// A drop handler that does the move itself, leaving the drag's effect at
// MOVE: the source then deletes what the handler left where it was.
using DropAction = std::function<void(TagTree& target, TagTree& source)>;

// One way of moving the nodes by hand, with the top-level tags both trees must show afterwards.
struct HandlerMoveCase {
    const char* name;
    DropAction action;
    Tags sourceAfter;
    Tags targetAfter;
};

} // namespace

TEST(TransferDrop, AShiftDragWhoseDropHandlerMovesTheNodesItselfLeavesBothTreesWhole) {
    treetest::FreedNodeScrub scrub;
    const auto moveEach = [&](TagTree& target, TagTree& source) {
        // The selection is asked for once, before the first move, so the loop doesn't depend on
        // the selection shrinking as nodes leave. Each node goes straight after 9, which reverses
        // them: first 9 1, then 9 2 1.
        for (PVNode node : source.GetSortedSelection(true))
            source.MoveTo(node, target.DropTargetNode(), amInsertAfter, false);
        // Runs while the drag is still under way, after the nodes have left the source and before
        // BeginDrag does its own deleting.
        scrub.Scrub(source);
    };
    const auto copyThenDelete = [&](TagTree& target, TagTree& source) {
        for (PVNode node : source.GetSortedSelection(true))
            source.CopyTo(node, target.DropTargetNode(), amInsertAfter, false);
        // Deleting waits until all the copies are made, because the selected nodes are what is
        // being copied. By the time the source looks for nodes to delete, its selection is already
        // empty.
        source.DeleteSelectedNodes();
        scrub.Scrub(source);
    };
    const HandlerMoveCase cases[] = {
        {"MoveTo into the target", moveEach, {3}, {9, 2, 1}},
        {"CopyTo and DeleteSelectedNodes", copyThenDelete, {3}, {9, 2, 1}},
    };
    for (const HandlerMoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SourceAndTarget scene;
        ScriptedDragTree& source = scene.source;
        TagTree& target = scene.target;
        target.OnDragDrop = [&](TBaseVTree&, TBaseVTree*, IDataObject*, const TFormatArray&, cl::TShiftState shift,
                                cl::TPoint, DWORD& effect, TDropMode) {
            // The loop's MK_SHIFT arrives as ssShift, and Shift turns the allowed COPY and MOVE
            // into a proposed MOVE. The handler doesn't touch the effect, so MOVE is also what the
            // source gets back.
            EXPECT_TRUE(shift.Contains(cl::ssShift));
            EXPECT_EQ(effect, DWORD(DROPEFFECT_MOVE));
            c.action(target, source);
        };
        IDropTarget* drop = DropTargetOf(target);
        source.dropOn = drop;
        source.at = RowPoint(target, target.FindTag(9));

        source.BeginDrag(true);
        EXPECT_EQ(source.ChildTags(), c.sourceAfter);
        EXPECT_EQ(target.ChildTags(), c.targetAfter);
        // The right tags alone don't prove the trees whole: nodes went missing in the middle of
        // the drag, so the structure of both is checked as well.
        EXPECT_TRUE(TreeInvariantsHold(source));
        EXPECT_TRUE(TreeInvariantsHold(target));
        EXPECT_EQ(source.SelectedCount(), 0);
        EXPECT_TRUE(source.DragSelection().empty());
        drop->Release();
    }
}

TEST(TransferDrop, AShiftDragReorderedByTheTreesOwnDropHandlerKeepsTheRow) {
    // Rows 1 2 3 4, row 1 dragged after row 3 by the usual reordering
    // handler: the row is where the handler put it, not deleted.
    treetest::FreedNodeScrub scrub;
    cl::OleInitializer ole;
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(220, 220));
    // A single tree is source and target here, so the MOVE effect comes back to the very tree that
    // now holds the row at its new place.
    ScriptedDragTree tree;
    tree.SetBounds(10, 10, 190, 190);
    tree.SetParent(form.get());
    for (int tag : {1, 2, 3, 4}) tree.AddTagged(nullptr, tag);
    tree.SetSelected(tree.FindTag(1), true);
    tree.OnDragOver = [](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode, DWORD&,
                         bool& accept) { accept = true; };
    tree.OnDragDrop = [&](TBaseVTree& sender, TBaseVTree*, IDataObject*, const TFormatArray&, cl::TShiftState,
                          cl::TPoint, DWORD& effect, TDropMode) {
        EXPECT_EQ(effect, DWORD(DROPEFFECT_MOVE));
        // Row 1 goes after the drop target 3, giving 2 3 1 4. It stays a node of this tree, so
        // unlike a move to another tree nothing takes it out of reach of the source's deleting.
        for (PVNode node : sender.GetSortedSelection(true))
            sender.MoveTo(node, sender.DropTargetNode(), amInsertAfter, false);
        scrub.Scrub(sender);
    };
    IDropTarget* drop = DropTargetOf(tree);
    tree.dropOn = drop;
    tree.at = RowPoint(tree, tree.FindTag(3));

    tree.BeginDrag(true);
    EXPECT_EQ(tree.ChildTags(), (Tags{2, 3, 1, 4}));
    EXPECT_TRUE(TreeInvariantsHold(tree));
    drop->Release();
    tree.SetParent(nullptr);
}

// These drags come as CM_DRAG messages instead of COM calls and carry no data object, but must end
// in the same OnDragOver and OnDragDrop handlers.
TEST(TransferDrop, TheClassLibrarysDragsReachTheSameEvents) {
    TwoTrees t;
    for (int tag : {7, 8}) t.right->AddTagged(nullptr, tag);
    std::vector<cl::TDragState> states;
    t.right->OnDragOver = [&](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState state, cl::TPoint, TDropMode,
                              DWORD&, bool& accept) {
        states.push_back(state);
        accept = true;
    };
    PVNode droppedOn = nullptr;
    DWORD droppedEffect = 0;
    bool withoutData = false;
    t.right->OnDragDrop = [&](TBaseVTree& sender, TBaseVTree*, IDataObject* data, const TFormatArray& formats,
                              cl::TShiftState, cl::TPoint, DWORD& effect, TDropMode) {
        // Noted inside the handler, because the target node is cleared once the drop is done.
        droppedOn = sender.DropTargetNode();
        droppedEffect = effect;
        // Handlers shared by both kinds of drag must be ready for a null data object and an empty
        // format list.
        withoutData = data == nullptr && formats.empty();
    };
    // Four pixels below the first row's bottom edge is inside the second row, so the target is
    // node 8.
    const cl::TPoint onSecond =
        t.right->ClientToScreen(cl::TPoint{20, static_cast<int>(t.right->DefaultNodeHeight()) + 4});
    cl::TDragRec rec;
    rec.Pos = onSecond;
    // The record is passed by address, which works because Perform handles the message before it
    // returns.
    const auto send = [&](cl::TDragMessage message) {
        return t.right->Perform(cl::CM_DRAG, static_cast<WPARAM>(message), reinterpret_cast<LPARAM>(&rec));
    };
    EXPECT_NE(send(cl::dmDragEnter), 0);
    EXPECT_TRUE(t.right->TreeStates().Contains(tsLibDragging));
    // The message's result is the chosen effect itself, here a copy.
    EXPECT_EQ(send(cl::dmDragMove), LRESULT(DROPEFFECT_COPY));
    EXPECT_EQ(t.right->DropTargetNode(), t.right->FindTag(8));
    send(cl::dmDragDrop);
    EXPECT_EQ(droppedOn, t.right->FindTag(8));
    EXPECT_EQ(droppedEffect, DWORD(DROPEFFECT_COPY));
    EXPECT_TRUE(withoutData);
    EXPECT_EQ(t.right->DropTargetNode(), nullptr);
    // The leave is sent even after the drop, and the dragging state must be gone after it.
    send(cl::dmDragLeave);
    EXPECT_FALSE(t.right->TreeStates().Contains(tsLibDragging));
    // Unlike Drop on the COM interface, the drop message adds no move of its own: the single move
    // is the one sent above.
    EXPECT_EQ(states, (std::vector<cl::TDragState>{cl::dsDragEnter, cl::dsDragMove, cl::dsDragLeave}));
}

TEST(DragImagePicture, OnlyTheSelectedRowsShowTheRestIsTheColourKey) {
    TwoTrees t;
    TagTree& tree = *t.left;
    // Full-row selection makes the selected row fill the picture's width, so the pixel at x 50 is
    // drawn even if the label is shorter.
    tree.TreeOptions().SetSelectionOptions(tree.TreeOptions().SelectionOptions() +
                                           TVTSelectionOptions{toFullRowSelect});
    for (int tag : {1, 2, 3}) tree.AddTagged(nullptr, tag);
    tree.SetSelected(tree.FindTag(2), true);
    const int rowHeight = static_cast<int>(tree.DefaultNodeHeight());
    // The picture is made exactly three rows high and its hot spot set in the middle of row 2, so
    // rows 1 to 3 fill it from top to bottom. With rows of 18 pixels that is a height of 54 and a
    // hot spot at y 27.
    tree.SetDragWidth(100);
    tree.SetDragHeight(3 * rowHeight);
    tree.PrepareDragImage({50, 3 * rowHeight / 2}, nullptr);
    HBITMAP picture = tree.DragImage().PreparedImage();
    ASSERT_NE(picture, nullptr);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(100 * 3 * rowHeight));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 100;
    // A negative height asks for the rows from the top down, so y * 100 + x finds a pixel counted
    // from the upper left corner. At 32 bits a pixel the rows need no padding.
    info.bmiHeader.biHeight = -3 * rowHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, picture, 0, static_cast<UINT>(3 * rowHeight), pixels.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    std::vector<std::uint32_t> rgb;
    // The screenshot takes the colour without the alpha byte; the alpha is judged separately
    // below, from the untouched pixels.
    for (std::uint32_t pixel : pixels) rgb.push_back(pixel & 0xFFFFFF);
    EXPECT_TRUE(testing_support::ScreenCapture::FromPixels(100, 3 * rowHeight, rgb)
                    .SavePng(testing_support::ScreenshotPath("treeview/drag-image-selected-row.png")));
    // The top byte of each pixel is its alpha. With 18-pixel rows the three checks read y 27, 9
    // and 45, the middle of each row, at indexes 2750, 950 and 4550.
    const auto alpha = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 100 + x)] >> 24; };
    // The selected middle row is drawn; the rows above and below keep the
    // tree's colour, the key, and never show.
    EXPECT_GT(alpha(50, 3 * rowHeight / 2), 200u);
    EXPECT_EQ(0u, alpha(50, rowHeight / 2));
    EXPECT_EQ(0u, alpha(50, 5 * rowHeight / 2));
    tree.DragImage().EndDrag();
}
