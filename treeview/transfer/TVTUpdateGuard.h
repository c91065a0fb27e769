// BeginUpdate of a tree around a scope. End() ends it on the normal way out,
// where the events of the update's end reach the caller; a scope left by an
// error ends it quietly, since no event may be raised from a destructor.
#pragma once

#include "treeview/core/TBaseVTree.h"

namespace tv {

class TVTUpdateGuard {
public:
    explicit TVTUpdateGuard(TBaseVTree& tree) : tree_(tree) { tree_.BeginUpdate(); }
    TVTUpdateGuard(const TVTUpdateGuard&) = delete;
    TVTUpdateGuard& operator=(const TVTUpdateGuard&) = delete;
    ~TVTUpdateGuard() {
        if (!ended_) tree_.EndUpdateQuietly();
    }
    void End() {
        ended_ = true;
        tree_.EndUpdate();
    }

private:
    TBaseVTree& tree_;
    bool ended_ = false;
};

} // namespace tv
