// The windowless skinned control: the same skin protocol as the windowed one
// (lookup at every paint, off-screen picture, skin change) on its parent's
// surface. It keeps its element only as a reference the skin checks, so a use
// after a skin change, before ChangeSkinData reaches it, finds nothing.
#pragma once

#include "classlib/gui/window/TGraphicControl.h"
#include "skin/controls/base/control/SkinControlLook.h"

namespace skincontrols {

class TbsGraphicSkinControl : public cl::TGraphicControl, public SkinControlLook {
    CL_CLASS(TbsGraphicSkinControl, cl::TGraphicControl)
public:
    explicit TbsGraphicSkinControl(cl::TComponent* owner = nullptr);
    ~TbsGraphicSkinControl() override;

protected:
    void Paint() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
};

} // namespace skincontrols
