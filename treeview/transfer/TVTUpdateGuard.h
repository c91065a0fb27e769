// BeginUpdate/EndUpdate of a tree around a scope, balanced also when the
// scope raises.
#pragma once

#include "treeview/core/TBaseVTree.h"

namespace tv {

class TVTUpdateGuard {
public:
    explicit TVTUpdateGuard(TBaseVTree& tree) : tree_(tree) { tree_.BeginUpdate(); }
    TVTUpdateGuard(const TVTUpdateGuard&) = delete;
    TVTUpdateGuard& operator=(const TVTUpdateGuard&) = delete;
    ~TVTUpdateGuard() {
        try {
            tree_.EndUpdate();
        } catch (...) {
            // Ending the update only repaints; the work inside is done.
        }
    }

private:
    TBaseVTree& tree_;
};

} // namespace tv
