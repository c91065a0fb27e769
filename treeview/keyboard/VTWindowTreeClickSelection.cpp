// Selection by the mouse as far as it is arithmetic: what a button-down with
// modifier keys does to the selection and the anchor, and the rubber band's
// rectangle in tree coordinates.
#include "treeview/columns/VTHeader.h"
#include "treeview/tree/VTWindowTree.h"

#include <algorithm>

namespace {

// A band dragged up or left has its corners swapped: {50, 80, 10, 20} becomes {10, 20, 50, 80}.
// Meets relies on ordered edges.
cl::TRect Normalized(cl::TRect r) {
    if (r.Left > r.Right) std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
    return r;
}

// Edges touching count across; rows must really overlap, so a band without
// height (where the button went down) meets no row.
bool Meets(const cl::TRect& box, const cl::TRect& band, bool verticalOnly) {
    // A row from 20 to 40 misses a band from 40 to 60, because its Bottom must be greater than 40.
    // Across, a box ending at 100 does meet a band starting at 100.
    const bool vertical = band.Top < band.Bottom && box.Top < band.Bottom && box.Bottom > band.Top;
    return vertical && (verticalOnly || (box.Left <= band.Right && box.Right >= band.Left));
}

} // namespace

// Ctrl with Shift is tested first, as either key alone has its own branch. The anchor set by a
// plain or Ctrl click is the starting point of a later Shift click.
void TVTWindowTree::ProcessClickSelection(PVNode, PVNode newNode, cl::TShiftState shift, bool dragPending) {
    const bool ctrl = shift.Contains(cl::ssCtrl);
    const bool withShift = shift.Contains(cl::ssShift);
    if (ctrl && withShift) {
        SelectNodeRange(RangeAnchor(), newNode, true);
        Invalidate();
    } else if (ctrl) {
        // Under the sibling constraint a Ctrl click leaves the anchor where it was.
        if (!TreeOptions().SelectionOptions().Contains(toSiblingSelectConstraint))
            SetRangeAnchor(newNode, LastSelectionLevel());
        // A drag may start from this node: the toggle waits for the button-up.
        if (dragPending)
            DoStateChange({tsToggleFocusedSelection});
        else if (Selected(newNode))
            RemoveNodeFromSelection(newNode);
        else
            AddNodeToSelection(newNode);
    } else if (withShift) {
        // Without an anchor the range starts at the tree's first node.
        if (RangeAnchor() == nullptr) SetRangeAnchor(GetFirst(), LastSelectionLevel());
        SelectNodeRange(RangeAnchor(), newNode, false);
        Invalidate();
    } else {
        // This branch itself clears no earlier selection. A node already selected is not added
        // again, but the anchor moves to it either way.
        if (!Selected(newNode)) {
            AddNodeToSelection(newNode);
            InvalidateNode(newNode);
        }
        SetRangeAnchor(newNode, LastSelectionLevel());
    }
}

void TVTWindowTree::StartRubberBand(cl::TPoint clientPoint, cl::TShiftState shift) {
    DoStateChange({tsDrawSelPending});
    drawSelShiftState_ = shift;
    // The modifiers are kept from the button-down: ProcessRubberBand reads Ctrl from them, so
    // pressing or releasing it during the drag changes nothing.
    drawSelShiftState_.Exclude(cl::ssAlt);
    // Client to tree coordinates: the point {10, 20} with an effective X offset of 100 and a Y
    // offset of -300 becomes {110, 320}.
    const cl::TPoint corner{clientPoint.X + EffectiveOffsetX(), clientPoint.Y - OffsetY()};
    newSelRect_ = cl::TRect{corner.X, corner.Y, corner.X, corner.Y};
    lastSelRect_ = cl::TRect{};
}

bool TVTWindowTree::UpdateRubberBandRect(int x, int y) {
    // While the band is just pending, the last rectangle stays empty, so the first real step
    // compares against nothing and takes in the rows under the whole band.
    if (TreeStates().Contains(tsDrawSelecting)) lastSelRect_ = newSelRect_;
    const int maxX = std::max(ClientWidth(), static_cast<int>(RangeX()));
    const int maxY = std::max(ClientHeight(), static_cast<int>(RangeY()));
    // Left and Top stay at the starting corner; this corner follows the mouse but not past the
    // content. With a client width of 300 and a range of 500, 450 + 100 is held at 500.
    newSelRect_.Right = std::clamp(x + EffectiveOffsetX(), 0, maxX);
    newSelRect_.Bottom = std::clamp(y - OffsetY(), 0, maxY);
    return newSelRect_ != lastSelRect_;
}

