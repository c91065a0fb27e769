// Empties the clipboard of a tree's pending cut or copy when the tree goes,
// so that the clipboard offers nothing the tree can no longer render. A
// member of the tree, made before and gone after its live registration.
#pragma once

#include "treeview/core/TBaseVTree.h"

#include <ole2.h>

namespace tv {

class TVTClipboardRelease {
public:
    explicit TVTClipboardRelease(TBaseVTree& tree) : tree_(tree) {}
    TVTClipboardRelease(const TVTClipboardRelease&) = delete;
    TVTClipboardRelease& operator=(const TVTClipboardRelease&) = delete;
    ~TVTClipboardRelease() {
        // A pending cut or copy means the tree's data object is still the
        // clipboard's: replacing or flushing it ends the pending state.
        if (tree_.TreeStates().Intersects({tsCutPending, tsCopyPending})) ::OleSetClipboard(nullptr);
    }

private:
    TBaseVTree& tree_;
};

} // namespace tv
