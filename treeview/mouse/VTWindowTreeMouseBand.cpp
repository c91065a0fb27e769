// The rubber band under the mouse: pending until it is larger than the drag
// threshold, then drawn and applied at every move, ended at button-up.
#include "classlib/gui/forms/TScreen.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/tree/TVTWindowTree.h"

#include <algorithm>
#include <cstdlib>

namespace tv {

namespace {

// The band holds its fixed corner in Left and Top and the moving one in Right and Bottom, so a
// drag up or left gives reversed edges: {50, 40, 10, 20} becomes {10, 20, 50, 40}.
cl::TRect Normalized(const cl::TRect& r) {
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
}

} // namespace

void TVTWindowTree::MoveRubberBand(int x, int y) {
    if (TreeStates().Contains(tsDrawSelPending)) {
        UpdateRubberBandRect(x, y);
        const cl::TRect band = NewSelRect();
        const int threshold = cl::TMouse::DragThreshold();
        // Both sides must be within the threshold to stay pending: with a threshold of 4, a 4 by 4
        // band waits and a 5 by 0 band starts.
        if (std::abs(band.Right - band.Left) <= threshold && std::abs(band.Bottom - band.Top) <= threshold) return;
        // The old selection is dropped here, once the band really starts, and not at the button
        // press.
        if (TreeStates().Contains(tsClearPending)) {
            DoStateChange({}, {tsClearPending});
            ClearSelection();
        }
        // The state must change before ProcessRubberBand, which does nothing without
        // tsDrawSelecting.
        DoStateChange({tsDrawSelecting}, {tsDrawSelPending});
        StoreFocusedColumn(Header().MainColumn());
        ProcessRubberBand();
        Invalidate();
        Update();
        return;
    }
    if (!TreeStates().Contains(tsDrawSelecting) || !UpdateRubberBandRect(x, y)) return;
    if (ProcessRubberBand()) {
        Invalidate();
    } else {
        // Both rectangles back in client coordinates.
        const cl::TRect before = cl::OffsetRect(Normalized(LastSelRect()), -EffectiveOffsetX(), OffsetY());
        const cl::TRect after = cl::OffsetRect(Normalized(NewSelRect()), -EffectiveOffsetX(), OffsetY());
        // The union also covers the old outline, which has to be erased.
        const cl::TRect both{std::min(before.Left, after.Left), std::min(before.Top, after.Top),
                             std::max(before.Right, after.Right) + 1, std::max(before.Bottom, after.Bottom) + 1};
        InvalidateClientRect(both, false);
    }
    Update();
}

void TVTWindowTree::EndRubberBandOnButtonUp() {
    if (!MouseSelecting()) return;
    DoStateChange({}, {tsToggleFocusedSelection, tsDrawSelPending, tsDrawSelecting});
    Invalidate();
}

} // namespace tv
