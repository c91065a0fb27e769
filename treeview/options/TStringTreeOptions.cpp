/*
 * Adds the string options to the base sets, with the same compare, store and notify order; only a
 * flip of toShowStaticText reaches the tree.
 */
#include "treeview/options/TStringTreeOptions.h"

#include "treeview/core/TBaseVTree.h"

namespace tv {

void TCustomStringTreeOptions::SetStringOptions(TVTStringOptions value) {
    if (value == stringOptions_) return;
    const TVTStringOptions changed = (value - stringOptions_) + (stringOptions_ - value);
    stringOptions_ = value;
    if (changed.Contains(toShowStaticText)) Owner().OptionsChanged();
}

void TCustomStringTreeOptions::AssignTo(TCustomVTreeOptions& dest) const {
    // The cast gives null when the destination has no string options; that set is then skipped and
    // the base sets are still copied.
    if (auto* stringDest = dynamic_cast<TCustomStringTreeOptions*>(&dest)) stringDest->SetStringOptions(stringOptions_);
    TCustomVTreeOptions::AssignTo(dest);
}

} // namespace tv
