// What a menu button opens: a popup menu shown beside a screen rectangle for
// the control that opened it. The skinned menu engine answers it; tests give
// a double. Implementations hold no reference to the control after closing.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace cl {
class TControl;
}

namespace skincontrols {

class SkinMenuPopup {
public:
    virtual ~SkinMenuPopup() = default;
    // Shows the menu beside screenRect (above it with popupUp) and returns
    // while it is open; when it closes, control receives WM_CLOSESKINMENU
    // through its Perform.
    virtual void PopupFromRect2(cl::TControl& control, const cl::TRect& screenRect, bool popupUp) = 0;
};

} // namespace skincontrols
