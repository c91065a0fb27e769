// The window a glow is shown in: a borderless popup without a taskbar button
// that lets the mouse fall through and never takes activation or focus, so a
// glow reaching over another window changes nothing for the user.
#pragma once

#include "classlib/gui/window/TCustomControl.h"

namespace skincore {

class TbsLayerWindow : public cl::TCustomControl {
    CL_CLASS(TbsLayerWindow, cl::TCustomControl)
public:
    explicit TbsLayerWindow(cl::TComponent* owner = nullptr);

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void WndProc(cl::TMessage& message) override;
};

} // namespace skincore
