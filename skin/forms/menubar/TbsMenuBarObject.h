// What the skinned main-menu bar shows: its top-level menu items and, while
// an MDI child is maximized, that child's system buttons. Each object is
// hit-tested, hovered, pressed and drawn by the bar, and calls back into it.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/TControl.h"

namespace cl {
class TCanvas;
} // namespace cl

namespace skinforms {

class TbsSkinMainMenuBar;

class TbsMenuBarObject {
public:
    explicit TbsMenuBarObject(TbsSkinMainMenuBar& parent) : Parent(parent) {}
    virtual ~TbsMenuBarObject() = default;
    TbsMenuBarObject(const TbsMenuBarObject&) = delete;
    TbsMenuBarObject& operator=(const TbsMenuBarObject&) = delete;

    virtual void RedrawState();
    virtual void Draw(cl::TCanvas&) {}
    virtual void MouseDown(int, int, cl::TMouseButton) {}
    virtual void MouseUp(int, int, cl::TMouseButton) {}
    virtual void DblClick() {}
    virtual void MouseEnter();
    virtual void MouseLeave();

    // Ends when the object goes: the bar rebuilds its objects when a handler
    // changes its menu, while one of them is still at work.
    const cl::LifeMark& Life() const noexcept { return life_; }

    TbsSkinMainMenuBar& Parent;
    bool FMouseIn = false;
    bool FDown = false;
    cl::ustring IDName;
    cl::TRect ObjectRect; // in the bar's client area
    bool Active = false; // hot
    bool Enabled = true;
    bool Visible = true;

private:
    cl::LifeMark life_;
};

} // namespace skinforms
