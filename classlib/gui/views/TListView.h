// TListView: the list view as forms use it.
#pragma once

#include "classlib/gui/views/TCustomListView.h"

namespace cl {

class TListView : public TCustomListView {
    CL_CLASS(TListView, TCustomListView)
public:
    explicit TListView(TComponent* owner = nullptr) : TCustomListView(owner) {}
};

} // namespace cl
