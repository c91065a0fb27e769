// The window tree's in-place editing: whether a cell may be edited, starting
// an edit through the application's or the text tree's edit link, keeping the
// editor over the cell, and ending or cancelling it.
#include "treeview/tree/TVTWindowTree.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/VTreeError.h"

namespace tv {

// Returns true only for the edit timer, which it consumes. WM_SIZE is acted on but reported as
// unhandled, so that the rest of the tree still sees it.
bool TVTWindowTree::EditMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_TIMER:
        if (message.WParam != static_cast<WPARAM>(EditTimer)) return false;
        StartEditing();
        message.Result = 0;
        return true;
    case WM_SIZE:
        // With columns the editor follows its column; without, the client.
        if (IsEditing() && Header().Columns().Count() == 0) UpdateEditorBounds();
        return false;
    default:
        return false;
    }
}

bool TVTWindowTree::TreeReadOnly() const {
    return TreeOptions().MiscOptions().Contains(toReadOnly);
}

// The options give the starting answer and OnEditing may change it either way. EditNode and
// StartEditing test the read-only option themselves, so a handler cannot lift that one.
bool TVTWindowTree::CanEdit(PVNode node, TColumnIndex column) {
    bool allowed = TreeOptions().MiscOptions().Contains(toEditable) && Enabled() && !TreeReadOnly();
    DoEditing(node, column, allowed);
    return allowed;
}

void TVTWindowTree::DoEditing(PVNode node, TColumnIndex column, bool& allowed) {
    TreeCallOutLast(OnEditing, *this, node, column, allowed);
}

bool TVTWindowTree::EditNode(PVNode node, TColumnIndex column) {
    cl::Assert(node != nullptr, u"Node must not be nil.");
    cl::Assert(column >= NoColumn && column < Header().Columns().Count(),
               u"Column must be a valid column index (-1 if no header is shown).");
    // A running edit is not replaced: the call returns true even if another cell is being edited.
    if (IsEditing() || TreeReadOnly()) return IsEditing();
    SetFocusedNode(node);
    // StartEditing works on the focused node, so the edit is given up when the focus did not move
    // to this one.
    if (FocusedNode() != node || !CanEdit(node, column)) return false;
    editColumn_ = column;
    // StartEditing reads the node's states, so the node is initialized before it.
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    StartEditing();
    return IsEditing();
}

// Reached from EditNode and from the edit timer, so it checks the node again. The order matters:
// create the link, scroll, prepare, place the editor, then begin.
void TVTWindowTree::StartEditing() {
    if (cl::Application != nullptr) cl::Application->CancelHint();
    StopTreeTimer(ScrollTimer);
    StopTreeTimer(EditTimer);
    DoStateChange({}, {tsEditPending});
    const PVNode node = FocusedNode();
    if (node == nullptr || node->States.Contains(vsDisabled) || TreeReadOnly() || editLink_) return;
    // This local reference keeps the link alive through the calls below, even if one of them
    // clears editLink_.
    const TVTEditLinkPtr link = DoCreateEditor(node, editColumn_);
    editLink_ = link;
    if (link) {
        // Set before the editor is prepared, because UpdateEditorBounds does nothing unless the
        // tree is editing. Pending clicks, drags and scrolling are dropped at the same time.
        DoStateChange({tsEditing},
                      {tsToggleFocusedSelection, tsClearPending, tsDrawSelPending, tsDrawSelecting, tsMouseCheckPending,
                       tsOLEDragging, tsOLEDragPending, tsScrolling, tsScrollPending});
        // Scrolls first, so that the editor is placed where the cell finally stands.
        ScrollIntoView(node, TreeOptions().SelectionOptions().Contains(toCenterScrollIntoView),
                       !TreeOptions().AutoOptions().Contains(toDisableAutoscrollOnEdit));
        if (link->PrepareEdit(*this, node, editColumn_)) {
            UpdateEditorBounds();
            InvalidateNode(node);
            if (!link->BeginEdit()) DoStateChange({}, {tsEditing});
        } else {
            DoStateChange({}, {tsEditing});
        }
    }
    // Drops the link after a refusal; if it stayed, the test above would turn away every later
    // edit.
    if (!IsEditing()) editLink_.reset();
}