cl::TRect TVTWindowTree::RubberBandBox(PVNode node, int top, int columnLeft, int columnRight, TAlignment alignment) {
    const TColumnIndex mainColumn = Header().MainColumn();
    std::int64_t levels = GetNodeLevel(node);
    if (TreeOptions().PaintOptions().Contains(toShowRoot)) ++levels;
    // Take a left edge of 60 after margin, indent and images, a column end of 200 and a content
    // width of 50: left-aligned gives 60 to 110, right-aligned 150 to 200, centred 105 to 155.
    // Content that doesn't fit takes the full 60 to 200.
    const std::int64_t start = columnLeft + Margin() + levels * Indent() + NodeImagesWidth(node, mainColumn);
    const std::int64_t end = columnRight;
    const std::int64_t content = NodeContentWidth(node, mainColumn);
    std::int64_t left = start;
    std::int64_t right = end;
    if (content < end - start) {
        switch (alignment) {
        case taLeftJustify:
            right = start + content;
            break;
        case taRightJustify:
            left = end - content;
            break;
        case taCenter:
            left = start + (end - start - content) / 2;
            right = left + content;
            break;
        }
    }
    // The sums are made in 64 bits and limited here, so huge widths or heights can't wrap around.
    const auto clamp = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
    return {clamp(left), top, clamp(right), clamp(top + static_cast<std::int64_t>(EffectiveNodeHeight(node)))};
}

bool TVTWindowTree::ProcessRubberBand() {
    if (RootNode()->TotalCount <= 1 || !TreeStates().Contains(tsDrawSelecting)) return false;
    const cl::TRect oldBand = Normalized(lastSelRect_);
    const cl::TRect newBand = Normalized(newSelRect_);
    int columnLeft = 0;
    int columnRight = ClientWidth();
    TAlignment alignment = taLeftJustify;
    const TColumnIndex mainColumn = Header().MainColumn();
    if (Header().UseColumns() && Header().Columns().IsValidColumn(mainColumn)) {
        Header().Columns().GetColumnBounds(mainColumn, columnLeft, columnRight);
        columnLeft -= EffectiveOffsetX();
        columnRight -= EffectiveOffsetX();
        alignment = Header().Columns()[mainColumn].Alignment();
    }
    const bool verticalOnly = TreeOptions().SelectionOptions().Contains(toSimpleDrawSelection);
    const bool toggle = drawSelShiftState_.Contains(cl::ssCtrl);
    // The walk covers both bands, from the upper top to the lower bottom, so that rows the band
    // has just left are visited too.
    const int bottom = std::max(oldBand.Bottom, newBand.Bottom);
    int top = 0;
    PVNode node = GetNodeAt(0, std::min(oldBand.Top, newBand.Top), false, top);
    TNodeArray collected;
    bool changed = false;
    while (node != nullptr && top < bottom) {
        const cl::TRect box = RubberBandBox(node, top, columnLeft, columnRight, alignment);
        const bool inNew = Meets(box, newBand, verticalOnly);
        if (Meets(box, oldBand, verticalOnly) != inNew) {
            // Only rows that entered or left the band get here. With Ctrl each crossing flips the
            // row, so leaving the band brings back its former state; without Ctrl entering selects
            // and leaving deselects.
            const bool select = toggle ? !Selected(node) : inNew;
            if (select && !Selected(node))
                collected.push_back(node);
            else if (!select)
                UnmarkSelected(node);
            changed = true;
        }
        // The box ends where the next row begins, so top keeps pace with node.
        top = box.Bottom;
        node = GetNextVisible(node);
    }
    if (!changed) return false;
    // Deselected nodes are cleared out before the collected ones are added in one go. If nothing
    // was added, the change is announced here instead.
    CompactSelectionArray();
    if (collected.empty() || !AddNodesToSelection(collected, static_cast<int>(collected.size())))
        NotifyChange(nullptr);
    return true;
}
