// The window tree's mouse messages: the buttons, and what a press, a release
// and a double click do to focus, selection, expansion, check boxes, pending
// edits and node heights.
#include "classlib/core/Exception.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/ole/DragManager.h"
#include "classlib/gui/window/Messages.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/mouse/TVTDragImage.h"
#include "treeview/mouse/TVTPanningIndicator.h"
#include "treeview/tree/TVTNodeWatch.h"
#include "treeview/tree/TVTWindowTree.h"

#include <algorithm>
#include <cstdlib>

namespace tv {

namespace {

// Shift, Ctrl and Alt of a mouse message.
cl::TShiftState ModifierKeys(const cl::TMessage& message) {
    // The button held down also sets bits in WParam. Intersecting with the three keys drops them,
    // so that an empty result means no modifier is pressed.
    return cl::KeysToShiftState(message.WParam) * cl::TShiftState{cl::ssShift, cl::ssAlt, cl::ssCtrl};
}

} // namespace

// Both deleters are defined here, where the headers of the two classes are included: delete needs
// the complete type to run the destructor.
void TVTWindowTree::MouseOwnedDeleter::operator()(TVTDragImage* image) const noexcept {
    delete image;
}

void TVTWindowTree::MouseOwnedDeleter::operator()(TVTPanningIndicator* indicator) const noexcept {
    delete indicator;
}

// Creates the drag image at first use, even from a const tree, and returns the same object
// afterwards. Fading is switched on and the transparency raised from the class's default of 128 to
// 200.
TVTDragImage& TVTWindowTree::DragImage() const {
    if (!dragImage_) {
        dragImage_.reset(new TVTDragImage(const_cast<TVTWindowTree&>(*this)));
        dragImage_->SetFade(true);
        dragImage_->SetTransparency(200);
    }
    return *dragImage_;
}

// Returns true when the message is dealt with and false when the caller should carry on with it.
// Leaving with the mouse is acted upon and still reported as false.
bool TVTWindowTree::MouseMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
        HandleLeftButtonDown(message);
        return true;
    case WM_LBUTTONUP:
        HandleLeftButtonUp(message);
        return true;
    case WM_LBUTTONDBLCLK:
        HandleLeftDblClick(message);
        return true;
    case WM_MBUTTONDOWN:
        HandleMiddleButtonDown(message);
        return true;
    case WM_MBUTTONUP:
        HandleMiddleButtonUp(message);
        return true;
    case WM_MBUTTONDBLCLK:
        HandleMiddleDblClick(message);
        return true;
    case WM_RBUTTONDOWN:
        HandleRightButtonDown(message);
        return true;
    case WM_RBUTTONUP:
        HandleRightButtonUp(message);
        return true;
    case WM_RBUTTONDBLCLK:
        HandleRightDblClick(message);
        return true;
    case WM_SETCURSOR:
        return HandleSetCursor(message);
    case cl::CM_MOUSELEAVE:
        HandleMouseLeave();
        return false;
    case cl::CM_MOUSEWHEEL:
        HandleMouseWheel(message);
        return true;
    case WM_TIMER:
        // Other timers also arrive as WM_TIMER; only the scroll timer is handled here.
        if (static_cast<int>(message.WParam) != ScrollTimer) return false;
        HandleScrollTimer();
        message.Result = 0;
        return true;
    default:
        return false;
    }
}

// Uses the position stored in the message, not where the mouse is now. The handlers that call it
// after the base class has run get a hit that reflects what the events there did to the rows.
THitInfo TVTWindowTree::HitTestMessage(const cl::TMessage& message) {
    const cl::TPoint p = cl::PointFromLParam(message.LParam);
    THitInfo hitInfo;
    GetHitTestInfoAt(p.X, p.Y, true, hitInfo);
    return hitInfo;
}

// Either flag is enough: after a middle click without movement HandleMiddleButtonUp removes
// tsWheelPanning, and panning goes on with tsWheelScrolling alone.
bool TVTWindowTree::Panning() const {
    return TreeStates().Intersects({tsWheelPanning, tsWheelScrolling});
}

bool TVTWindowTree::MouseSelecting() const {
    return TreeStates().Intersects({tsDrawSelPending, tsDrawSelecting});
}

// --- the button messages

void TVTWindowTree::HandleLeftButtonDown(cl::TMessage& message) {
    // The flag must be set before ProcessMouseDown, which starts a drag only while one of the
    // button flags is still there.
    DoStateChange({tsLeftButtonDown});
    TBaseVTree::WndProc(message);
    THitInfo hitInfo = HitTestMessage(message);
    ProcessMouseDown(message, hitInfo);
}

