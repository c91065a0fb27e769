// The freeze window of a form: a borderless topmost tool window that never
// takes the focus, painting the frozen picture like any freeze window.
#pragma once

#include "skin/core/animation/win/TseLockControl.h"

namespace skincore {

class TseLockPopup : public TseLockControl {
    CL_CLASS(TseLockPopup, TseLockControl)
public:
    explicit TseLockPopup(cl::TComponent* owner = nullptr);

    void WndProc(cl::TMessage& message) override;

protected:
    void CreateParams(cl::TCreateParams& params) override;
};

} // namespace skincore
