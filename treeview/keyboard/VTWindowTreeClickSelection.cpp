// Selection by the mouse as far as it is arithmetic: what a button-down with
// modifier keys does to the selection and the anchor, and the rubber band's
// rectangle in tree coordinates.
#include "treeview/tree/VTWindowTree.h"

#include <algorithm>

void TVTWindowTree::ProcessClickSelection(PVNode, PVNode newNode, cl::TShiftState shift, bool dragPending) {
    const bool ctrl = shift.Contains(cl::ssCtrl);
    const bool withShift = shift.Contains(cl::ssShift);
    if (ctrl && withShift) {
        SelectNodeRange(RangeAnchor(), newNode, true);
        Invalidate();
    } else if (ctrl) {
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
        if (RangeAnchor() == nullptr) SetRangeAnchor(GetFirst(), LastSelectionLevel());
        SelectNodeRange(RangeAnchor(), newNode, false);
        Invalidate();
    } else {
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
    drawSelShiftState_.Exclude(cl::ssAlt);
    const cl::TPoint corner{clientPoint.X + EffectiveOffsetX(), clientPoint.Y - OffsetY()};
    newSelRect_ = cl::TRect{corner.X, corner.Y, corner.X, corner.Y};
    lastSelRect_ = cl::TRect{};
}

bool TVTWindowTree::UpdateRubberBandRect(int x, int y) {
    if (TreeStates().Contains(tsDrawSelecting)) lastSelRect_ = newSelRect_;
    const int maxX = std::max(ClientWidth(), static_cast<int>(RangeX()));
    const int maxY = std::max(ClientHeight(), static_cast<int>(RangeY()));
    newSelRect_.Right = std::clamp(x + EffectiveOffsetX(), 0, maxX);
    newSelRect_.Bottom = std::clamp(y - OffsetY(), 0, maxY);
    return newSelRect_ != lastSelRect_;
}