void TVTWindowTree::HandleLeftButtonUp(cl::TMessage& message) {
    // Clearing the tracking flags first ends a height drag. Unlike on a press, the base class
    // comes last here, after the tree has settled its own selection and check state.
    DoStateChange({}, {tsNodeHeightTracking, tsNodeHeightTrackPending, tsLeftButtonDown});
    THitInfo hitInfo = HitTestMessage(message);
    ProcessMouseUp(message, hitInfo);
    TBaseVTree::WndProc(message);
}

void TVTWindowTree::HandleLeftDblClick(cl::TMessage& message) {
    // OnDblClick and the double click's own events may free the tree, or
    // hide or disable it: then the double click acts no further.
    const cl::Survival alive{this};
    // Only a tree that was showing and no longer is counts as hidden; one that was not showing to
    // begin with still gets its double click.
    const bool wasShowing = Showing();
    DoStateChange({tsLeftDblClick});
    TBaseVTree::WndProc(message);
    if (!alive) return;
    if (Enabled() && (Showing() || !wasShowing)) {
        THitInfo hitInfo = HitTestMessage(message);
        ProcessMouseDblClick(message, hitInfo);
        if (!alive) return;
    }
    DoStateChange({}, {tsLeftDblClick});
}

void TVTWindowTree::HandleMiddleButtonDown(cl::TMessage& message) {
    DoStateChange({tsMiddleButtonDown});
    // While the header has any state set, the press goes no further. The button flag is already
    // recorded then, and HandleMiddleButtonUp clears it before making the same test.
    if (!Header().States().Empty()) return;
    TBaseVTree::WndProc(message);
    // Panning needs something to scroll in at least one direction: a client area of 300 by 200
    // over a range of 300 by 900 qualifies by its height.
    const bool exceeds = ClientWidth() < static_cast<int>(RangeX()) || ClientHeight() < static_cast<int>(RangeY());
    if (TreeOptions().MiscOptions().Contains(toWheelPanning) && !Panning() && exceeds) {
        // MouseMove measures the distance moved from this point to tell a click from a drag.
        lastClickPos_ = cl::PointFromLParam(message.LParam);
        BeginWheelPanning(lastClickPos_);
        return;
    }
    // Must come before ProcessMouseDown, which spends a press during panning on ending it and does
    // nothing else.
    EndWheelPanning();
    if (TreeOptions().SelectionOptions().Contains(toMiddleClickSelect)) {
        THitInfo hitInfo = HitTestMessage(message);
        ProcessMouseDown(message, hitInfo);
    }
}

void TVTWindowTree::HandleMiddleButtonUp(cl::TMessage& message) {
    DoStateChange({}, {tsMiddleButtonDown});
    // MouseMove removes tsWheelScrolling once the mouse has passed the threshold, so a release
    // after a real movement ends the panning.
    if (Panning()) {
        // Released without moving: panning goes on until the next click.
        if (TreeStates().Contains(tsWheelScrolling))
            DoStateChange({}, {tsWheelPanning});
        else
            EndWheelPanning();
        return;
    }
    if (!Header().States().Empty()) return;
    TBaseVTree::WndProc(message);
    if (TreeOptions().SelectionOptions().Contains(toMiddleClickSelect)) {
        THitInfo hitInfo = HitTestMessage(message);
        ProcessMouseUp(message, hitInfo);
    }
}

void TVTWindowTree::HandleMiddleDblClick(cl::TMessage& message) {
    DoStateChange({tsMiddleDblClick});
    TBaseVTree::WndProc(message);
    if (TreeOptions().SelectionOptions().Contains(toMiddleClickSelect)) {
        THitInfo hitInfo = HitTestMessage(message);
        ProcessMouseDblClick(message, hitInfo);
    }
    DoStateChange({}, {tsMiddleDblClick});
}

void TVTWindowTree::HandleRightButtonDown(cl::TMessage& message) {
    DoStateChange({tsRightButtonDown});
    if (!Header().States().Empty()) return;
    TBaseVTree::WndProc(message);
    if (TreeOptions().SelectionOptions().Contains(toRightClickSelect)) {
        THitInfo hitInfo = HitTestMessage(message);
        ProcessMouseDown(message, hitInfo);
    }
}

