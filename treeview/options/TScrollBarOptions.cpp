/*
 * Stores the scroll bar settings and tells the tree when visibility or the choice of bars really
 * changes. While the tree is loading, the value is kept but the call is left out.
 */
#include "treeview/options/TScrollBarOptions.h"

#include "classlib/core/Exception.h"
#include "treeview/core/TBaseVTree.h"

namespace tv {

void TScrollBarOptions::SetAlwaysVisible(bool value) {
    if (value == alwaysVisible_) return;
    alwaysVisible_ = value;
    if (!owner_.Loading()) owner_.ScrollBarsChanged();
}

void TScrollBarOptions::SetScrollBars(TScrollStyle value) {
    if (value == scrollBars_) return;
    scrollBars_ = value;
    if (!owner_.Loading()) owner_.ScrollBarsChanged();
}

void TScrollBarOptions::SetScrollBarStyle(TScrollBarStyle value) {
    // Checked before the store, and also reached from Assign with the source's style.
    cl::Assert(value == sbmRegular,
               u"Flat scrollbars styles are disabled. Enable UseFlatScrollbars in VTConfig forflat scrollbar support.");
    scrollBarStyle_ = value;
}

// The increments are copied directly because their setters notify nobody; the two settings that
// matter to the tree go through setters, so it can be called up to twice.
void TScrollBarOptions::Assign(const TScrollBarOptions& source) {
    SetAlwaysVisible(source.alwaysVisible_);
    incrementX_ = source.incrementX_;
    SetScrollBars(source.scrollBars_);
    SetScrollBarStyle(source.scrollBarStyle_);
    incrementY_ = source.incrementY_;
}

} // namespace tv
