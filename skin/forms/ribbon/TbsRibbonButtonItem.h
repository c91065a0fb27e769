// A small button the ribbon draws at the right end of its tab row: an image
// button of the Buttons collection, or one of the three MDI buttons (Code 1
// close, 2 restore, 3 minimize). Its popup menu is not owned.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/gui/window/TControl.h"
#include "skin/controls/base/control/WatchedMenuPopup.h"
#include "skin/forms/ribbon/model/RibbonButtons.h"

namespace skinforms {

class TbsRibbonButtonItem {
public:
    int ImageIndex = -1;
    cl::ustring Hint;
    int Code = 0;
    cl::TNotifyEvent OnClick{u"OnClick"}; // with the ribbon as sender
    skincontrols::WatchedMenuPopup PopupMenu; // not owned; forgotten once freed
    RibbonButtonState State; // visibility, enabled state, hover, press and place
};

} // namespace skinforms