void TVTWindowTree::HandleRightButtonUp(cl::TMessage& message) {
    DoStateChange({}, {tsRightButtonDown, tsPopupMenuShown});
    if (!Header().States().Empty()) return;
    if (cl::Application) cl::Application->CancelHint();
    // With a popup menu assigned, a rubber band in progress is dropped before the base class
    // brings the menu up, and the repaint removes its traces.
    if (MouseSelecting() && PopupMenu() != nullptr) {
        DoStateChange({}, {tsDrawSelPending, tsDrawSelecting});
        Invalidate();
    }
    // The class library lets the platform see the release, which asks for
    // the context menu.
    TBaseVTree::WndProc(message);
    THitInfo hitInfo = HitTestMessage(message);
    if (TreeOptions().SelectionOptions().Contains(toRightClickSelect)) ProcessMouseUp(message, hitInfo);
    // An assigned PopupMenu is left to the base class call above; only without one does the tree
    // look for a menu for the node and column hit.
    if (PopupMenu() == nullptr)
        ShowNodePopupMenu(hitInfo.HitNode, hitInfo.HitColumn, cl::PointFromLParam(message.LParam));
}

void TVTWindowTree::HandleRightDblClick(cl::TMessage& message) {
    DoStateChange({tsRightDblClick});
    TBaseVTree::WndProc(message);
    if (TreeOptions().SelectionOptions().Contains(toRightClickSelect)) {
        THitInfo hitInfo = HitTestMessage(message);
        ProcessMouseDblClick(message, hitInfo);
    }
    DoStateChange({}, {tsRightDblClick});
}

// --- button down

bool TVTWindowTree::PressCheckBox(const THitInfo& hitInfo) {
    // A press only makes the box look pressed and remembers the state to come; ProcessMouseUp
    // applies it or takes it back. The result is false when there is no node, it is disabled,
    // another check is pending or DoChecking refuses.
    PVNode node = hitInfo.HitNode;
    if (node == nullptr || TreeStates().Intersects({tsKeyCheckPending, tsMouseCheckPending}) ||
        node->States.Contains(vsDisabled))
        return false;
    // The next state is worked out from the unpressed state and offered to DoChecking before
    // anything is changed, so a refusal leaves the node untouched.
    TCheckState newState = NextCheckState(node->CheckType, node->CheckState);
    if (!DoChecking(node, newState)) return false;
    DoStateChange({tsMouseCheckPending});
    CheckNodeReference() = node;
    pendingCheckState_ = newState;
    node->CheckState = PressedTwin(node->CheckState);
    RepaintRow(node);
    return true;
}

// The upper splitter of a row is the lower edge of the row above: dragging the line between rows 4
// and 5 resizes row 4, whichever of the two was hit. The result may be null when no row precedes.
PVNode TVTWindowTree::HeightTrackNodeOf(const THitInfo& hitInfo) {
    if (hitInfo.HitPositions.Contains(hiUpperSplitter)) return GetPreviousVisible(hitInfo.HitNode);
    return hitInfo.HitNode;
}

