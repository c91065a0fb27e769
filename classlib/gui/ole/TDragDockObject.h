// TDragDockObject: a control dragged to be docked elsewhere, with the frame
// it would take. The program docks nothing; the kind exists so that a drag of
// kind dkDock is told apart.
#pragma once

#include "classlib/gui/ole/TDragControlObject.h"

namespace cl {

class TDragDockObject : public TDragControlObject {
public:
    using TDragControlObject::TDragControlObject;
    TRect DockRect() const noexcept { return dockRect_; }
    void SetDockRect(const TRect& rect) noexcept { dockRect_ = rect; }

private:
    TRect dockRect_;
};

} // namespace cl
