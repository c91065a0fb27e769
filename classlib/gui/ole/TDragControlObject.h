// TDragControlObject: the drag object of a control dragging itself; the
// control is not owned.
#pragma once

#include "classlib/gui/ole/TDragObject.h"

namespace cl {

class TDragControlObject : public TDragObject {
public:
    explicit TDragControlObject(TControl* control) : control_(control) {}
    TControl* Control() const noexcept { return control_; }

private:
    friend class DragManager;
    TControl* control_; // not owned
};

} // namespace cl
