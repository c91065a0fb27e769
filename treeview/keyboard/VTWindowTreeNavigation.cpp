// The navigation keys: Backspace, Tab, the page, home, end and arrow keys.
// Each moves the focus (or, with Ctrl, the view); afterwards the selection
// follows the focus: cleared without Shift, extended or toggled with it.
#include "classlib/core/components/CallOut.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/VTreeHelpers.h"
#include "treeview/tree/TVTNodeWatch.h"
#include "treeview/tree/TVTWindowTree.h"

namespace tv {

// Handles one navigation key in two phases: the key moves the focus or the scroll offsets, then
// the selection is brought in line with the focus. The row being left, the row above it and the
// range anchor are taken down before the move, because handlers run by the move can free rows or
// the whole tree. HorizontalKey can raise the caller's rangeKey flag and StandInForLeftRow can
// lower it. The second phase keeps a fixed order: clear, move the anchor, toggle the range, add
// the focused row.
void TVTWindowTree::NavigationKey(WORD key, cl::TShiftState shift) {
    const bool multiSelect = TreeOptions().SelectionOptions().Contains(toMultiSelect);
    const bool gridExtensions = TreeOptions().MiscOptions().Contains(toGridExtensions);
    const bool shiftMulti = shift.Contains(cl::ssShift) && multiSelect && !TreeStates().Contains(tsEditing);
    // With Shift these keys can cross many rows at once, so the whole stretch is toggled at the
    // end. Up and Down move by one row and need no range.
    bool rangeKey = shiftMulti && (key == VK_PRIOR || key == VK_NEXT || key == VK_END || key == VK_HOME);
    const bool needInvalidate = rangeKey || SelectedCount() > 1;
    // In a multi-select tree Ctrl alone keeps the selection unless grid extensions are on.
    // Backspace and Tab clear it even with Shift, which for Tab only means backwards.
    const bool clearPending = shift.Empty() || (gridExtensions && !shift.Contains(cl::ssShift)) || !multiSelect ||
                              key == VK_BACK || key == VK_TAB;
    PVNode oldFocus = FocusedNode();
    if (oldFocus == nullptr && !shift.Empty()) oldFocus = GetFirstVisible();
    // The focus handlers may remove the row being left (a grid drops its
    // empty new row), rebuild the tree or free it; the row before it tells
    // where the range then starts.
    const PVNode beforeOld = oldFocus != nullptr ? GetPreviousVisible(oldFocus) : nullptr;
    const TVTNodeWatch left(*this, {oldFocus, beforeOld});
    // The Shift branches of the arrow keys compare rows with the anchor, so one is chosen before
    // the move.
    if (RangeAnchor() == nullptr) {
        PVNode anchor = GetFirstSelected();
        SetRangeAnchor(anchor != nullptr ? anchor : GetFirst());
    }

    switch (key) {
    case VK_BACK:
        // During an incremental search Backspace belongs to the search text, so the focus stays
        // where it is.
        if (TreeStates().Contains(tsIncrementalSearching))
            DoStateChange({tsIncrementalSearchPending});
        else if (FocusedNode() != nullptr && FocusedNode()->Parent != RootNode())
            SetFocusedNode(FocusedNode()->Parent);
        break;
    case VK_TAB:
        TabKey(shift);
        break;
    case VK_PRIOR:
    case VK_NEXT:
        if (shift.Contains(cl::ssCtrl)) {
            // The offset falls as the view scrolls down: with a client height of 400, Page Up
            // takes -1000 to -600 and Page Down takes it to -1400.
            SetOffsetY(OffsetY() + (key == VK_PRIOR ? ClientHeight() : -ClientHeight()));
        } else if (FocusedNode() == nullptr) {
            SetFocusedNode(key == VK_PRIOR ? GetFirstVisible() : GetLastVisible());
        } else {
            // A page: as many rows as fit in the client area with the
            // focused one.
            PVNode target = FocusedNode();
            std::int64_t height = 0;
            // With rows 20 high and a client height of 100, height grows 20, 40, 60, 80 and the
            // loop ends at 80 + 20, four rows on. At the first or last row step is null and target
            // stays on the row reached.
            for (;;) {
                PVNode step = key == VK_PRIOR ? GetPreviousVisible(target) : GetNextVisible(target);
                const std::int64_t targetHeight = EffectiveNodeHeight(target);
                if (step == nullptr || ClientHeight() <= targetHeight + height) break;
                height += key == VK_PRIOR ? EffectiveNodeHeight(step) : targetHeight;
                target = step;
            }
            SetFocusedNode(target);
        }
        break;
    case VK_HOME:
    case VK_END:
        HomeOrEndKey(key, shift);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        HorizontalKey(key, shift, shiftMulti, rangeKey);
        break;
    case VK_UP:
    case VK_DOWN:
        VerticalKey(key, shift, shiftMulti, oldFocus);
        break;
    default:
        break;
    }
    // This check comes before any other use of the tree, FocusedNode() included.
    if (!left.TreeAlive()) return;
    if (oldFocus != nullptr && !left.Alive(oldFocus)) oldFocus = StandInForLeftRow(left, beforeOld, rangeKey);

    bool cleared = false;
    // With the focus unmoved and one node selected, as for Down on the last row, nothing needs
    // clearing. If several were selected, the cleared flag lets the focused row join the selection
    // again although it did not move.
    if (clearPending && (FocusedNode() != oldFocus || SelectedCount() != 1)) {
        ClearSelection();
        cleared = true;
    }
    // Only a key without modifiers moves the anchor. With Shift it stays, so later keys can tell
    // whether the range grows or shrinks.
    if (shift.Empty()) {
        SetRangeAnchor(FocusedNode());
        SetLastSelectionLevel(FocusedNode() != nullptr ? static_cast<std::int32_t>(GetNodeLevel(FocusedNode())) : -1);
    }
    if (rangeKey && FocusedNode() != nullptr) ToggleNodeRange(oldFocus, FocusedNode());
    if (FocusedNode() != nullptr && (cleared || FocusedNode() != oldFocus)) AddNodeToSelection(FocusedNode());
    if (needInvalidate) Invalidate();
}

// The row being left went in a focus handler: the rows beside its place
// stand in for it, the one on the side the focus went.
PVNode TVTWindowTree::StandInForLeftRow(const TVTNodeWatch& left, PVNode above, bool& rangeKey) {
    if (!left.Alive(above)) above = nullptr;
    // With no row left above, the place of the lost row is taken to be the top, so the first
    // visible row counts as the one below.
    PVNode below = above != nullptr ? GetNextVisible(above) : GetFirstVisible();
    PVNode focused = FocusedNode();
    // If B goes from the rows A, B, C, D, above is A and below is C. Focus on A lies before C and
    // gives A; focus on C or D gives C.
    const bool wentUp = focused != nullptr && below != nullptr && ComparePositions(focused, below) < 0;
    PVNode standIn = wentUp ? above : below;
    // The rows up to the stand-in were never toggled as the left row's were.
    if (rangeKey && focused != nullptr && standIn != nullptr) {
        SelectNodeRange(standIn, focused, true);
        // Lowering the caller's flag keeps NavigationKey from toggling the range that was just
        // selected.
        rangeKey = false;
    }
    return standIn;
}

// Walks cell by cell until DoFocusChanging accepts one. Past the last visible column it goes on at
// the first column of the next row, and backwards the other way round; when the rows run out the
// focus stays.
void TVTWindowTree::TabKey(cl::TShiftState shift) {
    if (!TreeOptions().SelectionOptions().Contains(toExtendedFocus) || !Header().UseColumns()) return;
    const TVTreeColumns& columns = Header().Columns();
    const bool forward = !shift.Contains(cl::ssShift);
    PVNode node = FocusedNode();
    TColumnIndex column = FocusedColumn();
    while (node != nullptr) {
        column = forward ? columns.GetNextVisibleColumn(column) : columns.GetPreviousVisibleColumn(column);
        if (column < 0) {
            node = forward ? GetNextVisible(node) : GetPreviousVisible(node);
            if (node == nullptr) return;
            column = forward ? columns.GetFirstVisibleColumn() : columns.GetLastVisibleColumn();
            if (column < 0) return;
        }
        const TVTNodeWatch target(*this, {node});
        const bool allowed = DoFocusChanging(FocusedNode(), node, FocusedColumn(), column);
        // The handler may have freed the row, and the next round would step on from it.
        if (!target.Alive(node)) return;
        if (allowed) {
            FocusNodeAndColumn(node, column);
            return;
        }
    }
}

void TVTWindowTree::HomeOrEndKey(WORD key, cl::TShiftState shift) {
    // The inequality swaps the ends for right-to-left trees, where Home aims at the last row and
    // column.
    const bool toStart = (key == VK_HOME) != UseRightToLeftAlignment();
    const bool gridExtensions = TreeOptions().MiscOptions().Contains(toGridExtensions);
    PVNode node = toStart ? GetFirstVisible() : GetLastVisible();
    TColumnIndex column = NoColumn;
    if (Header().UseColumns()) {
        const TVTNodeWatch target(*this, {node});
        const TVTreeColumns& columns = Header().Columns();
        column = toStart ? columns.GetFirstVisibleColumn() : columns.GetLastVisibleColumn();
        // Refused columns are passed over inwards: if Home is refused the first column, it tries
        // the second. When all refuse, the row does not change either.
        while (column >= 0 && !DoFocusChanging(FocusedNode(), node, FocusedColumn(), column)) {
            if (node != nullptr && !target.Alive(node)) return;
            column = toStart ? columns.GetNextVisibleColumn(column) : columns.GetPreviousVisibleColumn(column);
        }
        // The check in the loop does not cover the call that accepted, so the node is tested once
        // more.
        if (column < 0 || (node != nullptr && !target.Alive(node))) return;
    }
    // The comparison is exact: Ctrl+Shift goes on below and moves the focus, so the range can
    // follow it.
    if (shift == cl::TShiftState{cl::ssCtrl} && !gridExtensions) {
        // Ctrl scrolls to the start or end and leaves the focus where it is.
        const TVTSelectionOptions selection = TreeOptions().SelectionOptions();
        if (node != nullptr)
            ScrollIntoView(node, selection.Contains(toCenterScrollIntoView),
                           !TreeOptions().AutoOptions().Contains(toDisableAutoscrollOnFocus));
        SetOffsetX(key == VK_HOME && !UseRightToLeftAlignment() ? 0 : -2147483647);
        return;
    }
    // With grid extensions plain Home and End stay in the row and change only the column; Ctrl is
    // needed to change the row.
    if (!gridExtensions || shift.Contains(cl::ssCtrl)) SetFocusedNode(node);
    if (gridExtensions && !TreeOptions().SelectionOptions().Contains(toFullRowSelect)) SetFocusedColumn(column);
}

void TVTWindowTree::HorizontalKey(WORD key, cl::TShiftState shift, bool shiftMulti, bool& rangeKey) {
    const bool left = key == VK_LEFT;
    if (shift.Contains(cl::ssCtrl)) {
        const int factor = UseRightToLeftAlignment() ? -1 : 1;
        const int step = factor * Header().Columns().GetScrollWidth();
        SetOffsetX(OffsetX() + (left ? step : -step));
        return;
    }
    if (TreeOptions().SelectionOptions().Contains(toExtendedFocus) &&
        TreeOptions().MiscOptions().Contains(toGridExtensions)) {
        const TVTreeColumns& columns = Header().Columns();
        const TColumnIndex column =
            left ? columns.GetPreviousVisibleColumn(FocusedColumn()) : columns.GetNextVisibleColumn(FocusedColumn());
        if (column >= 0) SetFocusedColumn(column);
        return;
    }
    PVNode focused = FocusedNode();
    if (focused == nullptr) {
        SetFocusedNode(GetFirstVisible());
        return;
    }
    const bool expanded = focused->States.Contains(vsExpanded);
    // The equality covers both directions: Left collapses an expanded node, Right expands a
    // collapsed one. With a modifier held the key goes on to the parent or child instead.
    if (focused->States.Contains(vsHasChildren) && expanded == left && shift.Empty()) {
        ToggleNode(focused);
        return;
    }
    if (left) {
        PVNode parent = focused->Parent;
        if (parent == RootNode()) return;
        if (shiftMulti) {
            // From child 2, Shift+Left jumps over children 0 and 1, so the move becomes a range. A
            // first child has no siblings in between; it is only given up when the parent still
            // lies after the anchor.
            if (NodeIndex(focused) > 0)
                rangeKey = true;
            else if (ComparePositions(parent, RangeAnchor()) > 0)
                RemoveNodeFromSelection(focused);
        }
        SetFocusedNode(parent);
        return;
    }
    PVNode child = GetFirstVisibleChild(focused);
    if (child == nullptr) return;
    if (shiftMulti && ComparePositions(child, RangeAnchor()) < 0) RemoveNodeFromSelection(focused);
    SetFocusedNode(child);
}

void TVTWindowTree::VerticalKey(WORD key, cl::TShiftState shift, bool shiftMulti, PVNode oldFocus) {
    const bool up = key == VK_UP;
    if (shift.Contains(cl::ssCtrl)) {
        const std::int32_t step = static_cast<std::int32_t>(DefaultNodeHeight());
        SetOffsetY(OffsetY() + (up ? step : -step));
        return;
    }
    PVNode focused = FocusedNode();
    // Without a focus, Up enters the tree at the last visible row and Down at the first.
    const auto nextRow = [&] {
        return focused == nullptr ? (up ? GetLastVisible() : GetFirstVisible())
                                  : (up ? GetPreviousVisible(focused) : GetNextVisible(focused));
    };
    PVNode next = nextRow();
    if (next == nullptr) {
        if (focused != nullptr) RepaintNode(focused);
        return;
    }
    {
        // Ending an edit runs its handlers, which may change the rows.
        const cl::Survival alive{this};
        EndEditNode();
        // If ending the edit moved the focus, the key is dropped; otherwise the neighbour is
        // looked up again, as the earlier pointer may be stale.
        if (!alive || FocusedNode() != focused) return;
        next = nextRow();
        if (next == nullptr) return;
    }
    // Moving back towards the anchor gives up the row being left. The
    // change's handlers may rebuild the tree: the key then ends there.
    if (shiftMulti && focused != nullptr) {
        // With the anchor on row 3 and the focus on row 6, Shift+Up gives a positive side and row
        // 6 is deselected. From row 3 itself the side is 0, nothing is dropped and the range grows
        // upwards.
        const int side = ComparePositions(oldFocus, RangeAnchor());
        if (up ? side > 0 : side < 0) {
            const TVTNodeWatch rows(*this, {focused, next});
            RemoveNodeFromSelection(focused);
            if (!rows.Alive(focused) || !rows.Alive(next) || FocusedNode() != focused) return;
        }
    }
    if (FocusedColumn() < 0) MainColumnBecomesFocused();
    SetFocusedNode(next);
}

} // namespace tv
