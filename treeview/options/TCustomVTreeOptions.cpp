/*
 * Stores new option sets and lets the owning tree react to them. Apart from the animation set,
 * which is only stored, each setter returns early on an equal value, works out which flags
 * flipped, stores the new set and then calls the tree, so a callback that reads the options
 * already sees the new state. The paint and misc setters hand over the flipped flags, while the
 * auto and selection setters choose the reaction themselves. AssignTo goes through the
 * destination's setters, so it is the destination's tree that reacts.
 */
#include "treeview/options/TCustomVTreeOptions.h"

#include "treeview/columns/TVTHeader.h"
#include "treeview/core/TBaseVTree.h"

namespace tv {

TCustomVTreeOptions::TCustomVTreeOptions(TBaseVTree& owner) : owner_(owner) {}

void TCustomVTreeOptions::SetPaintOptions(TVTPaintOptions value) {
    if (value == paintOptions_) return;
    // Symmetric difference: going from {toShowButtons, toShowRoot} to {toShowRoot,
    // toShowTreeLines} gives {toShowButtons, toShowTreeLines}. It does not tell on from off; the
    // tree has to look at the stored set for that.
    const TVTPaintOptions changed = (value - paintOptions_) + (paintOptions_ - value);
    paintOptions_ = value;
    owner_.PaintOptionsChanged(changed);
}

void TCustomVTreeOptions::SetAnimationOptions(TVTAnimationOptions value) {
    animationOptions_ = value;
}

void TCustomVTreeOptions::SetAutoOptions(TVTAutoOptions value) {
    if (value == autoOptions_) return;
    const TVTAutoOptions changed = (value - autoOptions_) + (autoOptions_ - value);
    autoOptions_ = value;
    // Other auto flags take effect without any call to the tree.
    if (changed.Contains(toAutoSpanColumns)) owner_.OptionsChanged();
}

void TCustomVTreeOptions::SetSelectionOptions(TVTSelectionOptions value) {
    if (value == selectionOptions_) return;
    // Both directions are kept apart because the reactions differ: toMultiSelect clears the
    // selection whether it is switched on or off, a level or sibling constraint only when it is
    // switched on.
    const TVTSelectionOptions added = value - selectionOptions_;
    const TVTSelectionOptions removed = selectionOptions_ - value;
    selectionOptions_ = value;
    if ((added + removed).Contains(toMultiSelect) ||
        added.Intersects({toLevelSelectConstraint, toSiblingSelectConstraint}))
        owner_.ClearSelection();
    // The cell that held the focus outside the main column must lose its
    // focus painting at once.
    const bool repaint = removed.Contains(toExtendedFocus) && owner_.FocusedColumn() > 0 && owner_.HandleAllocated();
    // Runs on each real change that leaves toExtendedFocus off, even if it was off before. The
    // repaint test has to come first, so that it sees the column focused under the old options.
    if (!value.Contains(toExtendedFocus)) owner_.MainColumnBecomesFocused();
    if (repaint) owner_.Invalidate();
}

void TCustomVTreeOptions::SetMiscOptions(TVTMiscOptions value) {
    if (value == miscOptions_) return;
    const TVTMiscOptions changed = (value - miscOptions_) + (miscOptions_ - value);
    miscOptions_ = value;
    owner_.MiscOptionsChanged(changed);
}

void TCustomVTreeOptions::AssignTo(TCustomVTreeOptions& dest) const {
    dest.SetPaintOptions(paintOptions_);
    dest.SetAnimationOptions(animationOptions_);
    dest.SetAutoOptions(autoOptions_);
    dest.SetSelectionOptions(selectionOptions_);
    dest.SetMiscOptions(miscOptions_);
}

} // namespace tv
