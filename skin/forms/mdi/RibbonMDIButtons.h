// What the MDI part of a frame asks of the ribbon linked to the frame's
// skinning component: to show the MDI buttons of a maximized child at its
// right end, and to take them away once no child is maximized. The ribbon
// implements it beside its link to the component; the MDI part finds it
// through that link and never owns it.
#pragma once

namespace skinforms {

class RibbonMDIButtons {
public:
    // A child of the frame was maximized.
    virtual void MDIChildMaximize() = 0;
    // Children were restored; the buttons stay while one is still maximized.
    virtual void MDIChildRestore() = 0;

protected:
    ~RibbonMDIButtons() = default;
};

} // namespace skinforms
