// TTreeView: the tree as forms use it.
#pragma once

#include "classlib/gui/views/TCustomTreeView.h"

namespace cl {

class TTreeView : public TCustomTreeView {
    CL_CLASS(TTreeView, TCustomTreeView)
public:
    explicit TTreeView(TComponent* owner = nullptr) : TCustomTreeView(owner) {}
};

} // namespace cl
