/*
 * Routes the windowless control's paint and component notifications into the shared skin look.
 */
#include "skin/controls/base/control/TbsGraphicSkinControl.h"

namespace skincontrols {

TbsGraphicSkinControl::TbsGraphicSkinControl(cl::TComponent* owner)
    : TGraphicControl(owner), SkinControlLook(*this, Canvas()) {
    // The off-screen picture covers the whole control, so the parent need not be painted beneath
    // it.
    IncludeControlStyle(cl::csOpaque);
}

TbsGraphicSkinControl::~TbsGraphicSkinControl() = default;

void TbsGraphicSkinControl::Paint() {
    PaintOffScreen();
}

void TbsGraphicSkinControl::Notification(cl::TComponent* component, cl::TOperation operation) {
    TGraphicControl::Notification(component, operation);
    LookNotification(component, operation);
}

} // namespace skincontrols
