/*
 * Routes a window's messages to the skinned look: painting ends in PaintOffScreen, component
 * notifications go to the window class and then to the look, and WndProc answers a few messages
 * itself before passing on the rest. The flag raised around WM_PAINT lets the erase case tell an
 * erase sent during that paint from one sent outside it.
 */
#include "skin/controls/base/control/TbsSkinControl.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/presses/KeysReach.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"

namespace skincontrols {

TbsSkinControl::TbsSkinControl(cl::TComponent* owner) : TCustomControl(owner), SkinControlLook(*this, Canvas()) {}

TbsSkinControl::~TbsSkinControl() = default;

void TbsSkinControl::Paint() {
    PaintOffScreen();
}

void TbsSkinControl::Notification(cl::TComponent* component, cl::TOperation operation) {
    TCustomControl::Notification(component, operation);
    LookNotification(component, operation);
}

void TbsSkinControl::WndProc(cl::TMessage& m) {
    if (!KeysReach(*this, m.Msg)) return;
    switch (m.Msg) {
    case WM_PAINT: {
        const bool outer = fromWMPaint_;
        fromWMPaint_ = true;
        // The guard puts back the earlier value, not false, so a nested WM_PAINT leaves the flag
        // raised for the outer one.
        const auto restore = cl::MakeScopeGuard([this, outer] { fromWMPaint_ = outer; });
        TCustomControl::WndProc(m);
        return;
    }
    case WM_ERASEBKGND:
        // Every paint covers the whole control.
        if (!fromWMPaint_ && m.WParam != 0 && PaintsWhenErased()) PaintWindow(reinterpret_cast<HDC>(m.WParam));
        m.Result = 0;
        return;
    case WM_PARENTBACKGROUNDCHANGED:
        CheckParentBackground();
        return;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

} // namespace skincontrols