// Settles what is still open (panning, a pending or running edit), then gathers the facts of the
// hit. Height tracking, expand button and check box each end the click; what remains goes through
// selection, rubber band, focus and drag, in that order. hitInfo may be replaced on the way.
void TVTWindowTree::ProcessMouseDown(cl::TMessage& message, THitInfo& hitInfo) {
    if (Panning()) {
        EndWheelPanning();
        return;
    }
    if (TreeStates().Contains(tsEditPending)) {
        StopTreeTimer(EditTimer);
        DoStateChange({}, {tsEditPending});
    }
    // An edit that refuses to end swallows the click.
    if (TreeStates().Contains(tsEditing) && !EndEditNode()) return;
    // Taking the focus can run handlers that change the rows, so the hit is tested again. This has
    // to precede the watch below, which is set on the node hit.
    if (!Focused() && CanFocus()) {
        SetFocus();
        hitInfo = HitTestMessage(message);
    }
    const cl::TPoint p = cl::PointFromLParam(message.LParam);
    // The click's handlers (drag allowed, state, change, focus) may delete
    // the clicked row, rebuild the tree or free it: the click then ends.
    const TVTNodeWatch clicked(*this, {hitInfo.HitNode});
    // A press on empty space has no node to lose, so only the tree's own life counts there.
    const auto clickedGone = [&] {
        return !clicked.TreeAlive() || (hitInfo.HitNode != nullptr && !clicked.Alive(hitInfo.HitNode));
    };
    TVTreeColumns& columns = Header().Columns();
    // ProcessMouseUp and ProcessMouseDblClick compare this column with theirs before they raise
    // the column events.
    columns.SetClickIndex(hitInfo.HitColumn);

    const TVTSelectionOptions selection = TreeOptions().SelectionOptions();
    const TVTMiscOptions misc = TreeOptions().MiscOptions();
    const THitPositions& hit = hitInfo.HitPositions;

    bool columnChange = false;
    TColumnIndex newColumn = FocusedColumn();
    if (hit.Contains(hiOnItemLabel) || selection.Contains(toFullRowSelect) || misc.Contains(toGridExtensions)) {
        columnChange = hitInfo.HitColumn != FocusedColumn();
        // Without toExtendedFocus the focus goes to the main column, whichever column was hit. If
        // the header does not allow the column, the focused one is kept and no change is noted.
        newColumn = selection.Contains(toExtendedFocus) ? hitInfo.HitColumn : Header().MainColumn();
        if (columnChange && !Header().AllowFocus(newColumn)) {
            columnChange = false;
            newColumn = FocusedColumn();
        }
    }
    const bool newNode = hitInfo.HitNode != FocusedNode();
    cl::TShiftState shiftState = ModifierKeys(message);
    const bool altPressed = shiftState.Contains(cl::ssAlt);
    // Alt is taken out and tracked by altPressed alone, so shiftEmpty means neither Shift nor
    // Ctrl.
    shiftState.Exclude(cl::ssAlt);
    const bool shiftEmpty = shiftState.Empty();
    const bool multiSelect = selection.Contains(toMultiSelect);
    // Alt or toSimpleDrawSelection turns off label hits, so that a press on the text can start a
    // rubber band.
    const bool isLabelHit = !altPressed && !selection.Contains(toSimpleDrawSelection) &&
                            (hit.Contains(hiOnItemLabel) || hit.Contains(hiOnNormalIcon));
    // A cell hit is a press on a row beside its label, button and check box, and counts only with
    // full row selection or in a column under grid extensions. It never overlaps a label hit.
    const bool isCellHit =
        !altPressed && !isLabelHit && hitInfo.HitNode != nullptr && !hit.Contains(hiOnItemButton) &&
        !hit.Contains(hiOnItemCheckbox) &&
        (selection.Contains(toFullRowSelect) || (misc.Contains(toGridExtensions) && hitInfo.HitColumn >= 0));
    const bool isAnyHit = isLabelHit || isCellHit;
    // isAnyHit is tested first so that a missing node is not read.
    const bool nodeSelected = isAnyHit && hitInfo.HitNode->States.Contains(vsSelected);
    const bool fullRowDrag = misc.Contains(toFullRowDrag);
    // Rows are resized with the left button only, and only on a splitter within a fixed column.
    const bool isHeightTracking =
        message.Msg == WM_LBUTTONDOWN && misc.Contains(toNodeHeightResize) && hit.Contains(hiOnItem) &&
        (hit.Contains(hiUpperSplitter) || hit.Contains(hiLowerSplitter)) && columns.IsValidColumn(hitInfo.HitColumn) &&
        columns[hitInfo.HitColumn].Options().Contains(coFixed);

    // The tree drags only on request (its drag mode is manual).
    bool canDrag = Dragging() && (!isCellHit || fullRowDrag);
    // A press on a cell may drag only with toFullRowDrag. DoDragAllowed is still asked in that
    // case, as it stands first in the condition.
    if (hitInfo.HitNode != nullptr && !canDrag)
        canDrag = DoDragAllowed(hitInfo.HitNode, newColumn) && (!isCellHit || fullRowDrag);
    if (clickedGone()) return;

    if (isHeightTracking) {
        heightTrackNode_ = HeightTrackNodeOf(hitInfo);
        // Without a row above, or with only the root there, the press carries on as an ordinary
        // click.
        if (heightTrackNode_ != nullptr && heightTrackNode_ != RootNode()) {
            heightTrackColumn_ = hitInfo.HitColumn;
            // The top of the row is the reference for its new height, which TrackNodeHeight takes
            // as the mouse's y minus this one.
            heightTrackPoint_ = GetDisplayRect(heightTrackNode_, heightTrackColumn_, false).TopLeft();
            DoStateChange({tsNodeHeightTrackPending});
            return;
        }
    }
    if (hit.Contains(hiOnItemButton) && hitInfo.HitNode->States.Contains(vsHasChildren)) {
        ToggleNode(hitInfo.HitNode);
        return;
    }
    if (hit.Contains(hiOnItemCheckbox)) {
        PressCheckBox(hitInfo);
        return;
    }
    // A press on empty space takes the level of the last visible node. With Shift or Ctrl and
    // something already selected, the earlier level stays in force.
    if ((RootNode()->ChildCount > 0 && shiftEmpty) || SelectedCount() == 0) {
        PVNode levelNode = hitInfo.HitNode != nullptr ? hitInfo.HitNode : GetLastVisible();
        if (levelNode != nullptr) SetLastSelectionLevel(static_cast<std::int32_t>(GetNodeLevel(levelNode)));
    }
    // Pressing a selected row may be the start of dragging the whole selection, so clearing waits
    // for the button to come up. With three rows selected, a plain click on the focused one leaves
    // just that one, but only at the release.
    if (multiSelect && shiftEmpty && isAnyHit && canDrag && nodeSelected && !SelectionLocked())
        DoStateChange({tsClearPending});

    // A right press that will open a node menu is treated like a possible drag: it keeps a
    // selection that includes the clicked row.
    const bool autoDrag = canDrag || (TreeStates().Contains(tsRightButtonDown) &&
                                      NodeHasPopupMenu(hitInfo.HitNode, hitInfo.HitColumn, p));
    // Clears at once in two cases: an unmodified press beside the rows under multiple selection,
    // or a hit on a row that is unselected or cannot be dragged. Neither can hold when
    // tsClearPending was set just above, as that needs a selected, draggable hit.
    if (!SelectionLocked() && ((!(isAnyHit || fullRowDrag) && multiSelect && shiftEmpty) ||
                               (isAnyHit && (!nodeSelected || !autoDrag) && (shiftEmpty || !multiSelect)))) {
        cl::Assert(!TreeStates().Contains(tsClearPending), u"Pending and direct clearance are mutual exclusive!");
        ClearSelectionOnClick(hitInfo, nodeSelected, altPressed);
        if (clickedGone()) return;
    }
    // Clicking a cell that is already selected and focused only marks an edit as pending;
    // ProcessMouseUp decides whether to start the timer.
    if (Focused() && (hit.Contains(hiOnItemLabel) || (misc.Contains(toGridExtensions) && hit.Contains(hiOnItem))) &&
        nodeSelected && !columnChange && shiftEmpty)
        DoStateChange({tsEditPending});

    if (!selection.Contains(toDisableDrawSelection) && !isLabelHit && !fullRowDrag && multiSelect) {
        StartRubberBand(p, shiftState);
        // A press on a cell also moves the focus, so it goes on; one on empty space is finished
        // with the rubber band.
        if (!isCellHit || clickedGone()) return;
    }
    lastClickPos_ = p;
    if (isLabelHit || isCellHit) {
        // A refused focus change skips both focus and selection, yet a drag may still begin below.
        const bool allowed = DoFocusChanging(FocusedNode(), hitInfo.HitNode, FocusedColumn(), newColumn);
        if (clickedGone()) return;
        if (allowed &&
            !ChangeFocusOnClick(clicked, hitInfo, newColumn, columnChange, newNode, shiftState, nodeSelected, canDrag))
            return;
    }
    // A handler above may have run a message loop in which the button came up. Its flag is gone
    // then, and no drag starts.
    if (canDrag && isAnyHit && TreeStates().Intersects({tsLeftButtonDown, tsMiddleButtonDown, tsRightButtonDown}))
        BeginDrag(false, -1);
}