// Without a handler the result is empty, which StartEditing takes as no edit. A handler that
// leaves the link empty is an error.
TVTEditLinkPtr TVTWindowTree::DoCreateEditor(PVNode node, TColumnIndex column) {
    TVTEditLinkPtr link;
    if (OnCreateEditor) {
        if (!TreeCallOut(cl::Survival{this}, OnCreateEditor, *this, node, column, link)) return link;
        if (!link) RaiseTreeError(u"Edit link must not be nil.", hcTFEditLinkIsNil);
    }
    return link;
}

void TVTWindowTree::UpdateEditorBounds() {
    const PVNode node = FocusedNode();
    if (!IsEditing() || !editLink_ || node == nullptr) return;
    cl::TRect r = GetDisplayRect(node, editColumn_, true, !node->States.Contains(vsMultiline), false);
    if (TreeOptions().MiscOptions().Contains(toGridExtensions)) {
        TVTreeColumns& columns = Header().Columns();
        int left = 0;
        int right = 0;
        columns.GetColumnBounds(editColumn_, left, right);
        TAlignment alignment = taLeftJustify;
        if (columns.IsValidColumn(editColumn_)) {
            const TVTreeColumn& column = columns[editColumn_];
            alignment = column.Alignment();
            // In a right-to-left column the text's side is the other one.
            if (column.BiDiMode() != bdLeftToRight && alignment != taCenter)
                alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;
        }
        // The text's own side stays and the other side stretches to the column's edge. In a column
        // from 100 to 200, left-aligned text at 110 to 150 gives 110 to 200, and right-aligned
        // text at 160 to 190 gives 100 to 190. Centred text takes the second way.
        if (alignment == taLeftJustify)
            r.Right = right;
        else
            r.Left = left;
    }
    // Leaves the grid line under the cell uncovered.
    if (TreeOptions().PaintOptions().Contains(toShowHorzGridLines)) --r.Bottom;
    editLink_->SetBounds(r);
}

bool TVTWindowTree::DoEdited() {
    StopTreeTimer(EditTimer);
    // Clears the pending state on each return and on an exception, so a refused end leaves no edit
    // waiting.
    cl::ScopeGuard leavePending([this] { DoStateChange({}, {tsEditPending}); });
    if (!IsEditing() || !editLink_) return false;
    // The link may be dropped by what EndEdit sets off; it lives to the end.
    const TVTEditLinkPtr link = editLink_;
    // When the link refuses, tsEditing and the link stay and the edit goes on.
    if (!link->EndEdit()) return false;
    DoStateChange({}, {tsEditing});
    // Dropped before OnEdited, so that a handler can already start the next edit.
    editLink_.reset();
    // OnEdited may free the tree: the pending edit is then nobody's to leave.
    const cl::Survival alive{this};
    if (!TreeCallOut(alive, OnEdited, *this, FocusedNode(), editColumn_)) leavePending.Dismiss();
    return true;
}

bool TVTWindowTree::DoEditCancelled() {
    StopTreeTimer(EditTimer);
    DoStateChange({}, {tsEditPending});
    if (!IsEditing() || !editLink_) return false;
    const TVTEditLinkPtr link = editLink_;
    // TStringEditLink calls CancelEditNode from here, which leads back into this method. The link
    // is stopping by then and returns false, so the inner call ends without a second event.
    if (!link->CancelEdit()) return false;
    DoStateChange({}, {tsEditing});
    // If the handler freed the tree, the method returns without touching a member.
    if (!TreeCallOut(cl::Survival{this}, OnEditCancelled, *this, editColumn_)) return true;
    if (!Destroying()) editLink_.reset();
    return true;
}

// Returns true when there was nothing to end. With an edit only pending, DoEdited stops the timer,
// clears the state and returns false.
bool TVTWindowTree::EndEditNode() {
    if (!TreeStates().Intersects({tsEditing, tsEditPending})) return true;
    return DoEdited();
}

bool TVTWindowTree::CancelEditNode() {
    if (!TreeStates().Intersects({tsEditing, tsEditPending})) return true;
    if (HandleAllocated()) return DoEditCancelled();
    // Without a window no editor can show; the edit is simply forgotten.
    StopTreeTimer(EditTimer);
    // No event fires on this way, and the link is not asked.
    DoStateChange({}, {tsEditing, tsEditPending});
    editLink_.reset();
    return true;
}

// Cancels an edit still running when this object goes out of scope, so the tree it refers to has
// to be alive then.
TVTWindowTree::EditEnd::~EditEnd() {
    try {
        if (tree.IsEditing()) tree.CancelEditNode();
    } catch (...) {
        // A handler's failure cannot leave a destructor; the tree goes anyway.
    }
}

} // namespace tv
