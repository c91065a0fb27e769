/*
 * Keeps the tree's colours in one table and reports changes to the tree: single writes unless it
 * is loading, a whole-table copy unless an update is in progress.
 */
#include "treeview/options/TVTColors.h"

#include "treeview/core/TBaseVTree.h"

namespace tv {

// The list is positional and follows TVTColorIndex: the fifth entry, clBtnFace, is slot 4,
// ciGridLineColor.
TVTColors::TVTColors(TBaseVTree& owner)
    : owner_(owner), colors_{clBtnShadow, clHighlight, clHighlight, clHighlight,  clBtnFace,
                             clBtnShadow, clBtnFace,   clBtnFace,   clWindowText, clHighlight,
                             clBtnFace,   clHighlight, clHighlight, clHighlight,  clBtnShadow} {}

void TVTColors::SetColor(TVTColorIndex index, TColor value) {
    if (colors_[ColorSlot(index)] == value) return;
    colors_[ColorSlot(index)] = value;
    if (!owner_.Loading()) owner_.OptionsChanged();
}

void TVTColors::Assign(const TVTColors& source) {
    // Copied in one go, so the tree is called at most once rather than once per colour.
    colors_ = source.colors_;
    if (owner_.UpdateCount() == 0) owner_.OptionsChanged();
}

} // namespace tv