// When the clicked node is kept, the selection is emptied and the node put back. The repaint and
// the change event follow only if several nodes were selected: going from three to one is a
// change, keeping the single one is not.
void TVTWindowTree::ClearSelectionOnClick(const THitInfo& hitInfo, bool nodeSelected, bool altPressed) {
    if (nodeSelected || (altPressed && hitInfo.HitNode != nullptr && hitInfo.HitColumn == Header().MainColumn())) {
        const bool manySelected = SelectedCount() > 1;
        DropSelection();
        ReselectClickedNode(hitInfo.HitNode);
        if (manySelected) {
            Invalidate();
            NotifyChange(nullptr);
        }
    } else {
        ClearSelection();
    }
}

// The node a click keeps selected, or a drag starts on, goes into the
// selection whatever the selection constraints say: the anchor they measure
// against may be a node an earlier click could not select (a refused
// Ctrl+click under another parent), and a click never leaves nothing
// selected.
void TVTWindowTree::ReselectClickedNode(PVNode node) {
    TNodeArray single{node};
    AddNodesToSelection(single, 1, true);
}

bool TVTWindowTree::ChangeFocusOnClick(const TVTNodeWatch& clicked, const THitInfo& hitInfo, TColumnIndex newColumn,
                                       bool columnChange, bool newNode, cl::TShiftState shiftState, bool nodeSelected,
                                       bool canDrag) {
    if (columnChange) {
        // The old column has to be invalidated before StoreFocusedColumn replaces it.
        InvalidateColumn(FocusedColumn());
        InvalidateColumn(newColumn);
        StoreFocusedColumn(newColumn);
    }
    PVNode hit = hitInfo.HitNode;
    // Read before the focus moves, because ProcessClickSelection needs the node that had it until
    // now.
    PVNode previouslyFocused = FocusedNode();
    if (newNode) ChangeFocusedNode(hit, false);
    // Moving the focus and changing the selection can run handlers, so the node is checked after
    // each; false tells ProcessMouseDown to stop.
    if (!clicked.Alive(hit)) return false;
    // Without multiple selection the modifiers do not extend anything and the node is simply
    // selected. The range anchor moves only on an unmodified click, so that later Shift clicks
    // measure from it.
    if (!TreeOptions().SelectionOptions().Contains(toMultiSelect) || shiftState.Empty()) {
        if (shiftState.Empty()) SetRangeAnchor(hit);
        if (!nodeSelected) AddNodeToSelection(hit);
    } else {
        ProcessClickSelection(previouslyFocused, hit, shiftState, canDrag);
    }
    if (!clicked.Alive(hit)) return false;
    if (newNode || columnChange) {
        ScrollIntoView(FocusedNode(), TreeOptions().SelectionOptions().Contains(toCenterScrollIntoView),
                       !TreeOptions().AutoOptions().Contains(toDisableAutoscrollOnFocus));
        DoFocusChange(FocusedNode(), FocusedColumn());
    }
    return clicked.Alive(hit);
}

