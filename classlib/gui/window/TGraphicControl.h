// A control without a window of its own: its parent paints it (in z-order,
// through WM_PAINT with the parent's DC in wParam, origin at the control),
// routes mouse input to it and sends it everything else through Perform.
#pragma once

#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TControlCanvas.h"

#include <memory>

namespace cl {

class TGraphicControl : public TControl {
    CL_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* owner = nullptr);
    ~TGraphicControl() override;

    TControlCanvas& Canvas() noexcept { return *canvas_; }
    void WndProc(TMessage& message) override;

protected:
    // Draws the control on Canvas, whose origin is the control's top-left.
    virtual void Paint();

private:
    void HandlePaint(TMessage& m);

    std::unique_ptr<TControlCanvas> canvas_;
};

} // namespace cl
