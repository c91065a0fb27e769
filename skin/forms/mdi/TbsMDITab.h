// One tab of the MDI tabs bar: its child form, its place in the bar (empty
// while it does not fit) and its close button's place and mouse state.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"

namespace cl {
class TCustomForm;
} // namespace cl

namespace skinforms {

class TbsSkinMDITabsBar;

class TbsMDITab {
public:
    TbsMDITab(TbsSkinMDITabsBar& tabsBar, cl::TCustomForm* child) : TabsBar(tabsBar), Child(child) {}

    TbsSkinMDITabsBar& TabsBar;
    bool Active = false; // its child is the active MDI child
    bool MouseIn = false;
    cl::TRect ObjectRect; // in the bar; empty while hidden
    cl::TCustomForm* Child; // not owned
    bool Visible = false; // fits into the bar
    cl::TRect ButtonRect; // the close button, relative to ObjectRect
    bool ButtonMouseIn = false;
    bool ButtonMouseDown = false;
    cl::TColor TextFontColor = cl::clBtnText;
};

} // namespace skinforms