// --- button up

void TVTWindowTree::ProcessMouseUp(cl::TMessage& message, THitInfo& hitInfo) {
    // The capture is released only when this tree holds it; another window's capture is left
    // alone.
    if (::GetCapture() == Handle()) ::ReleaseCapture();
    // While the class library's drag of this tree is armed its button-up
    // belongs to the drag. A drag that never started (cancelled, or the
    // button came up before the threshold) sends no end message: its pending
    // state must not swallow the clicks after it.
    if (TreeStates().Contains(tsLibDragPending)) {
        if (cl::DragManager::Dragging(this)) return;
        DoStateChange({}, {tsLibDragPending});
    }
    EndRubberBandOnButtonUp();
    if (TreeStates().Contains(tsClearPending)) {
        PVNode focused = FocusedNode();
        // Has to be read before ClearSelection removes the mark from the node.
        const bool wasSelected = focused != nullptr && focused->States.Contains(vsSelected);
        ClearSelection();
        if (wasSelected) ReselectClickedNode(focused);
    }
    // A pending toggle takes effect only when the button comes up over the focused node; otherwise
    // it is dropped with the other states below.
    if (TreeStates().Contains(tsToggleFocusedSelection) && hitInfo.HitNode != nullptr &&
        hitInfo.HitNode == FocusedNode()) {
        if (hitInfo.HitNode->States.Contains(vsSelected))
            RemoveNodeFromSelection(hitInfo.HitNode);
        else
            AddNodeToSelection(hitInfo.HitNode);
        RepaintRow(hitInfo.HitNode);
    }
    DoStateChange({}, {tsToggleFocusedSelection, tsClearPending, tsDrawSelPending, tsOLEDragging, tsOLEDragPending,
                       tsScrolling, tsScrollPending});
    StopTreeTimer(ScrollTimer);
    if (TreeStates().Contains(tsMouseCheckPending)) {
        DoStateChange({}, {tsMouseCheckPending});
        PVNode checkNode = CheckNodeReference();
        if (checkNode != nullptr) {
            // Releasing elsewhere cancels the check: the box goes back to its unpressed look and
            // pendingCheckState_ is not used. In both cases the pressed look is removed first, so
            // that ApplyCheckClick starts from the real old state.
            if (hitInfo.HitNode == checkNode && hitInfo.HitPositions.Contains(hiOnItem)) {
                checkNode->CheckState = UnpressedTwin(checkNode->CheckState);
                ApplyCheckClick(checkNode, pendingCheckState_);
            } else {
                checkNode->CheckState = UnpressedTwin(checkNode->CheckState);
            }
            RepaintRow(checkNode);
        }
        CheckNodeReference() = nullptr;
    }
    const TVTreeColumns& columns = Header().Columns();
    // A click needs press and release in the same column: pressed in column 2 and released over
    // column 3, it raises no event. A negative index means no column was pressed.
    if (columns.ClickIndex() >= 0 && columns.ClickIndex() == hitInfo.HitColumn)
        DoColumnClick(hitInfo.HitColumn, ModifierKeys(message));
    if (TreeStates().Contains(tsEditPending)) {
        if (hitInfo.HitNode != nullptr && hitInfo.HitNode == FocusedNode() && hitInfo.HitPositions.Contains(hiOnItem) &&
            CanEdit(FocusedNode(), hitInfo.HitColumn) && TreeOptions().MiscOptions().Contains(toEditOnClick)) {
            // The edit starts by timer, which leaves time for a second press or a double click to
            // cancel it. tsEditPending stays set while the timer runs, because that is what those
            // two look for.
            editColumn_ = FocusedColumn();
            SetTreeTimer(EditTimer, EditDelay());
        } else {
            DoStateChange({}, {tsEditPending});
        }
    }
}

