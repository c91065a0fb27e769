// Selecting with the mouse: a click with modifier keys in a multiple
// selection, and the rubber band's rectangle and the nodes it sweeps over.
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/tree/TVTNodeWatch.h"
#include "treeview/tree/TVTWindowTree.h"

#include <algorithm>

namespace tv {

namespace {

// Needed because the moving corner may lie left of or above the fixed one, while the overlap tests
// below expect ordered edges.
cl::TRect NormalizedBand(const cl::TRect& r) {
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
}

} // namespace

// Ctrl toggles one node, Shift selects from the range anchor to the clicked node, both together do
// so with the third argument true, and a plain click selects the node and makes it the anchor. The
// plain case does not clear other nodes here.
void TVTWindowTree::ProcessClickSelection(PVNode, PVNode newNode, cl::TShiftState shift, bool dragPending) {
    const bool ctrl = shift.Contains(cl::ssCtrl);
    const bool shiftKey = shift.Contains(cl::ssShift);
    if (ctrl && shiftKey) {
        SelectNodeRange(RangeAnchor(), newNode, true);
        Invalidate();
    } else if (ctrl) {
        // Under the sibling constraint a Ctrl click leaves the anchor where it was.
        if (!TreeOptions().SelectionOptions().Contains(toSiblingSelectConstraint)) SetRangeAnchor(newNode);
        // With a drag pending the toggle is only noted as a state, so a drag still starts with the
        // selection as it was.
        if (dragPending)
            DoStateChange({tsToggleFocusedSelection});
        else if (newNode->States.Contains(vsSelected))
            RemoveNodeFromSelection(newNode);
        else
            AddNodeToSelection(newNode);
    } else if (shiftKey) {
        // Without an anchor the range starts at the first top-level node.
        if (RangeAnchor() == nullptr) SetRangeAnchor(GetFirstChild(nullptr));
        SelectNodeRange(RangeAnchor(), newNode, false);
        Invalidate();
    } else {
        if (!newNode->States.Contains(vsSelected)) {
            // The change handler may take the row.
            const TVTNodeWatch clicked(*this, {newNode});
            AddNodeToSelection(newNode);
            if (!clicked.Alive(newNode)) return;
            InvalidateNode(newNode);
        }
        SetRangeAnchor(newNode);
    }
}

// The corners are kept in content coordinates, so the fixed one stays on its row when the tree
// scrolls. With OffsetY -200 a press at y = 30 is stored as 230.
void TVTWindowTree::StartRubberBand(cl::TPoint clientPoint, cl::TShiftState shift) {
    if (HandleAllocated()) ::SetCapture(Handle());
    DoStateChange({tsDrawSelPending});
    drawSelShiftState_ = shift;
    drawSelShiftState_.Exclude(cl::ssAlt);
    const cl::TPoint corner{clientPoint.X + EffectiveOffsetX(), clientPoint.Y - OffsetY()};
    newSelRect_ = {corner.X, corner.Y, corner.X, corner.Y};
    // An empty old rectangle makes every row count as not yet covered in the first sweep.
    lastSelRect_ = {};
}

bool TVTWindowTree::UpdateRubberBandRect(int x, int y) {
    // While the band is pending the old rectangle must stay empty; copying it then would make the
    // first sweep skip rows already under the band.
    if (TreeStates().Contains(tsDrawSelecting)) lastSelRect_ = newSelRect_;
    const int maxX = std::max(ClientWidth(), static_cast<int>(RangeX()));
    const int maxY = std::max(ClientHeight(), static_cast<int>(RangeY()));
    // Clamping keeps the corner inside the content even when the captured mouse is far outside the
    // window.
    newSelRect_.Right = std::clamp(x + EffectiveOffsetX(), 0, maxX);
    newSelRect_.Bottom = std::clamp(y - OffsetY(), 0, maxY);
    return newSelRect_ != lastSelRect_;
}

// Compares each row's text box with the old and the new band and changes only rows that entered or
// left it. Returns true if the selection changed, on which MoveRubberBand repaints the whole
// window instead of the band alone.
bool TVTWindowTree::ProcessRubberBand() {
    if (RootNode()->ChildCount == 0 || !TreeStates().Contains(tsDrawSelecting)) return false;
    const cl::TRect oldRect = NormalizedBand(lastSelRect_);
    const cl::TRect newRect = NormalizedBand(newSelRect_);
    const TColumnIndex main = Header().MainColumn();
    const TVTreeColumns& columns = Header().Columns();
    int columnLeft = 0;
    int columnRight = ClientWidth();
    TAlignment alignment = taLeftJustify;
    bool rightToLeft = false;
    if (columns.IsValidColumn(main)) {
        columnLeft = columns[main].UnscrolledLeft();
        columnRight = columnLeft + columns[main].Width();
        alignment = columns[main].Alignment();
        rightToLeft = columns[main].BiDiMode() != bdLeftToRight;
    }
    const bool simple = TreeOptions().SelectionOptions().Contains(toSimpleDrawSelection);
    const bool toggle = drawSelShiftState_.Contains(cl::ssCtrl);
    // Vertically a mere touch does not count: a row from 20 to 40 is not hit by a band ending at
    // 20. Horizontally it does, and with toSimpleDrawSelection the horizontal position is ignored.
    const auto within = [simple](const cl::TRect& box, const cl::TRect& band) {
        const bool vertical = box.Top < band.Bottom && box.Bottom > band.Top;
        if (simple) return vertical;
        return vertical && box.Left <= band.Right && box.Right >= band.Left;
    };
    // The sweep spans both bands, as rows that only the old one covered have to be changed back.
    const int top = std::min(oldRect.Top, newRect.Top);
    const int bottom = std::max(oldRect.Bottom, newRect.Bottom);
    int nodeTop = 0;
    PVNode node = GetNodeAt(0, top, false, nodeTop);
    TNodeArray collected;
    bool changed = false;
    const int indent = static_cast<int>(Indent());
    const bool showRoot = TreeOptions().PaintOptions().Contains(toShowRoot);
    for (; node != nullptr && nodeTop < bottom; node = GetNextVisible(node)) {
        const int height = static_cast<int>(NodeHeight(node));
        int offset =
            Margin() + indent * (static_cast<int>(GetNodeLevel(node)) + (showRoot ? 1 : 0)) + CheckImageWidthFor(node);
        for (const bool stateImage : {false, true})
            if (ImageWidth(stateImage) > 0 && NodeHasImage(node, stateImage ? ikState : ikNormal, main))
                offset += ImageWidth(stateImage) + 2;
        const int space = columnRight - columnLeft - offset;
        // Text is cut at the column's edge, and a column narrower than the offset leaves a box of
        // width 0.
        const int width = std::min(NodeContentWidth(node, main), std::max(space, 0));
        int left = rightToLeft ? columnLeft : columnLeft + offset;
        // In right-to-left columns the justification is swapped. For a column from 0 to 200 with
        // offset 40 and text width 60, left-justified text gets 0 + 160 - 60 = 100 as its left
        // edge.
        const TAlignment placed = rightToLeft && alignment != taCenter
                                      ? (alignment == taLeftJustify ? taRightJustify : taLeftJustify)
                                      : alignment;
        if (placed == taRightJustify)
            left += std::max(space, 0) - width;
        else if (placed == taCenter)
            left += (std::max(space, 0) - width) / 2;
        const cl::TRect box{left, nodeTop, left + width, nodeTop + height};
        // Advanced before the continue below, or the tops of all later rows would be wrong.
        nodeTop += height;
        const bool inOld = within(box, oldRect);
        const bool inNew = within(box, newRect);
        if (inOld == inNew) continue;
        const bool selected = node->States.Contains(vsSelected);
        // With Ctrl a row flips both when the band reaches it and when the band leaves it, which
        // restores its first state. Without Ctrl, entering selects and leaving deselects.
        if (toggle ? selected : !inNew) {
            if (selected) {
                UnmarkSelected(node);
                changed = true;
            }
        } else if (!selected) {
            collected.push_back(node);
            changed = true;
        }
    }
    if (!changed) return false;
    // The collected nodes are added after the walk and after compacting, in one call.
    CompactSelectionArray();
    if (!collected.empty()) AddNodesToSelection(collected, static_cast<int>(collected.size()));
    // One notification stands for the whole sweep, so it names no single node.
    NotifyChange(nullptr);
    return true;
}

} // namespace tv