// --- double click

void TVTWindowTree::ProcessMouseDblClick(cl::TMessage& message, THitInfo& hitInfo) {
    const TVTMiscOptions misc = TreeOptions().MiscOptions();
    const bool editing = TreeStates().Contains(tsEditing);
    // Each action below that uses up the double click clears this, so that one double click does
    // not both toggle a node and open the editor.
    bool needEdit = !editing && misc.Contains(toEditOnDblClick);
    if (TreeStates().Contains(tsEditPending)) {
        StopTreeTimer(EditTimer);
        DoStateChange({}, {tsEditPending});
    }
    if (editing && !EndEditNode()) return;
    const THitPositions& hit = hitInfo.HitPositions;
    const cl::TShiftState shift = ModifierKeys(message);
    TVTreeColumns& columns = Header().Columns();
    if (hitInfo.HitColumn == columns.ClickIndex()) {
        // The handler may free the tree, so alive must be tested before Enabled and Showing, which
        // read it.
        const cl::Survival alive{this};
        const bool wasShowing = Showing();
        DoColumnDblClick(hitInfo.HitColumn, shift);
        if (!alive || !Enabled() || (wasShowing && !Showing())) return;
    }

    // Picks the row as HeightTrackNodeOf does, the upper splitter standing for the row above, but
    // also requires a fixed column and leaves null when no splitter was hit.
    PVNode heightNode = nullptr;
    if (hit.Contains(hiOnItem) && columns.IsValidColumn(hitInfo.HitColumn) &&
        columns[hitInfo.HitColumn].Options().Contains(coFixed)) {
        if (hit.Contains(hiUpperSplitter))
            heightNode = GetPreviousVisible(hitInfo.HitNode);
        else if (hit.Contains(hiLowerSplitter))
            heightNode = hitInfo.HitNode;
    }
    const bool fullRow = TreeOptions().SelectionOptions().Contains(toFullRowSelect);
    if (heightNode != nullptr && heightNode != RootNode() && misc.Contains(toNodeHeightDblClickResize)) {
        const cl::Survival alive{this};
        const bool wasShowing = Showing();
        const bool allowed =
            DoNodeHeightDblClickResize(heightNode, hitInfo.HitColumn, shift, cl::PointFromLParam(message.LParam));
        if (!alive || !Enabled() || (wasShowing && !Showing())) return;
        if (allowed) {
            SetNodeHeight(heightNode, DefaultNodeHeight());
            Update();
            needEdit = false;
        }
    } else if (hit.Contains(hiOnItemCheckbox)) {
        // The second press of a fast pair arrives as a double click instead of a button down.
        // Pressing the box here as well lets each of the two clicks count, with the release
        // applying it as usual.
        if (PressCheckBox(hitInfo)) needEdit = false;
    } else if (hitInfo.HitNode != nullptr &&
               (hit.Contains(hiOnItemButton) ||
                (misc.Contains(toToggleOnDblClick) && (hit.Contains(hiOnItemLabel) || hit.Contains(hiOnNormalIcon) ||
                                                       hit.Contains(hiOnStateIcon) || fullRow)))) {
        ToggleNode(hitInfo.HitNode);
        needEdit = false;
    }
    // Only the cell that already has the focus is edited, and again through the timer rather than
    // directly.
    if (needEdit && FocusedNode() != nullptr && hitInfo.HitNode == FocusedNode() &&
        hitInfo.HitColumn == FocusedColumn() && CanEdit(FocusedNode(), FocusedColumn())) {
        DoStateChange({tsEditPending});
        editColumn_ = FocusedColumn();
        SetTreeTimer(EditTimer, EditDelay());
    }
}

// --- movement

void TVTWindowTree::MouseMove(cl::TShiftState shift, int x, int y) {
    // The first movement after the press turns pending into real tracking, with no threshold.
    // Timers and states that could scroll, edit or drag meanwhile are stopped first, and the
    // tracking branch below already handles this same movement.
    if (TreeStates().Contains(tsNodeHeightTrackPending)) {
        if (cl::Application) cl::Application->CancelHint();
        EndWheelPanning();
        for (int id : {ExpandTimer, EditTimer, HeaderTimer, ScrollTimer, SearchTimer}) StopTreeTimer(id);
        DoStateChange({tsNodeHeightTracking}, {tsEditPending, tsNodeHeightTrackPending, tsIncrementalSearching,
                                               tsOLEDragPending, tsScrolling, tsScrollPending, tsLibDragPending});
    }
    if (TreeStates().Contains(tsDrawSelPending)) {
        MoveRubberBand(x, y);
        return;
    }
    if (TreeStates().Contains(tsNodeHeightTracking)) {
        if (heightTrackNode_ != nullptr) TrackNodeHeight(shift, {x, y});
        return;
    }
    if (TreeStates().Contains(tsWheelPanning) && TreeStates().Contains(tsWheelScrolling)) {
        // With a threshold of 5 and a press at x 100, moving to 104 still counts as a click and
        // 105 as a drag. Either axis is enough.
        const int threshold = cl::TMouse::DragThreshold();
        if (std::abs(x - lastClickPos_.X) >= threshold || std::abs(y - lastClickPos_.Y) >= threshold)
            DoStateChange({}, {tsWheelScrolling});
    }
    if (TreeStates().Contains(tsOLEDragPending) &&
        (std::abs(x - lastClickPos_.X) >= DragThreshold() || std::abs(y - lastClickPos_.Y) >= DragThreshold())) {
        // The drag starts from the point of the press, not from where the threshold was passed.
        RunOleDrag(lastClickPos_);
        return;
    }
    if (AutoScrollAllowed()) UpdateAutoScroll(x, y);
    if (Panning()) UpdatePanningCursor(x, y);
    // Hot tracking and the base class's mouse move are skipped while a rubber band is drawn.
    if (!MouseSelecting()) {
        TrackHotNode(x, y);
        TBaseVTree::MouseMove(shift, x, y);
        return;
    }
    if (!TreeStates().Contains(tsScrolling)) MoveRubberBand(x, y);
}

// The handler may free the tree, or hide or disable it: a tree gone from the
// screen or disabled ends the tracking there.
void TVTWindowTree::TrackNodeHeight(cl::TShiftState shift, cl::TPoint p) {
    const cl::Survival alive{this};
    const bool wasShowing = Showing();
    // The handler gets a local copy it may alter. A reference to the member would dangle if the
    // handler freed the tree, so the value is stored back only after the checks.
    cl::TPoint trackPoint = heightTrackPoint_;
    const bool allowed = DoNodeHeightTracking(heightTrackNode_, heightTrackColumn_, shift, trackPoint, p);
    if (!alive) return;
    if (!Enabled() || (wasShowing && !Showing())) {
        DoStateChange({}, {tsNodeHeightTracking});
        if (::GetCapture() == Handle()) ::ReleaseCapture();
        return;
    }
    heightTrackPoint_ = trackPoint;
    if (!allowed) return;
    // With the row's top at 40 and the mouse at 65 the height becomes 25. With the mouse at 30 the
    // difference is -10, and the minimum of 1 keeps it from turning into a huge unsigned number.
    SetNodeHeight(heightTrackNode_, static_cast<std::uint32_t>(std::max(1, p.Y - heightTrackPoint_.Y)));
    Update();
}

void TVTWindowTree::RepaintRow(PVNode node) {
    // Callers may pass null, and without a window there is nothing to repaint.
    if (node != nullptr && HandleAllocated()) InvalidateNode(node);
}

// --- events

void TVTWindowTree::DoColumnClick(TColumnIndex column, cl::TShiftState shift) {
    TreeCallOutLast(OnColumnClick, *this, column, shift);
}

void TVTWindowTree::DoColumnDblClick(TColumnIndex column, cl::TShiftState shift) {
    TreeCallOutLast(OnColumnDblClick, *this, column, shift);
}

bool TVTWindowTree::DoNodeHeightTracking(PVNode node, TColumnIndex column, cl::TShiftState shift,
                                         cl::TPoint& trackPoint, cl::TPoint p) {
    // Starts as true, so that rows can be resized without a handler; a handler forbids it by
    // setting false. trackPoint is passed on by reference and may come back changed.
    bool allowed = true;
    TreeCallOutLast(OnNodeHeightTracking, *this, node, column, shift, trackPoint, p, allowed);
    return allowed;
}

bool TVTWindowTree::DoNodeHeightDblClickResize(PVNode node, TColumnIndex column, cl::TShiftState shift, cl::TPoint p) {
    // As with tracking, the reset to the default height goes ahead unless a handler objects.
    bool allowed = true;
    TreeCallOutLast(OnNodeHeightDblClickResize, *this, node, column, shift, p, allowed);
    return allowed;
}

void TVTWindowTree::DoHotChange(PVNode oldNode, PVNode newNode) {
    TreeCallOutLast(OnHotChange, *this, oldNode, newNode);
}

void TVTWindowTree::DoGetCursor(cl::TCursor& cursor) {
    // cursor keeps the caller's value unless a handler replaces it.
    TreeCallOutLast(OnGetCursor, *this, cursor);
}

} // namespace tv
